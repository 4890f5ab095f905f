// The settings file's records byte by byte: field offsets, the defaults, short and
// damaged input, and the remembered menu option's single-precision bytes.
#include "common/records/setup_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace jex {
namespace {

// Checks how the settings record and the remembered menu option turn into 253 bytes and back.
// AsText and Bytes convert between byte containers and strings, so that expected records can be
// built and compared as text. Writing pads fields with blanks, while bytes missing on reading
// count as zeros, and the tests keep these two cases apart.
std::string AsText(const SettingsBytes& b) { return std::string(b.begin(), b.end()); }

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST(SetupRecordTest, DefaultsHoldKeyDosDirAndExtensions) {
  const std::string bytes = AsText(SetupRecord::Defaults().ToBytes());
  std::string expected(253, ' ');
  expected.replace(0, 1, "*");
  // The replaced length must equal the new text's length, 7 here, or the fields behind it would
  // shift.
  expected.replace(4, 7, "C:\\DOS\\");
  expected.replace(87, 3, "Q&Z");
  expected.replace(90, 3, "DAT");
  EXPECT_EQ(bytes, expected);
}

TEST(SetupRecordTest, BlankRecordIsAllBlanks) {
  EXPECT_EQ(AsText(SetupRecord().ToBytes()), std::string(253, ' '));
}

// Each field written alone lands at its offset, cut or padded to its width.
TEST(SetupRecordTest, EachFieldAtItsOffsetAndWidth) {
  struct Case {
    std::string SetupRecord::*field;
    size_t offset;
    size_t width;
  };
  // The fields join without gaps: 4 + 25 = 29, 29 + 25 = 54, and so on to 252 + 1 = 253. A changed
  // width would move the fields behind it and make existing files unreadable.
  const Case cases[] = {
      {&SetupRecord::key, 0, 4},           {&SetupRecord::qbasic_dir, 4, 25},
      {&SetupRecord::quickbasic_dir, 29, 25}, {&SetupRecord::exit_program, 54, 8},
      {&SetupRecord::author, 62, 25},      {&SetupRecord::source_ext, 87, 3},
      {&SetupRecord::data_ext, 90, 3},     {&SetupRecord::printer_on, 93, 54},
      {&SetupRecord::printer_off, 147, 54}, {&SetupRecord::merge_flag, 201, 1},
      {&SetupRecord::program_dir, 202, 50}, {&SetupRecord::deleted, 252, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    // Five characters too many would spill into the next field if they weren't cut; comparing the
    // whole record shows that.
    const std::string value(c.width + 5, 'x');  // longer than the field: cut
    SetupRecord r;
    r.*c.field = value;
    std::string expected(253, ' ');
    expected.replace(c.offset, c.width, std::string(c.width, 'x'));
    EXPECT_EQ(AsText(r.ToBytes()), expected);

    SetupRecord shorter;
    shorter.*c.field = "y";  // shorter: padded with blanks
    std::string expected_short(253, ' ');
    expected_short[c.offset] = 'y';
    EXPECT_EQ(AsText(shorter.ToBytes()), expected_short);

    // Reading gives the field back at its width.
    const SetupRecord back = SetupRecord::FromBytes(r.ToBytes());
    EXPECT_EQ(back.*c.field, std::string(c.width, 'x'));
  }
}

TEST(SetupRecordTest, ReadsEveryFieldFromItsBytes) {
  std::string raw;
  // The pattern runs from "!" to "z" and repeats after 90 bytes. Neighbouring bytes differ, so a
  // field read one byte off shows up, and there is no blank that trimming could hide.
  for (int i = 0; i < 253; ++i) raw += static_cast<char>('!' + i % 90);
  const SetupRecord r = SetupRecord::FromBytes(Bytes(raw));
  EXPECT_EQ(r.key, raw.substr(0, 4));
  EXPECT_EQ(r.qbasic_dir, raw.substr(4, 25));
  EXPECT_EQ(r.quickbasic_dir, raw.substr(29, 25));
  EXPECT_EQ(r.exit_program, raw.substr(54, 8));
  EXPECT_EQ(r.author, raw.substr(62, 25));
  EXPECT_EQ(r.source_ext, raw.substr(87, 3));
  EXPECT_EQ(r.data_ext, raw.substr(90, 3));
  EXPECT_EQ(r.printer_on, raw.substr(93, 54));
  EXPECT_EQ(r.printer_off, raw.substr(147, 54));
  EXPECT_EQ(r.merge_flag, raw.substr(201, 1));
  EXPECT_EQ(r.program_dir, raw.substr(202, 50));
  EXPECT_EQ(r.deleted, raw.substr(252, 1));
  EXPECT_EQ(AsText(r.ToBytes()), raw);
}

// A zero-filled key isn't the settings key. The cut record has 202 + 7 = 209 bytes: the directory
// ends at its first zero byte, and the deleted flag at 252 reads as zero, not as a blank.
TEST(SetupRecordTest, ShortOrEmptyInputReadsAsZeroBytes) {
  const SetupRecord empty = SetupRecord::FromBytes({});
  EXPECT_FALSE(empty.IsSettingsRecord());
  EXPECT_EQ(empty.ProgramDirectory(), "");

  // A record cut inside the program directory keeps what is there.
  std::string raw = AsText(SetupRecord::Defaults().ToBytes()).substr(0, 202) + "C:\\JEX\\";
  const SetupRecord cut = SetupRecord::FromBytes(Bytes(raw));
  EXPECT_TRUE(cut.IsSettingsRecord());
  EXPECT_EQ(cut.ProgramDirectory(), "C:\\JEX\\");
  EXPECT_EQ(cut.deleted, std::string(1, '\0'));
}

// The key must be one star followed by nothing but blanks. It is checked both as set and after a
// round trip, because "*" becomes "*   " only when written.
TEST(SetupRecordTest, SettingsRecordIsKnownByItsKey) {
  const struct {
    std::string key;
    bool settings;
  } cases[] = {{"*   ", true}, {"*", true}, {"1   ", false}, {" *  ", false}, {"****", false},
               {std::string(4, '\0'), false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    SetupRecord r;
    r.key = c.key;
    EXPECT_EQ(r.IsSettingsRecord(), c.settings);
    EXPECT_EQ(SetupRecord::FromBytes(r.ToBytes()).IsSettingsRecord(), c.settings);
  }
}

// Leading and inner blanks belong to the path and stay. The 50-character name fills its field and
// has nothing to trim.
TEST(SetupRecordTest, ProgramDirLosesTrailingBlanks) {
  const struct {
    std::string field, dir;
  } cases[] = {{"", ""},
               {"C:\\JEX\\", "C:\\JEX\\"},
               {"  C:\\JEX\\  ", "  C:\\JEX\\"},
               {"/opt/jex forge/", "/opt/jex forge/"},
               {std::string(50, 'A'), std::string(50, 'A')}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    SetupRecord r;
    r.program_dir = c.field;
    EXPECT_EQ(SetupRecord::FromBytes(r.ToBytes()).ProgramDirectory(), c.dir);
  }
}

// A recorded directory is returned as it stands, even without a closing separator. The running
// directory gets a slash unless it ends in a slash or backslash; an empty one stays empty, since
// "/" would mean the root.
TEST(SuiteProgramDirectoryTest, RecordedElseRunning) {
  EXPECT_EQ(SuiteProgramDirectory("C:\\JEX", "/opt/jexforge"), "C:\\JEX");
  EXPECT_EQ(SuiteProgramDirectory("", "/opt/jexforge"), "/opt/jexforge/");
  EXPECT_EQ(SuiteProgramDirectory("", "/opt/jexforge/"), "/opt/jexforge/");
  EXPECT_EQ(SuiteProgramDirectory("", "C:\\JEX\\"), "C:\\JEX\\");
  EXPECT_EQ(SuiteProgramDirectory("", ""), "");
}

// The bytes are an IEEE single, lowest byte first: 2.5 is 0x40200000 and is stored as 00 00 20 40.
// The rest of the record is zeros, not blanks as in the settings record.
TEST(LastMenuOptionTest, SingleInFirstFourBytes) {
  const struct {
    float value;
    uint8_t b0, b1, b2, b3;
  } cases[] = {{1.0f, 0x00, 0x00, 0x80, 0x3F},
               {4.0f, 0x00, 0x00, 0x80, 0x40},
               {6.0f, 0x00, 0x00, 0xC0, 0x40},
               {2.5f, 0x00, 0x00, 0x20, 0x40},
               {-1.0f, 0x00, 0x00, 0x80, 0xBF}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    const SettingsBytes b = LastMenuOption{c.value}.ToBytes();
    EXPECT_EQ(b[0], c.b0);
    EXPECT_EQ(b[1], c.b1);
    EXPECT_EQ(b[2], c.b2);
    EXPECT_EQ(b[3], c.b3);
    for (size_t i = 4; i < b.size(); ++i) ASSERT_EQ(b[i], 0) << i;
    EXPECT_EQ(LastMenuOption::FromBytes(b).option, c.value);
  }
}

TEST(LastMenuOptionTest, ShortAndOddBytesReadWithoutFailing) {
  EXPECT_EQ(LastMenuOption::FromBytes({}).option, 0.0f);
  // The length is given because a plain literal would end at its first zero byte and arrive empty.
  EXPECT_EQ(LastMenuOption::FromBytes(Bytes(std::string("\0\0", 2))).option, 0.0f);
  EXPECT_TRUE(std::isnan(LastMenuOption::FromBytes(Bytes("\xFF\xFF\xFF\xFF")).option));
  // Infinity and NaN come back as they were stored, so code that uses the option has to expect
  // values that are no menu number.
  EXPECT_TRUE(std::isinf(LastMenuOption::FromBytes(Bytes(std::string("\0\0\x80\x7F", 4))).option));
}

}  // namespace
}  // namespace jex
