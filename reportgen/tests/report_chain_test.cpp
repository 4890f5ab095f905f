// The report path through the player: JEX5 started with the mailbox set, the warning
// box, the summary, Right arrow running the batch file in interpret and in compile mode
// (the new report printing its pages), and the hand-over to JEX4; and the paging of a
// long report with selection.
#include <gtest/gtest.h>

#include "gen/tests/listing_fixture.h"

namespace jex::reportgen {
namespace {

using gen::listing_test::Person;
using gen::listing_test::Trace;

class ReportChain : public ::testing::Test, public gen::listing_test::ListingBase {};

TEST_F(ReportChain, MakeRunAndBackToTheEditor) {
  for (const bool compile : {false, true}) {
    SCOPED_TRACE(compile ? "compile" : "interpret");
    settings.quickbasic_dir = compile ? "C:\\QB45\\" : "";
    reports = {gen::listing_test::Report("1", "PHBKR1", "2,1", "2")};
    people = {{"555-1234", "Smith", "Boston", "M", "Ann", 1}, {"555-2222", "Baker", "Oslo", "F", "Carl", 2}};
    WriteFiles();
    dir.Write("LPT1.PRN", "");
    // Enter at the warning, Right at the exit box, Enter at the new report's prompt.
    const tools::PlayResult result = Play("JEX5", "{Enter}{Right}{Enter}");
    EXPECT_EQ(Trace(result), (std::vector<std::string>{"shell PHBKR1.BAT", "JEX4"}));
    EXPECT_EQ(Exists("PHBKR1.EXE"), compile);
    const std::string printed = Read("LPT1.PRN");
    EXPECT_NE(printed.find("Baker"), std::string::npos);
    EXPECT_LT(printed.find("Baker"), printed.find("Smith"));
  }
}

TEST_F(ReportChain, FromTheEditorAndBack) {
  for (const bool compile : {false, true}) {
    SCOPED_TRACE(compile ? "compile" : "interpret");
    settings.quickbasic_dir = compile ? "C:\\QB45\\" : "";
    reports = {gen::listing_test::Report("1", "PHBKR1", "2,1", "2")};
    people = gen::listing_test::PhoneBook();
    WriteFiles();
    dir.Write("LPT1.PRN", "");
    // JEX4 "MAKE"; JEX5's warning box, its summary and Right arrow; the new report's
    // prompt; and JEX4 again.
    const tools::PlayResult result = Play("JEX4", "MAKE{Enter}{Enter}{Right}{Enter}", "", 4);
    EXPECT_EQ(Trace(result), (std::vector<std::string>{"JEX5", "shell PHBKR1.BAT", "JEX4"}));
    EXPECT_NE(Read("LPT1.PRN").find("Baker"), std::string::npos);
    EXPECT_EQ(Exists("PHBKR1.EXE"), compile);
    // The run line of a compiling batch file is the program name as stored, 8 characters.
    const std::vector<std::string> batch = gen::listing_test::SplitLines(Read("PHBKR1.BAT"));
    if (compile) {
      EXPECT_EQ(batch, (std::vector<std::string>{"@echo off", "CLS", "C:\\QB45\\BC PHBKR1.Q&Z /E/X/O/T/C:512;",
                                                 "C:\\QB45\\LINK /EX PHBKR1,PHBKR1,,C:\\QB45\\BCOM45", "PHBKR1  ",
                                                 "exit"}));
    }
  }
}

TEST_F(ReportChain, TheSummaryNamesWhatWasWritten) {
  reports = {gen::listing_test::Report("1", "PHBKR1", "2,1", "2")};
  people = {{"555-1234", "Smith", "Boston", "M", "Ann", 1}};
  WriteFiles();
  const tools::PlayResult result = Play("JEX5", "{Enter}");
  for (const char* text : {"Print Program name:       PHBKR1.Q&Z", "Data File name:           PHONE.DAT",
                           "Batch File name:          PHBKR1.BAT", "Report Title:             Phone Book Report",
                           "JEX Help - <Exit>"})
    EXPECT_NE(result.screen_text.find(text), std::string::npos) << text;
}

TEST_F(ReportChain, PagesOfFiftyAndHeadingsOverLinesOnly) {
  settings.quickbasic_dir = "C:\\QB45\\";
  reports = {gen::listing_test::Report("1", "REPA", "2,6", "2")};
  // 150 records sorted by name: the first 120 are F, the last 30 M.
  for (int i = 1; i <= 150; ++i)
    people.push_back({"555", "N" + std::string(i < 10 ? "00" : i < 100 ? "0" : "") + std::to_string(i), "", i <= 120 ? "F" : "M", ""});
  WriteFiles();
  Play("JEX5", "{Enter}{Right}");
  tools::PlayOptions options;
  options.dir = dir.path();
  options.command = "REPA 2 = F";
  tools::Play(options);
  const std::vector<std::string> lines = gen::listing_test::SplitLines(Read("LPT1.PRN"));
  int headings = 0, details = 0;
  for (const std::string& line : lines) {
    if (line.find("Run Date:") != std::string::npos) ++headings;
    if (line.size() > 1 && line[0] == 'N' && line[1] >= '0' && line[1] <= '9') ++details;
  }
  // Three pages of 50, 50 and 20 lines; the 30 records left out at the end give no
  // fourth heading. Form feeds before pages 2 and 3 and once at the end.
  EXPECT_EQ(headings, 3);
  EXPECT_EQ(details, 120);
  const std::string printed = Read("LPT1.PRN");
  EXPECT_EQ(std::count(printed.begin(), printed.end(), '\x0c'), 3);
  EXPECT_EQ(printed.back(), '\x0c');
}

TEST_F(ReportChain, TheSelectDialogLimitsThePrintout) {
  reports = {gen::listing_test::Report("1", "REPA", "2,1,6", "2")};
  people = {{"555-1234", "Smith", "Boston", "M", "Ann", 1},
            {"555-2222", "Baker", "Oslo", "F", "Carl", 2},
            {"555-3333", "smith", "Rome", "F", "", 3}};
  WriteFiles();
  Play("JEX5", "{Enter}{Enter}");
  tools::PlayOptions options;
  options.dir = dir.path();
  options.command = "QBASIC /RUN REPA.Q&Z";
  // S, criterion field 1 = SMITH with AND, criterion field 3 = F, end, then print.
  options.keys = "S1{Enter}={Enter}smith{Enter}a{Enter}3{Enter}={Enter}f{Enter}{Enter}{Enter}{Enter}";
  tools::Play(options);
  const std::string printed = Read("LPT1.PRN");
  EXPECT_NE(printed.find("smith"), std::string::npos);
  EXPECT_EQ(printed.find("Smith"), std::string::npos);
  EXPECT_EQ(printed.find("Baker"), std::string::npos);
}

}  // namespace
}  // namespace jex::reportgen
