// The data base name check: what every name prompt accepts and refuses.
#include "common/database_name.h"

#include <gtest/gtest.h>

#include <string>

#include "common/tests/case_name.h"

namespace {

struct NameCase {
  std::string name;
  bool accepted;
};

class DatabaseNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(DatabaseNameTest, AcceptsOneToEightLettersOrDigits) {
  EXPECT_EQ(jex::IsDatabaseName(GetParam().name), GetParam().accepted) << '"' << GetParam().name << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Names, DatabaseNameTest,
    testing::Values(NameCase{"PHONE", true}, NameCase{"ab", true}, NameCase{"A", true}, NameCase{"12345678", true},
                    NameCase{"Cust2024", true}, NameCase{"", false}, NameCase{"ABCDEFGHI", false},
                    NameCase{"A B", false}, NameCase{" AB", false}, NameCase{"AB ", false}, NameCase{"A.B", false},
                    NameCase{"A-B", false}, NameCase{"A/B", false}, NameCase{"A\\B", false}, NameCase{"A*", false},
                    NameCase{"A?", false}, NameCase{"A\"B", false}, NameCase{"A'B", false}, NameCase{"C:AB", false},
                    NameCase{"AB_C", false}, NameCase{"\x84" "B", false}, NameCase{std::string("A\0B", 3), false}),
    [](const testing::TestParamInfo<NameCase>& i) { return jex_test::CaseName(i.param.name); });

}  // namespace
