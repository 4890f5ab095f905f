// Load and Check: the lexer, parser and resolver in sequence, and the compiler-style
// listing of their diagnostics.
#include "qbasic/front/front.h"

#include <exception>

#include "qbasic/front/parser.h"
#include "qbasic/front/resolver.h"

namespace qbasic::front {

namespace {

// Runs the whole front end; any unexpected failure becomes a diagnostic rather than
// leaving the caller.
ParsedUnit Analyse(std::string_view source, Diagnostics& extra) {
  try {
    ParsedUnit unit = Parse(source);
    // Resolve works in place on the unit that Parse returned, so it has to run second; Load reads
    // the diagnostics from that same unit.
    Resolve(unit);
    return unit;
  } catch (const std::bad_alloc&) {
    // bad_alloc derives from std::exception, so its handler has to come first to keep its own
    // message. The failure has no source position, hence 1,1.
    extra.push_back({1, 1, "Out of memory"});
  } catch (const std::exception&) {
    extra.push_back({1, 1, "Internal error"});
  }
  // The unit built inside the try block is gone by now, along with its diagnostics; the entry in
  // extra is what makes Load report failure.
  return ParsedUnit{};
}

// Returns a view into source of the 1-based line, without its line ending. A line past the end
// gives an empty view.
std::string_view SourceLine(std::string_view source, uint32_t line) {
  size_t start = 0;
  for (uint32_t l = 1; l < line; ++l) {
    size_t nl = source.find('\n', start);
    if (nl == std::string_view::npos) return {};
    start = nl + 1;
  }
  size_t end = source.find('\n', start);
  std::string_view text = source.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
  if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
  return text;
}

}  // namespace

LoadResult Load(std::string_view source, std::string_view file_name) {
  LoadResult result;
  Diagnostics extra;
  ParsedUnit unit = Analyse(source, extra);
  result.diagnostics = std::move(unit.diagnostics);
  result.diagnostics.insert(result.diagnostics.end(), extra.begin(), extra.end());
  // A single diagnostic is enough to withhold the program, which is what LoadResult::ok tests.
  if (result.diagnostics.empty()) {
    unit.program.file_name = std::string(file_name);
    result.program = std::make_shared<const Program>(std::move(unit.program));
  }
  return result;
}

CheckResult Check(std::string_view source, std::string_view file_name) {
  LoadResult loaded = Load(source, file_name);
  return CheckResult{std::move(loaded.diagnostics)};
}

std::string FormatDiagnostics(std::string_view source, std::string_view file_name,
                              const Diagnostics& diagnostics) {
  if (diagnostics.empty()) return {};
  std::string out;
  for (const Diagnostic& d : diagnostics) {
    std::string_view text = SourceLine(source, d.line);
    out.append(text);
    out += "\r\n";
    uint32_t col = d.col == 0 ? 1 : d.col;
    // Tabs are copied and other characters become blanks, so the caret lines up at any tab width:
    // column 4 of a line starting with a tab gets a tab, two blanks and "^". Padding stops at the
    // end of the text if the column lies beyond it.
    for (uint32_t i = 1; i < col && i <= text.size(); ++i) out += text[i - 1] == '\t' ? '\t' : ' ';
    out += "^\r\n";
    out.append(file_name);
    out += "(" + std::to_string(d.line) + "," + std::to_string(col) + ") : error: ";
    out += d.message;
    out += "\r\n\r\n";
  }
  out += std::to_string(diagnostics.size());
  out += diagnostics.size() == 1 ? " Severe Error\r\n" : " Severe Errors\r\n";
  return out;
}

}  // namespace qbasic::front
