// The shipped phone-book inquiry PHBKI1 run on the sample data and on 45 records: the
// grid's cells, the pauses and their keys, selection by dialog and job stream, the empty
// rows at the end of a listing, the return to the start screen and the exit program.
#include <gtest/gtest.h>

#include "samples/tests/sample_fixture.h"

namespace jex::samples::testing {
namespace {

const std::string kBar = "\xb3";

// A grid row: the five fields as stored between the column bars.
std::string GridRow(const std::vector<std::string>& r) {
  return kBar + basic::FixedWidth(r[1], 25) + kBar + basic::FixedWidth(r[0], 15) + kBar + basic::FixedWidth(r[4], 8) +
         kBar + basic::FixedWidth(r[5], 1) + kBar + basic::FixedWidth(r[6], 25) + kBar;
}
const std::string kEmptyRow = GridRow({"", "", "", "", "", "", "", ""});

class ShippedInquiry : public SampleTest {
 protected:
  // The grid rows 4-24 expected when they show these numbered people, then empty rows.
  std::vector<std::string> NumberedRows(int first, int last) const {
    std::vector<std::string> rows;
    for (int i = first; i <= last; ++i) rows.push_back(GridRow(NumberedPerson(i)));
    while (rows.size() < 21) rows.push_back(kEmptyRow);
    return rows;
  }
  static std::vector<std::string> GridRows(const dos::Screen& s) {
    std::vector<std::string> rows;
    for (int row = 4; row <= 24; ++row) rows.push_back(Row(s, row));
    return rows;
  }
  static bool AtPrompt(const dos::Screen& s) { return Text(s, 12, 26, 29) == "A)bort, Sel, <ENTER> to cont."; }
};

TEST_F(ShippedInquiry, TheGridOfTheSampleData) {
  const SampleRun run = Run("PHBKI1.BAT", "{Enter}");
  EXPECT_TRUE(Has(run.events, "shell PHBKI1.BAT"));
  EXPECT_TRUE(Showed(run, 2, 31, "Phone Book Inquiry"));
  EXPECT_TRUE(Showed(run, 6, 26, "Program name:       PHBKI1  "));
  EXPECT_TRUE(Showed(run, 8, 26, "Number of records:  36 "));
  const dos::Screen& s = run.screen;
  EXPECT_EQ(Row(s, 1), "\xda" + std::string(78, '\xc4') + "\xbf");
  EXPECT_EQ(Row(s, 2), kBar + "Name                      Phone Number    Birthday S Spouse                   " + kBar);
  EXPECT_EQ(Row(s, 3), "\xc3" + std::string(25, '\xc4') + "\xc2" + std::string(15, '\xc4') + "\xc2" +
                           std::string(8, '\xc4') + "\xc2\xc4\xc2" + std::string(25, '\xc4') + "\xb4");
  EXPECT_EQ(Row(s, 25), "\xc0" + std::string(25, '\xc4') + "\xc1" + std::string(15, '\xc4') + "\xc1" +
                            std::string(8, '\xc4') + "\xc1\xc4\xc1" + std::string(25, '\xc4') + "\xd9");
  EXPECT_EQ(s.cell(2, 1).attr, 0x1f);
  // The first pause: the first 20 live records by name in rows 4-23, row 24 still empty.
  const auto people = SortedLivePeople();
  std::vector<std::string> expected;
  for (size_t i = 0; i < 20; ++i) expected.push_back(GridRow(people[i]));
  expected.push_back(kEmptyRow);
  EXPECT_EQ(GridRows(s), expected);
  EXPECT_TRUE(run.keys_exhausted);
}

// 45 records: a pause after record 20 and one after record 40, then the last five and 15
// empty rows, a wait, and the start screen again.
TEST_F(ShippedInquiry, FortyFiveRecordsEndInEmptyRows) {
  WriteNumberedPeople(45);
  EXPECT_EQ(GridRows(Run("PHBKI1", "{Enter}").screen), NumberedRows(1, 20));
  EXPECT_EQ(GridRows(Run("PHBKI1", "{Enter}{Enter}").screen), NumberedRows(20, 40));
  EXPECT_EQ(GridRows(Run("PHBKI1", "{Enter}{PgDn}{Down}").screen), NumberedRows(40, 45));
  const SampleRun back = Run("PHBKI1", "{Enter}{Enter}{Down}x");
  EXPECT_TRUE(AtPrompt(back.screen));
  EXPECT_EQ(Text(back.screen, 2, 31, 18), "Phone Book Inquiry");
  EXPECT_FALSE(Has(back.events, "shell JEXM"));
}

TEST_F(ShippedInquiry, TheKeysAtAPause) {
  WriteNumberedPeople(45);
  struct Case {
    const char* key;
    int first, last;  // the rows the next pause shows
  };
  for (const Case& c : {Case{"{Home}", 1, 21}, Case{"{PgUp}", 1, 21}, Case{"{Up}", 1, 21}, Case{"{End}", 25, 45}}) {
    const SampleRun run = Run("PHBKI1", std::string("{Enter}") + c.key);
    EXPECT_EQ(GridRows(run.screen), NumberedRows(c.first, c.last)) << c.key;
  }
  // After End the next key adds 20 empty rows below the last record.
  EXPECT_EQ(GridRows(Run("PHBKI1", "{Enter}{End}{Enter}").screen), NumberedRows(45, 45));
  // Esc ends the listing: the start screen, not the menu.
  const SampleRun esc = Run("PHBKI1", "{Enter}{Esc}");
  EXPECT_TRUE(AtPrompt(esc.screen));
  EXPECT_FALSE(Has(esc.events, "shell JEXM"));
}

// Esc, "A" and "a" at the prompt leave to the exit program "menu", which starts the main
// menu.
TEST_F(ShippedInquiry, ThePromptLeavesToTheMenu) {
  for (const char* key : {"{Esc}", "a", "A"}) {
    const SampleRun run = Run("PHBKI1", key);
    EXPECT_TRUE(Has(run.events, "shell JEXM")) << key;
    EXPECT_EQ(Text(run.screen, 7, 27, 22), "1 - Form Specification") << key;
  }
}

// "S" at the prompt: the dialog over the field numbers of the five printed fields. Its
// criteria limit the next listing only; the one after shows all records.
TEST_F(ShippedInquiry, SelectionLimitsOneListing) {
  const std::string select = "s1{Enter}in{Enter}mac{Enter}{Enter}{Enter}";
  SampleRun run = Run("PHBKI1", select + "{Enter}");
  EXPECT_TRUE(Showed(run, 13, 25, " 3 Birthda"));
  EXPECT_TRUE(Showed(run, 12, 35, " 5 Spouse "));
  std::vector<std::string> expected;
  for (const auto& r : SortedLivePeople())
    if (basic::UCase(r[1]).find("MAC") != std::string::npos) expected.push_back(GridRow(r));
  ASSERT_EQ(expected.size(), 2u);
  expected.resize(21, kEmptyRow);  // the 2 rows, 18 empty ones, and row 24 never reached
  EXPECT_EQ(GridRows(run.screen), expected);
  EXPECT_TRUE(run.keys_exhausted);  // waiting for a key after the empty rows

  run = Run("PHBKI1", select + "{Enter}{Enter}{Enter}");
  EXPECT_EQ(Row(run.screen, 4), GridRow(SortedLivePeople()[0]));
  EXPECT_EQ(Row(run.screen, 23), GridRow(SortedLivePeople()[19]));
}

// A job stream lists its selection at once, without the prompt; after it the start
// screen's prompt comes back, and leaving still starts "menu".
TEST_F(ShippedInquiry, AJobStreamSkipsTheFirstPrompt) {
  SampleRun run = Run("PHBKI1 a 4 = f;1 in son", "");
  EXPECT_FALSE(Showed(run, 12, 26, "A)bort, Sel, <ENTER> to cont."));
  EXPECT_EQ(Text(run.screen, 4, 2, 14), "Iverson, Greta");
  EXPECT_EQ(Text(run.screen, 5, 2, 15), "Robinson, Grace");
  EXPECT_EQ(Row(run.screen, 6), kEmptyRow);

  run = Run("PHBKI1 a 4 = f;1 in son", "{Enter}{Enter}{Esc}{Esc}");
  EXPECT_TRUE(Showed(run, 4, 2, "Abbott, Miriam"));
  EXPECT_TRUE(Has(run.events, "shell JEXM"));
}

}  // namespace
}  // namespace jex::samples::testing
