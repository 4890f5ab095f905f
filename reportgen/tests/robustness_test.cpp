// JEX5 and its report programs on damaged files and under seeded random keys: every play
// ends by itself and cleanly, and no file is written that was not meant to be.
#include <gtest/gtest.h>

#include "gen/tests/listing_robustness.h"

namespace jex::reportgen {
namespace {

using gen::listing_test::ListingRobustness;
using gen::listing_test::Report;
using jex_test::RecordText;

// Builds a definition printing fields 2, 1 and 8 with a total on 8, leaving margin and style to
// the caller; the margin is an int16_t, so it runs from -32768 to 32767.
definitions::ReportDefinitionRecord WithMargin(std::string key, std::string program, int16_t margin,
                                               std::string style = "N") {
  definitions::ReportDefinitionRecord r = Report(std::move(key), std::move(program), "2,1,8", "2");
  r.margin = margin;
  r.print_style = std::move(style);
  r.total_list = "8";
  return r;
}

class ReportRobustness : public ::testing::Test, public ListingRobustness {
 protected:
  // The three definitions give the key tests different layouts to work on: REPA plain columns,
  // REPB a break on its own sort field 4 with totals on 8, REPC style "L".
  ReportRobustness() : ListingRobustness({"JEX5", ".US1", "PRINT.SKL", "{Esc}A"}) {
    reports = {Report("1", "REPA", "2,1,6", "2"), Report("2", "REPB", "1,3,4,8", "4"),
               WithMargin("3", "REPC", 5, "L")};
    reports[1].break_list = "4";
    reports[1].total_list = "8";
  }
  // Serialises the reports as they stand at the call, so the break and total lists set in the
  // constructor are included.
  std::string Good() const { return jex_test::RecordsText(reports); }
};

TEST_F(ReportRobustness, DamagedDefinitions) {
  // The print list mixes a non-text byte, empty items, a number beyond the fields, a negative zero
  // and an exponent; the break list repeats one field, and the total list is one 50-digit number.
  definitions::ReportDefinitionRecord garbage = Report("1", "REPG", "\xff\x01,;/?,,,99999,-0,1e9", "9,,-1,x");
  garbage.break_list = "2,2,2,2";
  garbage.total_list = std::string(50, '9');
  DamagedDefinitions(Good(), {{"huge margin", RecordText(WithMargin("1", "REPH", 32767))},
                              {"negative margin", RecordText(WithMargin("1", "REPN", -32768, "Y"))},
                              {"lists of garbage", RecordText(garbage)}});
}

TEST_F(ReportRobustness, DamagedSkeleton) { DamagedSkeleton("REPA"); }

TEST_F(ReportRobustness, DamagedSettingsAndForms) { DamagedSettingsAndForms("REPA"); }

TEST_F(ReportRobustness, OddForms) { OddForms("REPA"); }

TEST_F(ReportRobustness, RandomKeysAtTheQuestionAndBoxes) {
  // Fixed seeds make a failing key sequence repeatable.
  for (uint32_t seed : {5u, 1995u}) RandomGeneratorKeys(seed, 30);
}

TEST_F(ReportRobustness, RandomKeysInTheReportProgram) {
  // Columns; breaks and totals; labels.
  RandomProgramKeys("1", "REPA", 1995, 12);
  // Key and program name must pair up as in the constructor: "2" is REPB.
  RandomProgramKeys("2", "REPB", 1996, 12);
  RandomProgramKeys("3", "REPC", 1997, 12);
}

}  // namespace
}  // namespace jex::reportgen
