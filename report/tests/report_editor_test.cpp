// The report definitions editor run by key scripts: new, found, deleted and restored
// reports, the command line and its commands, stepping with the remembered command, the
// list and name checks, the start cases and the hand-overs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/definition_editor/tests/definitions_chain.h"
#include "common/definitions/definition_record.h"
#include "report/program.h"

namespace {

using jex::definitions::ReportDefinitionRecord;
using jex_test::DefinitionsChain;

// Drives RunJex4 with scripted keys and then checks the stored records, the screen, the error
// tones and the programs started. The files stay in chain.dir between the runs of one test, so a
// later Run works on what an earlier one saved, while tones and starts count for the last run
// alone. A script may stop in the middle of a field; the screen then shows the editor as it was
// waiting. Tests that need existing reports write SALES.US1 first.
const std::string kJex(jex_test::kJexDir);

// A new report 1 through all nine fields: default name and style, margin 3, the default
// print list, sort 2, no break, totals 2,3.
const std::string kNewReport = "1{Enter}{Enter}Monthly{Enter}{Enter}3{Enter}{Enter}2{Enter}{Enter}2,3{Enter}";

std::string Bytes(const ReportDefinitionRecord& r) {
  const auto b = r.ToBytes();
  return std::string(b.begin(), b.end());
}

// The key goes through DefinitionKey because records hold it right-aligned in four places: "1"
// becomes "   1".
ReportDefinitionRecord Report(const std::string& key, const std::string& name, const std::string& print = "1,2") {
  ReportDefinitionRecord r;
  r.key = jex::definitions::DefinitionKey(key);
  r.program_name = name;
  r.print_style = "N";
  r.print_list = print;
  return r;
}

class ReportEditorTest : public ::testing::Test {
 protected:
  // Every test begins with the standard form in place; a test that needs another one writes over
  // it.
  ReportEditorTest() { chain.WriteForm(); }
  // With a data base in the mailbox the editor does not ask for one, so the scripts begin at the
  // report number.
  dos::RunResult Run(std::string_view keys, std::string_view mailbox = "SALES") {
    return chain.Run(RunJex4, keys, mailbox);
  }
  // Records count from 1 in file order, not by key. `bytes` is a named variable because the span
  // only points into it while FromBytes reads.
  ReportDefinitionRecord Stored(size_t n) const {
    const std::string bytes = chain.Record("SALES.US1", n);
    return ReportDefinitionRecord::FromBytes(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  }
  // Replaces the whole file, with the records in the order given; the keys need not be sorted.
  void WriteReports(const std::vector<ReportDefinitionRecord>& reports) {
    std::string file;
    for (const ReportDefinitionRecord& r : reports) file += Bytes(r);
    chain.dir.Write("SALES.US1", file);
  }
  DefinitionsChain chain;
};

TEST_F(ReportEditorTest, NewReportIsAppended) {
  Run(kNewReport);
  ASSERT_EQ(chain.Records("SALES.US1"), 1u);
  ReportDefinitionRecord expected;
  expected.key = "   1";
  expected.program_name = "SALESp1";
  expected.print_style = "N";
  expected.print_list = "1,2,3,4";
  expected.sort_list = "2";
  expected.total_list = "2,3";
  expected.title = "Monthly";
  expected.margin = 3;
  // Comparing the raw bytes also checks the padding and the fields that are not named above.
  EXPECT_EQ(chain.Record("SALES.US1", 1), Bytes(expected));
  EXPECT_NE(chain.Row(24).find("FIELD #, PgUp, PgDn, All, Delete, Sort,"), std::string::npos);
  EXPECT_EQ(chain.Text(24, 14, 10), " FIELD #, ");
  EXPECT_EQ(chain.tones(), 0);
}

TEST_F(ReportEditorTest, AbandonedReportWritesNothing) {
  // Esc empties the name offered for the new report, and Enter on the blank name gives the report
  // up and returns to the number.
  Run("1{Enter}{Esc}{Enter}");
  EXPECT_EQ(chain.dir.Read("SALES.US1"), "");
  EXPECT_NE(chain.Row(25).find("Enter Field Number"), std::string::npos);
}

TEST_F(ReportEditorTest, FoundReportChangesOneField) {
  WriteReports({Report("1", "SALESp1")});
  // On a found report the cursor is at the command line, so "3" picks the title and nothing else
  // is asked.
  Run("1{Enter}3{Enter}New title{Enter}");
  const ReportDefinitionRecord r = Stored(1);
  EXPECT_EQ(jex::definitions::TrimRight(r.title), "New title");
  EXPECT_EQ(jex::definitions::TrimRight(r.program_name), "SALESp1");
  EXPECT_EQ(chain.Records("SALES.US1"), 1u);
  EXPECT_EQ(chain.Text(9, 16, 9), "New title");
}

TEST_F(ReportEditorTest, DeleteAndRestore) {
  WriteReports({Report("1", "SALESp1")});
  // "D" acts at once, without Enter. The record is only marked as deleted and keeps its place in
  // the file.
  Run("1{Enter}D");
  EXPECT_TRUE(Stored(1).deleted());
  EXPECT_EQ(chain.tones(), 0);
  // Calling up a deleted report brings the restore question, which "y" answers.
  Run("1{Enter}y");
  EXPECT_FALSE(Stored(1).deleted());
  EXPECT_EQ(chain.tones(), 1);  // the restore question
  // After "D" the editor is back at the number, so the same script can call up the deleted report
  // again and answer "n".
  Run("1{Enter}D1{Enter}n");
  EXPECT_TRUE(Stored(1).deleted());
  EXPECT_NE(chain.Row(25).find("Enter Field Number"), std::string::npos);  // back at the prompt
}

TEST_F(ReportEditorTest, PgDnRepeatsTheCommand) {
  WriteReports({Report("1", "r1"), Report("2", "r2")});
  // PgDn ends the sort list of report 1, saves it and opens field 7 of report 2 straight away, so
  // "1" is typed there without choosing the field again.
  Run("1{Enter}7{Enter}2{PgDn}1{Enter}");
  EXPECT_EQ(jex::definitions::TrimRight(Stored(1).sort_list), "2");
  EXPECT_EQ(jex::definitions::TrimRight(Stored(2).sort_list), "1");
}

TEST_F(ReportEditorTest, CommandLineSteps) {
  WriteReports({Report("1", "r1"), Report("2", "r2"), Report("3", "r3")});
  // No report is shown yet at the number prompt, so PgUp goes to the last one; "n" with Enter,
  // further down, goes to the first.
  Run("{PgUp}");
  EXPECT_EQ(chain.Text(8, 16, 2), "r3");
  Run("1{Enter}N");
  EXPECT_EQ(chain.Text(8, 16, 2), "r2");
  // PgDn moves from report 2 to 3 and "B" goes back to 2.
  Run("2{Enter}{PgDn}B");
  EXPECT_EQ(chain.Text(8, 16, 2), "r2");
  Run("3{Enter}{PgDn}x");
  EXPECT_NE(chain.Row(25).find("Enter Field Number"), std::string::npos);  // past the end: the prompt
  Run("n{Enter}");
  EXPECT_EQ(chain.Text(8, 16, 2), "r1");
}

TEST_F(ReportEditorTest, ActiveKeysLineWhileAFieldIsEdited) {
  WriteReports({Report("1", "r1")});
  // The first script edits a field of a found report, the second stands in the title of a new one;
  // both must show the same key line.
  for (const char* keys : {"1{Enter}3{Enter}", "2{Enter}{Enter}"}) {
    Run(keys);
    EXPECT_EQ(chain.Text(24, 6, 71), "Active Keys: <PgUp>, <PgDn>, <Arrows>, <Del>, <Ins>, <Esc> or <Enter>  ")
        << keys;
    EXPECT_EQ(chain.Attr(24, 74), dos::Screen::make_attribute(0, 7)) << keys;
    // The two blanks after it are in the fields' colour.
    EXPECT_EQ(chain.Attr(24, 75), dos::Screen::make_attribute(15, 1)) << keys;
    EXPECT_EQ(chain.Attr(24, 76), dos::Screen::make_attribute(15, 1)) << keys;
  }
}

TEST_F(ReportEditorTest, KeyCannotBeChanged) {
  WriteReports({Report("1", "r1")});
  Run("1{Enter}1{Enter}");
  EXPECT_EQ(chain.tones(), 1);
  EXPECT_NE(chain.Row(25).find("Can not change index - Press any key"), std::string::npos);
  // "12" must not be taken as field 1 with something behind it: no tone sounds and the command
  // line stays.
  Run("1{Enter}12{Enter}");
  EXPECT_EQ(chain.tones(), 0);
  EXPECT_NE(chain.Row(24).find("FIELD #"), std::string::npos);
}

TEST_F(ReportEditorTest, SortKeepsTheReportOnScreenForDelete) {
  // Keys 3 and 1 in file order: after "S" the slots are sorted, the report on screen
  // (record 1, key 3) is the one deleted.
  WriteReports({Report("3", "r3"), Report("1", "r1")});
  Run("3{Enter}SD");
  // Stored counts by place in the file, so this shows that sorting did not move the records
  // themselves.
  EXPECT_TRUE(Stored(1).deleted());
  EXPECT_FALSE(Stored(2).deleted());
}

// `name` becomes part of the test's name, where GoogleTest takes only letters, digits and
// underscores; `program` is put behind kJex.
struct HandOverCase {
  const char* name;
  const char* keys;
  const char* program;
};

class ReportHandOverTest : public ReportEditorTest, public ::testing::WithParamInterface<HandOverCase> {};

TEST_P(ReportHandOverTest, Starts) {
  WriteReports({Report("1", "r1")});
  Run(GetParam().keys);
  // The whole list is compared, so a second start would fail as well as a wrong one.
  EXPECT_EQ(chain.starts(), std::vector<std::string>{kJex + GetParam().program});
  // The data base name must still be in the mailbox for the program that takes over.
  EXPECT_EQ(chain.Mailbox(), "SALES");
}

// A blank number and the left arrow lead to the menu, JEXM; the right arrow, "make" and "M" lead
// to JEX5. The arrows are tried both at the number and at the command line.
INSTANTIATE_TEST_SUITE_P(Keys, ReportHandOverTest,
                         ::testing::Values(HandOverCase{"BlankNumber", "{Enter}", "JEXM"},
                                           HandOverCase{"Make", "make{Enter}", "JEX5"},
                                           HandOverCase{"RightOnTheNumber", "{Right}", "JEX5"},
                                           HandOverCase{"LeftOnTheNumber", "{Left}", "JEXM"},
                                           HandOverCase{"MAtTheCommandLine", "1{Enter}M{Enter}", "JEX5"},
                                           HandOverCase{"RightAtTheCommandLine", "1{Enter}{Right}", "JEX5"},
                                           HandOverCase{"LeftAtTheCommandLine", "1{Enter}{Left}", "JEXM"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReportEditorTest, SmallFormReturnsToTheMenu) {
  // Takes the place of the fixture's form: a single field is too little for a report.
  chain.WriteForm({jex_test::FormField(10, "L", "5 ", "  ", "A")});
  Run("x");
  EXPECT_EQ(chain.tones(), 1);
  EXPECT_EQ(chain.starts(), std::vector<std::string>{kJex + "JEXM"});
  EXPECT_NE(chain.Row(18).find("Warning... You have not entered any database information in Form"), std::string::npos);

  // A data base without any form ends the same way, and no files may be created for it on the way.
  Run("x", "NEW");
  EXPECT_EQ(chain.starts(), std::vector<std::string>{kJex + "JEXM"});
  EXPECT_FALSE(chain.dir.Exists("NEW.USE"));
  EXPECT_FALSE(chain.dir.Exists("NEW.US1"));
  EXPECT_EQ(chain.Mailbox(), "NEW");
}

TEST_F(ReportEditorTest, FullFileTakesNoNewReport) {
  std::vector<ReportDefinitionRecord> reports;
  // 101 records fill the file, so number 500, which is not among them, cannot be added.
  for (int k = 1; k <= 101; ++k) reports.push_back(Report(std::to_string(k), "r" + std::to_string(k)));
  WriteReports(reports);
  const std::string before = chain.dir.Read("SALES.US1");
  Run("500{Enter}");
  EXPECT_EQ(chain.tones(), 1);
  EXPECT_NE(chain.Row(25).find("Can not add any more records this session - Restart"), std::string::npos);
  EXPECT_EQ(chain.dir.Read("SALES.US1"), before);
  // The editor does not hand over here but stays in use.
  EXPECT_TRUE(chain.starts().empty());
  // Existing reports can still be edited in a full file, and the count stays at 101.
  Run("50{Enter}3{Enter}Fifty{Enter}");
  EXPECT_EQ(jex::definitions::TrimRight(Stored(50).title), "Fifty");
  EXPECT_EQ(chain.Records("SALES.US1"), 101u);
}

TEST_F(ReportEditorTest, ProgramNamesThatWouldClashAreRefused) {
  WriteReports({Report("1", "SALESp1")});
  // A second definitions file, so that names are checked beyond the reports' own file.
  chain.dir.Write("SALES.US2", Bytes(Report("1", "stocki")));
  struct Case {
    const char* name;
    bool refused;
  };
  // The names differ in case from those stored, since the comparison must ignore it. "SALES" is
  // the data base itself, "nul" a DOS device name, and "a.b" has a dot.
  const Case cases[] = {{"salesp1", true}, {"STOCKI", true}, {"SALES", true}, {"SalesF", true},
                        {"nul", true},     {"a.b", true},    {"good2", false}};
  for (const Case& c : cases) {
    // Esc empties the name offered, so the one typed stands alone. Even "good2" is not saved,
    // because the script stops before the other fields are filled.
    Run(std::string("2{Enter}{Esc}") + c.name + "{Enter}");
    EXPECT_EQ(chain.tones(), c.refused ? 1 : 0) << c.name;
    EXPECT_EQ(chain.Records("SALES.US1"), 1u) << c.name;  // nothing saved while refused
  }
  // In mode "C" a blank name is refused, not stored.
  Run("1{Enter}2{Enter}{Esc}{Enter}");
  EXPECT_EQ(chain.tones(), 1);
  EXPECT_EQ(jex::definitions::TrimRight(Stored(1).program_name), "SALESp1");
  // Its own name is no clash.
  Run("1{Enter}2{Enter}{Enter}");
  EXPECT_EQ(chain.tones(), 0);
}

TEST_F(ReportEditorTest, FailingListIsEditedAgain) {
  WriteReports({Report("1", "r1")});
  struct Case {
    const char* keys;
    const char* message;
  };
  // Each script picks a field, empties it with Esc and types one bad list. "1?2" fails only
  // because the report has normal style; label codes pass further down.
  const Case cases[] = {
      {"6{Enter}{Esc}99999{Enter}", "Field 99999 is not defined in this form"},
      {"6{Enter}{Esc}1?2{Enter}", "Use only field numbers and commas in the print list"},
      {"9{Enter}{Esc}2,2{Enter}", "Field 2 is totaled twice"},
      {"9{Enter}{Esc}1{Enter}", "Field 1 is not numeric"},
      {"7{Enter}{Esc}4{Enter}", "Field 4 is a work variable"},
      {"6{Enter}{Esc}{Enter}", "The print list may not be blank"},
  };
  for (const Case& c : cases) {
    Run(std::string("1{Enter}") + c.keys);
    EXPECT_EQ(chain.tones(), 1) << c.keys;
    EXPECT_NE(chain.Row(25).find(c.message), std::string::npos) << c.keys << ": " << chain.Row(25);
    // The refused list must not reach the file.
    EXPECT_EQ(Stored(1).print_list.substr(0, 3), "1,2") << c.keys;
  }
  // A list of 50 commas in a label-style report has too many items.
  Run("1{Enter}4{Enter}L{Enter}6{Enter}{Esc}" + std::string(50, ',') + "{Enter}");
  EXPECT_NE(chain.Row(25).find("at most 25"), std::string::npos);
  // Label codes and blank lines are a label-style print list's own.
  Run("1{Enter}6{Enter}{Esc},1,2?3;4,{Enter}");
  // The style "L" set by the run before was saved with the report, so this script need not choose
  // it again.
  EXPECT_EQ(chain.tones(), 0);
  EXPECT_EQ(jex::definitions::TrimRight(Stored(1).print_list), ",1,2?3;4,");
}

TEST_F(ReportEditorTest, MarginIsZeroTo99) {
  ReportDefinitionRecord r = Report("1", "r1");
  // Written straight into the record because the editor would not accept it.
  r.margin = -5;
  WriteReports({r});
  Run("1{Enter}");
  EXPECT_EQ(chain.Text(10, 51, 3), "  0");
  Run("1{Enter}5{Enter}-3{Enter}");
  EXPECT_EQ(chain.tones(), 1);
  // Showing the margin as 0 and refusing -3 both leave the stored value alone.
  EXPECT_EQ(Stored(1).margin, -5);
  Run("1{Enter}5{Enter}{Esc}42{Enter}");
  EXPECT_EQ(Stored(1).margin, 42);
}

TEST_F(ReportEditorTest, HeldFileIsNotWritten) {
  WriteReports({Report("1", "r1")});
  dos::HeadlessConfig config;
  // The second machine works in the same directory, so its lock is on the very file the editor
  // wants.
  config.cwd = chain.dir.path();
  dos::HeadlessMachine other(config);
  ASSERT_TRUE(other.locks.lock("SALES.US1"));
  // "x" answers the message about the held file. The keys after it would delete report 1 if the
  // editor went on, so the record shows that it did not.
  Run("x1{Enter}D");
  EXPECT_EQ(chain.tones(), 1);
  EXPECT_EQ(chain.starts(), std::vector<std::string>{kJex + "JEXM"});
  EXPECT_FALSE(Stored(1).deleted());
}

}  // namespace
