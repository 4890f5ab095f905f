// JEX6 and its inquiry programs on damaged files and under seeded random keys: every play
// ends by itself and cleanly, and no file is written that was not meant to be.
#include <gtest/gtest.h>

#include "gen/tests/listing_robustness.h"

namespace jex::inquirygen {
namespace {

using gen::listing_test::ListingRobustness;

definitions::InquiryDefinitionRecord Inquiry(std::string key, std::string program, std::string print,
                                             std::string sort = "2") {
  definitions::InquiryDefinitionRecord r;
  r.key = definitions::DefinitionKey(key);
  r.program_name = std::move(program);
  r.print_list = std::move(print);
  r.sort_list = std::move(sort);
  r.title = "Phone Book Inquiry";
  return r;
}

std::string Bytes(const definitions::InquiryDefinitionRecord& r) {
  const auto b = r.ToBytes();
  return std::string(b.begin(), b.end());
}

class InquiryRobustness : public ::testing::Test, public ListingRobustness {
 protected:
  InquiryRobustness() : ListingRobustness({"JEX6", ".US2", "INQ.SKL", "{Esc}{Esc}"}) {
    inquiries = {Inquiry("1", "INQA", "2,1,6"), Inquiry("2", "INQB", "1,4,8", "4"), Inquiry("3", "INQC", "8,6", "8")};
    inquiries[2].wide_line_flag = "Y";
  }
  std::string Good() const {
    std::string out;
    for (const auto& r : inquiries) out += Bytes(r);
    return out;
  }
};

TEST_F(InquiryRobustness, DamagedDefinitions) {
  definitions::InquiryDefinitionRecord garbage = Inquiry("1", "INQG", "\xff\x01,;/?,,,99999,-0,1e9", "9,,-1,x");
  garbage.break_list = "\xff\xfe";
  garbage.total_list = std::string(50, '9');
  DamagedDefinitions(Good(), {{"lists of garbage", Bytes(garbage)},
                              {"every field twice", Bytes(Inquiry("1", "INQW", "1,2,3,4,5,6,7,8,1,2,3,4,5,6,7,8"))}});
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
