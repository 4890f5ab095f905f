// The phone-book report made by JEX5 and run in the interpreter: the generator's files,
// the start screen, the printed page with its heading and columns, and selection.
#include <gtest/gtest.h>

#include "gen/tests/listing_fixture.h"

namespace jex::reportgen {
namespace {

using gen::listing_test::Person;

class SampleReport : public ::testing::Test, public gen::listing_test::ListingBase {
 protected:
  SampleReport() {
    reports = {gen::listing_test::Report("1", "PHBKR1", "2,1,6,7", "2")};
    people = gen::listing_test::PhoneBook();
  }
  void Generate() {
    WriteFiles();
    const tools::PlayResult result = Play("JEX5", "{Enter}{Enter}");
    ASSERT_EQ(gen::listing_test::Trace(result), (std::vector<std::string>{"JEX4"}));
  }
};

TEST_F(SampleReport, WritesTheSourceAndTheBatchFile) {
  Generate();
  EXPECT_EQ(gen::listing_test::SplitLines(Read("PHBKR1.BAT")),
            (std::vector<std::string>{"@echo off", "CLS", "C:\\DOS\\QBASIC /RUN PHBKR1.Q&Z", "CLS", "exit"}));
  const std::vector<std::string> source = gen::listing_test::SplitLines(Read("PHBKR1.Q&Z"));
  ASSERT_GT(source.size(), 300u);
  EXPECT_EQ(source.front(), std::string(50, '\''));
  EXPECT_FALSE(Exists("PHBKR1.~S~"));
}

TEST_F(SampleReport, PrintsOnePageOfTheLiveRecordsByName) {
  Generate();
  const tools::PlayResult run = Play("", "{Enter}", "QBASIC /RUN PHBKR1.Q&Z");
  EXPECT_EQ(Read("LPT1.PRN"),
            "Run Date: 07-03-1995 14:05:09                                         Page:    1\r\n"
            "Program name: PHBKR1\r\n"
            "                               Phone Book Report\r\n"
            "\r\n"
            "Name                         Phone Number       Sex    Spouse\r\n" +
                std::string(80, '=') + "\r\n"
                "Baker                        555-2222           F      Carl                     \r\n"
                "jones                        555-9876           F      Bob                      \r\n"
                "Smith                        555-1234           M      Ann                      \r\n"
                "\x0c");
  (void)run;
}

}  // namespace
}  // namespace jex::reportgen
