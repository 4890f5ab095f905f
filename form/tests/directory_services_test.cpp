// The directory services module: the search through FindFile with its find record, the
// packed date and time words, and the date, time, drive and directory services.
#include "form/directory_services.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dos/headless.h"
#include "testing/temp_dir.h"

namespace jex::form {
namespace {

using jex_test::TempDir;

dos::HeadlessConfig ConfigIn(const TempDir& dir) {
  dos::HeadlessConfig config;
  config.cwd = dir.path();
  return config;
}

TEST(FindFileTest, EachMatchingFileOnceInNameOrder) {
  TempDir dir;
  dir.Write("ZETA.USE", "z");
  dir.Write("alpha.use", "a");
  dir.Write("OTHER.DAT", "o");
  std::filesystem::create_directory(dir.path() / "SUB.USE");
  dos::HeadlessMachine m(ConfigIn(dir));
  DirectoryServices services(m);
  EXPECT_EQ(services.FindFile("*.use"), "alpha.use");
  EXPECT_EQ(services.FindFile(""), "ZETA.USE");
  EXPECT_EQ(services.FindFile(""), "");
  EXPECT_EQ(services.FindFile(""), "");
  // A new pattern starts again.
  EXPECT_EQ(services.FindFile("*.USE"), "alpha.use");
}

TEST(FindFileTest, NoExtensionAndNonDosNames) {
  TempDir dir;
  dir.Write("README", "r");
  dir.Write("averylongname.use", "x");
  dir.Write("a.b.use", "x");
  dos::HeadlessMachine m(ConfigIn(dir));
  DirectoryServices services(m);
  EXPECT_EQ(services.FindFile("*"), "README");
  EXPECT_EQ(services.FindFile(""), "");
  EXPECT_EQ(services.FindFile("*.use"), "");
}

TEST(FindFileTest, RecordHoldsTheFileAndStays) {
  TempDir dir;
  dir.WriteAt("PHONE.USE", std::string(476, 'x'), 1994, 3, 7, 9, 5, 12);
  dos::HeadlessMachine m(ConfigIn(dir));
  DirectoryServices services(m);
  EXPECT_EQ(services.GetFindRecord().bytes, (std::array<uint8_t, 22>{}));  // zero bytes at start
  ASSERT_EQ(services.FindFile("*.USE"), "PHONE.USE");
  FindRecord r = services.GetFindRecord();
  EXPECT_EQ(r.size(), 476);
  EXPECT_EQ(r.name(), "PHONE.USE   ");
  EXPECT_EQ(r.time(), PackFileTime(9, 5, 12));
  EXPECT_EQ(r.date(), PackFileDate(3, 7, 14));
  EXPECT_EQ(r.bytes[21], 0);
  EXPECT_EQ(services.FindFile(""), "");
  EXPECT_EQ(services.GetFindRecord().bytes, r.bytes);
}

TEST(FindFileTest, LowLevelResults) {
  TempDir dir;
  dir.Write("ONE.USE", "1");
  dos::HeadlessMachine m(ConfigIn(dir));
  DirectoryServices services(m);
  FindRecord r;
  r.bytes[21] = 0x55;
  EXPECT_EQ(services.FindFirst("*.XYZ", 0, r), 2);
  EXPECT_EQ(r.name(), std::string(12, ' '));  // blanks over the empty transfer area
  EXPECT_EQ(r.bytes[21], 0x55);
  EXPECT_EQ(services.FindFirst("NOWHERE\\*.USE", 0, r), 3);
  EXPECT_EQ(services.FindFirst("", 0, r), 2);
  EXPECT_EQ(services.FindFirst(std::string("ONE.USE") + '\0', 0, r), 0);
  EXPECT_EQ(r.name(), "ONE.USE     ");
  EXPECT_EQ(services.FindNext(r), 18);
  EXPECT_EQ(r.name(), "ONE.USE     ");
}

TEST(PackedWordTest, UnpacksTheDosForms) {
  FileTimeParts t = UnpackFileTime(0x4C63);
  EXPECT_EQ(t.hours, 9);
  EXPECT_EQ(t.minutes, 35);
  EXPECT_EQ(t.seconds, 6);
  FileDateParts d = UnpackFileDate(0x1C67);
  EXPECT_EQ(d.month, 3);
  EXPECT_EQ(d.day, 7);
  EXPECT_EQ(d.year_offset, 14);
  EXPECT_EQ(PackFileTime(9, 35, 6), 0x4C63);
  EXPECT_EQ(PackFileDate(3, 7, 14), 0x1C67);
  FileTimeParts top = UnpackFileTime(0xFFFF);
  EXPECT_EQ(top.hours, 31);
  EXPECT_EQ(top.minutes, 63);
  EXPECT_EQ(top.seconds, 62);
}

TEST(CalendarTest, ValidatesWithoutTouchingTheClock) {
  struct DateCase { int month, day, year, result; };
  for (DateCase c : {DateCase{2, 29, 1996, 0}, DateCase{2, 29, 1995, 255}, DateCase{2, 29, 2000, 0},
                     DateCase{2, 29, 2100, 255}, DateCase{12, 31, 2099, 0}, DateCase{1, 1, 1979, 255},
                     DateCase{13, 1, 1995, 255}, DateCase{4, 31, 1995, 255}, DateCase{0, 1, 1995, 255}}) {
    EXPECT_EQ(ValidateDate(c.month, c.day, c.year), c.result) << c.month << "/" << c.day << "/" << c.year;
  }
  struct TimeCase { int h, m, s, result; };
  for (TimeCase c : {TimeCase{0, 0, 0, 0}, TimeCase{23, 59, 59, 0}, TimeCase{24, 0, 0, 255},
                     TimeCase{12, 60, 0, 255}, TimeCase{12, 0, 60, 255}, TimeCase{-1, 0, 0, 255}}) {
    EXPECT_EQ(ValidateTime(c.h, c.m, c.s), c.result) << c.h << ":" << c.m << ":" << c.s;
  }
  EXPECT_EQ(SetDate(1, 1, 1995), 255);
  EXPECT_EQ(SetTime(1, 2, 3, 4), 255);
}

TEST(SystemServicesTest, DateTimeDriveAndDirectory) {
  TempDir dir;
  dos::HeadlessMachine m(ConfigIn(dir));
  DirectoryServices services(m);
  SystemDate d = services.GetDate();  // the headless clock starts on Monday, 3 July 1995
  EXPECT_EQ(d.day, 3);
  EXPECT_EQ(d.month, 7);
  EXPECT_EQ(d.year, 1995);
  EXPECT_EQ(d.weekday, 1);
  SystemTime t = services.GetTime();
  EXPECT_EQ(t.hours, 14);
  EXPECT_EQ(t.minutes, 5);
  EXPECT_EQ(services.GetDrive(), 2);
  std::string cwd = m.fs.dos_cwd();
  EXPECT_EQ(services.CurrentDirectory(""), cwd);
  EXPECT_EQ(services.CurrentDirectory("c"), cwd);
  std::string buffer(64, 'x');
  EXPECT_EQ(services.GetDirectory(0, buffer), 0);
  EXPECT_EQ("C:\\" + buffer.substr(0, buffer.find('\0')), cwd);
  std::string small(10, 'x');
  EXPECT_EQ(services.GetDirectory(0, small), -1);
  EXPECT_EQ(small, std::string(10, 'x'));
  EXPECT_EQ(services.GetDirectory(1, buffer), -15);
  services.ChangeDrive("a");
  EXPECT_EQ(services.GetDrive(), 2);
  std::string path = "ONE.USE";
  services.FullPathName(path);
  EXPECT_EQ(path, cwd + "\\ONE.USE");
}

}  // namespace
}  // namespace jex::form
