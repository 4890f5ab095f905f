// DIR: its columns as the report editor's listing reads them from "jex.dir", the heading,
// the summary, and what it does with no match, a directory and a name without extension.
#include <gtest/gtest.h>

#include <sstream>

#include "shell/dir_listing.h"
#include "shell_fixture.h"

namespace jex::shell::testing {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::string line;
  std::istringstream in(text);
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.push_back(line);
  }
  return out;
}

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The listing entries the report editor builds from jex.dir: lines with "USE" and without
// "DIRECTORY"; the text before the first ".", padded to 8 with at least one blank, columns
// 25-32, a blank, columns 34-38.
std::vector<std::string> ListingEntries(const std::string& jex_dir) {
  std::vector<std::string> out;
  for (const std::string& line : Lines(jex_dir)) {
    std::string upper = Upper(line);
    if (upper.find("USE") == std::string::npos || upper.find("DIRECTORY") != std::string::npos) continue;
    std::string entry = line.substr(0, line.find('.')) + " ";
    if (entry.size() < 8) entry.resize(8, ' ');
    entry += line.size() > 24 ? line.substr(24, 8) : "";
    entry += " ";
    entry += line.size() > 33 ? line.substr(33, 5) : "";
    out.push_back(entry);
  }
  return out;
}

TEST(DirLines, Columns) {
  const struct {
    dos::DirEntry entry;
    std::string line;
  } cases[] = {
      {{"PHONE.USE", 476, dos::PackDosDate(1994, 3, 7), dos::PackDosTime(9, 5, 12), false},
       "PHONE.USE           476 03-07-94 09:05"},
      {{"phone.use", 476, dos::PackDosDate(1994, 3, 7), dos::PackDosTime(9, 5, 12), false},
       "PHONE.USE           476 03-07-94 09:05"},
      {{"A.B", 0, dos::PackDosDate(2001, 12, 31), dos::PackDosTime(23, 59, 59), false},
       "A.B                   0 12-31-01 23:59"},
      {{"LONGNAME.EXT", 4294967295u, dos::PackDosDate(1980, 1, 1), dos::PackDosTime(0, 0, 0), false},
       "LONGNAME.EXT 4294967295 01-01-80 00:00"},
      {{"README", 12, dos::PackDosDate(2024, 6, 9), dos::PackDosTime(14, 30, 0), false},
       "README               12 06-09-24 14:30"},
      {{"VERYLONGNAME.USE", 5, dos::PackDosDate(1999, 2, 3), dos::PackDosTime(4, 5, 6), false},
       "VERYLONGNAME.USE           5 02-03-99 04:05"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry.name);
    EXPECT_EQ(jex::shell::DirFileLine(c.entry), c.line);
  }
  EXPECT_EQ(jex::shell::DirSummaryLine(3, 12345), "        3 file(s)      12345 bytes");
}

// The heading DOS starts a listing with, for the directory `dos_dir`.
std::vector<std::string> Heading(const dos::Machine& m, const std::string& dos_dir) {
  return {"", " Volume in drive C is JEXFORGE", " Volume Serial Number is " + jex::shell::VolumeSerial(m.fs.drive_root()),
          " Directory of " + dos_dir, ""};
}

bool IsFreeLine(const std::string& line) {
  return line.size() == 40 && line.substr(29) == " bytes free" &&
         line.find_first_not_of(" 0123456789") == 30;
}

// A fixture directory whose name contains "USE", with form files of known size and time,
// other files, and a subdirectory whose name contains "USE".
struct DirFixture : ::testing::Test {
  DirFixture() {
    sh.scratch.Write("work/MYUSE/PHONE.USE", std::string(476, 'x'));
    sh.scratch.SetTime("work/MYUSE/PHONE.USE", 1994, 3, 7, 9, 5, 30);
    sh.scratch.Write("work/MYUSE/stock.use", std::string(1309, 'y'));
    sh.scratch.SetTime("work/MYUSE/stock.use", 2023, 11, 28, 17, 42);
    sh.scratch.Write("work/MYUSE/PHONE.US1", "r");
    sh.scratch.Write("work/MYUSE/notes.txt", "n");
    fs::create_directories(sh.scratch.work() / "MYUSE" / "USEFUL.USE");
    sh.m->fs.chdir("myuse");
  }
  Shell sh;
};

TEST_F(DirFixture, ListingReadByColumns) {
  sh.run("dir *.use > jex.dir");
  std::string text = sh.scratch.Read("work/MYUSE/jex.dir");
  std::vector<std::string> expected_lines = Heading(*sh.m, sh.m->fs.dos_cwd());
  for (const char* l : {"PHONE.USE           476 03-07-94 09:05", "STOCK.USE          1309 11-28-23 17:42",
                        "        2 file(s)       1785 bytes"})
    expected_lines.push_back(l);
  std::vector<std::string> lines = Lines(text);
  ASSERT_EQ(lines.size(), expected_lines.size() + 1);
  EXPECT_TRUE(IsFreeLine(lines.back())) << lines.back();
  lines.pop_back();
  EXPECT_EQ(lines, expected_lines);
  // A program that reads the listing by line number finds the first file on line 6.
  EXPECT_EQ(lines[5].substr(0, 9), "PHONE.USE");
  EXPECT_NE(text.find("\r\n"), std::string::npos);
  // The heading holds "USE" only on its "Directory" line: only the files remain.
  EXPECT_EQ(ListingEntries(text), (std::vector<std::string>{"PHONE   03-07-94 09:05", "STOCK   11-28-23 17:42"}));
  // Nothing on the screen.
  EXPECT_TRUE(sh.text_rows().empty());
}

TEST_F(DirFixture, NoMatch) {
  sh.run("dir *.zzz > jex.dir");
  std::vector<std::string> expected = Heading(*sh.m, sh.m->fs.dos_cwd());
  expected.push_back("File not found");
  EXPECT_EQ(Lines(sh.scratch.Read("work/MYUSE/jex.dir")), expected);
  EXPECT_TRUE(ListingEntries(sh.scratch.Read("work/MYUSE/jex.dir")).empty());
}

TEST_F(DirFixture, ArgumentForms) {
  const struct {
    std::string command;
    std::vector<std::string> files;
  } cases[] = {
      {"dir", {"JEX.DIR", "NOTES.TXT", "PHONE.US1", "PHONE.USE", "STOCK.USE"}},
      {"DIR *.*", {"JEX.DIR", "NOTES.TXT", "PHONE.US1", "PHONE.USE", "STOCK.USE"}},
      {"dir phone", {"PHONE.US1", "PHONE.USE"}},
      {"dir PHONE.US?", {"PHONE.US1", "PHONE.USE"}},
      {"dir /w *.US1", {"PHONE.US1"}},
      {"dir USEFUL.USE", {}},
      {"dir ..\\myuse\\*.txt", {"NOTES.TXT"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    sh.scratch.Write("work/MYUSE/jex.dir", "");
    sh.run(c.command + " > jex.dir");
    std::vector<std::string> names;
    for (const std::string& line : Lines(sh.scratch.Read("work/MYUSE/jex.dir")))
      if (line.size() == 38 && line[12] == ' ') names.push_back(line.substr(0, line.find(' ')));
    EXPECT_EQ(names, c.files);
  }
}

TEST_F(DirFixture, DirectoryArgumentListsItsFiles) {
  sh.m->fs.chdir("..");
  sh.run("dir myuse > list.txt");
  std::vector<std::string> lines = Lines(sh.scratch.Read("work/list.txt"));
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[3], " Directory of " + sh.m->fs.dos_form(sh.scratch.work() / "MYUSE"));
  EXPECT_EQ(lines[lines.size() - 2], "        4 file(s)       1787 bytes");
}

TEST_F(DirFixture, ToTheScreen) {
  sh.run("dir *.use");
  EXPECT_EQ(sh.row(4), " Directory of " + sh.m->fs.dos_cwd());
  EXPECT_EQ(sh.row(6), "PHONE.USE           476 03-07-94 09:05");
  EXPECT_EQ(sh.row(7), "STOCK.USE          1309 11-28-23 17:42");
  EXPECT_EQ(sh.row(8), "        2 file(s)       1785 bytes");
  EXPECT_TRUE(IsFreeLine(sh.row(9))) << sh.row(9);
}

TEST_F(DirFixture, BareNames) {
  sh.run("dir /b *.use > jex.dir");
  EXPECT_EQ(Lines(sh.scratch.Read("work/MYUSE/jex.dir")), (std::vector<std::string>{"PHONE.USE", "STOCK.USE"}));
  sh.run("DIR *.ZZZ /B > jex.dir");
  EXPECT_EQ(Lines(sh.scratch.Read("work/MYUSE/jex.dir")), (std::vector<std::string>{"File not found"}));
}

TEST(VerAndVerify, ReportAndSetTheFlag) {
  Shell sh;
  const struct {
    const char* command;
    std::vector<std::string> rows;
  } steps[] = {
      {"ver", {"", "DOS Version 6.22"}},
      {"verify", {"VERIFY is off"}},
      {"VERIFY ON", {""}},
      {"verify", {"VERIFY is on"}},
      {"verify off", {""}},
      {"verify", {"VERIFY is off"}},
      {"verify maybe", {"Must specify ON or OFF"}},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.command);
    sh.m->screen.cls();
    sh.run(s.command);
    for (size_t i = 0; i < s.rows.size(); ++i) EXPECT_EQ(sh.row(static_cast<int>(i) + 1), s.rows[i]);
  }
}

TEST_F(DirFixture, MissingDirectory) {
  sh.run("dir nosuch\\*.use");
  EXPECT_EQ(sh.row(1), "Path not found");
  sh.run("dir d:\\*.use");
  EXPECT_EQ(sh.row(2), "Invalid drive specification");
}

}  // namespace
}  // namespace jex::shell::testing
