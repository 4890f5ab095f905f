// The open-file table: OPEN modes, random records, sequential lines, EOF and the errors.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <vector>

#include "dos/error.h"
#include "dos/files.h"
#include "dos/filesystem.h"
#include "error_code.h"
#include "testing/temp_dir.h"

namespace {

using dos::FileMode;
using dos_test::ErrorCode;
using jex_test::TempDir;

struct FilesTest : ::testing::Test {
  TempDir t;
  dos::FileSystem fs{t.path()};
  dos::FileTable files{fs};

  std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }
};

TEST_F(FilesTest, RandomRecords) {
  files.open("DATA.DAT", FileMode::Random, 1, 4);
  EXPECT_EQ(files.lof(1), 0);
  EXPECT_EQ(t.Read("DATA.DAT"), "");  // RANDOM creates the file

  auto ab = Bytes("abcd");
  files.put(1, 3, ab);
  EXPECT_EQ(files.lof(1), 12);
  EXPECT_EQ(t.Read("DATA.DAT"), std::string(8, '\0') + "abcd");
  EXPECT_EQ(files.loc(1), 3);

  std::array<uint8_t, 4> buf{};
  files.get(1, 3, buf);
  EXPECT_EQ(std::string(buf.begin(), buf.end()), "abcd");
  EXPECT_FALSE(files.eof(1));
  files.get(1, 0, buf);  // the next record: past the end reads zeros
  EXPECT_EQ(buf, (std::array<uint8_t, 4>{0, 0, 0, 0}));
  EXPECT_TRUE(files.eof(1));
  EXPECT_EQ(files.loc(1), 4);

  auto two = Bytes("xy");  // a short variable fills the rest of the record with zeros
  files.put(1, 0, two);
  EXPECT_EQ(files.lof(1), 20);
  EXPECT_EQ(t.Read("DATA.DAT").substr(16), std::string("xy\0\0", 4));
  files.put(1, 1, ab);
  EXPECT_EQ(t.Read("DATA.DAT").substr(0, 4), "abcd");

  files.close(1);
  files.open("data.dat", FileMode::Random, 2, 4);  // reopening keeps the records
  EXPECT_EQ(files.lof(2), 20);
  files.get(2, 1, buf);
  EXPECT_EQ(std::string(buf.begin(), buf.end()), "abcd");
}

TEST_F(FilesTest, RandomErrors) {
  files.open("R.DAT", FileMode::Random, 1, 4);
  std::array<uint8_t, 5> big{};
  std::array<uint8_t, 4> buf{};
  EXPECT_EQ(ErrorCode([&] { files.get(1, 1, big); }), 59);
  EXPECT_EQ(ErrorCode([&] { files.put(1, 1, big); }), 59);
  EXPECT_EQ(ErrorCode([&] { files.get(1, -1, buf); }), 63);
  EXPECT_EQ(ErrorCode([&] { files.put(1, 3000000000L, buf); }), 63);
  EXPECT_EQ(ErrorCode([&] { files.line_input(1); }), 54);
  EXPECT_EQ(ErrorCode([&] { files.write(1, "x"); }), 54);
  EXPECT_EQ(ErrorCode([&] { files.open("Q.DAT", FileMode::Random, 2, 0); }), 5);
}

TEST_F(FilesTest, SequentialLines) {
  t.Write("IN.TXT", "one\r\ntwo\nthree\rfour\r\n\r\nlast\x1aignored");
  files.open("in.txt", FileMode::Input, 1);
  std::vector<std::string> lines;
  while (!files.eof(1)) lines.push_back(files.line_input(1));
  EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "three", "four", "", "last"}));
  EXPECT_EQ(ErrorCode([&] { files.line_input(1); }), 62);
  EXPECT_EQ(ErrorCode([&] { files.read_bytes(1, 1); }), 62);

  t.Write("NOEND.TXT", "tail");
  files.open("NOEND.TXT", FileMode::Input, 2);
  EXPECT_EQ(files.line_input(2), "tail");
  EXPECT_TRUE(files.eof(2));
  EXPECT_EQ(ErrorCode([&] { files.line_input(2); }), 62);

  t.Write("EMPTY.TXT", "");
  files.open("EMPTY.TXT", FileMode::Input, 3);
  EXPECT_TRUE(files.eof(3));
  EXPECT_EQ(ErrorCode([&] { files.line_input(3); }), 62);
}

TEST_F(FilesTest, OutputAppendAndColumn) {
  files.open("OUT.TXT", FileMode::Output, 1);
  files.write(1, "ab");
  EXPECT_EQ(files.column(1), 3);
  files.write(1, "c\r\n");
  EXPECT_EQ(files.column(1), 1);
  files.close(1);
  files.open("OUT.TXT", FileMode::Append, 1);
  files.write(1, "d\r\n");
  files.close(1);
  EXPECT_EQ(t.Read("OUT.TXT"), "abc\r\nd\r\n");
  files.open("OUT.TXT", FileMode::Output, 1);  // OUTPUT starts the file afresh
  files.close(1);
  EXPECT_EQ(t.Read("OUT.TXT"), "");
}

// Sequential output goes through a buffer: LOF, a flush, a file set aside for another
// program and CLOSE all bring it to the file; a write that fails there is CLOSE's error.
TEST_F(FilesTest, BufferedOutputReachesTheFile) {
  files.open("OUT.TXT", FileMode::Output, 1);
  files.write(1, "ab\r\n");
  EXPECT_EQ(files.lof(1), 4);
  files.seek(1, 2);
  files.write(1, "X");
  files.flush();
  EXPECT_EQ(t.Read("OUT.TXT"), "aX\r\n");
  files.seek(1, 5);
  files.write(1, "c");
  {
    dos::FileTable::SetAside guard(files);
    EXPECT_EQ(t.Read("OUT.TXT"), "aX\r\nc");
  }
  files.write(1, "d");
  files.close(1);
  EXPECT_EQ(t.Read("OUT.TXT"), "aX\r\ncd");

  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  std::filesystem::create_symlink("/dev/full", t.path() / "FULL.TXT");
  files.open("FULL.TXT", FileMode::Output, 2);
  files.write(2, "x");
  EXPECT_EQ(ErrorCode([&] { files.close(2); }), 61);
  EXPECT_FALSE(files.is_open(2));
}

// A record file open under two numbers: a GET sees what the other number PUT, also after
// this one read the record before; a record the file ends inside is short (EOF), also
// when the variable read is shorter than the record.
TEST_F(FilesTest, RandomFileOpenTwice) {
  files.open("R.DAT", FileMode::Random, 1, 4);
  files.open("R.DAT", FileMode::Random, 2, 4);
  auto abcd = Bytes("abcd"), efgh = Bytes("efgh"), wxyz = Bytes("WXYZ");
  files.put(1, 1, abcd);
  files.put(1, 2, efgh);
  std::array<uint8_t, 4> buf{};
  files.get(2, 2, buf);
  EXPECT_EQ(std::string(buf.begin(), buf.end()), "efgh");
  files.put(1, 2, wxyz);
  files.get(2, 2, buf);
  EXPECT_EQ(std::string(buf.begin(), buf.end()), "WXYZ");
  files.close_all();

  t.Write("P.DAT", "abcdef");
  files.open("P.DAT", FileMode::Random, 1, 4);
  std::array<uint8_t, 2> two{};
  files.get(1, 1, two);
  EXPECT_EQ(std::string(two.begin(), two.end()), "ab");
  EXPECT_FALSE(files.eof(1));
  files.get(1, 2, two);
  EXPECT_EQ(std::string(two.begin(), two.end()), "ef");
  EXPECT_TRUE(files.eof(1));
  files.get(1, 2, buf);
  EXPECT_EQ(std::string(buf.begin(), buf.end()), std::string("ef\0\0", 4));
  EXPECT_TRUE(files.eof(1));
}

TEST_F(FilesTest, BinaryAndSeek) {
  t.Write("B.BIN", "0123456789");
  files.open("B.BIN", FileMode::Binary, 1);
  EXPECT_EQ(files.read_bytes(1, 3), "012");
  EXPECT_EQ(files.seek(1), 4);
  files.seek(1, 9);
  EXPECT_EQ(files.read_bytes(1, 2), "89");
  auto xy = Bytes("XY");
  files.put(1, 1, xy);
  EXPECT_EQ(t.Read("B.BIN"), "XY23456789");
  EXPECT_EQ(ErrorCode([&] { files.seek(1, 0); }), 63);
}

TEST_F(FilesTest, OpenErrorsAndNumbers) {
  t.Write("A.TXT", "x");
  EXPECT_EQ(ErrorCode([&] { files.open("MISSING.TXT", FileMode::Input, 1); }), 53);
  EXPECT_EQ(ErrorCode([&] { files.open("NODIR\\A.TXT", FileMode::Output, 1); }), 76);
  EXPECT_EQ(ErrorCode([&] { files.open("", FileMode::Output, 1); }), 64);
  EXPECT_EQ(ErrorCode([&] { files.open("A.TXT", FileMode::Input, 0); }), 52);
  EXPECT_EQ(ErrorCode([&] { files.open("A.TXT", FileMode::Input, 256); }), 52);
  std::filesystem::create_directory(t.path() / "SUB");
  EXPECT_EQ(ErrorCode([&] { files.open("sub", FileMode::Output, 1); }), 75);
  ASSERT_EQ(mkfifo((t.path() / "PIPE.TXT").c_str(), 0600), 0);  // never read or written
  for (FileMode mode : {FileMode::Input, FileMode::Output, FileMode::Append, FileMode::Random})
    EXPECT_EQ(ErrorCode([&] { files.open("pipe.txt", mode, 1); }), 75);

  files.open("A.TXT", FileMode::Input, 1);
  EXPECT_EQ(ErrorCode([&] { files.open("B.TXT", FileMode::Output, 1); }), 55);
  files.open("a.txt", FileMode::Input, 2);  // reading twice is allowed
  EXPECT_EQ(ErrorCode([&] { files.open("A.TXT", FileMode::Output, 3); }), 55);
  EXPECT_EQ(files.free_file(), 3);
  EXPECT_EQ(ErrorCode([&] { files.lof(9); }), 52);
  EXPECT_EQ(ErrorCode([&] { files.line_input(9); }), 52);
  files.close(9);  // not open: nothing happens
  files.close_all();
  EXPECT_FALSE(files.is_open(1));
  EXPECT_EQ(files.free_file(), 1);
}

}  // namespace

// A program run from this one gets file numbers of its own; the caller's come back.
TEST(FilesSetAside, ChildHasItsOwnNumbers) {
  TempDir t;
  dos::FileSystem fs{t.path()};
  dos::FileTable files{fs};
  files.open("PARENT.DAT", FileMode::Random, 1, 4);
  {
    dos::FileTable::SetAside guard(files);
    EXPECT_FALSE(files.is_open(1));
    files.open("CHILD.TXT", FileMode::Output, 1);  // the same number is free for the child
    files.open("CHILD2.TXT", FileMode::Output, 2);
    files.close_all();                              // the child's CLOSE leaves the caller's
    files.open("CHILD3.TXT", FileMode::Output, 3);  // still open when the child ends
  }
  EXPECT_TRUE(files.is_open(1));
  EXPECT_EQ(files.record_length(1), 4);
  EXPECT_FALSE(files.is_open(2));
  EXPECT_FALSE(files.is_open(3));
}

// A host file past 2 GiB (sparse here) would give LOF, LOC and SEEK a negative LONG: an
// overflow instead. Below the limit the values are exact.
TEST_F(FilesTest, PositionsPastTwoGigabytesOverflow) {
  constexpr long long kPastLimit = 3LL << 30;
  constexpr long kMaxLong = 2147483647;
  auto host = t.Write("BIG.DAT", "");
  std::filesystem::resize_file(host, kPastLimit);
  files.open("BIG.DAT", FileMode::Binary, 1);
  EXPECT_EQ(ErrorCode([&] { files.lof(1); }), 6);
  files.seek(1, kMaxLong);
  EXPECT_EQ(files.seek(1), kMaxLong);
  EXPECT_EQ(files.loc(1), kMaxLong - 1);
  std::array<uint8_t, 4> four{};
  files.get(1, 0, four);
  EXPECT_EQ(ErrorCode([&] { files.seek(1); }), 6);
  EXPECT_EQ(ErrorCode([&] { files.loc(1); }), 6);

  files.open("BIG.DAT", FileMode::Random, 2, 2);
  files.get(2, kMaxLong, std::span<uint8_t>(four.data(), 2));
  EXPECT_EQ(files.loc(2), kMaxLong);
  EXPECT_EQ(ErrorCode([&] { files.seek(2); }), 6);
}

TEST(DeviceNames, AreKnownByTheirDosAndRunTimeNames) {
  using dos::DeviceKind;
  const struct {
    const char* name;
    DeviceKind kind;
  } cases[] = {
      {"NUL", DeviceKind::Nul},           {"c:\\temp\\nul.txt", DeviceKind::Nul},
      {"SCRN:", DeviceKind::Screen},      {"cons:", DeviceKind::Console},
      {"CON", DeviceKind::Console},       {"KYBD:", DeviceKind::Keyboard},
      {"LPT3:", DeviceKind::Printer},     {"prn", DeviceKind::Printer},
      {"COM2:1200,E,7", DeviceKind::Serial}, {"AUX", DeviceKind::Serial},
      {"NULL.TXT", DeviceKind::None},     {"SCRN.DAT", DeviceKind::None},
      {"KYBD:X", DeviceKind::None},       {"C:REPORT.TXT", DeviceKind::None},
  };
  for (const auto& c : cases) EXPECT_EQ(dos::DeviceOf(c.name), c.kind) << c.name;
}
