// What differs between the programs' copies of the field editor: the switching arrows and
// their programs, insert mode and the cursor shape, system setup's refusals, and the report
// and inquiry editors' F1, F2 and live list routines.
#include <vector>

#include "basic/text.h"
#include "field_edit_run.h"

namespace {

using jex_test::EditRun;
using jex_test::RunEdit;
using jex_test::Tones;

struct SwitchCase {
  const char* name;
  const jex::FieldEditCopy* copy;
  const char* left;   // program started by Left on an empty field, "" for none
  const char* right;
};

const SwitchCase kSwitchCases[] = {
    {"report definitions editor (FieldEdit)", &jex::kReportEditorCopy, "JEXM", "JEX5"},
    {"inquiry definitions editor", &jex::kInquiryEditorCopy, "JEXM", "JEX6"},
    {"field definitions editor", &jex::kFieldDefinitionsCopy, "JEX1", "JEX3"},
    {"SwitchFieldEdit", &jex::kSwitchFieldEditCopy, "JEX1", "JEX2"},
    {"form header editor", &jex::kFormHeaderCopy, "", ""},
    {"system setup", &jex::kSetupCopy, "", ""},
};

TEST(FieldEditCopies, ArrowsOnAnEmptyFieldSwitchPrograms) {
  for (const SwitchCase& c : kSwitchCases) {
    for (const auto& [key, program] : {std::pair{"{Left}", c.left}, std::pair{"{Right}", c.right}}) {
      jex::FieldEditContext context;
      context.SwitchFlag = "Y";
      context.program_dir = "C:\\JEX\\";
      const EditRun run = RunEdit(*c.copy, "    ", {4}, std::string(key) + "{Enter}", &context);
      SCOPED_TRACE(std::string(c.name) + " " + key);
      if (std::string(program).empty()) {
        EXPECT_FALSE(run.handed_over_to.has_value());
        EXPECT_EQ(run.exit_code, "");
      } else {
        EXPECT_EQ(run.handed_over_to, "C:\\JEX\\" + std::string(program));
      }
    }
  }
}

TEST(FieldEditCopies, ArrowsOnlyMoveOtherwise) {
  struct Case {
    const char* name;
    const char* switch_flag;
    const char* value;
    const char* keys;
    int cursor;
    int tones;
  };
  const Case cases[] = {
      {"10 in the field: Left is refused in the first column", "Y", "  10", "{Left}{Enter}", 1, 1},
      {"10 in the field: Right moves", "Y", "  10", "{Right}{Enter}", 2, 0},
      {"SwitchFlag blank", "", "    ", "{Right}{Left}{Left}{Enter}", 1, 1},
      {"SwitchFlag y in lower case", "y", "    ", "{Left}{Enter}", 1, 1},
  };
  for (const Case& c : cases) {
    jex::FieldEditContext context;
    context.SwitchFlag = c.switch_flag;
    const EditRun run = RunEdit(jex::kFieldDefinitionsCopy, c.value, {4}, c.keys, &context);
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(run.handed_over_to.has_value());
    EXPECT_EQ(run.cursor, c.cursor);
    EXPECT_EQ(run.tones, Tones(c.tones));
  }
}

TEST(FieldEditCopies, AFieldEmptiedByTypingSwitchesToo) {
  jex::FieldEditContext context;
  context.SwitchFlag = "Y";
  EXPECT_EQ(RunEdit(jex::kSwitchFieldEditCopy, "PHONE   ", {8}, "{Esc}{Right}", &context).handed_over_to, "JEX2");
}

TEST(FieldEditCopies, SwitchingClosesTheProgramsFiles) {
  jex_test::Harness h("{Left}");
  h.m().files.open("A.USE", dos::FileMode::Random, 1, 119);
  jex::FieldEditContext context;
  context.SwitchFlag = "Y";
  std::string value = "    ";
  EXPECT_THROW(jex::SwitchFieldEdit(h.m(), context, value, {4}), dos::HandOver);
  EXPECT_FALSE(h.m().files.is_open(1));
}

TEST(FieldEditCopies, SetupHasNoInsertModeAndSilentRight) {
  jex_test::Harness h("{Ins}x{F1}{Right}{Right}{Enter}");
  h.m().screen.set_cursor_shape(3, 5);
  h.m().screen.locate(7, 26);
  jex::FieldEditContext context;
  std::string value = "ABC";
  const jex::FieldEditResult r = jex::FieldEdit(h.m(), context, jex::kSetupCopy, value, {3});
  EXPECT_EQ(r.text, "xBC") << "Ins is refused; typing replaces";
  EXPECT_EQ(h.tones(), (std::vector<std::string>{"tone 37 1", "tone 37 1", "tone 37 0"}));
  EXPECT_EQ(h.m().screen.cursor_start(), 3) << "the cursor shape is left alone";
  EXPECT_EQ(h.m().screen.cursor_stop(), 5);
}

TEST(FieldEditCopies, F1AndF2CallTheProgramsRoutines) {
  jex::FieldEditContext context;
  std::vector<std::string> calls;
  jex_test::Harness h("a{F1}{F2}b{Enter}");
  context.on_f1 = [&] {
    calls.push_back("F1");
    h.m().screen.locate(jex_test::kFieldRow, jex_test::kFieldCol);
    h.m().screen.print("########");
  };
  context.on_f2 = [&] { calls.push_back("F2"); };
  h.m().screen.locate(jex_test::kFieldRow, jex_test::kFieldCol);
  std::string value = "WXYZ";
  const jex::FieldEditResult r = jex::FieldEdit(h.m(), context, jex::kInquiryEditorCopy, value, {4});
  EXPECT_EQ(calls, (std::vector<std::string>{"F1", "F2"}));
  EXPECT_EQ(r.text, "abYZ");
  EXPECT_EQ(h.text(jex_test::kFieldRow, jex_test::kFieldCol, jex_test::kFieldCol + 7), "abYZ####");
  EXPECT_TRUE(h.tones().empty());
}

TEST(FieldEditCopies, TheLiveListFollowsEveryKeyThatActed) {
  struct Case {
    const char* name;
    const jex::FieldEditCopy* copy;
    const char* flag;
    jex::FieldSpec field;
    const char* keys;
    std::vector<std::string> seen;  // LiveListText at each refresh, trailing blanks removed
  };
  const Case cases[] = {
      {"typing, refusals, Esc and the end", &jex::kReportEditorCopy, "y", {6}, "1,{Left}{Home}{Esc}2{Bksp}{Enter}",
       {"1", "1,", "1,", "1,", "2", "", ""}},
      {"Backspace in the first column on one character", &jex::kReportEditorCopy, "y", {6}, "3{Home}{Bksp}{PgDn}",
       {"3", "3", ""}},
      {"the flag off", &jex::kReportEditorCopy, "n", {6}, "1{Enter}", {}},
      {"a numeric field", &jex::kReportEditorCopy, "y", {4, "N", 2, 0, "###"}, "1{Enter}", {}},
      {"a copy without the program's routines", &jex::kFormHeaderCopy, "y", {6}, "1{Enter}", {}},
  };
  for (const Case& c : cases) {
    jex::FieldEditContext context;
    context.LiveListFlag = c.flag;
    std::vector<std::string> seen;
    context.on_live_list = [&] {
      EXPECT_EQ(context.LiveListText.size(), 50u);
      seen.push_back(basic::RTrim(context.LiveListText));
    };
    RunEdit(*c.copy, "", c.field, c.keys, &context);
    EXPECT_EQ(seen, c.seen) << c.name;
  }
}

TEST(FieldEditCopies, TheLiveListTextIsCutTo50) {
  jex::FieldEditContext context;
  context.LiveListFlag = "y";
  RunEdit(jex::kReportEditorCopy, std::string(60, '9'), {60}, "{Enter}", &context);
  EXPECT_EQ(context.LiveListText, std::string(50, '9'));
}

}  // namespace
