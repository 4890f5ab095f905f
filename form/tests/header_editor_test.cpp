// The form header editor run by key scripts: a new data base, the command line, field
// edits, the stamps, restoring a deleted header, a foreign file and the hand-overs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/records/form_records.h"
#include "dos/file_locks.h"
#include "form/program.h"
#include "form/tests/form_fixture.h"
#include "testing/suite_dir.h"

namespace jex::form {
namespace {

using jex_test::SuiteDir;
using test_support::HeaderAndStamp;

// Hand-overs are recorded with their full path, so a start of JEX2 is expected as this prefix and
// "JEX2".
const std::string kJex = "C:\\JEX\\";

std::string Bytes(const FormRecordBytes& b) { return std::string(b.begin(), b.end()); }

// A header and stamp as the editor writes them for PHONE with the chain's settings.
std::string PhoneForm() {
  FormHeaderRecord h;
  h.program_name = "PHONE";
  h.data_file_name = "PHONE";
  // Author and exit program have to agree with what WriteSettings supplies, since a new header
  // takes both from the settings.
  h.author = "Pat Smith";
  h.exit_program = "MENU";
  h.resort_flag = 'N';
  // The time and date must be those of kStandardClock, because a test compares this whole file
  // with one the editor wrote under that clock.
  return Bytes(h.ToBytes()) + Bytes(FormStampRecord::ForNewHeader(h, "14:05:09", "07-03-1995").bytes);
}

// At most the first 119 bytes are passed on, so an empty or short file is not read past its end.
FormHeaderRecord HeaderOf(const std::string& file) {
  return FormHeaderRecord::FromBytes(std::span(reinterpret_cast<const uint8_t*>(file.data()), std::min<size_t>(file.size(), 119)));
}
// The stamp is the second 119-byte record and is read only when the file holds both records, 238
// bytes.
FormStampRecord StampOf(const std::string& file) {
  return FormStampRecord::FromBytes(
      std::span(reinterpret_cast<const uint8_t*>(file.data()) + 119, file.size() >= 238 ? 119 : 0));
}

class HeaderEditorTest : public ::testing::Test {
 protected:
  HeaderEditorTest() { chain.WriteSettings(); }
  // "PHONE" is the data base handed to the editor. Unless a test writes PHONE.USE first, the run
  // meets a new data base; with the file in place it opens an existing header.
  dos::RunResult Run(std::string_view keys, std::string_view clock = jex_test::kStandardClock) {
    return chain.Run(RunJex1, keys, "PHONE", clock);
  }
  std::string Form() const { return chain.dir.Read("PHONE.USE"); }
  SuiteDir chain;
};

// With no keys the run stops at the first wait for input, which leaves the opening screen to be
// checked.
TEST_F(HeaderEditorTest, NewDataBaseMessageAndDefaults) {
  Run("");
  EXPECT_EQ(chain.tones(), 1);
  EXPECT_EQ(chain.Row(25).substr(9), "New DataBase! Accept or change data or <Esc/Enter> to abort");
  EXPECT_EQ(chain.Row(2).substr(24), "  Global Program Definition");
  EXPECT_EQ(chain.Row(8).substr(4), "01-Program Name        PHONE");
  // DA and C4 are the corner and line characters of code page 437. The 18 characters are these
  // three and the 15 of the bracketed title, whose number is the field being edited.
  EXPECT_EQ(chain.Row(18).substr(5, 18), "\xDA\xC4\xC4[JEX Help - 01]");
}

TEST_F(HeaderEditorTest, BlankProgramNameAbandonsTheNewHeader) {
  // Esc empties the field and Enter then accepts it blank.
  Run("{Esc}{Enter}");
  EXPECT_EQ(chain.starts(), std::vector<std::string>{kJex + "JEX0"});
  EXPECT_EQ(Form(), "");
}

TEST_F(HeaderEditorTest, NewHeaderAcceptedFieldByField) {
  // One Enter for each of the seven fields; the last one saves the header and opens the command
  // line.
  Run("{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}");
  const std::string form = Form();
  ASSERT_EQ(form.size(), 238u);
  EXPECT_EQ(form, PhoneForm());
  EXPECT_EQ(StampTime(StampOf(form).created()), "14:05:09");
  EXPECT_EQ(StampDate(StampOf(form).created()), "07-03-1995");
  // AE and AF are the double angle quotes of code page 437, standing for the left and right arrow
  // keys.
  EXPECT_EQ(chain.machine->row_text(24).substr(17, 43),
            std::string(" Enter FIELD #, All, Quit, ") + '\xAE' + ", " + '\xAF' + " or <Enter> ");
  EXPECT_TRUE(chain.starts().empty());
}

TEST_F(HeaderEditorTest, QuitIsTextAfterANewHeader) {
  Run("{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}Q");
  EXPECT_TRUE(chain.starts().empty());
  EXPECT_EQ(chain.Row(24).substr(62), "Q");
  // The second script needs its own directory: the first run has already saved PHONE.USE, so a
  // rerun there would find an existing header.
  SuiteDir again;
  again.WriteSettings();
  again.Run(RunJex1, "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}Q{Enter}{Enter}", "PHONE");
  EXPECT_EQ(again.starts(), std::vector<std::string>{kJex + "JEX2"});
}

TEST_F(HeaderEditorTest, DownArrowInANewHeaderSavesAtOnce) {
  // Down in field 3 saves the new header, and the remaining keys edit it as a saved one: "Sub"
  // goes to field 4, fields 5 and 6 are passed, and "Y" goes to field 7.
  Run("{Enter}{Enter}{Down}Sub{Enter}{Enter}{Enter}Y{Enter}Q");
  const std::string form = Form();
  ASSERT_EQ(form.size(), 238u);
  FormHeaderRecord h = HeaderOf(form);
  EXPECT_EQ(basic::RTrim(h.sub_title), "Sub");
  EXPECT_EQ(h.resort_flag, 'Y');
  // Mode "Z" leaves the stamp as created, and "Q" works at the command line.
  EXPECT_EQ(StampOf(form).changed(), std::string(25, ' '));
  EXPECT_EQ(chain.starts(), std::vector<std::string>{kJex + "JEXM"});
}

// Two characters are refused and the editor stays in field 3, while three pass. A title left blank
// passes too, as the test that accepts every field shows.
TEST_F(HeaderEditorTest, ShortTitlesAreRefused) {
  Run("{Enter}{Enter}AB{Enter}");
  EXPECT_EQ(chain.tones(), 2);  // the new data base's tone and the refusal
  EXPECT_EQ(chain.Row(18).substr(5, 18), "\xDA\xC4\xC4[JEX Help - 03]");
  chain.machine.reset();
  SuiteDir accepted;
  accepted.WriteSettings();
  accepted.Run(RunJex1, "{Enter}{Enter}ABC{Enter}{Enter}{Enter}{Enter}{Enter}", "PHONE");
  EXPECT_EQ(basic::RTrim(HeaderOf(accepted.dir.Read("PHONE.USE")).title), "ABC");
}

struct CommandCase {
  // This is also the test's name, so only letters and digits fit. Acts looks for "Edit" in it: a
  // case whose keys change the file needs that word, or the comparison with PhoneForm() fails.
  std::string name;
  std::string keys;       // typed at the command line of an existing header
  std::string started;    // "" when the run stays in the editor
  std::string help;       // the help box title at the end ("" to skip)
};

class HeaderCommandTest : public ::testing::TestWithParam<CommandCase> {};

TEST_P(HeaderCommandTest, Acts) {
  const CommandCase& c = GetParam();
  SuiteDir chain;
  chain.WriteSettings();
  chain.dir.Write("PHONE.USE", PhoneForm());
  chain.Run(RunJex1, c.keys, "PHONE");
  std::vector<std::string> expected;
  // With no program named, the expected list stays empty, so the check also proves that nothing
  // was started.
  if (!c.started.empty()) expected.push_back(kJex + c.started);
  EXPECT_EQ(chain.starts(), expected);
  if (!c.help.empty()) {
    EXPECT_EQ(chain.Row(18).substr(5, 18), "\xDA\xC4\xC4[" + c.help + "]");
  }
  // A command that saves nothing leaves the file as it was.
  if (c.name.find("Edit") == std::string::npos) {
    EXPECT_EQ(chain.dir.Read("PHONE.USE"), PhoneForm());
  }
}

// Letters and arrows act at once, while a field number waits for Enter. 10 is no field and returns
// to the command line, whose help title is "<>". In "7{PgDn}{Enter}" the 7 is dropped, so Enter
// acts on an empty line and starts JEX2.
INSTANTIATE_TEST_SUITE_P(
    Keys, HeaderCommandTest,
    testing::Values(CommandCase{"EnterStartsJex2", "{Enter}", "JEX2", ""},
                    CommandCase{"RightArrow", "{Right}", "JEX2", ""},
                    CommandCase{"LeftArrow", "{Left}", "JEX0", ""},
                    CommandCase{"Quit", "q", "JEXM", ""},
                    CommandCase{"FieldSeven", "7{Enter}", "", "JEX Help - 07"},
                    CommandCase{"FieldZeroSeven", "07{Enter}", "", "JEX Help - 07"},
                    CommandCase{"TenRedraws", "10{Enter}", "", "JEX Help - <>"},
                    CommandCase{"OtherKeyDropsTheText", "7{PgDn}{Enter}", "JEX2", ""},
                    CommandCase{"AllFields", "a", "", "JEX Help - 01"},
                    CommandCase{"EditUpInFieldTwo", "2{Enter}{Up}", "", "JEX Help - 01"}),
    [](const ::testing::TestParamInfo<CommandCase>& info) { return info.param.name; });

TEST_F(HeaderEditorTest, OneFieldChangeStampsTheChange) {
  chain.dir.Write("PHONE.USE", PhoneForm());
  Run("4{Enter}New Sub{Enter}", "1995-02-01 09:30:00");
  const std::string form = Form();
  EXPECT_EQ(basic::RTrim(HeaderOf(form).sub_title), "New Sub");
  // A stamp is 8 characters of time, 10 of date and 7 blanks, 25 in all, with the date turned to
  // month first. The creation stamp must survive the change.
  EXPECT_EQ(StampOf(form).changed(), "09:30:0002-01-1995       ");
  EXPECT_EQ(StampOf(form).created(), "14:05:0907-03-1995       ");
  EXPECT_EQ(chain.Row(18).substr(5, 18), "\xDA\xC4\xC4[JEX Help - <>]");
}

TEST_F(HeaderEditorTest, ReSortFlagKeepsItsFirstCharacter) {
  chain.dir.Write("PHONE.USE", PhoneForm());
  // Esc clears the stored N first; of "yes" only the y is kept, in the case it was typed.
  Run("7{Enter}{Esc}yes{Enter}");
  EXPECT_EQ(HeaderOf(Form()).resort_flag, 'y');
}

TEST_F(HeaderEditorTest, ArrowsStopAtTheFirstAndLastField) {
  chain.dir.Write("PHONE.USE", PhoneForm());
  Run("1{Enter}{Up}");
  EXPECT_EQ(chain.tones(), 1);
  EXPECT_EQ(chain.Row(18).substr(5, 18), "\xDA\xC4\xC4[JEX Help - 01]");
  SuiteDir last;
  last.WriteSettings();
  last.dir.Write("PHONE.USE", PhoneForm());
  last.Run(RunJex1, "7{Enter}{Down}", "PHONE");
  EXPECT_EQ(last.tones(), 1);
  EXPECT_EQ(last.Row(18).substr(5, 18), "\xDA\xC4\xC4[JEX Help - 07]");
  // The counterpart of the two runs above: a move that has somewhere to go sounds no tone.
  SuiteDir up;
  up.WriteSettings();
  up.dir.Write("PHONE.USE", PhoneForm());
  up.Run(RunJex1, "2{Enter}{Up}", "PHONE");
  EXPECT_EQ(up.tones(), 0);
}

TEST_F(HeaderEditorTest, PageDownSavesToCommandLine) {
  chain.dir.Write("PHONE.USE", PhoneForm());
  // Esc clears the whole name even after the cursor has moved, and PgDn saves from field 1 without
  // passing the other six. The new program name does not rename the file, which is still read as
  // PHONE.USE.
  Run("a{Tab}{Right}{Esc}NEWPROG{PgDn}");
  EXPECT_EQ(basic::RTrim(HeaderOf(Form()).program_name), "NEWPROG");
  EXPECT_EQ(chain.Row(18).substr(5, 18), "\xDA\xC4\xC4[JEX Help - <>]");
  EXPECT_EQ(chain.Row(8).substr(27), "NEWPROG");
}

// On an existing header a blank program name leaves for the selection too, and the blank is not
// saved over the old name.
TEST_F(HeaderEditorTest, BlankProgramNameStartsSelection) {
  chain.dir.Write("PHONE.USE", PhoneForm());
  Run("a{Esc}{Enter}");
  EXPECT_EQ(chain.starts(), std::vector<std::string>{kJex + "JEX0"});
  EXPECT_EQ(Form(), PhoneForm());
}

std::string DeletedForm() {
  std::string form = PhoneForm();
  // Byte 117, inside the header record, is the deletion mark: 'D' when deleted, a blank once
  // restored.
  form[117] = 'D';
  return form;
}

struct RestoreCase {
  std::string name;
  std::string keys;
  std::string started;
  bool restored;
  int tones;
};

class HeaderRestoreTest : public ::testing::TestWithParam<RestoreCase> {};

// The question waits for a key each time it is asked, sounds the tone only the first time,
// and Left Arrow or "Q" leave it.
TEST_P(HeaderRestoreTest, Restore) {
  const RestoreCase& c = GetParam();
  SuiteDir chain;
  chain.WriteSettings();
  chain.dir.Write("PHONE.USE", DeletedForm());
  dos::RunResult r = chain.Run(RunJex1, c.keys, "PHONE");
  // The script must have been used up or have ended in a hand-over; otherwise the checks below
  // would look at an unfinished run.
  EXPECT_TRUE(r.keys_exhausted || !chain.starts().empty());
  std::vector<std::string> expected;
  if (!c.started.empty()) expected.push_back(kJex + c.started);
  EXPECT_EQ(chain.starts(), expected);
  EXPECT_EQ(chain.dir.Read("PHONE.USE")[117], c.restored ? ' ' : 'D');
  EXPECT_EQ(chain.tones(), c.tones);
}

// "n" only asks again, so "nnY" restores at the third key, still with one tone. The digits in "12"
// are no answer and leave the mark alone. After a restore the command line is open, which is why
// Enter then starts JEX2.
INSTANTIATE_TEST_SUITE_P(
    Answers, HeaderRestoreTest,
    testing::Values(RestoreCase{"Yes", "y", "", true, 1}, RestoreCase{"NoThenYes", "nnY", "", true, 1},
                    RestoreCase{"StaleAnswersWait", "12", "", false, 1},
                    RestoreCase{"LeftArrow", "n{Left}", "JEX0", false, 1},
                    RestoreCase{"Quit", "Q", "JEXM", false, 1},
                    RestoreCase{"RestoredThenEnter", "Y{Enter}", "JEX2", true, 1}),
    [](const ::testing::TestParamInfo<RestoreCase>& info) { return info.param.name; });

TEST(HeaderForeignFileTest, RefusedAndNothingWritten) {
  FieldDefinitionRecord field = FieldDefinitionRecord::Blank();
  field.key = "  10";
  // A form needs a header as its first record and a stamp as its second. Valid records behind a
  // field record, in swapped order or without the stamp are therefore refused like plain text.
  const std::vector<std::string> foreign = {
      Bytes(field.ToBytes()) + PhoneForm(),
      PhoneForm().substr(119, 119) + PhoneForm().substr(0, 119),
      PhoneForm().substr(0, 119),
      std::string(300, 'x'),
      // Shorter than one record: once taken for a new data base and written over.
      "Name, Phone\r\n", PhoneForm().substr(0, 60)};
  for (const std::string& file : foreign) {
    SuiteDir waiting;
    waiting.WriteSettings();
    waiting.dir.Write("PHONE.USE", file);
    waiting.Run(RunJex1, "", "PHONE");
    EXPECT_EQ(waiting.Row(25).substr(11), "PHONE.USE is not a form definition file - Press any key");
    EXPECT_EQ(waiting.tones(), 1);

    SuiteDir chain;
    chain.WriteSettings();
    chain.dir.Write("PHONE.USE", file);
    // Any key leaves the message for the data base selection, with the file unchanged byte for
    // byte.
    chain.Run(RunJex1, "x", "PHONE");
    EXPECT_EQ(chain.dir.Read("PHONE.USE"), file);
    EXPECT_EQ(chain.starts(), std::vector<std::string>{kJex + "JEX0"});
  }
}

TEST(HeaderStartTest, EmptyMailboxStartsFieldDefinitions) {
  // Names that cannot be used count as an empty mailbox: JEX2 starts without a key being pressed.
  for (std::string mailbox : {"", "A/B", "A B", "JEXS", "../x"}) {
    SuiteDir chain;
    chain.WriteSettings();
    chain.Run(RunJex1, "", mailbox);
    EXPECT_EQ(chain.starts(), std::vector<std::string>{kJex + "JEX2"}) << mailbox;
  }
}

// Another program holding the form: the header editor says so, writes nothing and goes
// back to the data base selection.
TEST(HeaderStartTest, AFormInUseByAnotherProgramIsLeftAlone) {
  SuiteDir chain;
  chain.WriteSettings();
  chain.dir.Write("PHONE.USE", HeaderAndStamp());
  dos::FileSystem fs(chain.dir.path());
  dos::FileLocks other(fs);
  // Without this lock the editor would open the form as usual, so the test stops here if it fails.
  // The lock lasts to the end of the test and covers both runs.
  ASSERT_TRUE(other.lock("PHONE.USE"));
  chain.Run(RunJex1, "", "PHONE");
  EXPECT_EQ(basic::LTrim(chain.Row(25)), "PHONE.USE is in use by another program - Press any key");
  // The first run only waits at the message, so the single JEX0 expected below comes from this
  // one, started by the "x".
  chain.Run(RunJex1, "x{Enter}{Enter}", "PHONE");
  EXPECT_EQ(chain.starts(), std::vector<std::string>{kJex + "JEX0"});
  EXPECT_EQ(chain.dir.Read("PHONE.USE"), HeaderAndStamp());
}

// The program name comes from the mailbox and is filled in all the same; author and exit program
// are stored as blanks at their full widths, 25 and 8.
TEST(HeaderStartTest, WithoutSettingsTheDefaultsAreBlank) {
  SuiteDir chain;
  chain.Run(RunJex1, "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}", "PHONE");
  FormHeaderRecord h = HeaderOf(chain.dir.Read("PHONE.USE"));
  EXPECT_EQ(h.author, std::string(25, ' '));
  EXPECT_EQ(h.exit_program, std::string(8, ' '));
  EXPECT_EQ(basic::RTrim(h.program_name), "PHONE");
}

}  // namespace
}  // namespace jex::form
