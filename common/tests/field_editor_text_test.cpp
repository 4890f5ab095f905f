// The field editor on text fields: the editing keys, insert mode, the exit codes and the
// value always held at the field's width.
#include "field_edit_run.h"

namespace {

using jex_test::EditRun;
using jex_test::RunEdit;
using jex_test::Tones;

struct TextCase {
  const char* name;
  const char* value;
  int width;
  const char* keys;
  const char* result;
  const char* exit_code;
  int cursor;  // where the cursor stood when the ending key came
  int tones;
};

TEST(FieldEditText, KeysActAsTheKeyTableSays) {
  const TextCase cases[] = {
      {"End after the text", "PHONE   ", 8, "{End}{Enter}", "PHONE   ", "", 6, 0},
      {"End on a full field, typing in the last column", "ABCDEFGH", 8, "{End}x{Enter}", "ABCDEFGx", "", 8, 1},
      {"Esc blanks the field", "PHONE   ", 8, "{Right}{Esc}{Enter}", "        ", "", 1, 0},
      {"Backspace in the first column on one character", "A       ", 8, "{Bksp}{Enter}", "        ", "", 1, 0},
      {"Backspace in the first column on two is refused", "AB      ", 8, "{Bksp}{Enter}", "AB      ", "", 1, 1},
      {"Backspace removes the character before the cursor", "ABCD", 4, "{Right}{Right}{Bksp}{Enter}", "ACD ", "", 2, 0},
      {"Insert mode puts in and loses the last character", "ABCDEFGH", 8, "{Right}{Right}{Ins}x{Enter}", "ABxCDEFG", "",
       4, 0},
      {"Del pulls the rest left", "ABCD", 4, "{Right}{Del}{Enter}", "ACD ", "", 2, 0},
      {"Del in the last column is refused", "ABCD", 4, "{End}{Del}{Enter}", "ABCD", "", 4, 1},
      {"typing replaces and moves on", "ABCD", 4, "xy{Enter}", "xyCD", "", 3, 0},
      {"control characters are typed", "ABCD", 4, "{Tab}{Enter}", "\tBCD", "", 2, 0},
      {"Home back to the first column", "ABCD", 4, "{Right}{Right}{Home}z{Enter}", "zBCD", "", 2, 0},
      {"Home in the first column is refused", "ABCD", 4, "{Home}{Enter}", "ABCD", "", 1, 1},
      {"Left in the first column is refused", "ABCD", 4, "{Left}{Enter}", "ABCD", "", 1, 1},
      {"Right in the last column is refused", "AB", 2, "{Right}{Right}{Enter}", "AB", "", 2, 1},
      {"End in the last column is refused", "AB", 2, "{Right}{End}{Enter}", "AB", "", 2, 1},
      {"other extended keys are refused", "AB", 2, "{F3}{PgUp}", "AB", "PU", 1, 1},
      {"F1 and F2 are refused without program routines", "AB", 2, "{F1}{F2}{Enter}", "AB", "", 1, 2},
      {"PgDn at once", "PHONE   ", 8, "{PgDn}", "PHONE   ", "PD", 1, 0},
      {"PgUp", "AB", 2, "{PgUp}", "AB", "PU", 1, 0},
      {"Up", "AB", 2, "x{Up}", "xB", "AU", 2, 0},
      {"Down", "AB", 2, "{Down}", "AB", "AD", 1, 0},
      {"a short value is blank-padded", "AB", 4, "{End}x{Enter}", "ABx ", "", 4, 0},
      {"a long value is cut", "ABCDEF", 4, "{End}x{Enter}", "ABCx", "", 4, 1},
      {"an empty value on a width 0 field edits one column", "", 0, "q{Enter}", "q", "", 1, 1},
  };
  for (const TextCase& c : cases) {
    const EditRun run = RunEdit(jex::kFormHeaderCopy, c.value, {c.width}, c.keys);
    SCOPED_TRACE(c.name);
    EXPECT_EQ(run.result, c.result);
    EXPECT_EQ(run.value, c.result) << "the value is edited in place";
    EXPECT_EQ(run.exit_code, c.exit_code);
    EXPECT_EQ(run.cursor, c.cursor);
    EXPECT_EQ(run.tones, Tones(c.tones));
  }
}

TEST(FieldEditText, DrawnAtItsWidthOnly) {
  const EditRun run = RunEdit(jex::kFormHeaderCopy, "ABCDEFGHIJ", {4}, "wxyz12{Enter}");
  EXPECT_EQ(run.screen, "wxy2........");
  EXPECT_EQ(run.result, "wxy2");
}

TEST(FieldEditText, InsTogglesInsertModeAndTheCursorShape) {
  struct Case {
    const char* keys;
    int start, stop;
    int tones;
  };
  const Case cases[] = {
      {"", 7, 7, 0},                   // overwrite: a thin line
      {"{Ins}", 0, 7, 1},              // on in the first column: block cursor and the tone
      {"{Ins}{Ins}", 7, 7, 1},         // off again, no tone
      {"{Right}{Ins}", 0, 7, 0},       // on elsewhere: no tone
  };
  for (const Case& c : cases) {
    const EditRun run = RunEdit(jex::kFormHeaderCopy, "ABCD", {4}, c.keys);
    EXPECT_TRUE(run.keys_ran_out);
    EXPECT_EQ(run.cursor_start, c.start) << c.keys;
    EXPECT_EQ(run.cursor_stop, c.stop) << c.keys;
    EXPECT_EQ(run.tones, Tones(c.tones)) << c.keys;
  }
  EXPECT_EQ(RunEdit(jex::kFormHeaderCopy, "ABCD", {4}, "{Ins}{Ins}").cursor, 1) << "Ins does not move the cursor";
}

}  // namespace
