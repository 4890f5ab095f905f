// The report definitions editor's column summary, layout preview, field list box and the
// data base name prompt with its listing from a real DIR run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/definition_editor/tests/definitions_chain.h"
#include "common/definitions/definition_record.h"
#include "report/program.h"
#include "shell/shell.h"

namespace {

using jex::definitions::ReportDefinitionRecord;
using jex_test::DefinitionsChain;

class ReportScreensTest : public ::testing::Test {
 protected:
  ReportScreensTest() { chain.WriteForm(); }
  void WriteReport(const std::string& style, const std::string& print, const std::string& total, int margin = 0,
                   const std::string& title = "") {
    ReportDefinitionRecord r;
    r.key = "   1";
    r.program_name = "r1";
    r.print_style = style;
    r.print_list = print;
    r.total_list = total;
    r.margin = static_cast<int16_t>(margin);
    r.title = title;
    const auto b = r.ToBytes();
    chain.dir.Write("SALES.US1", std::string(b.begin(), b.end()));
  }
  DefinitionsChain chain;
};

TEST_F(ReportScreensTest, SummaryShowsHeadings) {
  WriteReport("N", "1,2,3", "3");
  chain.Run(RunJex4, "1{Enter}6{Enter}");
  EXPECT_EQ(chain.Text(19, 7, 14), "Customer Qty U");
  EXPECT_EQ(chain.Text(20, 7, 14), "Name         P");
  EXPECT_EQ(chain.Text(21, 7, 62), "Last Col: 49   Col Spacing: 5    Press <F2> to display layout.");
  EXPECT_EQ(chain.Attr(19, 7), dos::Screen::make_attribute(11, 1));
  EXPECT_EQ(chain.Attr(21, 7), dos::Screen::make_attribute(3, 9));
  EXPECT_EQ(chain.Text(19, 73, 1), "\xB3");
  // The field list box over rows 6-11.
  EXPECT_EQ(chain.Text(6, 5, 19), " \xDA\xC4\xC4[ All Fields  ]");
  EXPECT_EQ(chain.Text(7, 7, 46), "1-Customer Name, 2-Qty, 3-Unit Price, 4-Work  ");
}

TEST_F(ReportScreensTest, SummaryFollowsTheTyping) {
  WriteReport("N", "1,2,3", "3");
  chain.Run(RunJex4, "1{Enter}6{Enter}{End},99999");
  EXPECT_EQ(chain.Text(19, 26, 12), "Not         ");
  EXPECT_EQ(chain.Text(20, 26, 12), "Defined     ");
  // No layout for the list as typed: row 21 is blanked inside the box.
  EXPECT_EQ(chain.Text(21, 7, 66), std::string(66, ' '));
}

TEST_F(ReportScreensTest, SummaryShowsStoredLayout) {
  WriteReport("N", "1,2,3", "3");
  chain.Run(RunJex4, "1{Enter}7{Enter}");
  EXPECT_EQ(chain.Text(21, 7, 11), "Last Col: 4");
  EXPECT_EQ(chain.Text(19, 7, 12), "Not         ");  // the sort list is blank
}

TEST_F(ReportScreensTest, WideLinesAndTheWarningPastTheLine) {
  WriteReport("Y", "1,1,1,1,1", "");
  chain.Run(RunJex4, "1{Enter}6{Enter}");
  EXPECT_EQ(chain.Text(21, 7, 30), "Last Col: 120   Col Spacing: 5");
  EXPECT_EQ(chain.Row(25), "");

  WriteReport("N", "1,1,1,1,1", "");
  chain.Run(RunJex4, "1{Enter}6{Enter}");
  EXPECT_EQ(chain.Text(21, 7, 30), "Last Col: 104   Col Spacing: 1");
  EXPECT_NE(chain.Row(25).find("past column 80"), std::string::npos);
  EXPECT_EQ(chain.tones(), 0);
}

TEST_F(ReportScreensTest, LabelStyleShowsLabelCodes) {
  WriteReport("L", "1?2,3", "");
  chain.Run(RunJex4, "1{Enter}6{Enter}");
  EXPECT_NE(chain.Row(18).find("Special codes for labels"), std::string::npos);
  EXPECT_EQ(chain.Text(19, 7, 13), "Customer Unit");
  EXPECT_EQ(chain.Text(21, 7, 11), "Last Col: 3");
}

TEST_F(ReportScreensTest, ThePreviewDrawsTheFirstLinesOfAPage) {
  WriteReport("N", "1,2,3", "3", 2, "Sales");
  chain.Run(RunJex4, "1{Enter}{F2}");
  EXPECT_EQ(chain.Text(1, 1, 80), std::string(80, '\xDC'));
  EXPECT_EQ(chain.Text(2, 1, 13), "[Action keys ");
  EXPECT_EQ(chain.Text(4, 1, 51), "  Date: 07-03-1995 14:05:09" + std::string(14, ' ') + "Page: 0001");
  EXPECT_EQ(chain.Text(5, 25, 5), "Sales");
  EXPECT_EQ(chain.Text(5, 1, 24), std::string(24, ' '));
  EXPECT_EQ(chain.Text(7, 1, 40), "  Customer                 Qty        Un");
  EXPECT_EQ(chain.Text(9, 1, 52), "  " + std::string(49, '=') + " ");
  EXPECT_EQ(chain.Text(10, 1, 51),
            "  " + std::string(20, 'L') + "     \xF1NNNNN     \xF1TTNNNNNNN.NN");
  EXPECT_EQ(chain.Text(11, 1, 21), "1........10........20");
  EXPECT_EQ(chain.Attr(7, 3), dos::Screen::make_attribute(0, 3));
}

TEST_F(ReportScreensTest, ThePreviewsRightViewAndItsEnd) {
  WriteReport("Y", "1,1,1,1,1", "");
  chain.Run(RunJex4, "1{Enter}{F2}{End}");
  EXPECT_EQ(chain.Text(11, 48, 3), "100");  // column 100 of the line
  EXPECT_EQ(chain.Text(4, 59, 10), "Page: 0001");  // ends in column 120
  chain.Run(RunJex4, "1{Enter}{F2}{Esc}");
  EXPECT_EQ(chain.Text(6, 5, 17), "01-Report Number ");
  EXPECT_EQ(chain.Text(8, 16, 2), "r1");
  EXPECT_NE(chain.Row(24).find("FIELD #"), std::string::npos);
}

TEST_F(ReportScreensTest, APreviewOfNoLayoutDrawsNothing) {
  for (const char* list : {"1,2,", "1,9", "0"}) {
    WriteReport("N", list, "");
    chain.Run(RunJex4, "1{Enter}{F2}");
    EXPECT_EQ(chain.Text(6, 5, 17), "01-Report Number ") << list;
  }
}

TEST_F(ReportScreensTest, NamePromptListsFormFiles) {
  chain.shell = [](dos::Machine& m, const std::string& command) { return jex::shell::RunCommand(m, command); };
  chain.dir.WriteAt("A.USE", "x", 1995, 7, 1, 9, 30);
  chain.dir.WriteAt("USER.DAT", "x", 1995, 7, 1, 9, 30);  // holds "USE", but no form
  chain.dir.WriteAt("SALES.USE", chain.dir.Read("SALES.USE"), 1995, 6, 2, 14, 5);
  chain.Run(RunJex4, "?{Enter}", "");
  EXPECT_EQ(chain.Text(8, 1, 80), std::string(80, '\xC4'));
  EXPECT_EQ(chain.Text(9, 3, 22), "A       07-01-95 09:30");
  EXPECT_EQ(chain.Text(10, 3, 22), "SALES   06-02-95 14:05");
  EXPECT_EQ(chain.Row(11), "");
  EXPECT_TRUE(chain.dir.Exists("jex.dir"));
  EXPECT_EQ(chain.Text(7, 24, 23), " Enter Data Base Name? ");
}

TEST_F(ReportScreensTest, NamePromptChecksTheName) {
  chain.Run(RunJex4, "nul{Enter}xSALES{Enter}", "");
  EXPECT_EQ(chain.tones(), 1);
  EXPECT_EQ(chain.Mailbox(), "SALES");
  EXPECT_EQ(chain.Text(6, 5, 17), "01-Report Number ");
  chain.Run(RunJex4, "{Esc}{Enter}", "");
  EXPECT_EQ(chain.starts(), std::vector<std::string>{std::string(jex_test::kJexDir) + "JEXM"});
}

}  // namespace
