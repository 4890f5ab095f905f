// The phone-book inquiry made by JEX6 and run in the interpreter: its grid of boxed rows,
// the pauses and their keys, selection and the return to the start screen.
#include <gtest/gtest.h>

#include "gen/tests/listing_fixture.h"

namespace jex::inquirygen {
namespace {

using gen::listing_test::Inquiry;
using gen::listing_test::Person;

class SampleInquiry : public ::testing::Test, public gen::listing_test::ListingBase {
 protected:
  SampleInquiry() {
    inquiries = {Inquiry("1", "PHBKI1", "2,1,5,6,7")};
    people = gen::listing_test::PhoneBook();
  }
  void Generate() {
    WriteFiles();
    const tools::PlayResult result = Play("JEX6", "{Enter}{Enter}");
    ASSERT_EQ(gen::listing_test::Trace(result), (std::vector<std::string>{"JEX7"}));
  }
  std::vector<std::string> Rows(const tools::PlayResult& r) const {
    std::vector<std::string> rows;
    for (int row = 1; row <= 25; ++row) {
      std::string text;
      for (int col = 1; col <= 80; ++col) text += static_cast<char>(r.screen.cell(row, col).ch);
      rows.push_back(text);
    }
    return rows;
  }
};

TEST_F(SampleInquiry, ShowsTheGridOfTheLiveRecords) {
  Generate();
  EXPECT_EQ(gen::listing_test::SplitLines(Read("PHBKI1.BAT")),
            (std::vector<std::string>{"@echo off", "CLS", "C:\\DOS\\QBASIC /RUN PHBKI1.Q&Z", "CLS", "exit"}));
  const tools::PlayResult run = Play("", "{Enter}", "QBASIC /RUN PHBKI1.Q&Z");
  const std::vector<std::string> rows = Rows(run);
  const std::string v = "\xb3";
  EXPECT_EQ(rows[0], "\xda" + std::string(78, '\xc4') + "\xbf");
  EXPECT_EQ(rows[1], v + "Name                      Phone Number    Birthday S Spouse                   " + v);
  EXPECT_EQ(rows[2], "\xc3" + std::string(25, '\xc4') + "\xc2" + std::string(15, '\xc4') + "\xc2" +
                         std::string(8, '\xc4') + "\xc2\xc4\xc2" + std::string(25, '\xc4') + "\xb4");
  EXPECT_EQ(rows[3], v + "Baker                    " + v + "555-2222       " + v + "        " + v + "F" + v +
                         "Carl                     " + v);
  EXPECT_EQ(rows[5], v + "Smith                    " + v + "555-1234       " + v + "        " + v + "M" + v +
                         "Ann                      " + v);
  const std::string empty = v + std::string(25, ' ') + v + std::string(15, ' ') + v + std::string(8, ' ') + v +
                            " " + v + std::string(25, ' ') + v;
  for (int row = 6; row < 24; ++row) EXPECT_EQ(rows[static_cast<size_t>(row)], empty) << row + 1;
  EXPECT_EQ(rows[24], "\xc0" + std::string(25, '\xc4') + "\xc1" + std::string(15, '\xc4') + "\xc1" +
                          std::string(8, '\xc4') + "\xc1\xc4\xc1" + std::string(25, '\xc4') + "\xd9");
}

TEST_F(SampleInquiry, AGridOfExactly79ColumnsClosesAtColumn80) {
  // Name 25, spouse 25, city 24 and sex 1, each with its separator: 79 columns, no fill.
  inquiries = {Inquiry("1", "PHBKI1", "2,7,4,6")};
  Generate();
  const tools::PlayResult run = Play("", "{Enter}", "QBASIC /RUN PHBKI1.Q&Z");
  const std::vector<std::string> rows = Rows(run);
  const std::string line = std::string(25, '\xc4');
  EXPECT_EQ(rows[2], "\xc3" + line + "\xc2" + line + "\xc2" + std::string(24, '\xc4') + "\xc2\xc4\xb4");
  EXPECT_EQ(rows[3], "\xb3" "Baker                    \xb3" "Carl                     \xb3" "Oslo" +
                         std::string(20, ' ') + "\xb3" "F\xb3");
  EXPECT_EQ(rows[23], "\xb3" + std::string(25, ' ') + "\xb3" + std::string(25, ' ') + "\xb3" +
                          std::string(24, ' ') + "\xb3 \xb3");
  EXPECT_EQ(rows[24], "\xc0" + line + "\xc1" + line + "\xc1" + std::string(24, '\xc4') + "\xc1\xc4\xd9");
}

TEST_F(SampleInquiry, NumericColumnsLineUpWithTheirBorders) {
  // The amount (7 and 2 decimals: 11 wide) and a whole number of 4 (5 wide, not in the
  // data file, so only the source is checked for it).
  inquiries = {Inquiry("1", "PHBKI1", "2,8")};
  WriteFiles();
  Play("JEX6", "{Enter}{Enter}");
  const std::string source = Read("PHBKI1.Q&Z");
  EXPECT_NE(source.find("PRINT CHR$(179); USING f7.2$; phone.amount;"), std::string::npos);
  const tools::PlayResult run = Play("", "{Enter}", "QBASIC /RUN PHBKI1.Q&Z");
  const std::vector<std::string> rows = Rows(run);
  for (const int row : {2, 3, 4, 5, 6, 24, 25}) {
    const std::string& r = rows[static_cast<size_t>(row - 1)];
    for (const size_t col : {0u, 26u, 79u}) {
      const unsigned char c = static_cast<unsigned char>(r[col]);
      EXPECT_TRUE(c == 179 || c == 194 || c == 193 || c == 195 || c == 180 || c == 192 || c == 217 ||
                  (row == 2 && col != 0 && col != 79))
          << "row " << row << " column " << col + 1 << ": " << int(c);
    }
  }
  EXPECT_EQ(rows[3].substr(27, 11), "     100.00");
  EXPECT_EQ(rows[4].substr(27, 11), "      -3.00");

  fields.push_back(gen::listing_test::Field(90, "count", "N", "4 ", "0 ", "Count"));
  inquiries = {Inquiry("1", "PHBKI1", "2,9")};
  WriteFiles();
  Play("JEX6", "{Enter}{Enter}");
  EXPECT_NE(Read("PHBKI1.Q&Z").find("PRINT CHR$(179); STRING$(5, \" \");"), std::string::npos);
}

}  // namespace
}  // namespace jex::inquirygen
