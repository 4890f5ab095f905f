// The command line: a field number (a leading 0 dropped) and Enter edits that field only,
// "A" edits all fields at once, the other command letters, Esc, Backspace and extended
// keys start the command line afresh, and Enter alone returns to the main menu.
#include <gtest/gtest.h>

#include "setup/tests/setup_play.h"
#include "testing/case_name.h"

namespace jex::setup::testing {
namespace {

// Plays key scripts into system setup and judges the result from the last screen, the recorded
// start events and the bytes of JEXS.DAT. The tests put one default record on disk first; without
// it the program would open a new record and the keys would go into field 1, not to the command
// line. Each Play runs the program from its start on the files left by the run before, so later
// scripts repeat the keys that lead to a field.
const std::string kActiveKeys = "Active Keys: <PgUp>, <PgDn>, <Arrows>, <Del>, <Ins>, <Esc> or <Enter>";


class CommandLine : public ::testing::Test {
 protected:
  void SetUp() override { dir.WriteSettingsRecords({SetupRecord::Defaults()}); }
  SetupDir dir;
};

TEST_F(CommandLine, EnterAloneReturnsToTheMenu) {
  const tools::PlayResult play = dir.Play("{Enter}");
  EXPECT_EQ(LastStart(play.events), kDefaultMenu);
  EXPECT_EQ(dir.dir.ReadIfAny("JEXS.DAT"), RecordText(SetupRecord::Defaults()));
}

TEST_F(CommandLine, ShowsTheBarAndTheEntry) {
  const tools::PlayResult play = dir.Play("0");
  const dos::Screen& s = play.screen;
  EXPECT_TRUE(AtCommandLine(s));
  // The bar covers columns 21 to 62 and the entry begins at 64, so column 63 must already have the
  // other attribute.
  EXPECT_EQ(s.cell(24, 21).attr, dos::Screen::make_attribute(0, 7));
  EXPECT_EQ(s.cell(24, 63).attr, dos::Screen::make_attribute(15, 1));
  EXPECT_EQ(RowText(s, 24, 64, 64), "0");
  EXPECT_TRUE(s.cursor_visible());
}

TEST_F(CommandLine, ZeroSevenEnterEditsFieldSevenOnly) {
  const tools::PlayResult editing = dir.Play("07{Enter}");
  EXPECT_EQ(HelpTitle(editing.screen), "JEX Help - 07");
  EXPECT_EQ(RowText(editing.screen, 24, 6, 74), kActiveKeys);
  // Field n is on row 6 + n, so field 7 gives 13.
  EXPECT_EQ(editing.screen.row(), 13);
  EXPECT_EQ(editing.screen.col(), 26);

  // One Enter after the value returns to the command line and not to field 8, which makes this an
  // edit of one field. The file compare shows that no other field changed.
  const tools::PlayResult done = dir.Play("07{Enter}\\018{Enter}");
  EXPECT_TRUE(AtCommandLine(done.screen));
  SetupRecord expected = SetupRecord::Defaults();
  expected.printer_on = "\\018";
  EXPECT_EQ(dir.dir.ReadIfAny("JEXS.DAT"), RecordText(expected));
}

TEST_F(CommandLine, LetterAEditsAllFieldsAtOnce) {
  for (const char* letter : {"a", "A"}) {
    const tools::PlayResult first = dir.Play(letter);
    EXPECT_EQ(HelpTitle(first.screen), "JEX Help - 01") << letter;
    EXPECT_EQ(first.screen.row(), 7) << letter;

    // Three Enters go from field 1 to 4. The text after them is still being typed there, so the
    // title stays at 04.
    const tools::PlayResult all = dir.Play(std::string(letter) + "{Enter}{Enter}{Enter}c:\\ok");
    EXPECT_EQ(HelpTitle(all.screen), "JEX Help - 04") << letter;

    std::string keys = letter;
    // Ten fields take ten Enters; the tenth leaves field 10 for the command line.
    for (int n = 1; n <= 10; ++n) keys += "{Enter}";
    EXPECT_TRUE(AtCommandLine(dir.Play(keys).screen)) << letter;
  }
}

// The letters that act at once but name no command, and the keys that clear the entry:
// each drops what was typed and starts the command line again.
class ClearingKey : public ::testing::TestWithParam<const char*> {};

TEST_P(ClearingKey, StartsTheCommandLineAgain) {
  SetupDir dir;
  dir.WriteSettingsRecords({SetupRecord::Defaults()});
  // The 1 comes first so that a key that was merely ignored would show: the Enter added below
  // would then open field 1 instead of leaving.
  const std::string keys = std::string("1") + GetParam();
  const tools::PlayResult shown = dir.Play(keys);
  EXPECT_TRUE(AtCommandLine(shown.screen));
  EXPECT_EQ(RowText(shown.screen, 24, 64, 80), std::string(17, ' '));
  // The "1" is gone: Enter now leaves.
  const tools::PlayResult left = dir.Play(keys + "{Enter}");
  EXPECT_EQ(LastStart(left.events), kDefaultMenu);
  EXPECT_EQ(dir.dir.ReadIfAny("JEXS.DAT"), RecordText(SetupRecord::Defaults()));
}

INSTANTIATE_TEST_SUITE_P(Keys, ClearingKey,
                         ::testing::Values("d", "D", "b", "B", "n", "N", "s", "S", "{Esc}", "{Bksp}", "{Up}",
                                           "{PgDn}", "{Left}", "{F1}", "{Del}"),
                         [](const auto& i) { return jex_test::CaseName(i.param); });

struct EntryCase {
  const char* entry;
  int field;  // the field edited, 0 when the command line comes back
};

class Entry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(Entry, EditsTheFieldItNames) {
  SetupDir dir;
  dir.WriteSettingsRecords({SetupRecord::Defaults()});
  const tools::PlayResult play = dir.Play(std::string(GetParam().entry) + "{Enter}");
  if (GetParam().field == 0) {
    EXPECT_TRUE(AtCommandLine(play.screen));
    EXPECT_EQ(RowText(play.screen, 24, 64, 80), std::string(17, ' '));
  } else {
    char title[16];
    std::snprintf(title, sizeof title, "JEX Help - %02d", GetParam().field);
    EXPECT_EQ(HelpTitle(play.screen), title);
    EXPECT_EQ(play.screen.row(), 6 + GetParam().field);
  }
  EXPECT_EQ(play.status, 0);
}

// 10 is the last field and 11 is refused. 010 opens field 1, not 10. An odd character refuses the
// whole entry: 7x does not count as 7, and a leading blank is not skipped.
INSTANTIATE_TEST_SUITE_P(Entries, Entry,
                         ::testing::Values(EntryCase{"1", 1}, EntryCase{"7", 7}, EntryCase{"07", 7},
                                           EntryCase{"10", 10}, EntryCase{"010", 1}, EntryCase{"09", 9},
                                           EntryCase{"0", 0}, EntryCase{"00", 0}, EntryCase{"11", 0},
                                           EntryCase{"7x", 0}, EntryCase{" 7", 0}, EntryCase{"-1", 0},
                                           EntryCase{"#", 0}),
                         [](const auto& i) { return jex_test::CaseName(i.param.entry); });

TEST_F(CommandLine, LongEntryStaysOnItsRow) {
  const std::string typed(40, '9');
  const tools::PlayResult typing = dir.Play(typed);
  // Forty digits from column 64 would run to column 103, but only the 17 cells up to column 80 may
  // show them. The blank row 25 and the title still in row 2 show that nothing wrapped or
  // scrolled.
  EXPECT_EQ(RowText(typing.screen, 24, 64, 80), std::string(17, '9'));
  EXPECT_EQ(RowText(typing.screen, 25), std::string(80, ' '));
  EXPECT_EQ(RowText(typing.screen, 2, 25, 53), "  Default Values Definition  ");

  const tools::PlayResult refused = dir.Play(typed + "{Enter}");
  EXPECT_TRUE(AtCommandLine(refused.screen));
}

}  // namespace
}  // namespace jex::setup::testing
