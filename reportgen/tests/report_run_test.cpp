// JEX5's choices and refusals, and the generated report at work: the report question,
// the all-reports run in both modes, the checks made before any file is written, the
// printer that is not ready, Esc during printing, job streams and the empty data file.
#include <gtest/gtest.h>

#include <algorithm>

#include "dos/headless.h"
#include "dos/runner.h"
#include "gen/tests/listing_fixture.h"
#include "testing/standard.h"
#include "shell/shell.h"

namespace jex::reportgen {
namespace {

using gen::listing_test::Person;
using gen::listing_test::Report;
using gen::listing_test::Trace;

class ReportRun : public ::testing::Test, public gen::listing_test::ListingBase {
 protected:
  // Commands (RunCommand, with a printer that fails a number of times) run through the
  // command interpreter; the screen stays readable (Row) after them.
  ReportRun() {
    people = gen::listing_test::PhoneBook();
    shell = [](dos::Machine& m, const std::string& c) { return jex::shell::RunCommand(m, c); };
  }
  // The detail lines printed (the lines under the rule that are not blank).
  std::vector<std::string> Details() const {
    std::vector<std::string> out;
    bool under_rule = false;
    for (const std::string& line : gen::listing_test::SplitLines(Read("LPT1.PRN"))) {
      if (line.rfind("=====", 0) == 0) {
        under_rule = true;
        continue;
      }
      if (line.rfind("Run Date", 0) == 0 || line.rfind("\x0cRun Date", 0) == 0) under_rule = false;
      if (under_rule && !basic::RTrim(line).empty() && line[0] != '\x0c') out.push_back(basic::RTrim(line).substr(0, 5));
    }
    return out;
  }
};

TEST_F(ReportRun, TheAnswerNamesAReportByItsKey) {
  // Keys entered as 1, 3, 2: record 3 holds report 2. Unknown, deleted and non-numeric
  // answers are refused and the question is asked again.
  reports = {Report("1", "REPA", "2"), Report("3", "REPC", "2"), Report("2", "REPB", "2"), Report("4", "REPD", "2")};
  reports[3].deleted_flag = 'D';
  WriteFiles();
  const tools::PlayResult result = Play("JEX5", "9{Enter}4{Enter}x{Enter} 2 {Enter}{Enter}{Enter}");
  EXPECT_TRUE(Exists("REPB.Q&Z"));
  EXPECT_FALSE(Exists("REPC.Q&Z"));
  EXPECT_EQ(std::count(result.events.begin(), result.events.end(), "beep"), 3);
  EXPECT_EQ(Trace(result), (std::vector<std::string>{"JEX4"}));
}

TEST_F(ReportRun, OneRecordNeedsNoQuestionUnlessDeleted) {
  reports = {Report("7", "REPA", "2")};
  WriteFiles();
  Play("JEX5", "{Enter}{Enter}");
  EXPECT_TRUE(Exists("REPA.Q&Z"));

  reports[0].deleted_flag = 'D';
  reports[0].program_name = "REPZ";
  WriteFiles();
  const tools::PlayResult result = Play("JEX5", "{Enter}");
  EXPECT_FALSE(Exists("REPZ.Q&Z"));
  EXPECT_NE(result.screen_text.find("The only report of this data base is deleted."), std::string::npos);
}

TEST_F(ReportRun, AllReportsInBothModesWithTheLastDeleted) {
  for (const bool compile : {false, true}) {
    SCOPED_TRACE(compile ? "compile" : "interpret");
    settings.quickbasic_dir = compile ? "C:\\QB45\\" : "";
    reports = {Report("1", "REPA", "2"), Report("2", "REPB", "2,1"), Report("3", "REPC", "1")};
    reports[2].deleted_flag = 'D';
    WriteFiles();
    // Each batch file runs at once; under the interpreter the report waits at its prompt
    // and "A" aborts it.
    const std::string keys = compile ? "A{Enter}{Enter}{Enter}" : "A{Enter}{Enter}A{Enter}A";
    const tools::PlayResult result = Play("JEX5", keys);
    EXPECT_EQ(Trace(result), (std::vector<std::string>{"shell REPA.BAT", "shell REPB.BAT", "JEX4"}));
    const std::vector<std::string> batch = gen::listing_test::SplitLines(Read("REPB.BAT"));
    if (compile) {
      EXPECT_EQ(batch, (std::vector<std::string>{"@echo off", "CLS", "C:\\QB45\\BC REPB.Q&Z /E/X/O/T/C:512;",
                                                 "C:\\QB45\\LINK /EX REPB,REPB,,C:\\QB45\\BCOM45", "exit"}));
      EXPECT_TRUE(Exists("REPB.EXE"));
    } else {
      EXPECT_EQ(batch.at(2), "C:\\DOS\\QBASIC /RUN REPB.Q&Z");
    }
    EXPECT_FALSE(Exists("REPC.Q&Z"));
  }
}

TEST_F(ReportRun, ADefinitionThatFailsItsCheckWritesNothing) {
  reports = {Report("1", "REPA", "2,1")};
  WriteFiles();
  Play("JEX5", "{Enter}{Enter}");
  const std::string before = Read("REPA.Q&Z");
  ASSERT_FALSE(before.empty());
  struct Bad {
    std::string print, totals, message;
  };
  const Bad cases[] = {
      {"2,1,99", "", "Field 99 is not defined in this form"},
      {"2,1", "2", "Field 2 is not numeric"},
      {"2,,1", "", "Every comma must stand between two field numbers"},
      {"1,2,3,4,5,6,7,8,1,2,3,4,5,6,7,8,1,2,3,4,5,6,7,8,1,2", "", "A list may hold at most 25 fields"},
  };
  for (const Bad& b : cases) {
    reports[0].print_list = b.print;
    reports[0].total_list = b.totals;
    WriteFiles();
    const tools::PlayResult result = Play("JEX5", "{Enter}{Enter}");
    EXPECT_NE(result.screen_text.find(b.message), std::string::npos) << b.print;
    EXPECT_EQ(Read("REPA.Q&Z"), before) << b.print;
    EXPECT_EQ(Trace(result), (std::vector<std::string>{"JEX4"}));
  }
}

TEST_F(ReportRun, AMissingOrShortSkeletonIsRefusedByName) {
  reports = {Report("1", "REPA", "2,1")};
  WriteFiles();
  const std::filesystem::path skeletons = dir.path() / "skl";
  std::filesystem::create_directory(skeletons);
  settings.program_dir = "SKL\\";  // the program directory, relative to the working one
  const SettingsBytes s = settings.ToBytes();
  dir.Write("JEXS.DAT", std::string(s.begin(), s.end()));
  tools::PlayResult result = Play("JEX5", "{Enter}{Enter}");
  EXPECT_NE(result.screen_text.find("JEX - SKL Error"), std::string::npos);
  EXPECT_NE(result.screen_text.find("PRINT.SKL"), std::string::npos);
  std::ofstream(skeletons / "PRINT.SKL", std::ios::binary) << "A\r\nXX\r\nB\r\n";
  result = Play("JEX5", "{Enter}{Enter}");
  EXPECT_NE(result.screen_text.find("holds 2 of the 30 chunks"), std::string::npos);
  EXPECT_FALSE(Exists("REPA.Q&Z"));
  // The real skeleton with a NUL byte in it is no skeleton: refused before anything is written.
  std::ifstream built(jex_test::BuildProgramDir() / "PRINT.SKL", std::ios::binary);
  std::string damaged((std::istreambuf_iterator<char>(built)), std::istreambuf_iterator<char>());
  ASSERT_GT(damaged.size(), 1000u);
  damaged.insert(damaged.size() / 2, 1, '\0');
  std::ofstream(skeletons / "PRINT.SKL", std::ios::binary) << damaged;
  result = Play("JEX5", "{Enter}{Enter}");
  EXPECT_NE(result.screen_text.find("JEX - SKL Error"), std::string::npos);
  EXPECT_FALSE(Exists("REPA.Q&Z"));
  EXPECT_FALSE(Exists("REPA.BAT"));
}

TEST_F(ReportRun, APrinterNotReadyIsRetriedOrAborted) {
  reports = {Report("1", "REPA", "2,1", "2")};
  WriteFiles();
  Play("JEX5", "{Enter}{Enter}");
  // The first printer statement fails: "R" retries it, and the page prints whole.
  RunCommand("QBASIC /RUN REPA.Q&Z", "{Enter}r", 1);
  EXPECT_EQ(Details(), (std::vector<std::string>{"Baker", "jones", "Smith"}));
  EXPECT_EQ(gen::listing_test::SplitLines(Read("LPT1.PRN")).front().substr(0, 9), "Run Date:");
  // Any other key leaves the program: nothing is printed.
  dir.Write("LPT1.PRN", "");
  RunCommand("QBASIC /RUN REPA.Q&Z", "{Enter}x", 1);
  EXPECT_EQ(Read("LPT1.PRN"), "");
}

TEST_F(ReportRun, EscStopsThePrintingAfterTheCurrentLine) {
  reports = {Report("1", "REPA", "2,1", "2")};
  WriteFiles();
  Play("JEX5", "{Enter}{Enter}");
  RunCommand("QBASIC /RUN REPA.Q&Z", "{Enter}{Esc}");
  EXPECT_EQ(Details(), (std::vector<std::string>{"Baker"}));
  EXPECT_EQ(Read("LPT1.PRN").back(), '\x0c');
}

TEST_F(ReportRun, AJobStreamSelectsAndNeverWaits) {
  settings.quickbasic_dir = "C:\\QB45\\";
  header.exit_program = "menu";
  reports = {Report("1", "REPA", "2,1,6", "2")};
  WriteFiles();
  Play("JEX5", "{Enter}{Right}");
  ASSERT_TRUE(Exists("REPA.EXE"));
  struct Job {
    std::string stream;
    std::vector<std::string> details;
  };
  const Job jobs[] = {
      {"3 = F", {"Baker", "jones"}},
      {"2 IN 555-9;O 3 = M", {"jones", "Smith"}},
      {"A 1 = SMITH;3 = F", {}},
      {"1 = NOBODY", {}},
  };
  for (const Job& j : jobs) {
    dir.Write("LPT1.PRN", "");
    const dos::RunResult run = RunCommand("REPA " + j.stream, "");
    EXPECT_FALSE(run.keys_exhausted) << j.stream;
    EXPECT_EQ(Details(), j.details) << j.stream;
    // No heading without a line; the program ends instead of starting "menu".
    if (j.details.empty()) {
      EXPECT_EQ(Read("LPT1.PRN"), "\x0c") << j.stream;
    }
    const auto& events = machine->events();
    EXPECT_EQ(std::count_if(events.begin(), events.end(), [](const std::string& e) { return e.find("menu") != std::string::npos; }), 0);
  }
  // A job stream that cannot be taken is shown, and the program ends without a key.
  const dos::RunResult run = RunCommand("REPA 5 = X", "");
  EXPECT_FALSE(run.keys_exhausted);
  EXPECT_EQ(Row(1), "Job stream: criterion 1 names no printed field.");
}

TEST_F(ReportRun, AnEmptyDataFile) {
  settings.quickbasic_dir = "C:\\QB45\\";
  reports = {Report("1", "REPA", "2,1", "2")};
  people.clear();
  WriteFiles();
  Play("JEX5", "{Enter}{Right}");
  // With a job stream the message is shown and the program ends; without one it waits
  // for Enter.
  dos::RunResult run = RunCommand("REPA 1 = X", "");
  EXPECT_FALSE(run.keys_exhausted);
  EXPECT_EQ(Row(1), "You have to build the Data Base first.");
  run = RunCommand("REPA", "");
  EXPECT_TRUE(run.keys_exhausted);
  EXPECT_EQ(Row(1), "You have to build the Data Base first.");
}

TEST_F(ReportRun, QuotesAndTwoLineHeadingsPrintAsTyped) {
  fields[1].report_title = "Full^\"Name\"";
  header.exit_program = "a\"b";
  reports = {Report("1", "REPA", "2,1", "2", "The \"Best\" Report")};
  WriteFiles();
  Play("JEX5", "{Enter}{Enter}");
  ASSERT_TRUE(Exists("REPA.Q&Z"));
  RunCommand("QBASIC /RUN REPA.Q&Z", "{Enter}");
  const std::vector<std::string> lines = gen::listing_test::SplitLines(Read("LPT1.PRN"));
  ASSERT_GE(lines.size(), 7u);
  EXPECT_EQ(basic::RTrim(lines[2]).substr(basic::RTrim(lines[2]).find('T')), "The \"Best\" Report");
  EXPECT_EQ(basic::RTrim(lines[4]), "Full                          Phone Number");
  // The second heading line ends its line even though its last item has no second part.
  EXPECT_EQ(basic::RTrim(lines[5]), "\"Name\"");
  EXPECT_EQ(lines[6].substr(0, 5), "=====");
}

TEST_F(ReportRun, APrinterNotReadyEndsAJobStreamRun) {
  settings.quickbasic_dir = "C:\\QB45\\";
  reports = {Report("1", "REPA", "2,1", "2")};
  WriteFiles();
  Play("JEX5", "{Enter}{Right}");
  const dos::RunResult run = RunCommand("REPA 1 > A", "", 1);
  EXPECT_FALSE(run.keys_exhausted);
  EXPECT_EQ(Read("LPT1.PRN"), "");
  EXPECT_EQ(Row(12).substr(31), "Printer Not ready");
}

TEST_F(ReportRun, ABadSourceReplacesNothing) {
  reports = {Report("1", "REPA", "2,1", "2")};
  WriteFiles();
  Play("JEX5", "{Enter}{Enter}");
  const std::string source = Read("REPA.Q&Z"), batch = Read("REPA.BAT");
  dir.Write("REPA.INC", "Subroutine:\r\nTHIS IS NO QUICKBASIC (\r\n");
  const tools::PlayResult result = Play("JEX5", "{Enter}{Enter}");
  EXPECT_NE(result.screen_text.find("JEX - SKL Error"), std::string::npos);
  EXPECT_EQ(Read("REPA.Q&Z"), source);
  EXPECT_EQ(Read("REPA.BAT"), batch);
  EXPECT_NE(Read("REPA.ERR").find("THIS IS NO QUICKBASIC"), std::string::npos);  // the rejected source
  EXPECT_EQ(Trace(result), (std::vector<std::string>{"JEX4"}));
}

}  // namespace
}  // namespace jex::reportgen
