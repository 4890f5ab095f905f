// The form checks made before anything is written.
#include <gtest/gtest.h>

#include "formgen/form_check.h"
#include "formgen/tests/generator_fixture.h"

namespace jex::formgen {
namespace {

using test_support::Field;
using test_support::Kept;

// Keeps the records in the order given, which matters because the first one becomes the index.
// Only the field list is filled in; the other members of KeptFields keep their defaults.
KeptFields Form(std::vector<FieldDefinitionRecord> records) {
  KeptFields kept;
  for (const auto& r : records) kept.fields.push_back(Kept(r));
  return kept;
}

// FormProblem reports one problem at a time, so each failing form here holds a single fault and
// its message does not depend on the order of the checks. Passing neighbours mark the limits, such
// as 9 digits against 10 for a whole number.
TEST(FormCheck, Problems) {
  struct Case {
    // The name is only shown when a case fails. The data base name is given in lower case, while
    // the message shows it in capitals.
    std::string name, db;
    // In prompt order: the first entry is the key and must be of type L.
    std::vector<FieldDefinitionRecord> fields;
    std::string problem;  // "" none
  };
  // A number named mode is refused because its input variable would be mode$, which the input call
  // already passes as an argument of its own; a text becomes the member phone.mode and does not
  // clash. STS and recnum are refused for texts too. For the right edge, a text of 52 from column
  // 29 ends at 29 + 52 - 1 = 80. A number of length 48 with 3 decimals takes 48 + 3 + 2 = 53
  // columns and ends at 81.
  const Case cases[] = {
      {"the phone form", "phone", test_support::PhoneFields(), ""},
      {"a name beginning with a digit", "1phone", test_support::PhoneFields(),
       "The data base name 1PHONE must begin with a letter."},
      {"a numeric key", "phone", {Field(10, "num", "N", "4 ", "0 "), Field(20, "who")},
       "The first prompt (10) becomes the index: it must be of type L."},
      {"another type", "phone", {Field(10, "who"), Field(20, "x", "X")},
       "Prompt 20 has the type \"X\", but a type must be L or N."},
      {"a blank in a name", "phone", {Field(10, "who"), Field(20, "my var")},
       "Prompt 20: variable name \"my var\" is not a valid name."},
      {"a blank name", "phone", {Field(10, "who"), Field(20, "")},
       "Prompt 20: variable name \"\" is not a valid name."},
      {"a name beginning with a digit", "phone", {Field(10, "who"), Field(20, "1st")},
       "Prompt 20: variable name \"1st\" is not a valid name."},
      // The field definitions editor's rule, for a form another tool wrote.
      {"a keyword", "phone", {Field(10, "who"), Field(20, "data")},
       "Prompt 20: variable name \"data\" is a QuickBASIC keyword."},
      {"a keyword as the key", "phone", {Field(10, "Name"), Field(20, "tel")},
       "Prompt 10: variable name \"Name\" is a QuickBASIC keyword."},
      {"a function name", "phone", {Field(10, "who"), Field(20, "fnTax", "N", "5 ", "2 ")},
       "Prompt 20: variable name \"fnTax\" is not a valid name."},
      {"the same name twice, in any case", "phone", {Field(10, "who"), Field(20, "WHO")},
       "Prompts 10 and 20 have the same variable name \"WHO\"."},
      {"a length with a letter", "phone", {Field(10, "who", "L", "5x")},
       "Prompt 10 has the length \"5x\"; use a number from 1 to 99."},
      {"a length of 0", "phone", {Field(10, "who", "L", "0 ")},
       "Prompt 10 has the length \"0 \"; use a number from 1 to 99."},
      {"negative decimals", "phone", {Field(10, "who"), Field(20, "n", "N", "5 ", "-1")},
       "Prompt 20 has the decimals \"-1\"; use digits only."},
      {"the status member's name", "phone", {Field(10, "who"), Field(20, "STS")},
       "Prompt 20: the program uses the variable name \"STS\" itself."},
      {"the index's record number as the key", "phone", {Field(10, "recnum"), Field(20, "who")},
       "Prompt 10: the program uses the variable name \"recnum\" itself."},
      {"a number named like the program's mode", "phone", {Field(10, "who"), Field(20, "mode", "N", "2 ", "0 ")},
       "Prompt 20: the program uses the variable name \"mode\" itself."},
      {"a text named like the program's mode passes", "phone", {Field(10, "who"), Field(20, "mode")}, ""},
      {"a number named like the input function", "phone", {Field(10, "who"), Field(20, "GetInput", "N", "2 ", "0 ")},
       "Prompt 20: the program uses the variable name \"GetInput\" itself."},
      {"a number named like a constant", "phone", {Field(10, "who"), Field(20, "true", "N", "2 ", "0 ")},
       "Prompt 20: the program uses the variable name \"true\" itself."},
      {"a number named like the read-only warning", "phone",
       {Field(10, "who"), Field(20, "ReadOnly", "N", "2 ", "0 ")},
       "Prompt 20: the program uses the variable name \"ReadOnly\" itself."},
      {"a number named like the data base", "phone", {Field(10, "who"), Field(20, "Phone", "N", "2 ", "0 ")},
       "Prompt 20: the program uses the variable name \"Phone\" itself."},
      {"a text named like the data base passes", "phone", {Field(10, "who"), Field(20, "phone")}, ""},
      {"blank decimals of a number pass", "phone", {Field(10, "who"), Field(20, "n", "N", "5 ", "  ")}, ""},
      {"a whole number of 10 digits", "phone", {Field(10, "who"), Field(20, "n", "N", "10", "0 ")},
       "Prompt 20: a number without decimals holds at most 9 digits."},
      {"a whole number of 9 digits passes", "phone", {Field(10, "who"), Field(20, "n", "N", "9 ", "0 ")}, ""},
      {"10 digits with decimals pass", "phone", {Field(10, "who"), Field(20, "n", "N", "10", "2 ")}, ""},
      {"a lower-case type passes", "phone", {Field(10, "who", "l"), Field(20, "n", "n", "5 ", "0 ")}, ""},
      // Field() puts the prompt at column 5 with width 20: the value starts in column 29.
      {"a text ending in column 80 passes", "phone", {Field(10, "who"), Field(20, "note", "L", "52")}, ""},
      {"a text running past column 80", "phone", {Field(10, "who"), Field(20, "note", "L", "53")},
       "Prompt 20: its value would run to column 81, past column 80."},
      {"a number's sign and point count", "phone", {Field(10, "who"), Field(20, "n", "N", "48", "3 ")},
       "Prompt 20: its value would run to column 81, past column 80."},
      {"a key running past column 80", "phone", {Field(10, "who", "L", "99"), Field(20, "tel")},
       "Prompt 10: its value would run to column 127, past column 80."},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case, not const because the types are still to be set.
    KeptFields kept = Form(c.fields);
    // The type is set in capitals from the record, so "l" and "n" count as L and N, while the
    // record keeps the case it was written in.
    for (KeptField& f : kept.fields) f.type = basic::UCase(f.record.type);
    const std::optional<std::string> problem = FormProblem(c.db, kept);
    // No problem turns into "", so one comparison covers passing and failing forms. A case
    // expecting "" therefore also fails when any problem is reported, and prints its text.
    EXPECT_EQ(problem.value_or(""), c.problem) << c.name;
    // Only a reported problem has a text to measure; an empty optional must not be dereferenced.
    if (problem) {
      // Messages must stay within 66 characters. The longest here is the one for a name the
      // program uses itself: 64 characters with the 8 letters of GetInput, so a name of 10 letters
      // would just reach the limit. Count the longest name and number when rewording a message.
      EXPECT_LE(problem->size(), 66u) << c.name;
    }
  }
}

}  // namespace
}  // namespace jex::formgen
