// The field rules that need no screen, as tables of accepted and refused values.
#include "form/field_rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/variable_name.h"

namespace jex::form {
namespace {

// PromptNumberKey takes digits with blanks only around them and right-aligns the number in four
// characters, dropping leading zeros: "05  " and "0005" both become "   5". A blank inside ("1 2
// "), a sign, a point or a fifth character refuses the entry. Zero passes here, as "   0".
TEST(PromptNumberTest, OneToFourDigitsTakenAsTheirNumber) {
  struct Case { std::string entered; std::optional<std::string> key; };
  const std::vector<Case> cases = {
      {"5   ", "   5"}, {"05  ", "   5"}, {"0005", "   5"}, {"10  ", "  10"}, {"  10", "  10"},
      {"100 ", " 100"}, {"1000", "1000"}, {"9999", "9999"}, {"0   ", "   0"},
      {"    ", std::nullopt}, {"*   ", std::nullopt}, {"1*  ", std::nullopt}, {"1 2 ", std::nullopt},
      {"-5  ", std::nullopt}, {"5.  ", std::nullopt}, {"A1  ", std::nullopt}, {"12345", std::nullopt},
      {"+5  ", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(PromptNumberKey(c.entered), c.key) << '"' << c.entered << '"';
}

// A stored key may still hold a leading zero that PromptNumberKey would not produce, so "  05" and
// "   5" must read as the same number. Keys that are not a number give nullopt, not 0.
TEST(PromptNumberTest, NumberOfStoredKeys) {
  EXPECT_EQ(PromptNumberOfKey("  05"), 5);
  EXPECT_EQ(PromptNumberOfKey("   5"), 5);
  EXPECT_EQ(PromptNumberOfKey("*   "), std::nullopt);
  EXPECT_EQ(PromptNumberOfKey("  x1"), std::nullopt);
}

// Both limits are inclusive: with kMaxRow, 22 passes and 23 does not. Fractions round half to
// even, so "2.5 " gives 2 and "3.5 " gives 4. "1e9 " is read as a number far beyond int16_t and
// has to be refused, not narrowed.
TEST(RangeRuleTest, RowColumnAndWidthLimits) {
  struct Case { std::string text; int high; std::optional<int16_t> value; };
  const std::vector<Case> cases = {
      {"0   ", kMaxRow, std::nullopt},   {" 1  ", kMaxRow, 1},      {"22  ", kMaxRow, 22},
      {"23  ", kMaxRow, std::nullopt},   {"70  ", kMaxColumn, 70},  {"71  ", kMaxColumn, std::nullopt},
      {"30  ", kMaxPromptWidth, 30},     {"31  ", kMaxPromptWidth, std::nullopt},
      {"    ", kMaxPromptWidth, std::nullopt}, {"-1  ", kMaxRow, std::nullopt},
      {"2.5 ", kMaxRow, 2},              {"3.5 ", kMaxRow, 4},      {"1e9 ", kMaxRow, std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(RangeValue(c.text, 1, c.high), c.value) << '"' << c.text << '"';
}

// The leading blank is the place of the sign, as BASIC prints a positive number. The text grows
// with the digits, 6 characters for 5 and 7 for 22.
TEST(RangeRuleTest, OfferedNumbersAreTheirTextAndFourBlanks) {
  EXPECT_EQ(OfferedNumber(5), " 5    ");
  EXPECT_EQ(OfferedNumber(22), " 22    ");
}

// A prompt of 30 blanks counts as empty and gets "Data " and the key without its padding.
TEST(DefaultTextTest, PromptAndVariableName) {
  EXPECT_EQ(DefaultPrompt(std::string(30, ' '), "  10"), "Data 10");
  EXPECT_EQ(DefaultPrompt("Name", "  10"), "Name");

  struct Case { std::string name, prompt, key, result; };
  // The default is "x", up to four characters of the prompt and the trimmed key, cut to eight: "x"
  // + "Abcd" + "1000" has nine, so the last 0 goes and "xAbcd100" stays. A blank within those four
  // is kept ("xMy P5"). A name already entered comes back untouched, padding included.
  const std::vector<Case> cases = {
      {"        ", "Phone Number", "  10", "xPhon10"},
      {"        ", "", "  10", "x10"},
      {"        ", "Ab", "1000", "xAb1000"},
      {"        ", "Abcdefg", "1000", "xAbcd100"},
      {"        ", "My P", "   5", "xMy P5"},
      {"custno  ", "Phone", "  10", "custno  "}};
  for (const Case& c : cases) EXPECT_EQ(DefaultVariableName(c.name, c.prompt, c.key), c.result) << c.prompt;
}

// Punctuation goes wherever it stands, but only trailing blanks go: "a b     " keeps its inner
// one. The result can be empty, so cleaning does not make a name valid.
TEST(DefaultTextTest, VariableNameCleanUp) {
  struct Case { std::string typed, stored; };
  const std::vector<Case> cases = {{"cust#no.1", "custno1"}, {"a$b%c&d*", "abcd"}, {"+/\\:.?'#", ""},
                                   {"a b     ", "a b"},       {"name    ", "name"}};
  for (const Case& c : cases) EXPECT_EQ(CleanVariableName(c.typed), c.stored) << c.typed;
}

TEST(VariableNameTest, IdentifiersThatAreNotKeywords) {
  struct Case { std::string name; bool valid; };
  // Keywords are refused in any case, and so is a name starting with "fn", which BASIC reads as a
  // function call. The last literal is split because a hex escape would otherwise take "bc" as
  // further hex digits.
  const std::vector<Case> cases = {
      {"xPhon10", true}, {"custno1", true}, {"Amount", true}, {"a", true}, {"phone", true},
      {"", false},       {"1abc", false},   {"a b", false},   {"my-name", false}, {"print", false},
      {"NAME", false},   {"Date", false},   {"left", false},  {"fnTotal", false}, {"x(1)", false},
      {"a_b", false},    {"\x84" "bc", false}};
  for (const Case& c : cases) EXPECT_EQ(IsVariableIdentifier(c.name), c.valid) << '"' << c.name << '"';
}

// Trailing blanks count no more than case does, so a trimmed name matches its padded, stored form.
TEST(VariableNameTest, UniqueWithoutRegardToCase) {
  const std::vector<std::string> others = {"xPhon10 ", "amount  "};
  EXPECT_TRUE(VariableNameTaken("XPHON10", others));
  EXPECT_TRUE(VariableNameTaken("Amount  ", others));
  EXPECT_FALSE(VariableNameTaken("xPhon20", others));
  EXPECT_FALSE(VariableNameTaken("xPhon10", {}));
}

TEST(FieldCheckTest, TypeAndLength) {
  for (std::string t : {"L", "N", "l", "n"}) EXPECT_TRUE(TypeAccepted(t)) << t;
  for (std::string t : {"X", " ", "", "LN"}) EXPECT_FALSE(TypeAccepted(t)) << t;

  // The length is read from the leading number, so "5x" is 5 and "ab" is 0, then rounded and
  // required to be above zero: ".5" rounds to 0 and fails, ".6" rounds to 1 and passes.
  struct Case { std::string length; bool accepted; };
  for (Case c : {Case{"ab", false}, Case{"5x", true}, Case{" 1", true}, Case{"0 ", false}, Case{"  ", false},
                 Case{".5", false}, Case{".6", true}, Case{"-3", false}}) {
    EXPECT_EQ(LengthAccepted(c.length), c.accepted) << '"' << c.length << '"';
  }
}

// A numeric field with blank decimals gets "0 ", and a type L field loses any decimals it had.
TEST(FieldCheckTest, DecimalsAfterTheEdit) {
  struct Case { std::string type, decimals, stored; };
  const std::vector<Case> cases = {{"N", "  ", "0 "}, {"n", "  ", "0 "}, {"N", "2 ", "2 "},
                                   {"L", "2 ", "  "}, {"l", "  ", "  "}};
  for (const Case& c : cases) EXPECT_EQ(DecimalsAfterEdit(c.type, c.decimals), c.stored) << c.type << c.decimals;
}

TEST(FieldCheckTest, ReportTitleWidth) {
  struct Case { std::string length, decimals, type; int n; };
  // Type N takes length + decimals + 2, so 6 + 2 + 2 = 10 and 5 + 0 + 2 = 7; type L takes the
  // length alone. A negative sum, 2 - 9 + 2 = -5, becomes 0.
  const std::vector<Case> cases = {{"6 ", "2 ", "N", 10}, {"25", "  ", "L", 25}, {"5 ", "0 ", "n", 7},
                                   {"ab", "  ", "L", 0},   {"2 ", "-9", "N", 0}};
  for (const Case& c : cases) EXPECT_EQ(ReportTitleWidth(c.length, c.decimals, c.type), c.n) << c.length << c.decimals;

  // The title is cut to the width and then padded back to 25 characters, so the stored size never
  // changes. A width above 25 cuts nothing.
  EXPECT_EQ(CutReportTitle("Phone Number", 10), "Phone Numb" + std::string(15, ' '));
  EXPECT_EQ(CutReportTitle("Phone Number", 0), std::string(25, ' '));
  EXPECT_EQ(CutReportTitle(std::string(25, 'x'), 40), std::string(25, 'x'));
}

}  // namespace
}  // namespace jex::form
