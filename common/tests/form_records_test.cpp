// The three record kinds of the form definition file, byte for byte, and the file rules:
// key kinds and order, live fields, the minimum form.
#include "common/records/form_records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/records/form_file.h"

namespace jex {
namespace {

std::string Text(const FormRecordBytes& bytes, size_t offset, size_t width) {
  return std::string(bytes.begin() + offset, bytes.begin() + offset + width);
}

FormHeaderRecord PhoneHeader() {
  FormHeaderRecord h;
  h.program_name = "PHONE";
  h.data_file_name = "PHONE";
  h.title = "Phone Book";
  h.author = "Pat Smith";
  h.exit_program = "JEXM";
  h.resort_flag = 'N';
  return h;
}

TEST(FormHeaderRecordTest, WritesEachFieldAtItsOffset) {
  FormRecordBytes b = PhoneHeader().ToBytes();
  EXPECT_EQ(Text(b, 0, 4), "*   ");
  EXPECT_EQ(Text(b, 4, 8), "PHONE   ");
  EXPECT_EQ(Text(b, 12, 8), "PHONE   ");
  EXPECT_EQ(Text(b, 20, 25), "Phone Book" + std::string(15, ' '));
  EXPECT_EQ(Text(b, 45, 25), std::string(25, ' '));
  EXPECT_EQ(Text(b, 70, 25), "Pat Smith" + std::string(16, ' '));
  EXPECT_EQ(Text(b, 95, 8), "JEXM    ");
  // A header created in an empty file: 14 zero bytes and a zero deleted flag.
  EXPECT_TRUE(std::all_of(b.begin() + 103, b.begin() + 118, [](uint8_t c) { return c == 0; }));
  EXPECT_EQ(b[118], 'N');
}

TEST(FormHeaderRecordTest, CutsLongValuesAndRoundTrips) {
  FormHeaderRecord h = PhoneHeader();
  h.program_name = "TOOLONGNAME";
  FormRecordBytes b = h.ToBytes();
  EXPECT_EQ(Text(b, 4, 8), "TOOLONGN");

  FormRecordBytes raw;
  for (size_t i = 0; i < raw.size(); ++i) raw[i] = static_cast<uint8_t>(i * 7 + 1);
  EXPECT_EQ(FormHeaderRecord::FromBytes(raw).ToBytes(), raw);
}

TEST(FormHeaderRecordTest, DeletedFlagIsNextToLast) {
  FormRecordBytes b = PhoneHeader().ToBytes();
  b[117] = 'D';
  FormHeaderRecord h = FormHeaderRecord::FromBytes(b);
  EXPECT_TRUE(h.deleted());
  EXPECT_EQ(h.resort_flag, 'N');
  h.deleted_flag = ' ';
  EXPECT_EQ(h.ToBytes()[117], ' ');
}

TEST(FormHeaderRecordTest, ShortBufferReadsAsZeroBytes) {
  std::vector<uint8_t> short_record = {'*', ' ', ' ', ' ', 'A'};
  FormHeaderRecord h = FormHeaderRecord::FromBytes(short_record);
  EXPECT_EQ(h.key, "*   ");
  EXPECT_EQ(h.program_name, std::string("A") + std::string(7, '\0'));
  EXPECT_EQ(h.resort_flag, '\0');
}

TEST(FormStampRecordTest, CreatedStampOfThirdJuly1995) {
  FormHeaderRecord h = PhoneHeader();
  FormStampRecord s = FormStampRecord::ForNewHeader(h, "14:05:09", "07-03-1995");
  const FormRecordBytes& b = s.ToBytes();
  FormRecordBytes header = h.ToBytes();
  EXPECT_EQ(Text(b, 0, 4), "**  ");
  EXPECT_EQ(Text(b, 4, 16), Text(header, 4, 16));
  EXPECT_EQ(Text(b, 20, 25), "14:05:0907-03-1995       ");
  EXPECT_EQ(Text(b, 45, 25), std::string(25, ' '));
  // Author, exit program, the unused zero bytes and both flags are copied as created.
  EXPECT_TRUE(std::equal(b.begin() + 70, b.end(), header.begin() + 70));
  EXPECT_EQ(s.key(), "**  ");
  EXPECT_EQ(StampTime(s.created()), "14:05:09");
  EXPECT_EQ(StampDate(s.created()), "07-03-1995");
}

TEST(FormStampRecordTest, ChangedStampReplacesOnlyItsField) {
  FormStampRecord s = FormStampRecord::ForNewHeader(PhoneHeader(), "14:05:09", "07-03-1995");
  FormRecordBytes before = s.ToBytes();
  s.set_changed("09:30:00", "02-01-1995");
  const FormRecordBytes& after = s.ToBytes();
  EXPECT_EQ(s.changed(), "09:30:0002-01-1995       ");
  for (size_t i = 0; i < after.size(); ++i) {
    if (i < 45 || i >= 70) {
      EXPECT_EQ(after[i], before[i]) << "byte " << i;
    }
  }
  EXPECT_EQ(FormStampRecord::FromBytes(after).ToBytes(), after);
}

TEST(FormStampRecordTest, StampPartsOfShortTexts) {
  EXPECT_EQ(StampTime(""), std::string(8, ' '));
  EXPECT_EQ(StampDate("12:00"), std::string(10, ' '));
  EXPECT_EQ(FormStamp("1", "2"), "1       2" + std::string(16, ' '));
}

FieldDefinitionRecord PhoneField() {
  FieldDefinitionRecord f = FieldDefinitionRecord::Blank();
  f.key = "  10";
  f.row = 5;
  f.column = 5;
  f.prompt_width = 20;
  f.prompt = "Phone Number";
  f.variable_name = "xPhon10";
  f.type = "N";
  f.length = "7";
  f.decimals = "0 ";
  f.report_title = "PHONE^NUMBER";
  f.attributes = "RANGE 1,9999999";
  return f;
}

TEST(FieldDefinitionRecordTest, WritesEachFieldAtItsOffset) {
  FormRecordBytes b = PhoneField().ToBytes();
  EXPECT_EQ(Text(b, 0, 4), "  10");
  EXPECT_EQ(Text(b, 4, 6), std::string("\x05\0\x05\0\x14\0", 6));
  EXPECT_EQ(Text(b, 10, 30), "Phone Number" + std::string(18, ' '));
  EXPECT_EQ(Text(b, 40, 8), "xPhon10 ");
  EXPECT_EQ(Text(b, 48, 1), "N");
  EXPECT_EQ(Text(b, 49, 2), "7 ");
  EXPECT_EQ(Text(b, 51, 2), "0 ");
  EXPECT_EQ(Text(b, 53, 15), std::string(15, ' '));
  EXPECT_EQ(Text(b, 68, 25), "PHONE^NUMBER" + std::string(13, ' '));
  EXPECT_EQ(Text(b, 93, 25), "RANGE 1,9999999" + std::string(10, ' '));
  EXPECT_EQ(b[118], ' ');
}

TEST(FieldDefinitionRecordTest, SignedLittleEndian) {
  FieldDefinitionRecord f = PhoneField();
  f.row = -2;
  f.column = 0x1234;
  FormRecordBytes b = f.ToBytes();
  EXPECT_EQ(b[4], 0xFE);
  EXPECT_EQ(b[5], 0xFF);
  EXPECT_EQ(b[6], 0x34);
  EXPECT_EQ(b[7], 0x12);
  FieldDefinitionRecord back = FieldDefinitionRecord::FromBytes(b);
  EXPECT_EQ(back.row, -2);
  EXPECT_EQ(back.column, 0x1234);
}

TEST(FieldDefinitionRecordTest, RoundTripsAndKnowsItsKind) {
  FormRecordBytes raw;
  for (size_t i = 0; i < raw.size(); ++i) raw[i] = static_cast<uint8_t>(255 - i);
  EXPECT_EQ(FieldDefinitionRecord::FromBytes(raw).ToBytes(), raw);

  FieldDefinitionRecord blank = FieldDefinitionRecord::Blank();
  FormRecordBytes b = blank.ToBytes();
  EXPECT_EQ(Text(b, 0, 4), "    ");
  EXPECT_EQ(Text(b, 4, 6), std::string(6, '\0'));
  EXPECT_TRUE(std::all_of(b.begin() + 10, b.end(), [](uint8_t c) { return c == ' '; }));

  FieldDefinitionRecord f = PhoneField();
  EXPECT_TRUE(f.numeric());
  f.type = "n";
  EXPECT_TRUE(f.numeric());
  f.type = "L";
  EXPECT_FALSE(f.numeric());
  f.deleted_flag = 'D';
  EXPECT_TRUE(f.deleted());
  EXPECT_EQ(f.ToBytes()[118], 'D');
}

TEST(FormFileTest, RecordCountIgnoresAPartialRecord) {
  struct Case { long length; long count; };
  for (Case c : {Case{0, 0}, Case{118, 0}, Case{119, 1}, Case{238, 2}, Case{357, 3}, Case{475, 3},
                 Case{476, 4}, Case{-1, 0}}) {
    EXPECT_EQ(FormRecordCount(c.length), c.count) << c.length;
  }
  EXPECT_FALSE(IsMinimumForm(FormRecordCount(357)));
  EXPECT_TRUE(IsMinimumForm(FormRecordCount(476)));
}

TEST(FormFileTest, KeyKindsAndLiveFields) {
  EXPECT_EQ(KindOfKey("*   "), FormRecordKind::Header);
  EXPECT_EQ(KindOfKey("**  "), FormRecordKind::Stamp);
  EXPECT_EQ(KindOfKey("  10"), FormRecordKind::Field);
  EXPECT_EQ(KindOfKey("* "), FormRecordKind::Field);  // not a header key: 4 characters
  EXPECT_TRUE(IsLiveField("  10", ' '));
  EXPECT_FALSE(IsLiveField("  10", 'D'));
  EXPECT_FALSE(IsLiveField("*   ", ' '));
  EXPECT_FALSE(IsLiveField(" 1* ", ' '));
  EXPECT_TRUE(IsLiveField("1000", '\0'));
  EXPECT_EQ(FormFileName("PHONE   "), "PHONE.USE");
  EXPECT_EQ(FormFileName("ab"), "ab.USE");
}

TEST(FormFileTest, KeysSortAsBytes) {
  // Prompt numbers 10 and 100, the header keys, then 1000, in exactly this order.
  std::vector<std::string> order = {"  10", " 100", "*   ", "**  ", "1000", "\xC4\xC4\xC4\xC4"};
  for (size_t i = 0; i + 1 < order.size(); ++i) {
    EXPECT_TRUE(KeyBefore(order[i], order[i + 1])) << order[i] << " before " << order[i + 1];
    EXPECT_FALSE(KeyBefore(order[i + 1], order[i]));
  }
  EXPECT_FALSE(KeyBefore("  10", "  10"));
}

}  // namespace
}  // namespace jex
