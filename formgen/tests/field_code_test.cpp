// The per-field text of the generated input code: positions, input arguments and the
// check code of every attribute on letters and numeric fields.
#include <gtest/gtest.h>

#include "formgen/field_code.h"
#include "formgen/tests/generator_fixture.h"

namespace jex::formgen {
namespace {

using test_support::Field;
using test_support::Kept;
using Lines = std::vector<std::string>;

TEST(FieldCode, PositionLineAndNumbers) {
  // The value starts 4 columns after the end of the prompt: column 5 plus width 20 plus 4 gives
  // 29. The doubled blanks are part of the compared text.
  EXPECT_EQ(PositionLine(Field(10, "who")), "LOCATE  5,  29");
  EXPECT_EQ(Signed(-3), "-3");
  // A positive number comes without the blank that BASIC's STR$ puts in the sign's place.
  EXPECT_EQ(Bare(30), "30");
  EXPECT_EQ(WithoutBlanks(" 7 "), "7");
}

// A letters field passes its record member, such as phone.who; a number passes a string variable
// named after the field and a format variable such as f7.2$. The numeric text ends in two closing
// parentheses, so the code put before it must open one more than for letters.
TEST(FieldCode, GetInputArguments) {
  EXPECT_EQ(GetInputArguments(Kept(Field(10, "who", "L", "25")), "phone"),
            "phone.who, 25, \"L\", 0, 0, \"\", act$, mode$)");
  // The length is copied with its padding blank, and a lower-case type comes out as L.
  EXPECT_EQ(GetInputArguments(Kept(Field(20, "tel", "l", "8 ")), "phone"),
            "phone.tel, 8 , \"L\", 0, 0, \"\", act$, mode$)");
  // A number's input width is length plus decimals plus 2, for sign and point: 7 + 2 + 2 = 11
  // here, 4 + 0 + 2 = 6 in the next case.
  EXPECT_EQ(GetInputArguments(Kept(Field(30, "amount", "N", "7 ", "2 ")), "phone"),
            "amount$, 11, \"N\", 7, 2, f7.2$, act$, mode$))");
  EXPECT_EQ(GetInputArguments(Kept(Field(30, "count", "N", "4 ", "0 ")), "phone"),
            "count$, 6, \"N\", 4, 0, f4.0$, act$, mode$))");
  // Blank decimals are none; the format keeps its declared name.
  EXPECT_EQ(GetInputArguments(Kept(Field(30, "count", "N", "5 ", "  ")), "phone"),
            "count$, 7, \"N\", 5, 0, f5.$, act$, mode$))");
}

// One attribute and the BASIC lines it must yield, in order. An empty list means no code at all,
// as for LIMIT or RANGE without an argument.
struct CheckCase {
  std::string name;
  // Length and decimals are two characters wide and padded with blanks; two blanks stand for no
  // decimals.
  std::string type, length, decimals, attributes;
  Lines lines;
};

// The field is always prompt 20, so the position (row 6, column 29) and the default label fit
// together. The label is passed with its colon, which the generated GOTO leaves out. The expected
// lines in the case are not read here; the caller compares them.
Lines Check(const CheckCase& c, const std::string& value = "phone.x", const std::string& label = "fld20:") {
  return FieldCheckCode(Kept(Field(20, "x", c.type, c.length, c.decimals, c.attributes)), "LOCATE  6,  29", value,
                        label);
}

// Checks that change the value print it again at the field's position, since the screen still
// shows what was typed. Checks that refuse it jump back to the label. MASK, DATE and TIME formats
// are upper-cased, but LIMIT and RANGE values keep their case because they are compared with the
// entry itself.
TEST(FieldCode, CheckCodeOfLettersFields) {
  // PROPER puts a blank on both sides so that each word follows one and the loop ends on the last.
  // With "john smith" the padded text has 12 characters: place goes 1, 6, 12, and the letters at 2
  // and 7 become capitals. RIGHTJUSTIFY on "AB" in length 5 gives l = 2 and puts 3 blanks in
  // front.
  const CheckCase cases[] = {
      {"mask, upper-cased", "L", "8 ", "  ", "MASK ###-xx##",
       {"mask phone.x, \"###-XX##\"", "LOCATE  6,  29: PRINT phone.x"}},
      {"mask alone", "L", "8 ", "  ", "MASK", {"mask phone.x, \"\"", "LOCATE  6,  29: PRINT phone.x"}},
      {"upper case", "L", "8 ", "  ", "UPPERCASE",
       {"phone.x = UCASE$(phone.x): LOCATE  6,  29: PRINT phone.x"}},
      {"lower case", "L", "8 ", "  ", "lowercase",
       {"phone.x = LCASE$(phone.x): LOCATE  6,  29: PRINT phone.x"}},
      {"right-justify", "L", "5 ", "  ", "RIGHTJUSTIFY",
       {"l = LEN(RTRIM$(phone.x)): phone.x = SPACE$(5  - l) + MID$(phone.x,1,l)", "LOCATE  6,  29: PRINT phone.x"}},
      {"limit keeps its case", "L", "1 ", "  ", "LIMIT M,f",
       {"if INSTR(\"M,f\", RTRIM$(phone.x)) = 0 THEN sound 37,1: GOTO fld20"}},
      {"limit without a list", "L", "1 ", "  ", "LIMIT", {}},
      {"range quotes both bounds", "L", "1 ", "  ", "RANGE a M",
       {"IF phone.x < \"a\" OR phone.x > \"M\" THEN sound 37,1: GOTO fld20"}},
      {"range with a comma", "L", "1 ", "  ", "RANGE A,M",
       {"IF phone.x < \"A\" OR phone.x > \"M\" THEN sound 37,1: GOTO fld20"}},
      {"range with one bound", "L", "1 ", "  ", "RANGE A", {"IF phone.x < \"A\" THEN sound 37,1: GOTO fld20"}},
      {"range without bounds", "L", "1 ", "  ", "RANGE", {}},
      {"a quote in a bound", "L", "1 ", "  ", "RANGE \" Z",
       {"IF phone.x < \"\" + CHR$(34) + \"\" OR phone.x > \"Z\" THEN sound 37,1: GOTO fld20"}},
      {"date", "L", "8 ", "  ", "date mm-dd-yy",
       {"date phone.x, \"MM-DD-YY\"", "IF invalid = TRUE THEN GOTO fld20", "LOCATE  6,  29: PRINT phone.x"}},
      {"time", "L", "5 ", "  ", "TIME HH:MM",
       {"date phone.x, \"HH:MM\"", "IF invalid = TRUE THEN GOTO fld20", "LOCATE  6,  29: PRINT phone.x"}},
      {"proper",
       "L",
       "20",
       "  ",
       "PROPER",
       {"wstring$ = \" \" + LCASE$(LTRIM$(RTRIM$(phone.x))) + \" \"", "place = INSTR(wstring$, \" \")",
        "DO UNTIL place = LEN(wstring$)", "   MID$(wstring$, place + 1, 1) = UCASE$(MID$(wstring$, place + 1, 1))",
        "   place = place + INSTR(MID$(wstring$, place + 1), \" \")", "LOOP", "phone.x = LTRIM$(RTRIM$(wstring$))",
        "LOCATE  6,  29: PRINT phone.x"}},
      {"nomaint", "L", "8 ", "  ", "NOMAINT", {}},
      {"fileonly", "L", "8 ", "  ", "FILEONLY", {}},
      {"no attribute", "L", "8 ", "  ", "", {}},
  };
  for (const CheckCase& c : cases) EXPECT_EQ(Check(c), c.lines) << c.name;
}

// Numeric bounds go into the code unquoted, so a bound that does not read as a number is dropped,
// and with no bound left there is no check. LIMIT and DATE work on text: STR$ puts a blank before
// a positive number, and without LTRIM$ a 2 would be searched for as " 2".
TEST(FieldCode, CheckCodeOfNumericFields) {
  // The zeros restore leading digits that a number loses: 1051999 checked as MMDDYYYY becomes
  // "01051999". A value of 0 skips the date call, so the ELSE branch must clear invalid, or an
  // earlier result would decide the GOTO on the next line.
  const CheckCase cases[] = {
      {"range without quotes", "N", "7 ", "2 ", "RANGE 1 500",
       {"IF phone.x < 1 OR phone.x > 500 THEN sound 37,1: GOTO fld20"}},
      {"range with a comma", "N", "7 ", "2 ", "RANGE -1.5,2E3",
       {"IF phone.x < -1.5 OR phone.x > 2E3 THEN sound 37,1: GOTO fld20"}},
      {"range bound that is no number is left out", "N", "7 ", "2 ", "RANGE 1 abc",
       {"IF phone.x < 1 THEN sound 37,1: GOTO fld20"}},
      {"range of no numbers", "N", "7 ", "2 ", "RANGE low high", {}},
      {"limit on the number's digits", "N", "1 ", "0 ", "LIMIT 1,2,3",
       {"if INSTR(\"1,2,3\", LTRIM$(STR$(phone.x))) = 0 THEN sound 37,1: GOTO fld20"}},
      {"date on the number's digits", "N", "8 ", "0 ", "DATE YYYYMMDD",
       {"IF phone.x <> 0 THEN date RIGHT$(STRING$(8, \"0\") + LTRIM$(STR$(phone.x)), 8), \"YYYYMMDD\" ELSE "
        "invalid = FALSE",
        "IF invalid = TRUE THEN GOTO fld20"}},
      // A number has no separators: its digits are checked against the format's letters.
      {"date with separators", "N", "8 ", "0 ", "DATE mm-dd-yy",
       {"IF phone.x <> 0 THEN date RIGHT$(STRING$(6, \"0\") + LTRIM$(STR$(phone.x)), 6), \"MMDDYY\" ELSE "
        "invalid = FALSE",
        "IF invalid = TRUE THEN GOTO fld20"}},
      {"time with separators", "N", "4 ", "0 ", "TIME HH:MM",
       {"IF phone.x <> 0 THEN date RIGHT$(STRING$(4, \"0\") + LTRIM$(STR$(phone.x)), 4), \"HHMM\" ELSE "
        "invalid = FALSE",
        "IF invalid = TRUE THEN GOTO fld20"}},
      {"date stamp", "N", "8 ", "0 ", "DATE DATESTAMP",
       {"IF phone.x <> 0 THEN date RIGHT$(STRING$(8, \"0\") + LTRIM$(STR$(phone.x)), 8), \"MMDDYYYY\" ELSE "
        "invalid = FALSE",
        "IF invalid = TRUE THEN GOTO fld20"}},
      {"julian date", "N", "5 ", "0 ", "DATE JULIAN",
       {"IF phone.x <> 0 THEN date RIGHT$(STRING$(5, \"0\") + LTRIM$(STR$(phone.x)), 5), \"YYJJJ\" ELSE "
        "invalid = FALSE",
        "IF invalid = TRUE THEN GOTO fld20"}},
      {"elapsed takes the field's digits", "N", "7 ", "0 ", "DATE ELAPSED",
       {"IF phone.x <> 0 THEN date RIGHT$(STRING$(7, \"0\") + LTRIM$(STR$(phone.x)), 7), \"ELAPSED\" ELSE "
        "invalid = FALSE",
        "IF invalid = TRUE THEN GOTO fld20"}},
      {"mask has no numbers", "N", "4 ", "0 ", "MASK ####", {}},
      {"upper case has no numbers", "N", "4 ", "0 ", "UPPERCASE", {}},
      {"lower case has no numbers", "N", "4 ", "0 ", "LOWERCASE", {}},
      {"right-justify has no numbers", "N", "4 ", "0 ", "RIGHTJUSTIFY", {}},
      {"proper has no numbers", "N", "4 ", "0 ", "PROPER", {}},
  };
  for (const CheckCase& c : cases) EXPECT_EQ(Check(c), c.lines) << c.name;
}

TEST(FieldCode, TheKeyChecksNewkeyAndJumpsBackToNew) {
  // Name and expected lines stay empty because Check does not use them.
  const CheckCase limit{"", "L", "1 ", "  ", "LIMIT A,B", {}};
  EXPECT_EQ(Check(limit, "newkey$", "new:"),
            Lines{"if INSTR(\"A,B\", RTRIM$(newkey$)) = 0 THEN sound 37,1: GOTO new"});
}

}  // namespace
}  // namespace jex::formgen
