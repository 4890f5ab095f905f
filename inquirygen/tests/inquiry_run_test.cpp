// JEX6's choices and the generated inquiry at work: the inquiry question, the
// all-inquiries run, the 20-row pauses with their keys over deleted and filtered
// records, the job stream and the return to the start screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "dos/headless.h"
#include "dos/runner.h"
#include "gen/tests/listing_fixture.h"
#include "shell/shell.h"

namespace jex::inquirygen {
namespace {

using gen::listing_test::Inquiry;
using gen::listing_test::Person;
using gen::listing_test::Trace;

std::string Two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

class InquiryRun : public ::testing::Test, public gen::listing_test::ListingBase {
 protected:
  // Commands (RunCommand) run through the command interpreter.
  InquiryRun() { shell = [](dos::Machine& m, const std::string& c) { return jex::shell::RunCommand(m, c); }; }
  // Records N01 .. Nn; every seventh is deleted (unless `none_deleted`) and sex
  // alternates F, M from N01.
  void People(int n, bool none_deleted = false) {
    people.clear();
    for (int i = 1; i <= n; ++i)
      people.push_back({"555-00" + Two(i), "N" + Two(i), "Oslo", i % 2 ? "F" : "M", "", 0,
                        i % 7 == 0 && !none_deleted ? 'D' : ' '});
  }
  void Generate() {
    WriteFiles();
    Play("JEX6", "{Enter}{Enter}");
    ASSERT_TRUE(Exists("INQA.Q&Z"));
  }
  // The name shown in a grid row, or "" for an empty row.
  std::string Name(int row) const { return basic::RTrim(machine->row_text(row).substr(1, 25)); }
  // A row of a play's last screen without its trailing blanks.
  static std::string Row(const tools::PlayResult& r, int row) {
    std::string text;
    for (int col = 1; col <= 80; ++col) text += static_cast<char>(r.screen.cell(row, col).ch);
    return basic::RTrim(text);
  }
  // The names in rows 4-24, "" for empty rows.
  std::vector<std::string> Window() const {
    std::vector<std::string> out;
    for (int row = 4; row <= 24; ++row) out.push_back(Name(row));
    return out;
  }
  // Names Nfrom .. Nto, leaving out the deleted (every seventh, unless `all`) and, with
  // `odd_only`, the ones a selection of sex F leaves out.
  static std::vector<std::string> Names(int from, int to, bool odd_only = false, bool all = false) {
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i)
      if ((all || i % 7 != 0) && (!odd_only || i % 2)) out.push_back("N" + Two(i));
    return out;
  }
};

TEST_F(InquiryRun, PausesEveryTwentyRowsAndFillsTheLastPage) {
  inquiries = {Inquiry("1", "INQA")};
  People(45, true);
  Generate();
  // The first pause: records 1-20 in rows 4-23, row 24 empty.
  RunCommand("QBASIC /RUN INQA.Q&Z", "{Enter}");
  std::vector<std::string> want = Names(1, 20, false, true);
  want.push_back("");
  EXPECT_EQ(Window(), want);
  // A key adds 21-40: the window shows 20-40.
  RunCommand("QBASIC /RUN INQA.Q&Z", "{Enter}{PgDn}");
  EXPECT_EQ(Window(), Names(20, 40, false, true));
  // A key adds 41-45 and 15 empty rows, then waits.
  RunCommand("QBASIC /RUN INQA.Q&Z", "{Enter}{PgDn}{Down}");
  want = Names(40, 45, false, true);
  want.resize(21, "");
  EXPECT_EQ(Window(), want);
  EXPECT_EQ(machine->row_text(24).substr(26, 1), "\xb3");  // the empty rows keep the grid
  // One more key returns to the start screen.
  RunCommand("QBASIC /RUN INQA.Q&Z", "{Enter}{PgDn}{Down}{Enter}");
  EXPECT_NE(machine->screen_text().find("A)bort, Sel, <ENTER> to cont."), std::string::npos);
}

TEST_F(InquiryRun, HomeEndAndPgUpCountTheRowsShown) {
  inquiries = {Inquiry("1", "INQA")};
  People(80);  // 69 live: deleted ones take no row
  Generate();
  const std::vector<std::string> shown = Names(1, 80);
  auto rows = [&](size_t first, size_t last) {  // shown rows first..last (from 1)
    return std::vector<std::string>(shown.begin() + static_cast<long>(first - 1),
                                    shown.begin() + static_cast<long>(last));
  };
  // Home at the second pause: rows 1-21 at the next pause.
  RunCommand("QBASIC /RUN INQA.Q&Z", "{Enter}{PgDn}{Home}");
  EXPECT_EQ(Window(), rows(1, 21));
  // End: the last 21 rows shown.
  RunCommand("QBASIC /RUN INQA.Q&Z", "{Enter}{End}");
  EXPECT_EQ(Window(), rows(shown.size() - 20, shown.size()));
  // PgUp at the third pause (row 60): rows 20-40; Up at the first: rows 1-21.
  RunCommand("QBASIC /RUN INQA.Q&Z", "{Enter}{PgDn}{PgDn}{PgUp}");
  EXPECT_EQ(Window(), rows(20, 40));
  RunCommand("QBASIC /RUN INQA.Q&Z", "{Enter}{Up}");
  EXPECT_EQ(Window(), rows(1, 21));
}

TEST_F(InquiryRun, EndAndPgUpCountTheRowsASelectionShows) {
  inquiries = {Inquiry("1", "INQA")};
  People(99);  // 43 rows of sex F (every seventh deleted)
  Generate();
  const std::vector<std::string> shown = Names(1, 99, true);
  ASSERT_EQ(shown.size(), 43u);
  auto rows = [&](size_t first, size_t last) {  // shown rows first..last (from 1)
    return std::vector<std::string>(shown.begin() + static_cast<long>(first - 1),
                                    shown.begin() + static_cast<long>(last));
  };
  // The dialog: printed field 3 (sex) = F; then Enter at the prompt.
  const std::string select = "s3{Enter}={Enter}F{Enter}{Enter}{Enter}{Enter}";
  RunCommand("QBASIC /RUN INQA.Q&Z", select + "{End}");
  EXPECT_EQ(Window(), rows(23, 43));
  RunCommand("QBASIC /RUN INQA.Q&Z", select + "{PgDn}{PgUp}");
  EXPECT_EQ(Window(), rows(1, 21));
}

TEST_F(InquiryRun, AJobStreamSelectsTheFirstListingOnly) {
  settings.quickbasic_dir = "C:\\QB45\\";
  inquiries = {Inquiry("1", "INQA")};
  People(30);
  WriteFiles();
  Play("JEX6", "{Enter}{Right}");
  ASSERT_TRUE(Exists("INQA.EXE"));
  // Criteria on the command line: no prompt, only sex F (field 3 of the print list).
  RunCommand("INQA 3 = F", "");
  std::vector<std::string> want = Names(1, 30, true);
  std::vector<std::string> window = Window();
  window.resize(want.size());
  EXPECT_EQ(window, want);
  // A job stream that cannot be taken is shown until Enter, and the program leaves.
  const dos::RunResult refused = RunCommand("INQA 9 = X", "{Enter}");
  EXPECT_FALSE(refused.keys_exhausted);
  EXPECT_EQ(basic::RTrim(machine->row_text(1)), "");  // left through the exit block
  RunCommand("INQA 9 = X", "");
  EXPECT_EQ(basic::RTrim(machine->row_text(1)), "Job stream: criterion 1 names no printed field.");
  // After it, the start screen; Enter at its prompt lists every record.
  RunCommand("INQA 3 = F", "{Enter}{Enter}");
  EXPECT_EQ(Window().front(), "N01");
  EXPECT_EQ(Window()[1], "N02");
}

TEST_F(InquiryRun, EscAtThePromptStartsTheExitProgram) {
  header.exit_program = "menu";
  inquiries = {Inquiry("1", "INQA")};
  People(3);
  Generate();
  // Esc at a pause ends the listing (back to the start screen); Esc at the prompt leaves
  // to the exit program.
  dir.Write("MENU.BAS", "PRINT \"menu ran\"\r\n");
  const dos::RunResult run = RunCommand("QBASIC /RUN INQA.Q&Z", "{Enter}{Esc}{Esc}");
  EXPECT_FALSE(run.keys_exhausted);
  EXPECT_EQ(basic::RTrim(machine->row_text(1)), "menu ran");
  // An exit program that cannot be started ends the program with the error's number.
  std::filesystem::remove(dir.path() / "MENU.BAS");
  RunCommand("QBASIC /RUN INQA.Q&Z", "{Enter}{Esc}{Esc}");
  EXPECT_EQ(basic::RTrim(machine->row_text(1)), "Unexpected error number 53");
}

TEST_F(InquiryRun, TheAnswerIsReadWholeAndLookedUpByKey) {
  for (int i = 1; i <= 12; ++i) inquiries.push_back(Inquiry(std::to_string(i), "INQ" + Two(i)));
  inquiries[2].deleted_flag = 'D';
  People(3);
  WriteFiles();
  tools::PlayResult result = Play("JEX6", "13{Enter}3{Enter} 12{Enter}12{Enter}{Enter}{Enter}");
  EXPECT_TRUE(Exists("INQ12.Q&Z"));
  EXPECT_FALSE(Exists("INQ01.Q&Z"));
  EXPECT_FALSE(Exists("INQ04.Q&Z"));
  EXPECT_EQ(std::count(result.events.begin(), result.events.end(), "beep"), 3);  // 13, 3 and " 12"
  result = Play("JEX6", "{Enter}");
  EXPECT_EQ(Trace(result), (std::vector<std::string>{"JEX7"}));
}

TEST_F(InquiryRun, ARefusedAnswerSaysWhy) {
  for (int i = 1; i <= 12; ++i) inquiries.push_back(Inquiry(std::to_string(i), "INQ" + Two(i)));
  inquiries[2].deleted_flag = 'D';
  People(3);
  WriteFiles();
  const std::pair<const char*, const char*> cases[] = {
      {"x", "Type an inquiry number, A for all, or nothing."},
      {"13", "There is no inquiry 13."},
      {"3", "The inquiry 3 is deleted."},
      {" 12", "Type the inquiry number without a blank before it."}};
  for (const auto& [answer, message] : cases) {
    const tools::PlayResult result = Play("JEX6", std::string(answer) + "{Enter}");
    EXPECT_EQ(Row(result, 9), "         " + std::string(message)) << answer;
  }
  // A long answer runs on into row 8; the question asked again starts on clean rows.
  const tools::PlayResult result = Play("JEX6", "abcdefghijklmnopqrstuvwxyz{Enter}1");
  EXPECT_EQ(Row(result, 7), "         Enter inquiry number, <A> for all, or press <Enter> to exit.1");
  EXPECT_EQ(Row(result, 8), "");
}

TEST_F(InquiryRun, AllInquiriesRunNoBatchFileInBetween) {
  inquiries = {Inquiry("1", "INQA"), Inquiry("2", "INQB"), Inquiry("3", "INQC")};
  People(3);
  WriteFiles();
  const tools::PlayResult result = Play("JEX6", "a{Enter}{Enter}{Enter}{Enter}{Enter}");
  EXPECT_EQ(Trace(result), (std::vector<std::string>{"JEX7"}));
  for (const char* name : {"INQA", "INQB", "INQC"}) {
    EXPECT_TRUE(Exists(std::string(name) + ".Q&Z")) << name;
    EXPECT_EQ(gen::listing_test::SplitLines(Read(std::string(name) + ".BAT")).at(2),
              "C:\\DOS\\QBASIC /RUN " + std::string(name) + ".Q&Z");
  }
}

TEST_F(InquiryRun, AGridWiderThanTheScreenIsRefused) {
  inquiries = {Inquiry("1", "INQA", "2,3,4")};  // 25 + 30 + 24 + 3 separators = 82
  People(3);
  WriteFiles();
  const tools::PlayResult result = Play("JEX6", "{Enter}{Enter}");
  EXPECT_FALSE(Exists("INQA.Q&Z"));
  EXPECT_NE(result.screen_text.find("positions, 79 at most"), std::string::npos);
}

TEST_F(InquiryRun, ATwentyFirstNumberFormatIsRefused) {
  // Eleven numeric fields of distinct formats fit the grid (69 columns); totalled, each
  // needs its total format too: 22 formats, two more than the program may hold.
  fields.clear();
  const char* formats[][2] = {{"1", "0"}, {"2", "0"}, {"5", "0"}, {"6", "0"}, {"1", "1"}, {"2", "1"},
                              {"1", "2"}, {"2", "2"}, {"1", "3"}, {"2", "3"}, {"1", "4"}};
  std::string list;
  for (int k = 1; k <= 11; ++k) {
    fields.push_back(gen::listing_test::Field(10 * k, "n" + Two(k), "N", formats[k - 1][0], formats[k - 1][1], "N"));
    list += (k > 1 ? "," : "") + std::to_string(k);
  }
  inquiries = {Inquiry("1", "INQA", list, "1")};
  WriteFiles();
  Play("JEX6", "{Enter}{Enter}");
  ASSERT_TRUE(Exists("INQA.Q&Z"));  // eleven formats are fine
  std::filesystem::remove(dir.path() / "INQA.Q&Z");
  inquiries[0].total_list = list;
  WriteFiles();
  const tools::PlayResult result = Play("JEX6", "{Enter}{Enter}");
  EXPECT_FALSE(Exists("INQA.Q&Z"));
  EXPECT_NE(result.screen_text.find("The fields need 22 number formats, 20 at most"), std::string::npos);
}

TEST_F(InquiryRun, FromTheEditorAndBack) {
  inquiries = {Inquiry("1", "INQA")};
  People(3);
  WriteFiles();
  // JEX7 "MAKE"; JEX6's warning box and Right arrow; the new inquiry's listing, its start
  // screen and Esc; and JEX7 again.
  const tools::PlayResult result = Play("JEX7", "MAKE{Enter}{Enter}{Right}{Enter}{Enter}{Esc}", "", 4);
  EXPECT_EQ(Trace(result), (std::vector<std::string>{"JEX6", "shell INQA.BAT", "JEX7"}));
  EXPECT_TRUE(Exists("INQA.Q&Z"));
}

TEST_F(InquiryRun, MakeRunAndBackToTheEditor) {
  for (const bool compile : {false, true}) {
    SCOPED_TRACE(compile ? "compile" : "interpret");
    settings.quickbasic_dir = compile ? "C:\\QB45\\" : "";
    inquiries = {Inquiry("1", "INQA")};
    People(3);
    WriteFiles();
    // Enter at the warning, Right at the exit box; the new inquiry lists its records,
    // a key returns to its start screen, Esc there leaves it.
    const tools::PlayResult result = Play("JEX6", "{Enter}{Right}{Enter}{Enter}{Esc}");
    EXPECT_EQ(Trace(result), (std::vector<std::string>{"shell INQA.BAT", "JEX7"}));
    EXPECT_EQ(Exists("INQA.EXE"), compile);
  }
}

}  // namespace
}  // namespace jex::inquirygen
