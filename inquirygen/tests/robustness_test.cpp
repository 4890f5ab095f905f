// JEX6 and its inquiry programs on damaged files and under seeded random keys: every play
// ends by itself and cleanly, and no file is written that was not meant to be.
#include <gtest/gtest.h>

#include "gen/tests/listing_robustness.h"

namespace jex::inquirygen {
namespace {

using gen::listing_test::Inquiry;
using gen::listing_test::ListingRobustness;
using jex_test::RecordText;

class InquiryRobustness : public ::testing::Test, public ListingRobustness {
 protected:
  InquiryRobustness() : ListingRobustness({"JEX6", ".US2", "INQ.SKL", "{Esc}{Esc}"}) {
    inquiries = {Inquiry("1", "INQA", "2,1,6"), Inquiry("2", "INQB", "1,4,8", "4"), Inquiry("3", "INQC", "8,6", "8")};
    inquiries[2].wide_line_flag = "Y";
  }
  std::string Good() const { return jex_test::RecordsText(inquiries); }
};

TEST_F(InquiryRobustness, DamagedDefinitions) {
  definitions::InquiryDefinitionRecord garbage = Inquiry("1", "INQG", "\xff\x01,;/?,,,99999,-0,1e9", "9,,-1,x");
  garbage.break_list = "\xff\xfe";
  garbage.total_list = std::string(50, '9');
  DamagedDefinitions(Good(), {{"lists of garbage", RecordText(garbage)},
                              {"every field twice", RecordText(Inquiry("1", "INQW", "1,2,3,4,5,6,7,8,1,2,3,4,5,6,7,8"))}});
}

TEST_F(InquiryRobustness, DamagedSkeleton) { DamagedSkeleton("INQA"); }

TEST_F(InquiryRobustness, DamagedSettingsAndForms) { DamagedSettingsAndForms("INQA"); }

TEST_F(InquiryRobustness, OddForms) { OddForms("INQA"); }

TEST_F(InquiryRobustness, RandomKeysAtTheQuestionAndBoxes) {
  for (uint32_t seed : {6u, 1995u}) RandomGeneratorKeys(seed, 30);
}

TEST_F(InquiryRobustness, RandomKeysInTheInquiryProgram) {
  // Texts; a numeric sort; a wide grid.
  RandomProgramKeys("1", "INQA", 1995, 12);
  RandomProgramKeys("2", "INQB", 1996, 12);
  RandomProgramKeys("3", "INQC", 1997, 12);
}

}  // namespace
}  // namespace jex::inquirygen
