// The data base name check: what every name prompt accepts and refuses.
#include "common/database_name.h"

#include <gtest/gtest.h>

#include <string>

#include "testing/case_name.h"

namespace {

struct NameCase {
  std::string name;
  bool accepted;
};

class DatabaseNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(DatabaseNameTest, Accepts) {
  EXPECT_EQ(jex::IsDatabaseName(GetParam().name), GetParam().accepted) << '"' << GetParam().name << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Names, DatabaseNameTest,
    testing::Values(NameCase{"PHONE", true}, NameCase{"ab", true}, NameCase{"A", true}, NameCase{"12345678", true},
                    NameCase{"Cust2024", true}, NameCase{"", false}, NameCase{"ABCDEFGHI", false},
                    NameCase{"A B", false}, NameCase{" AB", false}, NameCase{"AB ", false}, NameCase{"A.B", false},
                    NameCase{"A-B", false}, NameCase{"A/B", false}, NameCase{"A\\B", false}, NameCase{"A*", false},
                    NameCase{"A?", false}, NameCase{"A\"B", false}, NameCase{"A'B", false}, NameCase{"C:AB", false},
                    NameCase{"AB_C", false}, NameCase{"\x84" "B", false}, NameCase{std::string("A\0B", 3), false},
                    // Devices and the suite's own files: JEXS.DAT would take the settings'
                    // place, PRINTER.DAT the printer codes', CON.DAT is the console.
                    NameCase{"JEXS", false}, NameCase{"printer", false}, NameCase{"Jex", false},
                    NameCase{"JEXM", false}, NameCase{"JEX0", false}, NameCase{"jex9", false},
                    NameCase{"MAINT", false}, NameCase{"PRINT", false}, NameCase{"INQ", false},
                    NameCase{"JEXSH", false}, NameCase{"jexqb", false}, NameCase{"JEXPLAY", false},
                    NameCase{"CON", false}, NameCase{"prn", false}, NameCase{"AUX", false},
                    NameCase{"NUL", false}, NameCase{"COM1", false}, NameCase{"com4", false},
                    NameCase{"LPT1", false}, NameCase{"LPT3", false},
                    // Near them but free.
                    NameCase{"JEXS1", true}, NameCase{"JEX10", true}, NameCase{"COM5", true},
                    NameCase{"LPT4", true}, NameCase{"PRINTERS", true}, NameCase{"CONS", true}),
    [](const testing::TestParamInfo<NameCase>& i) { return jex_test::CaseName(i.param.name); });

TEST(DatabaseNameMessage, SaysWhyTheNameIsRefused) {
  EXPECT_EQ(jex::DatabaseNameMessage("JEXS"), "JEXS is reserved for a device or a file of the suite - Press any key");
  EXPECT_EQ(jex::DatabaseNameMessage("A.B"), jex::kBadDatabaseNameMessage);
  EXPECT_EQ(jex::DatabaseNameMessage("PRINTER.DAT"), jex::kBadDatabaseNameMessage);
  EXPECT_LE(jex::DatabaseNameMessage("PRINTER").size(), 80u);
}

}  // namespace
