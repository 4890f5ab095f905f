// The framed comment block at the top of generated programs, in its three variants.
#include <gtest/gtest.h>

#include "gen/source_header.h"
#include "testing/phone_form.h"

namespace jex::gen {
namespace {

// Gathers the lines in the order the sink receives them, so an index in the tests below is a row
// of the block counted from 0.
std::vector<std::string> Header(const gen::SourceHeaderInput& input) {
  std::vector<std::string> lines;
  gen::WriteSourceHeader(input, [&lines](const std::string& line) { lines.push_back(line); });
  return lines;
}

// The stamp's date and time differ from the input's own, so a test can tell the creation columns
// from the rows under the author. ForNewHeader takes the time before the date.
gen::SourceHeaderInput Input(std::string title, std::string sub_title) {
  gen::SourceHeaderInput in;
  in.db = "PHONE";
  in.header = jex_test::PhoneHeader();
  in.header.title = std::move(title);
  in.header.sub_title = std::move(sub_title);
  in.stamp = FormStampRecord::ForNewHeader(in.header, "14:05:09", "07-03-1995");
  in.date = "12-31-1999";
  in.time = "23:59:58";
  return in;
}

// A blank row: 48 blanks between two apostrophes, 50 columns in all.
const std::string kFrame = "'" + std::string(48, ' ') + "'";

TEST(SourceHeader, FormHeaderLineByLine) {
  const std::vector<std::string> expected = {
      std::string(50, '\''),
      kFrame,
      "'                    Phone Book                  '",
      "'                Names and Numbers               '",
      kFrame,
      "'                 CREATED BY JEX                 '",
      kFrame,
      "'              USE file is PHONE.USE             '",
      kFrame,
      "'  Author: Pat Smith                             '",
      "'  Date:   12-31-1999                            '",
      "'  Time:   23:59:58                              '",
      kFrame,
      "'  USE file Created         USE file Modified    '",
      "'  Date:   07-03-1995       Date:                '",
      "'  Time:   14:05:09         Time:                '",
      std::string(50, '\''),
      "",
  };
  EXPECT_EQ(Header(Input("Phone Book", "Names and Numbers")), expected);
  // Guards the table above against a miscounted blank; the closing empty line has no frame to
  // measure.
  for (const std::string& line : expected)
    if (!line.empty()) {
      EXPECT_EQ(line.size(), 50u) << line;
    }
}

// An empty title takes no row at all: the 18 lines of the full form header become 16, and CREATED
// BY JEX moves up from index 5 to 3.
TEST(SourceHeader, BlankTitlesLeaveTheFrameLines) {
  const std::vector<std::string> lines = Header(Input("", ""));
  ASSERT_EQ(lines.size(), 16u);
  EXPECT_EQ(lines[1], kFrame);
  EXPECT_EQ(lines[2], kFrame);
  EXPECT_EQ(lines[3], "'                 CREATED BY JEX                 '");
}

TEST(SourceHeader, CentredTitles) {
  struct Case {
    std::string title;
    size_t column;  // 1-based column of the title's first character
  };
  // The column is 27 less half the length, rounded up: lengths 1 and 2 both give 26, length 25
  // gives 27 - 13 = 14.
  const Case cases[] = {{"X", 26}, {std::string(25, 'T'), 14}, {"Ab", 26}};
  for (const Case& c : cases) {
    const std::string line = Header(Input(c.title, ""))[2];
    EXPECT_EQ(line.size(), 50u);
    EXPECT_EQ(line.find(c.title), c.column - 1) << c.title;
    EXPECT_EQ(line.back(), '\'');
  }
}

TEST(SourceHeader, ChangedStampFillsTheModifiedColumns) {
  gen::SourceHeaderInput in = Input("Phone Book", "");
  in.stamp.set_changed("09:10:11", "01-02-1996");
  const std::vector<std::string> lines = Header(in);
  // With no subtitle row, the date and time rows stand one index higher than in the full form
  // header.
  EXPECT_EQ(lines[13], "'  Date:   07-03-1995       Date:   01-02-1996   '");
  EXPECT_EQ(lines[14], "'  Time:   14:05:09         Time:   09:10:11     '");
}

TEST(SourceHeader, ReportAndInquiryVariants) {
  gen::SourceHeaderInput in = Input("Phone Book", "Names and Numbers");
  in.kind = gen::SourceHeaderKind::Report;
  in.definition_title = std::string(50, 'R');
  std::vector<std::string> lines = Header(in);
  // The 50 characters are cut to 45 but start in column 2, where the centring rule puts the uncut
  // title (27 - 25); 45 characters would centre at column 4.
  EXPECT_EQ(lines[2], "'" + std::string(45, 'R') + "   '");
  EXPECT_EQ(lines[3], kFrame);
  EXPECT_EQ(lines[4], "'                 CREATED BY JEX                 '");
  EXPECT_EQ(lines[6], "'         USE files are PHONE.USE and .US1       '");

  in.kind = gen::SourceHeaderKind::Inquiry;
  in.definition_title = "Phone List";
  lines = Header(in);
  EXPECT_EQ(lines[2], "'                    Phone List                  '");
  EXPECT_EQ(lines[6], "'         USE files are PHONE.USE and .US2       '");

  in.definition_title = "";
  // An empty definition title does not fall back to the form's title, which is still Phone Book
  // here.
  EXPECT_EQ(Header(in)[2], kFrame);
}

}  // namespace
}  // namespace jex::gen
