// The field definitions editor run by key scripts: new, found, deleted and restored
// records, automatic sequencing, the command line, stepping, sorting and the hand-overs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/records/form_file.h"
#include "form/program.h"
#include "form/tests/form_fixture.h"
#include "testing/suite_dir.h"

namespace jex::form {
namespace {

using test_support::Bytes;
using jex_test::SuiteDir;
using test_support::Field;
using test_support::HeaderAndStamp;
using test_support::RecordOf;

const std::string kJex = "C:\\JEX\\";

class FieldEditorTest : public ::testing::Test {
 protected:
  FieldEditorTest() { chain.WriteSettings(); }
  void WriteForm(const std::vector<FieldDefinitionRecord>& fields, bool headers_first = true) {
    std::string file = headers_first ? HeaderAndStamp() : "";
    for (const FieldDefinitionRecord& f : fields) file += Bytes(f.ToBytes());
    if (!headers_first) file += HeaderAndStamp();
    chain.dir.Write("PHONE.USE", file);
  }
  dos::RunResult Run(std::string_view keys, std::string_view mailbox = "PHONE") {
    return chain.Run(RunJex2, keys, mailbox);
  }
  std::string Form() const { return chain.dir.Read("PHONE.USE"); }
  std::string Value(int row, size_t width) const { return chain.machine->row_text(row).substr(27, width); }
  std::string Help() const { return chain.machine->row_text(18).substr(5, 18); }
  SuiteDir chain;
};

// A new numeric field typed field by field: row, column, width, prompt, name, type,
// length, decimals, title, attributes.
std::string NewNumberField(std::string number) {
  return number + "{Enter}3{Enter}5{Enter}20{Enter}Amount{Enter}amt{Enter}N{Enter}6{Enter}2{Enter}{Enter}{Enter}";
}

TEST_F(FieldEditorTest, NewDataBaseAsksTheNameThenJex1) {
  Run("PHONE{Enter}", "");
  EXPECT_EQ(chain.Mailbox(), "PHONE");
  EXPECT_TRUE(chain.dir.Exists("PHONE.USE"));
  EXPECT_EQ(Form(), "");
  EXPECT_EQ(chain.starts(), std::vector<std::string>{kJex + "JEX1"});
}

TEST_F(FieldEditorTest, BlankNameReturnsToTheMenu) {
  Run("{Esc}{Enter}", "");
  EXPECT_EQ(chain.Mailbox(), "");
  EXPECT_EQ(chain.starts(), std::vector<std::string>{kJex + "JEXM"});
}

TEST_F(FieldEditorTest, NamePromptRefusesBadNames) {
  Run("A.B{Enter}", "");
  EXPECT_EQ(chain.tones(), 1);
  EXPECT_NE(chain.Row(25).find("1 to 8 letters or digits"), std::string::npos);
  EXPECT_TRUE(chain.starts().empty());
  EXPECT_EQ(chain.Mailbox(), "");
}

// A data base named like the settings would make JEXS.USE and, generated, JEXS.DAT over the
// settings: refused before any file is made.
TEST_F(FieldEditorTest, NamePromptRefusesTheSuitesNames) {
  Run("JEXS{Enter}", "");
  EXPECT_EQ(chain.tones(), 1);
  EXPECT_NE(chain.Row(25).find("JEXS is reserved for a device or a file of the suite"), std::string::npos);
  EXPECT_FALSE(chain.dir.Exists("JEXS.USE"));
  EXPECT_TRUE(chain.starts().empty());
}

// A name from the mailbox that fails the check is asked for again instead of being taken.
TEST_F(FieldEditorTest, BadMailboxNameIsAskedFor) {
  Run("", "PRINTER");
  EXPECT_FALSE(chain.dir.Exists("PRINTER.USE"));
  EXPECT_NE(chain.Row(7).find("Enter Data Base Name"), std::string::npos) << chain.Row(7);
}

TEST_F(FieldEditorTest, NewFieldRecordIsAppended) {
  WriteForm({});
  Run(NewNumberField("10"));
  const std::string form = Form();
  ASSERT_EQ(form.size(), 3u * 119);
  FieldDefinitionRecord f = RecordOf(form, 3);
  EXPECT_EQ(f.key, "  10");
  EXPECT_EQ(f.row, 3);
  EXPECT_EQ(f.column, 5);
  EXPECT_EQ(f.prompt_width, 20);
  EXPECT_EQ(basic::RTrim(f.prompt), "Amount");
  EXPECT_EQ(f.variable_name, "amt     ");
  EXPECT_EQ(f.type, "N");
  EXPECT_EQ(f.length, "6 ");
  EXPECT_EQ(f.decimals, "2 ");
  EXPECT_EQ(f.report_title, "Amount" + std::string(19, ' '));  // n = 6 + 2 + 2
  EXPECT_EQ(f.deleted_flag, ' ');
  EXPECT_EQ(Help(), "\xDA\xC4\xC4[JEX Help - <>]");
}

// After "AUTO" the prompt-number field shows the number looked up, through the new
// record's fields and at its command line.
TEST_F(FieldEditorTest, AutoShowsThePromptNumber) {
  // Field 9 (decimals) is skipped for a letters field: nine fields, then the command line.
  for (const char* keys : {"AUTO{Enter}", "AUTO{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}"
                                          "{Enter}{Enter}"}) {
    WriteForm({});
    Run(keys);
    EXPECT_EQ(Value(6, 4), " 10 ") << keys;
  }
}

TEST_F(FieldEditorTest, AutoNumbersAndPlacesPrompts) {
  WriteForm({});
  Run("AUTO{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}");
  FieldDefinitionRecord f = RecordOf(Form(), 3);
  EXPECT_EQ(f.key, "  10");
  EXPECT_EQ(f.row, 5);
  EXPECT_EQ(f.column, 5);
  EXPECT_EQ(f.prompt_width, 20);
  EXPECT_EQ(basic::RTrim(f.prompt), "Data 10");
  EXPECT_EQ(basic::RTrim(f.variable_name), "xData10");
  EXPECT_EQ(f.type, "L");
  EXPECT_EQ(f.length, "25");
  EXPECT_EQ(f.decimals, "  ");
  EXPECT_EQ(basic::RTrim(f.report_title), "Data 10");
  EXPECT_EQ(Value(6, 4), " 20 ");  // the prompt-number field offers the next number
  chain.machine->add_keys("{Enter}");
  SuiteDir next;
  next.WriteSettings();
  next.dir.Write("PHONE.USE", HeaderAndStamp());
  next.Run(RunJex2, "AUTO{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}",
           "PHONE");
  EXPECT_EQ(next.machine->row_text(7).substr(27, 3), "  6");  // field 2 offers the next row
  EXPECT_EQ(next.machine->row_text(18).substr(5, 18), "\xDA\xC4\xC4[JEX Help - 02]");
}

// A file whose records 1 and 2 are not a form's header and stamp gets no field records:
// the tone, a row-25 message that waits for a key, then data base selection.
TEST(FieldForeignFileTest, RefusedAndNothingWritten) {
  const std::string form = HeaderAndStamp();
  const std::vector<std::string> foreign = {Bytes(Field("  10", "a").ToBytes()) + form,
                                            form.substr(119, 119) + form.substr(0, 119), form.substr(0, 119),
                                            std::string(300, 'x'),
                                            // Shorter than one record: once taken for an empty
                                            // file, and a new header written over it.
                                            "Name, Phone\r\n", form.substr(0, 60)};
  for (const std::string& file : foreign) {
    SuiteDir waiting;
    waiting.WriteSettings();
    waiting.dir.Write("PHONE.USE", file);
    waiting.Run(RunJex2, "", "PHONE");
    EXPECT_EQ(waiting.Row(25).substr(11), "PHONE.USE is not a form definition file - Press any key");
    EXPECT_EQ(waiting.tones(), 1);

    SuiteDir chain;
    chain.WriteSettings();
    chain.dir.Write("PHONE.USE", file);
    chain.Run(RunJex2, "x" + NewNumberField("20"), "PHONE");
    EXPECT_EQ(chain.dir.Read("PHONE.USE"), file);
    EXPECT_EQ(chain.starts(), std::vector<std::string>{kJex + "JEX0"});
  }
}

// The index holds 100 records, the header and stamp included: the record that takes the
// last slot is written and the run ends at the menu; in a full index nothing is written.
TEST(FieldIndexLimitTest, TheHundredthRecordIsTheLast) {
  for (int fields : {97, 98}) {
    std::string file = HeaderAndStamp();
    for (int i = 1; i <= fields; ++i)
      file += Bytes(Field(basic::RightJustify(std::to_string(i), 4), "v" + std::to_string(i)).ToBytes());
    SuiteDir chain;
    chain.WriteSettings();
    chain.dir.Write("PHONE.USE", file);
    chain.Run(RunJex2, NewNumberField("500"), "PHONE");
    EXPECT_EQ(chain.Row(25).substr(13), "Can not add any more records this session - Restart") << fields;
    SuiteDir ended;
    ended.WriteSettings();
    ended.dir.Write("PHONE.USE", file);
    ended.Run(RunJex2, NewNumberField("500") + "x", "PHONE");
    EXPECT_EQ(ended.starts(), std::vector<std::string>{kJex + "JEXM"}) << fields;
    const std::string form = ended.dir.Read("PHONE.USE");
    ASSERT_EQ(form.size(), 100u * 119) << fields;
    EXPECT_EQ(RecordOf(form, 100).key, fields == 97 ? " 500" : "  98");
  }
}

TEST_F(FieldEditorTest, PromptNumbersAreTakenAsNumbers) {
  WriteForm({Field("   5", "five")});
  Run("05{Enter}");
  EXPECT_EQ(Help(), "\xDA\xC4\xC4[JEX Help - <>]");  // found: the command line
  EXPECT_EQ(Value(11, 8), "five    ");
}

TEST_F(FieldEditorTest, LegacyKeysWithLeadingZerosAreFound) {
  WriteForm({Field("  05", "five")});
  Run("5{Enter}");
  EXPECT_EQ(Value(11, 8), "five    ");
}

struct PromptCase {
  std::string name;
  std::string typed;
  int tones;
};

class PromptNumberRefusalTest : public ::testing::TestWithParam<PromptCase> {};

TEST_P(PromptNumberRefusalTest, OfferedAgain) {
  SuiteDir chain;
  chain.WriteSettings();
  chain.dir.Write("PHONE.USE", HeaderAndStamp());
  chain.Run(RunJex2, GetParam().typed + "{Enter}", "PHONE");
  EXPECT_EQ(chain.tones(), GetParam().tones);
  EXPECT_EQ(chain.machine->row_text(18).substr(5, 18), "\xDA\xC4\xC4[JEX Help - 01]");
  EXPECT_EQ(chain.dir.Read("PHONE.USE"), HeaderAndStamp());
  EXPECT_TRUE(chain.starts().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PromptNumberRefusalTest,
    testing::Values(PromptCase{"Star", "*", 0}, PromptCase{"DigitStar", "1*", 0}, PromptCase{"Letters", "A1", 1},
                    PromptCase{"InnerBlank", "1 2", 1}, PromptCase{"Sign", "-5", 1}, PromptCase{"Make", "M", 1}),
    [](const ::testing::TestParamInfo<PromptCase>& info) { return info.param.name; });

struct HandOverCase {
  std::string name;
  std::string keys;
  std::string started;
};

class FieldHandOverTest : public ::testing::TestWithParam<HandOverCase> {};

TEST_P(FieldHandOverTest, Starts) {
  SuiteDir chain;
  chain.WriteSettings();
  chain.dir.Write("PHONE.USE", HeaderAndStamp() + Bytes(Field("  10", "name").ToBytes()));
  chain.Run(RunJex2, GetParam().keys, "PHONE");
  EXPECT_EQ(chain.starts(), std::vector<std::string>{kJex + GetParam().started});
}

INSTANTIATE_TEST_SUITE_P(
    Keys, FieldHandOverTest,
    testing::Values(HandOverCase{"More", "more{Enter}", "JEX1"}, HandOverCase{"Make", "MAKE{Enter}", "JEX3"},
                    HandOverCase{"LeftOnEmptyField", "{Left}", "JEX1"},
                    HandOverCase{"RightOnEmptyField", "{Right}", "JEX3"},
                    HandOverCase{"BlankField", "{Enter}", "JEXM"}, HandOverCase{"UpOnEmptyField", "{Up}", "JEXM"},
                    HandOverCase{"DownOnEmptyField", "{Down}", "JEXM"},
                    HandOverCase{"LeftAtCommandLine", "10{Enter}{Left}", "JEX1"},
                    HandOverCase{"RightAtCommandLine", "10{Enter}{Right}", "JEX3"},
                    HandOverCase{"MakeAtCommandLine", "10{Enter}m{Enter}", "JEX3"}),
    [](const ::testing::TestParamInfo<HandOverCase>& info) { return info.param.name; });

TEST_F(FieldEditorTest, PageKeysBrowseTheFieldRecords) {
  WriteForm({Field("  30", "c"), Field("  10", "a"), Field("  20", "b")});
  Run("{PgDn}");
  EXPECT_EQ(Value(6, 4), "  10");
  SuiteDir up;
  up.WriteSettings();
  up.dir.Write("PHONE.USE", Form());
  up.Run(RunJex2, "{PgUp}", "PHONE");
  EXPECT_EQ(up.machine->row_text(6).substr(27, 4), "  30");
}

// With a four-digit prompt number the header records sort inside the index; stepping
// passes over them in both directions.
TEST_F(FieldEditorTest, SteppingPassesOverTheHeaderRecords) {
  WriteForm({Field("1000", "big"), Field("  10", "small")});
  Run("{PgDn}{PgDn}");
  EXPECT_EQ(Value(6, 4), "1000");
  EXPECT_EQ(chain.tones(), 0);
  chain.machine->add_keys("");
  SuiteDir end;
  end.WriteSettings();
  end.dir.Write("PHONE.USE", Form());
  end.Run(RunJex2, "{PgDn}{PgDn}{PgDn}", "PHONE");
  EXPECT_EQ(end.Row(25).substr(25), "End of file - Press any key");
  SuiteDir back;
  back.WriteSettings();
  back.dir.Write("PHONE.USE", Form());
  back.Run(RunJex2, "{PgUp}{PgUp}", "PHONE");
  EXPECT_EQ(back.machine->row_text(6).substr(27, 4), "  10");
  EXPECT_EQ(back.tones(), 0);
}

TEST_F(FieldEditorTest, DeleteAndRestore) {
  WriteForm({Field("  10", "a")});
  Run("10{Enter}d");
  EXPECT_EQ(RecordOf(Form(), 3).deleted_flag, 'D');
  EXPECT_EQ(Help(), "\xDA\xC4\xC4[JEX Help - 01]");
  SuiteDir ask;
  ask.WriteSettings();
  ask.dir.Write("PHONE.USE", Form());
  ask.Run(RunJex2, "10{Enter}", "PHONE");
  EXPECT_EQ(ask.Row(25).substr(10), "This record has been deleted - Do you wish to restore y/N");
  SuiteDir restore;
  restore.WriteSettings();
  restore.dir.Write("PHONE.USE", Form());
  restore.Run(RunJex2, "10{Enter}y", "PHONE");
  EXPECT_EQ(RecordOf(restore.dir.Read("PHONE.USE"), 3).deleted_flag, ' ');
  EXPECT_EQ(restore.machine->row_text(18).substr(5, 18), "\xDA\xC4\xC4[JEX Help - <>]");
  SuiteDir refuse;
  refuse.WriteSettings();
  refuse.dir.Write("PHONE.USE", Form());
  refuse.Run(RunJex2, "10{Enter}n", "PHONE");
  EXPECT_EQ(RecordOf(refuse.dir.Read("PHONE.USE"), 3).deleted_flag, 'D');
  EXPECT_EQ(refuse.machine->row_text(18).substr(5, 18), "\xDA\xC4\xC4[JEX Help - 01]");
}

// After "S" the record on screen keeps its slot by its record number: "D" then deletes
// that record and no other.
TEST_F(FieldEditorTest, SortKeepsTheCurrentRecord) {
  WriteForm({Field("  10", "a"), Field("  30", "c")});
  Run(NewNumberField("20") + "sd");
  const std::string form = Form();
  ASSERT_EQ(form.size(), 5u * 119);
  EXPECT_EQ(RecordOf(form, 5).key, "  20");
  EXPECT_EQ(RecordOf(form, 5).deleted_flag, 'D');
  EXPECT_EQ(form.substr(0, 238), HeaderAndStamp());
  EXPECT_EQ(RecordOf(form, 3).deleted_flag, ' ');
  EXPECT_EQ(RecordOf(form, 4).deleted_flag, ' ');
}

// A record added in this run sits at the end of the index until "S" sorts it; stepping
// reaches it there, past the header records.
TEST_F(FieldEditorTest, NewRecordsAreBrowsedInIndexOrder) {
  WriteForm({Field("  10", "a")});
  Run(NewNumberField("5") + "{Esc}{Enter}10{Enter}{PgDn}");
  EXPECT_EQ(Value(6, 4), "   5");
  SuiteDir sorted;
  sorted.WriteSettings();
  sorted.dir.Write("PHONE.USE", HeaderAndStamp() + Bytes(Field("  10", "a").ToBytes()));
  sorted.Run(RunJex2, NewNumberField("5") + "s{Esc}{Enter}10{Enter}{PgUp}", "PHONE");
  EXPECT_EQ(sorted.machine->row_text(6).substr(27, 4), "   5");
}

struct LetterCase {
  std::string name;
  std::string keys;
  std::string shown;  // the prompt number on screen at the end
  std::string help;   // the help box at the end
};

class CommandLetterTest : public ::testing::TestWithParam<LetterCase> {};

// "N" and "B" step at once, "N" in the prompt-number field steps from the start, and "9"
// on a letters field is not taken for a step of an arrow, however the record was reached.
TEST_P(CommandLetterTest, Steps) {
  const LetterCase& c = GetParam();
  SuiteDir chain;
  chain.WriteSettings();
  chain.dir.Write("PHONE.USE", HeaderAndStamp() + Bytes(Field("  10", "a").ToBytes()) +
                                   Bytes(Field("  30", "c").ToBytes()) + Bytes(Field("  20", "b").ToBytes()));
  chain.Run(RunJex2, c.keys, "PHONE");
  EXPECT_EQ(chain.machine->row_text(6).substr(27, 4), c.shown);
  EXPECT_EQ(chain.machine->row_text(18).substr(5, 18), "\xDA\xC4\xC4[" + c.help + "]");
  EXPECT_TRUE(chain.starts().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, CommandLetterTest,
    testing::Values(LetterCase{"Next", "20{Enter}n", "  30", "JEX Help - <>"},
                    LetterCase{"Back", "20{Enter}B", "  10", "JEX Help - <>"},
                    LetterCase{"NextFromThePromptField", "n{Enter}n", "  20", "JEX Help - <>"},
                    LetterCase{"NextAtTheEnd", "30{Enter}n{Enter}", "    ", "JEX Help - 01"},
                    LetterCase{"NineAfterUpInPrompt", "10{Up}9{Enter}", "  10", "JEX Help - <>"},
                    LetterCase{"NineAfterDownInPrompt", "10{Down}9{Enter}", "  10", "JEX Help - <>"}),
    [](const ::testing::TestParamInfo<LetterCase>& info) { return info.param.name; });

TEST_F(FieldEditorTest, CommandLineFieldNumbers) {
  WriteForm({Field("  10", "a")});
  Run("10{Enter}2{Enter}7{Enter}");
  EXPECT_EQ(RecordOf(Form(), 3).row, 7);
  EXPECT_EQ(Help(), "\xDA\xC4\xC4[JEX Help - <>]");

  SuiteDir one;
  one.WriteSettings();
  one.dir.Write("PHONE.USE", Form());
  one.Run(RunJex2, "10{Enter}1{Enter}", "PHONE");
  EXPECT_EQ(one.Row(25).substr(21), "Can not change index - Press any key");

  SuiteDir all;
  all.WriteSettings();
  all.dir.Write("PHONE.USE", Form());
  all.Run(RunJex2, "10{Enter}a", "PHONE");
  EXPECT_EQ(all.machine->row_text(18).substr(5, 18), "\xDA\xC4\xC4[JEX Help - 02]");

  SuiteDir esc;
  esc.WriteSettings();
  esc.dir.Write("PHONE.USE", Form());
  esc.Run(RunJex2, "10{Enter}2{Esc}{Enter}", "PHONE");
  EXPECT_EQ(esc.machine->row_text(18).substr(5, 18), "\xDA\xC4\xC4[JEX Help - 01]");  // empty command
}

TEST_F(FieldEditorTest, ZeroRowDropsAOneFieldChange) {
  WriteForm({Field("  10", "a")});
  Run("10{Enter}2{Enter}0{Enter}");
  EXPECT_EQ(RecordOf(Form(), 3).row, 5);
  EXPECT_EQ(Help(), "\xDA\xC4\xC4[JEX Help - 01]");
}

TEST_F(FieldEditorTest, PageDownRepeatsTheField) {
  WriteForm({Field("  10", "a"), Field("  20", "b")});
  Run("10{Enter}5{Enter}{Esc}First{PgDn}");
  EXPECT_EQ(basic::RTrim(RecordOf(Form(), 3).prompt), "First");
  EXPECT_EQ(Value(6, 4), "  20");
  EXPECT_EQ(Help(), "\xDA\xC4\xC4[JEX Help - 05]");
}

TEST_F(FieldEditorTest, ArrowsStopAtFieldsTwoAndEleven) {
  WriteForm({Field("  10", "a")});
  Run("10{Enter}2{Enter}{Up}");
  EXPECT_EQ(chain.tones(), 1);
  EXPECT_EQ(Help(), "\xDA\xC4\xC4[JEX Help - 02]");
  SuiteDir down;
  down.WriteSettings();
  down.dir.Write("PHONE.USE", Form());
  down.Run(RunJex2, "10{Enter}11{Enter}{Down}", "PHONE");
  EXPECT_EQ(down.tones(), 1);
  EXPECT_EQ(down.machine->row_text(18).substr(5, 18), "\xDA\xC4\xC4[JEX Help - 11]");
}

TEST_F(FieldEditorTest, ArrowsSkipALettersFieldsDecimals) {
  WriteForm({Field("  10", "a")});
  Run("10{Enter}8{Enter}{Down}");
  EXPECT_EQ(Help(), "\xDA\xC4\xC4[JEX Help - 10]");
  SuiteDir up;
  up.WriteSettings();
  up.dir.Write("PHONE.USE", Form());
  up.Run(RunJex2, "10{Enter}10{Enter}{Up}", "PHONE");
  EXPECT_EQ(up.machine->row_text(18).substr(5, 18), "\xDA\xC4\xC4[JEX Help - 08]");
}

struct RuleCase {
  std::string name;
  std::string keys;   // after "10{Enter}" of a new record
  std::string help;   // the help box at the end
  int tones;
};

class FieldRuleTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(FieldRuleTest, Rules) {
  SuiteDir chain;
  chain.WriteSettings();
  chain.dir.Write("PHONE.USE", HeaderAndStamp() + Bytes(Field("  90", "taken").ToBytes()));
  chain.Run(RunJex2, "10{Enter}" + GetParam().keys, "PHONE");
  EXPECT_EQ(chain.machine->row_text(18).substr(5, 18), "\xDA\xC4\xC4[" + GetParam().help + "]");
  EXPECT_EQ(chain.tones(), GetParam().tones);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, FieldRuleTest,
    testing::Values(
        RuleCase{"RowZero", "0{Enter}", "JEX Help - 02", 1}, RuleCase{"Row22", "22{Enter}", "JEX Help - 03", 0},
        RuleCase{"Row23", "23{Enter}", "JEX Help - 02", 1},
        RuleCase{"Column70", "1{Enter}70{Enter}", "JEX Help - 04", 0},
        RuleCase{"Column71", "1{Enter}71{Enter}", "JEX Help - 03", 1},
        RuleCase{"Width30", "1{Enter}1{Enter}30{Enter}", "JEX Help - 05", 0},
        RuleCase{"Width31", "1{Enter}1{Enter}31{Enter}", "JEX Help - 04", 1},
        RuleCase{"Width0", "1{Enter}1{Enter}0{Enter}", "JEX Help - 04", 1},
        RuleCase{"KeywordName", "1{Enter}1{Enter}9{Enter}{Enter}print{Enter}", "JEX Help - 06", 1},
        RuleCase{"TakenName", "1{Enter}1{Enter}9{Enter}{Enter}TAKEN{Enter}", "JEX Help - 06", 1},
        RuleCase{"TypeX", "1{Enter}1{Enter}9{Enter}{Enter}{Enter}X{Enter}", "JEX Help - 07", 1},
        RuleCase{"LengthLetters", "1{Enter}1{Enter}9{Enter}{Enter}{Enter}{Enter}ab{Enter}", "JEX Help - 08", 2},
        RuleCase{"LengthWithLetter", "1{Enter}1{Enter}9{Enter}{Enter}{Enter}{Enter}5x{Enter}", "JEX Help - 10", 1},
        RuleCase{"NumbersAskDecimals", "1{Enter}1{Enter}9{Enter}{Enter}{Enter}n{Enter}5{Enter}", "JEX Help - 09", 1},
        RuleCase{"MaskLength", "1{Enter}1{Enter}20{Enter}{Enter}{Enter}{Enter}13{Enter}{Enter}mask (###) ###-####{Enter}",
                 "JEX Help - 11", 2}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return info.param.name; });

TEST_F(FieldEditorTest, MaskHelpsNameTheLengths) {
  WriteForm({});
  Run("10{Enter}1{Enter}1{Enter}20{Enter}{Enter}{Enter}{Enter}13{Enter}{Enter}mask (###) ###-####{Enter}");
  EXPECT_EQ(chain.Row(21).substr(6, 56), "The current Variable length is 13 and Mask length is 14.");
  SuiteDir accepted;
  accepted.WriteSettings();
  accepted.dir.Write("PHONE.USE", HeaderAndStamp());
  accepted.Run(RunJex2, "10{Enter}1{Enter}1{Enter}20{Enter}Phone{Enter}cust#no.1{Enter}{Enter}14{Enter}{Enter}"
                        "mask (###) ###-####{Enter}", "PHONE");
  FieldDefinitionRecord f = RecordOf(accepted.dir.Read("PHONE.USE"), 3);
  EXPECT_EQ(basic::RTrim(f.attributes), "mask (###) ###-####");
  EXPECT_EQ(basic::RTrim(f.variable_name), "custno1");
  EXPECT_EQ(f.decimals, "  ");
}

TEST_F(FieldEditorTest, ListingOfFormFiles) {
  WriteForm({});
  chain.dir.WriteAt("PHONE.USE", HeaderAndStamp(), 1994, 3, 7, 9, 5);
  chain.dir.WriteAt("cust.use", "", 2001, 12, 31, 23, 59);
  chain.dir.Write("OTHER.DAT", "");
  chain.Run(RunJex2, "?{Enter}", "");
  EXPECT_EQ(chain.Row(8), std::string(80, '\xC4'));
  EXPECT_EQ(chain.Row(9).substr(2), "cust     12/31/01 23:59");
  EXPECT_EQ(chain.Row(10).substr(2), "PHONE    03/07/94 09:05");
  EXPECT_EQ(chain.Row(11), "");
}

TEST(FieldListingTest, PagesOfTwentyOneEntries) {
  for (int files : {21, 22}) {
    SuiteDir chain;
    chain.WriteSettings();
    for (int i = 0; i < files; ++i) chain.dir.WriteAt("F" + std::to_string(100 + i) + ".USE", "", 1995, 1, 2, 3, 4);
    chain.Run(RunJex2, "?{Enter}", "");
    EXPECT_EQ(chain.Row(17).substr(29), "More files? (Y/N)");
    EXPECT_EQ(chain.Row(15).substr(54), "F120     01/02/95 03:04");
    EXPECT_EQ(chain.Row(9).substr(28, 23), "F107     01/02/95 03:04");
    SuiteDir yes;
    yes.WriteSettings();
    for (int i = 0; i < files; ++i) yes.dir.WriteAt("F" + std::to_string(100 + i) + ".USE", "", 1995, 1, 2, 3, 4);
    yes.Run(RunJex2, "?{Enter}y", "");
    EXPECT_EQ(yes.Row(9).substr(0, 25), files == 22 ? "  F121     01/02/95 03:04" : "");
    EXPECT_EQ(yes.Row(17), "");
  }
}

}  // namespace
}  // namespace jex::form
