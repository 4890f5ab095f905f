// The small text rules of generated lines: comment padding, a field's QuickBASIC type and
// text put into a string literal.
#include <gtest/gtest.h>

#include "gen/source_text.h"
#include "testing/phone_form.h"

namespace jex::gen {
namespace {

using jex_test::Field;

TEST(PadWithComment, ApostropheInColumn46) {
  struct Case {
    std::string line, comment, expected;
  };
  // The line's own trailing blanks are dropped before padding, the comment's are kept: "fld20:" is
  // 6 characters, so 39 blanks put the apostrophe in column 46. A line already past column 45 gets
  // it directly, with no blank between.
  const Case cases[] = {
      {"TYPE RTphone", "Define Variables for file phone",
       "TYPE RTphone" + std::string(33, ' ') + "'Define Variables for file phone"},
      {"fld20:   ", "Tel  ", "fld20:" + std::string(39, ' ') + "'Tel  "},
      {"", "", std::string(45, ' ') + "'"},
      {std::string(44, 'x'), "c", std::string(44, 'x') + " 'c"},
      {std::string(50, 'x'), "c", std::string(50, 'x') + "'c"},
  };
  for (const Case& c : cases) {
    std::string line = c.line;
    EXPECT_EQ(gen::PadWithComment(line, c.comment), c.expected) << c.line;
    // The argument itself is changed too, not just the returned text.
    EXPECT_EQ(line, c.expected);
  }
}

TEST(FieldTypeName, FollowsTypeLengthAndDecimals) {
  struct Case {
    std::string type, length, decimals, expected;
  };
  // Length and decimals count together: two decimals give SINGLE at length 4 but DOUBLE at length
  // 5. The last case has "0" without its padding blank, which is not taken as no decimals.
  const Case cases[] = {
      {"L", "25", "  ", "STRING"},  {"l", "5 ", "2 ", "STRING"},  {"N", "4 ", "0 ", "INTEGER"},
      {"N", "5 ", "0 ", "LONG"},    {"n", "5 ", "1 ", "SINGLE"}, {"N", "5 ", "2 ", "DOUBLE"},  {"N", "5 ", "3 ", "DOUBLE"},
      {"N", "4 ", "2 ", "SINGLE"},  {"N", "7 ", "2 ", "DOUBLE"},  {"N", "4 ", "0", "SINGLE"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(gen::FieldTypeName(Field(10, "x", c.type, c.length, c.decimals)), c.expected)
        << c.type << c.length << "|" << c.decimals;
}

TEST(LiteralText, WritesEachDoubleQuoteAsChr34) {
  EXPECT_EQ(gen::LiteralText("Phone Book"), "Phone Book");
  EXPECT_EQ(gen::LiteralText("The \"Best\""), "The \" + CHR$(34) + \"Best\" + CHR$(34) + \"");
  // The result goes between quotes the caller writes, so a lone quote becomes "" + CHR$(34) + ""
  // in the program.
  EXPECT_EQ(gen::LiteralText("\""), "\" + CHR$(34) + \"");
  EXPECT_EQ(gen::LiteralText(""), "");
  // Characters that would end the line or the source are written by their codes.
  EXPECT_EQ(gen::LiteralText("a\nb\rc\x1a"), "a\" + CHR$(10) + \"b\" + CHR$(13) + \"c\" + CHR$(26) + \"");
  EXPECT_EQ(gen::LiteralText("tab\tstays"), "tab\tstays");
}

TEST(CommentText, BlanksWhatWouldEndTheLineOrTheSource) {
  // The literal is split after \x1a because the d that follows is a hex digit and would be read as
  // part of the escape.
  EXPECT_EQ(gen::CommentText("a\nb\rc\x1a" "d\te"), "a b c d\te");
  std::string line = "fld20:";
  EXPECT_EQ(gen::PadWithComment(line, "Tel\x1a"), "fld20:" + std::string(39, ' ') + "'Tel ");
}

}  // namespace
}  // namespace jex::gen
