// One golden source per skeleton: the phone-book report and inquiry programs as JEX5 and
// JEX6 write them, compared line by line (the header's date and time are the headless
// clock's). JEX_REFRESH_GOLDEN=1 rewrites them on purpose.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "gen/tests/listing_fixture.h"

namespace jex::reportgen {
namespace {

class GoldenSource : public ::testing::Test, public gen::listing_test::ListingBase {
 protected:
  void Compare(const std::string& program, const std::string& source, const std::string& golden) {
    WriteFiles();
    Play(program, "{Enter}{Enter}");
    const std::string path = std::string(JEX_SOURCE_DIR) + "/reportgen/tests/golden/" + golden;
    if (std::getenv("JEX_REFRESH_GOLDEN")) std::ofstream(path, std::ios::binary) << Read(source);
    std::ifstream in(path, std::ios::binary);
    const std::string want((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::vector<std::string> got_lines = gen::listing_test::SplitLines(Read(source));
    const std::vector<std::string> want_lines = gen::listing_test::SplitLines(want);
    ASSERT_EQ(got_lines.size(), want_lines.size());
    for (size_t i = 0; i < got_lines.size(); ++i) EXPECT_EQ(got_lines[i], want_lines[i]) << "line " << i + 1;
  }
};

TEST_F(GoldenSource, PhoneBookReport) {
  header.exit_program = "menu";
  reports = {gen::listing_test::Report("1", "PHBKR1", "2,1,6,7", "2")};
  Compare("JEX5", "PHBKR1.Q&Z", "PHBKR1.Q&Z");
}

TEST_F(GoldenSource, PhoneBookInquiry) {
  header.exit_program = "menu";
  inquiries = {gen::listing_test::Inquiry("1", "PHBKI1", "2,1,5,6,7")};
  Compare("JEX6", "PHBKI1.Q&Z", "PHBKI1.Q&Z");
}

}  // namespace
}  // namespace jex::reportgen
