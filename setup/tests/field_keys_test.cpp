// The keys that end a field: Up and Down save and edit the field above or below (never
// above field 1 or below field 10), PgUp and PgDn save and step through the settings
// records in key order, Enter goes on to the next field in a new record or "all" mode.
#include <gtest/gtest.h>

#include "setup/tests/setup_play.h"
#include "testing/case_name.h"

namespace jex::setup::testing {
namespace {


// Ends fields with arrows, page keys and Enter, then reads the help title, the cursor row, the
// tones and JEXS.DAT to see which field came next and what was saved. The files on disk decide how
// a script must begin. With a settings record the program waits at the command line, so a field
// number or "a" comes first; without one it is already in field 1 of a new record, and the first
// key acts there. Field n is on row 6 + n, so title and row confirm each other.
class FieldKeys : public ::testing::Test {
 protected:
  void SetUp() override { dir.WriteSettingsRecords({SetupRecord::Defaults()}); }
  SetupDir dir;
};

TEST_F(FieldKeys, UpInFieldOneEditsFieldOneAgain) {
  // {Esc} empties the field, so the typed path does not mix with the default; it is saved in upper
  // case.
  const tools::PlayResult play = dir.Play("1{Enter}{Esc}d:\\{Up}");
  EXPECT_EQ(HelpTitle(play.screen), "JEX Help - 01");
  EXPECT_EQ(play.screen.row(), 7);
  // The value was saved on the way.
  SetupRecord expected = SetupRecord::Defaults();
  expected.qbasic_dir = "D:\\";
  EXPECT_EQ(dir.dir.ReadIfAny("JEXS.DAT"), RecordText(expected));
  EXPECT_TRUE(Tones(play.events).empty());
}

TEST_F(FieldKeys, DownInFieldTenStaysSilently) {
  const tools::PlayResult play = dir.Play("10{Enter}{Down}");
  EXPECT_EQ(HelpTitle(play.screen), "JEX Help - 10");
  EXPECT_EQ(play.screen.row(), 16);
  // Unlike Up in field 1, which records no tone, Down in field 10 records exactly one, the silent
  // tone.
  EXPECT_EQ(Tones(play.events), std::vector<std::string>{"tone 37 0"});
}

struct ArrowCase {
  const char* keys;
  int field;  // the field edited next
};

class Arrow : public ::testing::TestWithParam<ArrowCase> {};

TEST_P(Arrow, EditsNeighbour) {
  SetupDir dir;
  dir.WriteSettingsRecords({SetupRecord::Defaults()});
  const tools::PlayResult play = dir.Play(GetParam().keys);
  char title[16];
  std::snprintf(title, sizeof title, "JEX Help - %02d", GetParam().field);
  EXPECT_EQ(HelpTitle(play.screen), title) << GetParam().keys;
  EXPECT_EQ(play.screen.row(), 6 + GetParam().field) << GetParam().keys;
}

// In the last case both Downs stay in field 10, so the Up after them gives 9.
INSTANTIATE_TEST_SUITE_P(Keys, Arrow,
                         ::testing::Values(ArrowCase{"3{Enter}{Down}", 4}, ArrowCase{"5{Enter}{Up}", 4},
                                           ArrowCase{"9{Enter}{Down}", 10}, ArrowCase{"2{Enter}{Up}", 1},
                                           ArrowCase{"a{Down}{Down}", 3}, ArrowCase{"a{Down}{Enter}", 3},
                                           ArrowCase{"10{Enter}{Down}{Down}{Up}", 9}),
                         [](const auto& i) { return jex_test::CaseName(i.param.keys); });

// An arrow keeps the mode in which the field was opened. The second script goes from 1 by Down to
// 2, then by two Enters to 3 and 4.
TEST_F(FieldKeys, ChosenFieldAfterAnArrowIsEditedAlone) {
  // From field 3 Down edits field 4 only; its Enter goes back to the command line.
  EXPECT_TRUE(AtCommandLine(dir.Play("3{Enter}{Down}{Enter}").screen));
  // In "all" mode the fields go on to the last one.
  EXPECT_EQ(HelpTitle(dir.Play("a{Down}{Enter}{Enter}").screen), "JEX Help - 04");
}

TEST_F(FieldKeys, PgDnAtTheLastRecordSavesAndComesBackToIt) {
  const std::string keys = "4{Enter}{Esc}ann{PgDn}";
  const tools::PlayResult end = dir.Play(keys);
  EXPECT_NE(RowText(end.screen, 25).find("End of file - Press any key"), std::string::npos);
  EXPECT_EQ(Tones(end.events), std::vector<std::string>{"tone 37 0"});
  SetupRecord expected = SetupRecord::Defaults();
  expected.author = "Ann";
  // The record is on disk although the script stops at the message, so the save does not wait for
  // the key that answers it.
  EXPECT_EQ(dir.dir.ReadIfAny("JEXS.DAT"), RecordText(expected));

  const tools::PlayResult back = dir.Play(keys + "x");
  EXPECT_TRUE(AtCommandLine(back.screen));
  EXPECT_EQ(ShownValue(back.screen, 4), "Ann" + std::string(22, ' '));
  EXPECT_EQ(RowText(back.screen, 25), std::string(80, ' '));
}

TEST(Stepping, PgUpNeverOffersTheMenusRecord) {
  SetupDir dir;
  const std::string before = RecordText(SetupRecord::Defaults()) + MenuRecord(4);
  dir.dir.Write("JEXS.DAT", before);
  const tools::PlayResult start = dir.Play("4{Enter}{PgUp}");
  EXPECT_NE(RowText(start.screen, 25).find("Start of file - Press any key"), std::string::npos);
  // The x answers the message and Enter leaves; the compare below covers the menu's record behind
  // record 1 as well.
  const tools::PlayResult back = dir.Play("4{Enter}{PgUp}x{Enter}");
  EXPECT_EQ(LastStart(back.events), kDefaultMenu);
  EXPECT_EQ(dir.dir.ReadIfAny("JEXS.DAT"), before);
}

TEST(Stepping, PgDnEditsTheNextRecordsField) {
  SetupDir dir;
  SetupRecord one = SetupRecord::Defaults(), two = SetupRecord::Defaults();
  one.author = "One";
  two.author = "Two";
  dir.WriteSettingsRecords({one, two});
  // The step keeps the field number: PgDn in field 4 of the first record edits field 4 of the
  // second.
  const tools::PlayResult play = dir.Play("4{Enter}{PgDn}");
  EXPECT_EQ(HelpTitle(play.screen), "JEX Help - 04");
  EXPECT_EQ(ShownValue(play.screen, 4), "Two" + std::string(22, ' '));
  EXPECT_EQ(play.screen.row(), 10);
}

TEST(NewRecord, PgDnSavesItAsRecordOne) {
  SetupDir dir;
  // A zero-filled record 1 counts as empty, so a new record is offered and the first key acts in
  // field 1.
  dir.dir.Write("JEXS.DAT", std::string(253, '\0') + MenuRecord(2));
  const tools::PlayResult play = dir.Play("{PgDn}x");
  EXPECT_TRUE(AtCommandLine(play.screen));
  // Not Defaults(): only field 1 has been taken when PgDn saves, so just the key and that field
  // are filled in here. The default is offered as C:\DOS and gets its closing backslash when
  // accepted.
  SetupRecord expected;
  expected.key = "*   ";
  expected.qbasic_dir = "C:\\DOS\\";
  EXPECT_EQ(dir.dir.ReadIfAny("JEXS.DAT"), RecordText(expected) + MenuRecord(2));
}

TEST(NewRecord, ArrowSavesItAndTheFieldsGoOn) {
  SetupDir dir;
  // Down in field 1 saves the record; Enter then takes fields 2 to 10 in turn.
  std::string keys = "{Down}";
  for (int n = 2; n <= 10; ++n) keys += "{Enter}";
  const tools::PlayResult play = dir.Play(keys);
  EXPECT_TRUE(AtCommandLine(play.screen));
  const std::string after = *dir.dir.ReadIfAny("JEXS.DAT");
  // ASSERT stops the test on a wrong size, since substr(4, 7) throws on text shorter than 4 bytes.
  // The key fills bytes 0 to 3 and field 1 starts at 4.
  ASSERT_EQ(after.size(), 253u);
  EXPECT_EQ(after.substr(0, 4), "*   ");
  EXPECT_EQ(after.substr(4, 7), "C:\\DOS\\");
  EXPECT_EQ(RowText(play.screen, 25), std::string(80, ' '));
}

TEST(NewRecord, ActiveKeysLineFollowsTheFirstField) {
  SetupDir dir;
  const tools::PlayResult first = dir.Play("");
  // Row 24 stays blank during the first field of a new record; the key list appears with field 2,
  // when the message in row 25 is gone.
  EXPECT_EQ(RowText(first.screen, 24), std::string(80, ' '));
  const tools::PlayResult second = dir.Play("{Enter}");
  EXPECT_EQ(RowText(second.screen, 24, 6, 74),
            "Active Keys: <PgUp>, <PgDn>, <Arrows>, <Del>, <Ins>, <Esc> or <Enter>");
  EXPECT_EQ(HelpTitle(second.screen), "JEX Help - 02");
  EXPECT_EQ(RowText(second.screen, 25), std::string(80, ' '));
}

TEST(HelpBoxes, EachFieldShowsItsOwnText) {
  const struct {
    int field;
    const char* first_line;
  } cases[] = {
      {1, "Enter the complete path including the drive letter to the QBASIC "},
      {4, "This field is commentary.  Its use is strictly optional but if   "},
      {6, "The value entered here will be used by the option two to set   "},
      {10, "This value allows JEX to find it's executable programs.  This  "},
  };
  SetupDir dir;
  dir.WriteSettingsRecords({SetupRecord::Defaults()});
  for (const auto& c : cases) {
    const tools::PlayResult play = dir.Play(std::to_string(c.field) + "{Enter}");
    const std::string line = c.first_line;
    // Both end columns are included: n characters from column 7 end at column 6 + n. The closing
    // blanks in the table are compared too.
    EXPECT_EQ(RowText(play.screen, 19, 7, 6 + static_cast<int>(line.size())), line) << c.field;
    EXPECT_EQ(play.screen.cell(19, 7).attr, dos::Screen::make_attribute(3, 9)) << c.field;
  }
}

}  // namespace
}  // namespace jex::setup::testing
