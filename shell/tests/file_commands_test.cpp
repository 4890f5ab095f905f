// REN/RENAME, DEL/ERASE, TYPE, COPY, CD/CHDIR and drive names: case-blind names, wildcards,
// and the messages for what is not there.
#include <gtest/gtest.h>

#include "shell/messages.h"
#include "shell_fixture.h"

namespace jex::shell::testing {
namespace {

namespace msg = jex::shell::msg;

std::vector<std::string> WorkFiles(const Scratch& s) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(s.work()))
    if (e.is_regular_file()) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

struct FileCase {
  std::string name;
  std::vector<std::pair<std::string, std::string>> files;  // in the work directory
  std::string command;
  std::vector<std::string> after;  // the work directory's files afterwards
  std::string row1;                // what the screen shows
};

void Check(const FileCase& c) {
  SCOPED_TRACE(c.name);
  Shell sh;
  for (const auto& [name, bytes] : c.files) sh.scratch.Write("work/" + name, bytes);
  sh.run(c.command);
  EXPECT_EQ(WorkFiles(sh.scratch), c.after);
  EXPECT_EQ(sh.row(1), c.row1);
}

TEST(FileCommands, RenameAndDelete) {
  const FileCase cases[] = {
      {"rename without regard to case", {{"PHONE.TMP", "t"}}, "rename phone.tmp phone.dat", {"phone.dat"}, ""},
      {"REN is RENAME", {{"a.txt", "a"}}, "REN A.TXT B.TXT", {"B.TXT"}, ""},
      {"a change of case only", {{"a.txt", "a"}}, "ren a.txt A.TXT", {"A.TXT"}, ""},
      {"target exists", {{"a.txt", "a"}, {"b.txt", "b"}}, "ren a.txt b.txt", {"a.txt", "b.txt"},
       std::string(msg::kDuplicateOrNotFound)},
      {"source missing", {}, "ren a.txt b.txt", {}, std::string(msg::kDuplicateOrNotFound)},
      {"wildcards", {{"x.tmp", "1"}, {"Y.TMP", "2"}, {"z.txt", "3"}}, "ren *.tmp *.dat", {"Y.dat", "x.dat", "z.txt"}, ""},
      {"wildcard without match", {{"z.txt", "3"}}, "ren *.tmp *.dat", {"z.txt"}, std::string(msg::kDuplicateOrNotFound)},
      {"a name with & and ;", {{"PHONE.Q&Z", "src"}}, "ren phone.q&z old;1.q&z", {"old;1.q&z"}, ""},
      {"new name with a path", {{"a.txt", "a"}}, "ren a.txt sub\\b.txt", {"a.txt"}, std::string(msg::kInvalidParameter)},
      {"one name only", {{"a.txt", "a"}}, "ren a.txt", {"a.txt"}, std::string(msg::kRequiredParameter)},
      {"delete", {{"a.txt", "a"}, {"b.txt", "b"}}, "del A.TXT", {"b.txt"}, ""},
      {"ERASE is DEL", {{"a.txt", "a"}}, "erase a.txt", {}, ""},
      {"delete by wildcard", {{"a.bak", "a"}, {"B.BAK", "b"}, {"c.txt", "c"}}, "del *.bak", {"c.txt"}, ""},
      {"delete what is not there", {{"c.txt", "c"}}, "del x.txt", {"c.txt"}, std::string(msg::kFileNotFound)},
      {"delete without a name", {}, "del", {}, std::string(msg::kRequiredParameter)},
  };
  for (const auto& c : cases) Check(c);
}

TEST(FileCommands, DeleteAllAsksFirst) {
  const struct {
    std::string keys;
    bool deleted;
  } cases[] = {{"n{Enter}", false}, {"{Enter}", false}, {"y{Enter}", true}, {"Yes{Enter}", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    Shell sh(c.keys);
    sh.scratch.Write("work/a.txt", "a");
    sh.scratch.Write("work/b.dat", "b");
    sh.run("del *.*");
    EXPECT_EQ(WorkFiles(sh.scratch).empty(), c.deleted);
    EXPECT_EQ(sh.row(1), std::string(msg::kDeleteAllWarning));
    EXPECT_EQ(sh.row(2).substr(0, msg::kAreYouSure.size()), std::string(msg::kAreYouSure));
  }
}

TEST(FileCommands, Type) {
  const struct {
    std::string name;
    std::string bytes;
    std::vector<std::string> rows;
  } cases[] = {
      {"CR LF lines", "one\r\ntwo\r\n", {"one", "two", ""}},
      {"LF lines", "one\ntwo", {"one", "two", ""}},
      {"Ctrl-Z ends the text", "one\r\n\x1atwo\r\n", {"one", "", ""}},
      {"tabs to the next multiple of eight", "a\tb\r\n", {"a       b", "", ""}},
      {"box characters stay bytes", "\xda\xc4\xbf\r\n", {"\xda\xc4\xbf", "", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Shell sh;
    sh.scratch.Write("work/PHONE.Q&Z", c.bytes);
    sh.run("type phone.q&z");
    EXPECT_EQ(sh.rows(3), c.rows);
  }
  Shell sh;
  sh.run("type missing.txt");
  EXPECT_EQ(sh.row(1), std::string(msg::kFileNotFound));
  sh.run("type");
  EXPECT_EQ(sh.row(2), std::string(msg::kRequiredParameter));
}

TEST(FileCommands, TypeIntoAFileKeepsTheBytes) {
  Shell sh;
  sh.scratch.Write("work/in.txt", "a\tb\r\nc\n");
  sh.run("type in.txt > out.txt");
  EXPECT_EQ(sh.scratch.Read("work/out.txt"), "a\tb\r\nc\n");
}

TEST(FileCommands, Copy) {
  const FileCase cases[] = {
      {"one file to another", {{"a.txt", "AAA"}}, "copy A.TXT b.txt", {"a.txt", "b.txt"}, "        1 file(s) copied"},
      {"over an existing file", {{"a.txt", "AAA"}, {"B.TXT", "old"}}, "copy a.txt b.txt", {"B.TXT", "a.txt"},
       "        1 file(s) copied"},
      {"onto itself", {{"a.txt", "AAA"}}, "copy a.txt A.TXT", {"a.txt"}, std::string(msg::kCopiedOntoItself)},
      {"missing source", {}, "copy x.txt y.txt", {}, std::string(msg::kFileNotFound) + " - x.txt"},
      {"wildcard to wildcard", {{"a.txt", "A"}, {"b.txt", "B"}}, "copy *.txt *.bak",
       {"a.bak", "a.txt", "b.bak", "b.txt"}, "        2 file(s) copied"},
      {"no name", {}, "copy", {}, std::string(msg::kRequiredParameter)},
  };
  for (const auto& c : cases) Check(c);
}

TEST(FileCommands, CopyKeepsBytesAndDate) {
  Shell sh;
  std::string bytes("a\0b\r\n\xff", 6);
  sh.scratch.Write("work/data.bin", bytes);
  sh.scratch.SetTime("work/data.bin", 1994, 3, 7, 9, 5);
  fs::create_directories(sh.scratch.work() / "Sub");
  sh.run("copy data.bin copy.bin");
  sh.run("copy data.bin sub");
  EXPECT_EQ(sh.scratch.Read("work/copy.bin"), bytes);
  EXPECT_EQ(sh.scratch.Read("work/Sub/data.bin"), bytes);
  EXPECT_EQ(fs::last_write_time(sh.scratch.work() / "copy.bin"), fs::last_write_time(sh.scratch.work() / "data.bin"));
}

TEST(ChangeDirectory, ForwardBackAndShown) {
  Shell sh;
  fs::create_directories(sh.scratch.work() / "Sub" / "Deeper");
  std::string work = sh.m->fs.dos_cwd();
  const struct {
    std::string command;
    std::string cwd;  // afterwards, relative to the work directory's DOS form
    std::string row;  // what the command printed
  } steps[] = {
      {"cd sub", "\\SUB", ""},
      {"cd", "\\SUB", "$"},
      {"chdir deeper", "\\SUB\\DEEPER", ""},
      {"cd..", "\\SUB", ""},
      {"CD ..", "", ""},
      {"cd nosuch", "", std::string(msg::kInvalidDirectory)},
      {"cd C:", "", "$"},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.command);
    sh.m->screen.cls();
    sh.run(s.command);
    EXPECT_EQ(sh.m->fs.dos_cwd(), work + s.cwd);
    EXPECT_EQ(sh.row(1), s.row == "$" ? work + s.cwd : s.row);
  }
  sh.run("cd\\");
  EXPECT_EQ(sh.m->fs.dos_cwd(), "C:\\");
}

TEST(Drives, OnlyC) {
  Shell sh;
  sh.run("C:");
  EXPECT_EQ(sh.row(1), "");
  sh.run("a:");
  EXPECT_EQ(sh.row(1), std::string(msg::kInvalidDrive));
}

}  // namespace
}  // namespace jex::shell::testing
