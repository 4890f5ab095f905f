// The settings record's look-up: a first run creates record 1 with the defaults, whatever
// the file held before; an existing record is shown; a deleted one is offered for restore.
#include <gtest/gtest.h>

#include "setup/tests/setup_play.h"

namespace jex::setup::testing {
namespace {

std::string Blanks(size_t n) { return std::string(n, ' '); }

// Record 1 as a first run with every default accepted writes it, laid out by hand.
std::string DefaultRecordBytes() {
  return "*   " + ("C:\\DOS\\" + Blanks(18)) + Blanks(25) + Blanks(8) + Blanks(25) + "Q&Z" + "DAT" +
         Blanks(54) + Blanks(54) + " " + Blanks(50) + " ";
}



// Ten Enters take every field of a new record; one more leaves at the command line.
const std::string kNewRecordThenLeave = Repeat("{Enter}", 10) + "{Enter}";


struct FirstRunCase {
  const char* name;
  std::optional<std::string> before;  // JEXS.DAT before the run; none: missing
  std::string kept_after;             // the bytes after record 1 that must stay as they were
};

class FirstRun : public ::testing::TestWithParam<FirstRunCase> {};

TEST_P(FirstRun, WritesDefaults) {
  SetupDir dir;
  if (GetParam().before) dir.dir.Write("JEXS.DAT", *GetParam().before);
  const tools::PlayResult play = dir.Play(kNewRecordThenLeave);

  const std::optional<std::string> after = dir.dir.ReadIfAny("JEXS.DAT");
  ASSERT_TRUE(after);
  EXPECT_EQ(after->substr(0, 253), DefaultRecordBytes());
  EXPECT_EQ(after->substr(253), GetParam().kept_after);
  EXPECT_EQ(LastStart(play.events), kDefaultMenu);
  EXPECT_EQ(play.status, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Files, FirstRun,
    ::testing::Values(
        FirstRunCase{"Missing", std::nullopt, ""},
        FirstRunCase{"Empty", "", ""},
        // A menu that ran first left a record 2 behind an empty record 1.
        FirstRunCase{"MenuRecordOnly", std::string(253, '\0') + MenuRecord(3), MenuRecord(3)},
        FirstRunCase{"ShorterThanARecord", std::string(100, 'x'), ""},
        FirstRunCase{"DamagedTail", std::string(253, '\0') + "abc", "abc"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FirstRunScreen, OffersTheNewRecordWithTheFirstDefault) {
  SetupDir dir;
  const tools::PlayResult play = dir.Play("");
  const dos::Screen& s = play.screen;
  EXPECT_TRUE(play.run.keys_exhausted);
  EXPECT_EQ(RowText(s, 2, 25, 53), "  Default Values Definition  ");
  EXPECT_EQ(RowText(s, 7, 5, 24), "01-Qbasic Path      ");
  EXPECT_EQ(RowText(s, 16, 5, 24), "10-JEX EXE location ");
  EXPECT_EQ(RowText(s, 25, 1, 80), std::string(15, ' ') + "New record - Enter field data or <ENTER> to abort" +
                                       std::string(16, ' '));
  EXPECT_EQ(ShownValue(s, 1), "C:\\DOS" + Blanks(19));
  EXPECT_EQ(RowText(s, 18, 10, 22), "JEX Help - 01");
  EXPECT_EQ(s.row(), 7);
  EXPECT_EQ(s.col(), 26);
  // Nothing is written before the record is saved.
  EXPECT_EQ(dir.dir.ReadIfAny("JEXS.DAT"), std::string());
}

TEST(FirstRunScreen, CommandLineFollowsTheLastField) {
  SetupDir dir;
  const tools::PlayResult play = dir.Play(Repeat("{Enter}", 10));
  const dos::Screen& s = play.screen;
  EXPECT_EQ(RowText(s, 24, 21, 62), " FIELD #, <A> for all or <Enter> to exit. ");
  EXPECT_EQ(RowText(s, 18, 10, 22), "JEX Help - <>");
  EXPECT_EQ(RowText(s, 25), Blanks(80));  // the new-record message is gone
  EXPECT_EQ(ShownValue(s, 1), "C:\\DOS\\" + Blanks(18));
  EXPECT_EQ(ShownValue(s, 5), "DAT");
  EXPECT_EQ(ShownValue(s, 6), "Q&Z");
  EXPECT_EQ(dir.dir.ReadIfAny("printer.dat"), Blanks(216));
}

TEST(ExistingRecord, IsShownAndLeftAsItWas) {
  SetupDir dir;
  SetupRecord record = SetupRecord::Defaults();
  record.author = "Pat Smith";
  record.program_dir = "C:\\JEX\\";
  const std::string before = RecordText(record) + MenuRecord(2);
  dir.dir.Write("JEXS.DAT", before);

  const tools::PlayResult shown = dir.Play("");
  EXPECT_EQ(ShownValue(shown.screen, 4), "Pat Smith" + Blanks(16));
  EXPECT_EQ(ShownValue(shown.screen, 10), "C:\\JEX\\" + Blanks(43));
  EXPECT_EQ(RowText(shown.screen, 24, 21, 62), " FIELD #, <A> for all or <Enter> to exit. ");

  const tools::PlayResult left = dir.Play("{Enter}");
  EXPECT_EQ(LastStart(left.events), "start C:\\JEX\\JEXM");
  EXPECT_EQ(dir.dir.ReadIfAny("JEXS.DAT"), before);
}

// Record 1 with a damaged key was taken for no record: a blank new one was offered and its
// save wrote over the fields that were intact. They are shown and kept; a save repairs the
// key.
TEST(ExistingRecord, ADamagedKeyKeepsTheFields) {
  SetupDir dir;
  SetupRecord record = SetupRecord::Defaults();
  record.author = "Pat Smith";
  record.program_dir = "C:\\JEX\\";
  std::string damaged = RecordText(record);
  damaged.replace(0, 4, "JUNK");
  dir.dir.Write("JEXS.DAT", damaged + MenuRecord(5));

  const tools::PlayResult shown = dir.Play("");
  EXPECT_EQ(ShownValue(shown.screen, 4), "Pat Smith" + Blanks(16));
  EXPECT_EQ(ShownValue(shown.screen, 10), "C:\\JEX\\" + Blanks(43));
  dir.Play("{Enter}");
  EXPECT_EQ(dir.dir.ReadIfAny("JEXS.DAT"), damaged + MenuRecord(5));

  const tools::PlayResult saved = dir.Play("3{Enter}MENU{Enter}{Enter}");
  record.exit_program = "MENU";
  EXPECT_EQ(dir.dir.ReadIfAny("JEXS.DAT"), RecordText(record) + MenuRecord(5));
  EXPECT_EQ(LastStart(saved.events), "start C:\\JEX\\JEXM");
}

struct RestoreCase {
  const char* name;
  const char* answer;
  bool restored;
};

class DeletedRecord : public ::testing::TestWithParam<RestoreCase> {};

TEST_P(DeletedRecord, Restored) {
  SetupDir dir;
  SetupRecord record = SetupRecord::Defaults();
  record.deleted = "D";
  dir.WriteSettingsRecords({record});

  const tools::PlayResult play = dir.Play(std::string(GetParam().answer) + "{Enter}");
  SetupRecord expected = record;
  if (GetParam().restored) expected.deleted = " ";
  EXPECT_EQ(dir.dir.ReadIfAny("JEXS.DAT"), RecordText(expected));
  EXPECT_EQ(LastStart(play.events), kDefaultMenu);
  // The question is asked once, with system setup's silent tone.
  EXPECT_EQ(Tones(play.events), std::vector<std::string>{"tone 37 0"});
}

INSTANTIATE_TEST_SUITE_P(Answers, DeletedRecord,
                         ::testing::Values(RestoreCase{"LowerY", "y", true}, RestoreCase{"UpperY", "Y", true},
                                           RestoreCase{"No", "n", false}, RestoreCase{"Enter", "", false},
                                           RestoreCase{"Escape", "{Esc}", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DeletedRecordScreen, AsksTheRestoreQuestion) {
  SetupDir dir;
  SetupRecord record = SetupRecord::Defaults();
  record.deleted = "D";
  dir.WriteSettingsRecords({record});
  const tools::PlayResult play = dir.Play("");
  EXPECT_NE(RowText(play.screen, 25).find("This record has been deleted - Do you wish to restore y/N "),
            std::string::npos);
}

}  // namespace
}  // namespace jex::setup::testing
