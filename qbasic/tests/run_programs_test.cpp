// The program table: every qbasic/programs/NAME.bas runs headlessly and is checked against
// NAME.expect, a list of sections:
//   [keys] [args] [printer-failures]   how to run it (one line each)
//   [setup FILE]                       a file made before the run
//   [screen]                           the screen rows (UTF-8, trailing blanks dropped)
//   [cells]                            "row col char attr" (hex) of single cells
//   [cursor]                           "row col" after the run
//   [file FILE] [printer]              exact bytes of a file / of LPT1.PRN
//   [no-file FILE]                     a file that must not exist
//   [events]                           event lines that must occur in this order
//   [status] [handover]                the exit status; the path handed over to
// Byte sections are the concatenation of their lines with \r \n \t \\ \xHH decoded.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "run_support.h"
#include "testing/standard.h"

namespace {

namespace fs = std::filesystem;

// Turns each program and its expectation file into one test. The names found in the source
// directory become the test parameters, and the expectation text is cut into sections that the
// test walks twice: first for what must be in place before the run, then to compare the machine,
// its files and its events with what is written. Byte contents are decoded before comparing and
// shown in escaped form when they differ. A run without a status section must still end with
// status 0.
struct Section {
  std::string name;  // "screen", "file OUT.TXT", ...
  std::vector<std::string> lines;
};

// Binary mode keeps CR and LF as they are in the file. A missing file reads as an empty string, so
// callers that care must check that it exists.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// "[screen]", "[file OUT.TXT]", ...: only the known section names start a section, so
// screen rows in brackets stay rows.
bool IsHeader(const std::string& line) {
  // Three characters are the least that leave a name between the brackets.
  if (line.size() < 3 || line.front() != '[' || line.back() != ']') return false;
  std::string name = line.substr(1, line.size() - 2);
  for (const char* k : {"keys", "args", "printer-failures", "screen", "cells", "cursor", "printer", "events",
                        "status", "handover"})
    if (name == k) return true;
  // The blank belongs to the prefix: "[file OUT.TXT]" is a header, while "[file]" without a name
  // stays an ordinary line.
  for (const char* k : {"setup ", "file ", "no-file "})
    if (name.rfind(k, 0) == 0) return true;
  return false;
}

// Lines go to the most recent header, blank ones included, in their order. Sections may repeat and
// aren't merged.
std::vector<Section> ParseExpect(const std::string& text) {
  std::vector<Section> out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    // Lets expectation files with CR LF line ends parse like those with LF alone.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (IsHeader(line)) {
      out.push_back(Section{line.substr(1, line.size() - 2), {}});
      continue;
    }
    if (out.empty()) continue;  // comments before the first section
    out.back().lines.push_back(line);
  }
  return out;
}

// Gives -1 for anything but a hex digit, which Unescape uses to tell a real \xHH from other text.
int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Lines are joined with nothing between them, so a line break in the data must be spelled out: the
// lines a\r\n and b give four bytes, a, CR, LF and b.
std::string Unescape(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) {
    for (size_t i = 0; i < l.size(); ++i) {
      // A backslash at the very end of a line has nothing to escape and stays as it is.
      if (l[i] != '\\' || i + 1 >= l.size()) {
        out += l[i];
        continue;
      }
      char c = l[++i];
      if (c == 'r') out += '\r';
      else if (c == 'n') out += '\n';
      else if (c == 't') out += '\t';
      else if (c == '\\') out += '\\';
      else if (c == 'x' && i + 2 < l.size() + 1 && Hex(l[i + 1]) >= 0 && Hex(l[i + 2]) >= 0) {
        // For \x41 this is 4 * 16 + 1 = 65, the letter A.
        out += static_cast<char>(Hex(l[i + 1]) * 16 + Hex(l[i + 2]));
        i += 2;
      } else {
        // An unknown escape is kept in full, backslash and letter.
        out += '\\';
        out += c;
      }
    }
  }
  return out;
}

// Both sides of a byte comparison pass through here, so a mismatch in control codes can be read in
// the test output. Doubling the backslash keeps a real CR apart from the two characters \r.
std::string Printable(const std::string& bytes) {
  std::string out;
  // Taken as unsigned so that bytes from 128 up format as two hex digits and not as a
  // sign-extended value.
  for (unsigned char c : bytes) {
    if (c == '\\') out += "\\\\";
    else if (c == '\r') out += "\\r";
    else if (c == '\n') out += "\\n";
    else if (c < 32 || c >= 127) {
      char b[8];
      std::snprintf(b, sizeof b, "\\x%02X", c);
      out += b;
    } else out += static_cast<char>(c);
  }
  return out;
}

// Trims the end as ScreenText does; without it, the blank line before the next header would count
// as a screen row.
std::string Joined(const std::vector<std::string>& lines) {
  std::string s;
  for (size_t i = 0; i < lines.size(); ++i) s += (i ? "\n" : "") + lines[i];
  while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
  return s;
}

// A number section without a line gives "", on which std::stoi throws and the test fails.
std::string First(const Section& s) { return s.lines.empty() ? std::string() : s.lines[0]; }

std::vector<std::string> ProgramNames() {
  std::vector<std::string> names;
  fs::path dir = jex_test::SourceDir() / "qbasic" / "programs";
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().extension() == ".bas") names.push_back(e.path().stem().string());
  // Directory order is unspecified; sorting keeps the test order the same everywhere.
  std::sort(names.begin(), names.end());
  return names;
}

class ProgramTable : public ::testing::TestWithParam<std::string> {};

TEST_P(ProgramTable, RunsAsExpected) {
  fs::path dir = jex_test::SourceDir() / "qbasic" / "programs";
  std::string name = GetParam();
  std::string source = ReadAll(dir / (name + ".bas"));
  // Checked first because ReadAll would turn a missing file into no sections at all, leaving just
  // the status to test.
  ASSERT_TRUE(fs::exists(dir / (name + ".expect"))) << name << ".expect is missing";
  std::vector<Section> sections = ParseExpect(ReadAll(dir / (name + ".expect")));

  qbasic::test_support::TempDir tmp;
  std::string keys, args;
  int failures = 0;
  // This pass must come before the machine is made: the key script is handed over at construction,
  // and setup files have to exist when the program starts.
  for (const Section& s : sections) {
    if (s.name == "keys") keys = First(s);
    if (s.name == "args") args = First(s);
    if (s.name == "printer-failures") failures = std::stoi(First(s));
    if (s.name.rfind("setup ", 0) == 0) tmp.Write(s.name.substr(6), Unescape(s.lines));
  }
  auto m = qbasic::test_support::MakeMachine(tmp, keys);
  m->set_printer_failures(failures);
  std::vector<std::string> shells;
  // Stands in for a command shell: it runs nothing, reports success and leaves a row such as
  // "[shell DIR]" on the screen. That isn't a known header, so it can be written as is in a screen
  // section.
  m->set_shell([&](dos::Machine& mm, const std::string& cmd) {
    shells.push_back(cmd);
    mm.screen.print("[shell " + cmd + "]");
    mm.screen.newline();
    return 0;
  });
  // The program runs under an upper-case DOS name, so demo.bas becomes DEMO.BAS in the temporary
  // directory.
  std::string file = name + ".BAS";
  for (char& ch : file) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  qbasic::test_support::RunOutcome r = qbasic::test_support::RunSource(*m, tmp, source, args, file);

  bool status_checked = false;
  for (const Section& s : sections) {
    SCOPED_TRACE(name + " [" + s.name + "]");
    if (s.name == "screen") {
      EXPECT_EQ(qbasic::test_support::ScreenText(*m), Joined(s.lines));
    } else if (s.name == "cells") {
      for (const std::string& l : s.lines) {
        std::istringstream in(l);
        int row = 0, col = 0;
        // Row and column are read as decimal, the other two as hex: "12 10 B3 1F" is row 12,
        // column 10, character 179, attribute 31.
        unsigned ch = 0, attr = 0;
        in >> row >> col >> std::hex >> ch >> attr;
        const dos::Cell& c = m->screen.cell(row, col);
        EXPECT_EQ(c.ch, ch) << "cell " << row << "," << col;
        EXPECT_EQ(c.attr, attr) << "attribute " << row << "," << col;
      }
    } else if (s.name == "cursor") {
      std::istringstream in(First(s));
      int row = 0, col = 0;
      in >> row >> col;
      EXPECT_EQ(m->screen.row(), row);
      EXPECT_EQ(m->screen.col(), col);
    } else if (s.name.rfind("file ", 0) == 0) {
      std::string f = s.name.substr(5);
      EXPECT_TRUE(tmp.Exists(f)) << f;
      EXPECT_EQ(Printable(tmp.Read(f)), Printable(Unescape(s.lines))) << f;
    } else if (s.name.rfind("no-file ", 0) == 0) {
      EXPECT_FALSE(tmp.Exists(s.name.substr(8)));
    } else if (s.name == "printer") {
      EXPECT_EQ(Printable(tmp.Read("LPT1.PRN")), Printable(Unescape(s.lines)));
    } else if (s.name == "events") {
      const auto& ev = m->events();
      std::vector<std::string> all = ev;
      for (const std::string& c : shells) all.push_back("shell " + c);
      // Where the next search starts, one past the last match. Other events may lie between the
      // wanted ones, and a line listed twice needs two events. After a miss it stays put, so the
      // later lines are still looked for.
      size_t at = 0;
      for (const std::string& want : s.lines) {
        // Blank lines before the next header aren't events.
        if (want.empty()) continue;
        auto it = std::find(ev.begin() + static_cast<std::ptrdiff_t>(std::min(at, ev.size())), ev.end(), want);
        EXPECT_TRUE(it != ev.end()) << "event \"" << want << "\" missing or out of order";
        if (it != ev.end()) at = static_cast<size_t>(it - ev.begin()) + 1;
      }
    } else if (s.name == "status") {
      status_checked = true;
      EXPECT_EQ(r.status, std::stoi(First(s)));
    } else if (s.name == "handover") {
      EXPECT_EQ(r.handed_over, First(s));
    }
  }
  // Without a status section, a program that dies on an error would otherwise pass on its screen
  // alone.
  if (!status_checked) {
    EXPECT_EQ(r.status, 0) << qbasic::test_support::ScreenText(*m);
  }
}

// File names serve as test names unchanged, so a program's name may hold just letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Programs, ProgramTable, ::testing::ValuesIn(ProgramNames()),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });

}  // namespace
