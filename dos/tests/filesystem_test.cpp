// DOS names over host files: case, separators, drive letters, missing directories, the
// directory search with its patterns and packed date and time.
#include <gtest/gtest.h>

#include "dos/error.h"
#include "dos/filesystem.h"
#include "error_code.h"
#include "testing/temp_dir.h"

namespace {

using dos::FileSystem;
using dos_test::ErrorCode;
using jex_test::TempDir;

// Components found on disk take the host's spelling, and only the last one may be missing.
// DATA\SUB\NewFile.Txt gives Data/Sub/NewFile.Txt: two names from the disk, the third from the
// program.
TEST(FileSystemResolve, MatchesEveryComponentWithoutCase) {
  TempDir t;
  t.Write("Data/Sub/Phone.Dat", "x");
  FileSystem fs(t.path());
  struct Case {
    const char* dos;
    const char* host;  // relative to the directory
  };
  const Case cases[] = {
      {"PHONE.DAT", "PHONE.DAT"},  // not there: the program's spelling
      {"data\\sub\\PHONE.DAT", "Data/Sub/Phone.Dat"},
      {"DATA/SUB/phone.dat", "Data/Sub/Phone.Dat"},
      {"C:DATA\\SUB\\PHONE.DAT", "Data/Sub/Phone.Dat"},
      {"c:data\\sub\\..\\SUB\\.\\phone.DAT", "Data/Sub/Phone.Dat"},
      {"DATA\\SUB\\NewFile.Txt", "Data/Sub/NewFile.Txt"},
      {"data\\", "Data"},
      {"C:", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dos);
    // An empty host stands for the directory itself. Appending "" to a path would add a trailing
    // separator, and the two paths would then compare unequal.
    std::filesystem::path want = std::string(c.host).empty() ? t.path() : t.path() / c.host;
    EXPECT_EQ(fs.resolve(c.dos), want);
  }
  // An absolute DOS name starts at the host's root.
  std::string abs = "C:" + t.path().string() + "/DATA\\sub\\phone.dat";
  // Since no drive root is set here, the separator after C: leads to the host's own root, and the
  // lower components are still matched without case.
  EXPECT_EQ(fs.resolve(abs), t.path() / "Data/Sub/Phone.Dat");
  EXPECT_TRUE(fs.exists("data\\SUB\\PHONE.dat"));
  // exists answers for files only, so a directory needs is_directory.
  EXPECT_FALSE(fs.exists("data\\SUB"));
  EXPECT_TRUE(fs.is_directory("DATA\\SUB"));
}

// Two kinds of failure are kept apart: 76 when the path before the last component leads nowhere,
// 64 when the name itself cannot name one file.
TEST(FileSystemResolve, BadNamesAndMissingPaths) {
  TempDir t;
  t.Write("a.txt", "x");
  FileSystem fs(t.path());
  EXPECT_EQ(ErrorCode([&] { fs.resolve("NODIR\\FILE.TXT"); }), 76);
  EXPECT_EQ(ErrorCode([&] { fs.resolve("A.TXT\\FILE.TXT"); }), 76);  // a file is no directory
  EXPECT_EQ(ErrorCode([&] { fs.resolve(""); }), 64);
  EXPECT_EQ(ErrorCode([&] { fs.resolve("*.TXT"); }), 64);
  EXPECT_EQ(ErrorCode([&] { fs.resolve("A?.TXT"); }), 64);
  // The length is given because a plain literal would end at the NUL and resolve the valid name
  // "A".
  EXPECT_EQ(ErrorCode([&] { fs.resolve(std::string("A\0B", 3)); }), 64);
  // Names that make resolve raise an error are simply absent to exists, so callers can probe
  // without handling errors.
  EXPECT_FALSE(fs.exists("NODIR\\FILE.TXT"));
  EXPECT_FALSE(fs.exists(""));
}

TEST(FileSystemDirectory, ChdirDosCwdAndDosForm) {
  TempDir t;
  t.Write("Work/Demo/x", "");
  FileSystem fs(t.path());
  fs.chdir("work\\DEMO");
  EXPECT_EQ(fs.cwd(), t.path() / "Work/Demo");
  std::string want = "C:";
  // The expected text is built from the real temporary path, whose names differ from run to run.
  // relative_path drops the leading root, which "C:" already stands for.
  for (const auto& part : (t.path() / "Work/Demo").relative_path()) {
    std::string s = part.string();
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    want += "\\" + s;
  }
  EXPECT_EQ(fs.dos_cwd(), want);
  EXPECT_EQ(fs.resolve("X"), t.path() / "Work/Demo/x");
  fs.chdir("..");
  EXPECT_EQ(fs.cwd(), t.path() / "Work");
  EXPECT_EQ(ErrorCode([&] { fs.chdir("MISSING"); }), 76);
  // The current directory is Work by now, so this names the file Work/Demo/x, which cannot be
  // entered.
  EXPECT_EQ(ErrorCode([&] { fs.chdir("DEMO\\X"); }), 76);
  // The root has no components to join, so its backslash has to come from a case of its own.
  EXPECT_EQ(FileSystem("/").dos_cwd(), "C:\\");
}

// Once a drive root is set, DOS paths are counted from it and the host directories above it no
// longer show in dos_cwd.
TEST(FileSystemDrive, CIsTheDirectoryNamedAndNothingAboveIt) {
  TempDir t;
  t.Write("drive/Work/x", "");
  t.Write("programs/JEXM", "");
  FileSystem fs(t.path() / "drive/Work");
  fs.set_drive_root(t.path() / "drive");
  fs.set_program_dir(t.path() / "programs");
  EXPECT_EQ(fs.dos_cwd(), "C:\\WORK");
  EXPECT_EQ(fs.resolve("C:\\X.LOG"), t.path() / "drive/X.LOG");
  EXPECT_EQ(fs.resolve("\\..\\..\\X.LOG"), t.path() / "drive/X.LOG");
  // From Work the first ".." reaches the drive root, the other two stay there, and "work" then
  // matches Work.
  EXPECT_EQ(fs.resolve("..\\..\\..\\work\\X"), t.path() / "drive/Work/x");
  // Without a separator after the colon the name is relative to the current directory, not to the
  // root.
  EXPECT_EQ(fs.resolve("c:x"), t.path() / "drive/Work/x");
  EXPECT_EQ(ErrorCode([&] { fs.resolve("A:\\X"); }), 68);
  EXPECT_EQ(ErrorCode([&] { fs.resolve("d:X"); }), 76);
  // The program directory's host path still reaches the suite's programs.
  EXPECT_EQ(fs.resolve((t.path() / "programs").string() + "/jexm"), t.path() / "programs/JEXM");
  fs.chdir("\\");
  EXPECT_EQ(fs.dos_cwd(), "C:\\");
  fs.chdir("..");
  EXPECT_EQ(fs.cwd(), t.path() / "drive");
}

TEST(FileSystemFiles, RemoveAndRename) {
  TempDir t;
  t.Write("one.bak", "1");
  t.Write("two.BAK", "2");
  t.Write("keep.txt", "3");
  FileSystem fs(t.path());
  fs.rename("KEEP.TXT", "Kept.Txt");
  EXPECT_EQ(t.Read("Kept.Txt"), "3");
  // Matched without case, the new name finds the source file itself. That must not count as an
  // existing target, which is error 58 below.
  fs.rename("kept.txt", "KEPT.TXT");  // only the spelling changes
  EXPECT_EQ(t.Read("KEPT.TXT"), "3");
  EXPECT_EQ(ErrorCode([&] { fs.rename("MISSING", "X"); }), 53);
  // The refused renames must leave one.bak in place, because the pattern removal below counts on
  // it.
  EXPECT_EQ(ErrorCode([&] { fs.rename("ONE.BAK", "kept.txt"); }), 58);
  EXPECT_EQ(ErrorCode([&] { fs.rename("ONE.BAK", "NODIR\\X"); }), 76);
  fs.remove("*.bak");
  EXPECT_FALSE(fs.exists("ONE.BAK"));
  EXPECT_FALSE(fs.exists("TWO.BAK"));
  // A pattern that matches nothing is an error, just like a plain name that is missing.
  EXPECT_EQ(ErrorCode([&] { fs.remove("*.bak"); }), 53);
  EXPECT_EQ(ErrorCode([&] { fs.remove("MISSING.TXT"); }), 53);
  fs.remove("kept.txt");
  EXPECT_FALSE(fs.exists("KEPT.TXT"));
}

// A new file takes an old one's place under the old spelling; a link is replaced, and
// what it pointed at stays.
TEST(FileSystemFiles, ReplaceKeepsSpellingsAndReplacesLinks) {
  TempDir t;
  t.Write("new1", "new");
  t.Write("Phone.Bat", "old");
  t.Write("new2", "new");
  t.Write("target.txt", "kept");
  std::filesystem::create_symlink(t.path() / "target.txt", t.path() / "LINK.TXT");
  std::filesystem::create_directory(t.path() / "A.DIR");
  FileSystem fs(t.path());
  // The target is found as Phone.Bat and keeps that spelling. The checks that follow need a host
  // file system that tells case apart.
  fs.replace("NEW1", "PHONE.BAT");
  EXPECT_EQ(t.Read("Phone.Bat"), "new");
  EXPECT_FALSE(std::filesystem::exists(t.path() / "new1"));
  EXPECT_FALSE(std::filesystem::exists(t.path() / "PHONE.BAT"));
  fs.replace("NEW2", "link.txt");
  // is_symlink looks at the link itself without following it, so this shows that a regular file
  // took its place.
  EXPECT_FALSE(std::filesystem::is_symlink(t.path() / "LINK.TXT"));
  EXPECT_EQ(t.Read("LINK.TXT"), "new");
  EXPECT_EQ(t.Read("target.txt"), "kept");
  EXPECT_EQ(ErrorCode([&] { fs.replace("MISSING", "X"); }), 53);
  EXPECT_EQ(ErrorCode([&] { fs.replace("TARGET.TXT", "A.DIR"); }), 75);
}

// A "?" also matches nothing at the end of a part, so "JEX?" takes jex but not JEX10. A "*"
// without a dot takes only names without an extension, while "*.*" takes every name listed here.
TEST(DosPattern, Matches) {
  struct Case {
    const char* pattern;
    const char* name;
    bool match;
  };
  const Case cases[] = {
      {"*.USE", "phone.use", true},   {"*.use", "PHONE.USE", true}, {"*.USE", "phone.us1", false},
      {"PHONE.*", "phone.dat", true}, {"PHONE.*", "PHONE", true},   {"PHONE.*", "phones.dat", false},
      {"*.*", "anything", true},      {"*.*", "a.b.c", true},       {"*", "readme", true},
      {"*", "readme.txt", false},     {"?", "a", true},             {"?", "ab", false},
      {"?", "", true},                {"JEX?", "JEX2", true},       {"JEX?", "jex", true},
      {"JEX?", "JEX10", false},       {"A*.TXT", "abc.txt", true},  {"?B?.T?T", "ABC.TXT", true},
      {"US?.*", "us1.x", true},       {"*.", "noext", true},        {"*.", "a.b", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(dos::MatchDosPattern(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

TEST(FileSystemFind, NameOrderSizesAndPackedDateTime) {
  TempDir t;
  t.Write("zeta.use", "12345");
  ASSERT_TRUE(t.SetTime("zeta.use", 1995, 7, 3, 14, 5, 9));
  t.Write("Alpha.USE", "");
  ASSERT_TRUE(t.SetTime("Alpha.USE", 2001, 12, 31, 23, 59, 58));
  t.Write("beta.us1", "x");
  // Neither the name with a leading dot nor, by default, the directory may turn up, although both
  // match the pattern.
  t.Write(".hidden.use", "x");
  std::filesystem::create_directories(t.path() / "dir.use");
  FileSystem fs(t.path());

  auto found = fs.find("*.use");
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].name, "Alpha.USE");
  EXPECT_EQ(found[1].name, "zeta.use");
  EXPECT_EQ(found[1].size, 5u);
  // The year is counted from 1980, so 1995 is stored as 15, above four bits of month and five of
  // day.
  EXPECT_EQ(found[1].date, (15 << 9) | (7 << 5) | 3);
  // Seconds are stored in units of two, so 9 becomes 4 and the odd second is lost.
  EXPECT_EQ(found[1].time, (14 << 11) | (5 << 5) | 4);
  EXPECT_EQ(found[0].date, dos::PackDosDate(2001, 12, 31));
  EXPECT_EQ(found[0].time, dos::PackDosTime(23, 59, 58));
  EXPECT_FALSE(found[0].directory);

  auto with_dirs = fs.find("*.USE", true);
  ASSERT_EQ(with_dirs.size(), 3u);
  EXPECT_EQ(with_dirs[1].name, "dir.use");
  EXPECT_TRUE(with_dirs[1].directory);

  // An existing directory without matches gives an empty list; only a missing directory is an
  // error.
  EXPECT_EQ(fs.find("DIR.USE\\*.*").size(), 0u);
  EXPECT_EQ(fs.find("*.XYZ").size(), 0u);
  EXPECT_EQ(ErrorCode([&] { fs.find("NODIR\\*.*"); }), 76);
  // The year field cannot go below 1980, so earlier dates are packed as the first day it can hold.
  EXPECT_EQ(dos::PackDosDate(1979, 5, 5), dos::PackDosDate(1980, 1, 1));
}

}  // namespace
