// The attribute check (PromptAttributes), field 11's help choice, and automatic sequencing.
#include "form/attribute_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basic/text.h"
#include "form/auto_sequence.h"

namespace jex::form {
namespace {

struct AttributeCase {
  std::string attributes, length, type;
  bool accepted;
  MaskError mask_error;
};

class AttributeCheckTest : public testing::TestWithParam<AttributeCase> {};

TEST_P(AttributeCheckTest, Checks) {
  const AttributeCase& c = GetParam();
  AttributeCheck check = CheckPromptAttributes(c.attributes, c.length, c.type);
  EXPECT_EQ(check.accepted, c.accepted) << '"' << c.attributes << '"';
  EXPECT_EQ(check.mask_error, c.mask_error) << '"' << c.attributes << '"';
}

// The cases' names, in the order of the values.
std::string AttributeCaseName(const testing::TestParamInfo<AttributeCase>& i) {
  static const char* const kNames[] = {
          "Mask",         "MaskLongerThanField", "MaskOnANumber", "MaskLowerCaseType", "ShortMask",
          "Date",         "DateLowerCase",       "DateSlashes",   "DateTooShort",      "DateAfterTwoBlanks",
          "DateAlone",    "Time",                "TimeLowerCase", "TimeTooShort",      "Upper",
          "R",            "Range",               "Limit",         "Define",            "UnknownWord",
          "Blank",        "LeadingBlanks",       "MaskX"};
  return kNames[i.index];
}

INSTANTIATE_TEST_SUITE_P(
    Words, AttributeCheckTest,
    testing::Values(
        AttributeCase{"mask (###) ###-####", "14", "L", true, MaskError::None},
        AttributeCase{"mask (###) ###-####", "13", "L", false, MaskError::Length},
        AttributeCase{"mask (###) ###-####", "14", "N", false, MaskError::NumericField},
        AttributeCase{"mask (###) ###-####", "13", "n", false, MaskError::Length},
        AttributeCase{"MASK ###", "3", "l", true, MaskError::None},
        AttributeCase{"DATE MMDDYY", "6", "L", true, MaskError::None},
        AttributeCase{"date mm-dd-yyyy", "10", "L", true, MaskError::None},
        AttributeCase{"DATE MM/DD/YY", "8", "L", true, MaskError::None},
        AttributeCase{"DATE MM-DD", "5", "L", false, MaskError::None},
        AttributeCase{"DATE  MMDDYY", "6", "L", false, MaskError::None},
        AttributeCase{"DATE", "6", "L", false, MaskError::None},
        AttributeCase{"TIME HHMM", "4", "L", true, MaskError::None},
        AttributeCase{"time hh.mm.ss", "8", "L", true, MaskError::None},
        AttributeCase{"TIME HH", "2", "L", false, MaskError::None},
        AttributeCase{"UPPER", "5", "L", true, MaskError::None},
        AttributeCase{"R", "5", "N", true, MaskError::None},
        AttributeCase{"RANGE 1,10", "5", "N", true, MaskError::None},
        AttributeCase{"limit A, B, C", "1", "L", true, MaskError::None},
        AttributeCase{"DEFINE", "5", "N", true, MaskError::None},
        AttributeCase{"NUMBERS", "5", "N", false, MaskError::None},
        AttributeCase{"", "5", "L", true, MaskError::None},
        AttributeCase{"  anything at all", "5", "L", true, MaskError::None},
        AttributeCase{"MASKX ##", "2", "L", false, MaskError::None}),
    AttributeCaseName);

TEST(AttributeCheckItemsTest, ItemsAndMaskLength) {
  AttributeCheck c = CheckPromptAttributes("mask (###) ###-####      ", "14", "L");
  EXPECT_EQ(c.word1, "MASK");
  EXPECT_EQ(c.word2, "(###)");
  EXPECT_EQ(c.item3, "###-#### ");
  EXPECT_EQ(c.field_length, 14);
  EXPECT_EQ(c.mask_length, 14);
}

TEST(AttributeHelpTest, CounterAndLastCheckChooseTheHelp) {
  AttributeCheck none;
  AttributeCheck date = CheckPromptAttributes("DATE MM", "2", "L");
  AttributeCheck time = CheckPromptAttributes("TIME H", "2", "L");
  AttributeCheck mask_numeric = CheckPromptAttributes("MASK ##", "2", "N");
  AttributeCheck mask_length = CheckPromptAttributes("MASK ##", "3", "L");
  struct Case { int counter; const AttributeCheck* last; AttributeHelp help; };
  const std::vector<Case> cases = {
      {1, &none, AttributeHelp::General},        {2, &none, AttributeHelp::TimeFormats},
      {2, &date, AttributeHelp::DateFormats},    {2, &time, AttributeHelp::TimeFormats},
      {3, &date, AttributeHelp::General},        {1, &mask_numeric, AttributeHelp::MaskOnNumeric},
      {2, &mask_length, AttributeHelp::MaskLength}};
  for (const Case& c : cases) EXPECT_EQ(ChooseAttributeHelp(c.counter, *c.last), c.help) << c.counter;
}

TEST(AttributeHelpTest, MaskLengthHelpNamesBothLengths) {
  AttributeCheck c = CheckPromptAttributes("mask (###) ###-####", "13", "L");
  HelpBoxText help = AttributeHelpText(AttributeHelp::MaskLength, c);
  EXPECT_EQ(help.title, "JEX Help - 11");
  EXPECT_EQ(help.lines[2], "The current Variable length is 13 and Mask length is 14.");
  EXPECT_EQ(AttributeHelpText(AttributeHelp::General, c).lines[0],
            "This field limits the data that can be entered. Valid types are:");
}

TEST(AutoSequenceTest, NumbersRowsAndCarriesTheLastValues) {
  AutoSequence seq;
  EXPECT_FALSE(seq.on());
  seq.Start();
  EXPECT_TRUE(seq.on());
  EXPECT_EQ(seq.KeyText(), " 10 ");
  EXPECT_EQ(seq.next_row(), 5);
  EXPECT_EQ(seq.next_column(), 5);
  EXPECT_EQ(seq.next_width(), "20");
  EXPECT_EQ(seq.next_length(), "25");

  FieldDefinitionRecord r = FieldDefinitionRecord::Blank();
  r.row = 5;
  r.column = 7;
  r.length = "12";
  seq.Advance(r, " 15    ");
  EXPECT_EQ(seq.KeyText(), " 20 ");
  EXPECT_EQ(seq.next_row(), 6);
  EXPECT_EQ(seq.next_column(), 7);
  EXPECT_EQ(seq.next_width(), " 15    ");
  EXPECT_EQ(seq.next_length(), "12");

  seq.Start();
  EXPECT_EQ(seq.KeyText(), " 10 ");
  EXPECT_EQ(seq.next_row(), 5);
}

TEST(AutoSequenceTest, KeyTextOfLargeNumbers) {
  AutoSequence seq;
  seq.Start();
  FieldDefinitionRecord r = FieldDefinitionRecord::Blank();
  for (int i = 0; i < 1000; ++i) {
    const int n = seq.next_number();
    const std::string expected = n < 1000 ? basic::FixedWidth(" " + std::to_string(n), 4)
                                 : n < 10000 ? std::to_string(n) : std::string("    ");
    EXPECT_EQ(seq.KeyText(), expected) << n;
    seq.Advance(r, "20");
  }
}

}  // namespace
}  // namespace jex::form
