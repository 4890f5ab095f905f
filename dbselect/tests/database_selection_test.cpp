// Data base selection: the screen, the name field, the mailbox and the hand-overs.
#include "dbselect/program.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/suite_dir.h"

namespace jex::dbselect {
namespace {

using jex_test::SuiteDir;

const std::string kJex = "C:\\JEX\\";

struct SelectionCase {
  std::string name;
  std::string mailbox;
  std::string keys;
  std::string started;        // the program file the run hands over to
  std::string mailbox_after;
};

class SelectionTest : public testing::TestWithParam<SelectionCase> {};

TEST_P(SelectionTest, HandsOver) {
  const SelectionCase& c = GetParam();
  SuiteDir chain;
  chain.WriteSettings();
  chain.Run(RunJex0, c.keys, c.mailbox);
  EXPECT_EQ(chain.starts(), std::vector<std::string>{c.started});
  EXPECT_EQ(chain.Mailbox(), c.mailbox_after);
}

INSTANTIATE_TEST_SUITE_P(
    Names, SelectionTest,
    testing::Values(
        SelectionCase{"KeptName", "PHONE", "{Enter}", kJex + "JEX2", "PHONE"},
        SelectionCase{"BlankedName", "PHONE", "{Esc}{Enter}", kJex + "jexm", "PHONE"},
        SelectionCase{"LowerCaseAfterBlanks", "", "  ab{Enter}", kJex + "JEX2", "ab"},
        SelectionCase{"EmptyMailbox", "", "{Enter}", kJex + "jexm", ""},
        SelectionCase{"LeftOnEmptyField", "PHONE", "{Esc}{Left}", kJex + "JEX1", "PHONE"},
        SelectionCase{"RightOnEmptyField", "PHONE", "{Esc}{Right}", kJex + "JEX2", "PHONE"},
        SelectionCase{"ArrowEndsTheEdit", "", "CUST{Down}", kJex + "JEX2", "CUST"},
        SelectionCase{"NewName", "PHONE", "{Esc}Cust2{Enter}", kJex + "JEX2", "Cust2"},
        // A mailbox name that fails the name check is no name: the field starts empty.
        SelectionCase{"MailboxPathIsNoName", "../x", "{Enter}", kJex + "jexm", ""},
        SelectionCase{"MailboxSettingsIsNoName", "JEXS", "{Enter}", kJex + "jexm", ""},
        SelectionCase{"MailboxDriveIsNoName", "C:\\x", "OK{Enter}", kJex + "JEX2", "OK"}),
    [](const testing::TestParamInfo<SelectionCase>& info) { return info.param.name; });

TEST(SelectionScreenTest, ShowsTheActiveNameInItsField) {
  SuiteDir chain;
  chain.WriteSettings();
  chain.Run(RunJex0, "", "PHONE");
  EXPECT_EQ(chain.Row(2).substr(24), "      Set DataBase Name");
  EXPECT_EQ(chain.Row(7).substr(23), " Enter Data Base Name? PHONE");
  EXPECT_EQ(chain.machine->row_text(7).substr(46, 8), "PHONE   ");
  EXPECT_EQ(chain.Row(18).substr(5, 18), "\xDA\xC4\xC4[JEX Help - <>]");
  EXPECT_EQ(chain.Row(21).substr(6), "existing file unless created by JEX. Press <Esc/Enter> to exit.   \xB3");
  // "Esc/Enter" blinks in light cyan on blue over the help line.
  EXPECT_EQ(chain.Attr(21, 51), dos::Screen::make_attribute(27, 9));
  EXPECT_EQ(chain.Attr(21, 59), dos::Screen::make_attribute(27, 9));
  EXPECT_EQ(chain.Attr(21, 50), dos::Screen::make_attribute(3, 9));
}

struct RefusedCase {
  std::string name;
  std::string typed;
  std::string message = "1 to 8 letters or digits";  // part of the row-25 message
};

class RefusedNameTest : public testing::TestWithParam<RefusedCase> {};

// A name that cannot make file names is refused with the tone and a message; the field is
// edited again and nothing is written to the mailbox until a good name is given.
TEST_P(RefusedNameTest, Refused) {
  SuiteDir chain;
  chain.WriteSettings();
  chain.Run(RunJex0, "{Esc}" + GetParam().typed + "{Enter}", "PHONE");
  EXPECT_TRUE(chain.starts().empty());
  EXPECT_EQ(chain.Mailbox(), "PHONE");
  EXPECT_EQ(chain.tones(), 1);
  EXPECT_NE(chain.Row(25).find(GetParam().message), std::string::npos) << chain.Row(25);

  SuiteDir again;
  again.WriteSettings();
  again.Run(RunJex0, "{Esc}" + GetParam().typed + "{Enter}x{Esc}GOOD{Enter}", "PHONE");
  EXPECT_EQ(again.starts(), std::vector<std::string>{kJex + "JEX2"});
  EXPECT_EQ(again.Mailbox(), "GOOD");
}

INSTANTIATE_TEST_SUITE_P(
    Names, RefusedNameTest,
    testing::Values(RefusedCase{"InnerBlank", "A B"}, RefusedCase{"Dot", "A.B"}, RefusedCase{"Slash", "A/B"},
                    RefusedCase{"Backslash", "A\\B"}, RefusedCase{"Star", "AB*"}, RefusedCase{"Question", "AB?"},
                    RefusedCase{"Quote", "A\"B"}, RefusedCase{"Colon", "C:AB"},
                    // JEXS.DAT would overwrite the settings, PRINTER.DAT the printer codes.
                    RefusedCase{"Settings", "JEXS", "JEXS is reserved for a device or a file of the suite"},
                    RefusedCase{"PrinterCodes", "printer", "printer is reserved for a device"},
                    RefusedCase{"Device", "CON", "CON is reserved"}, RefusedCase{"Program", "jex3", "jex3 is reserved"},
                    RefusedCase{"Skeleton", "MAINT", "MAINT is reserved"}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

TEST(SelectionSettingsTest, WithoutSettingsSuiteDir) {
  SuiteDir chain;
  chain.Run(RunJex0, "{Enter}", "PHONE");
  ASSERT_EQ(chain.starts().size(), 1u);
  EXPECT_EQ(chain.starts()[0], chain.machine->fs.program_dir().string() + "/JEX2");
  // Opening the settings file creates it empty, as DOS does.
  EXPECT_TRUE(chain.dir.Exists("jexs.dat"));
}

}  // namespace
}  // namespace jex::dbselect
