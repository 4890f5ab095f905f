// Checking a new source with the compiler's front end, and what a failed check shows.
#include "gen/source_check.h"

#include <algorithm>

#include "common/error_tone.h"
#include "common/popup_box.h"
#include "qbasic/front/front.h"

namespace jex::gen {

namespace {

constexpr size_t kBoxLine = 66;
constexpr long kReadPart = 32767;  // the most one INPUT$ takes

// Keeps the start of the text, where BoxTail keeps the end.
std::string Cut(std::string text) {
  if (text.size() > kBoxLine) text.resize(kBoxLine);
  return text;
}

// Line `line` (from 1) of the source, without its CR LF.
std::string SourceLine(std::string_view source, uint32_t line) {
  size_t start = 0;
  for (uint32_t n = 1; n < line && start != std::string_view::npos; ++n) {
    start = source.find('\n', start);
    if (start != std::string_view::npos) ++start;
  }
  if (start == std::string_view::npos || start >= source.size()) return "";
  size_t end = source.find('\n', start);
  std::string text(source.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
  if (!text.empty() && text.back() == '\r') text.pop_back();
  return text;
}

}  // namespace

std::optional<SourceError> CheckSourceFile(dos::Machine& m, std::string_view name) {
  const int number = m.files.free_file();
  m.files.open(name, dos::FileMode::Binary, number);
  std::string source;
  for (long left = m.files.lof(number); left > 0;) {
    // The file is read in pieces: 70,000 bytes come as 32,767, 32,767 and 4,466.
    const long part = std::min(left, kReadPart);
    source += m.files.read_bytes(number, part);
    left -= part;
  }
  m.files.close(number);
  const qbasic::front::CheckResult result = qbasic::front::Check(source, name);
  if (result.ok()) return std::nullopt;
  // Only the first diagnostic is shown; a failed result is relied on to carry at least one.
  const qbasic::front::Diagnostic& first = result.diagnostics.front();
  return SourceError{first.line, first.message, SourceLine(source, first.line)};
}

RejectedSourceBox RejectedSourceLines(const SourceError& error, std::string_view kept_as) {
  std::string text = error.text;
  // Leading blanks are dropped so that an indented statement shows more of itself within the 66
  // characters.
  const size_t first = text.find_first_not_of(' ');
  text = first == std::string::npos ? std::string() : text.substr(first);
  // The fixed words of the third line take 51 characters, which leaves 15 for the kept name.
  // "PHONE.ERR" fits, but a longer path pushes the key prompt off the end.
  return {Cut("The new program fails the check in line " + std::to_string(error.line) + ": " + error.message),
          Cut(text),
          Cut("Old files kept; the new source is " + std::string(kept_as) + ".  Press <Enter>.")};
}

bool CommitCheckedSource(dos::Machine& m, OutputSet& outputs, const CheckedSource& source, int16_t& highlight) {
  // The temporaries must be closed first, so that text still buffered reaches the disk before the
  // check reads the source back.
  outputs.Close();
  // The temporary's name can be asked for only now: both Commit and KeepRejected take the entry
  // out of the set. The source must have been opened under this same name, upper or lower case
  // aside.
  const std::optional<SourceError> error = CheckSourceFile(m, outputs.TemporaryName(source.name));
  if (!error) {
    outputs.Commit();
    return true;
  }
  // The files are settled before the box waits for a key. The error already holds its own copy of
  // the faulty line, so moving the temporary does not affect what is shown.
  outputs.KeepRejected(source.name, source.kept_as);
  const RejectedSourceBox box = RejectedSourceLines(*error, source.kept_as);
  m.screen.view_print_reset();
  BottomPopUpBox(m.screen, highlight, " JEX - SKL Error ", box.line1, box.line2, box.line3);
  ErrorTone(m);
  m.keyboard.wait_key();
  return false;
}

}  // namespace jex::gen
