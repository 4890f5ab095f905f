// Every generated program passes the compiler's check: a table of forms over every
// attribute on both types, work variables, deleted, NOMAINT and FILEONLY fields, both
// re-sort flags, the merge flag, the exit programs and include files with every section.
#include <gtest/gtest.h>

#include "basic/numbers.h"
#include "formgen/tests/generator_fixture.h"

#ifdef JEX_HAVE_QBASIC_CHECK
#include "qbasic/front/front.h"
#endif

namespace jex::formgen {
namespace {

using test_support::Field;
using test_support::GeneratorRun;
using Fields = std::vector<FieldDefinitionRecord>;

// A letters field and numeric fields with and without decimals carrying the attribute
// (a whole number holds at most 9 digits).
Fields BothTypes(const std::string& attributes, const std::string& length = "8 ") {
  const std::string whole = basic::Val(length) > 9 ? "9 " : length;
  return {Field(10, "who", "L", "20"), Field(20, "text", "L", length, "  ", attributes),
          Field(30, "number", "N", length, "2 ", attributes), Field(40, "whole", "N", whole, "0 ", attributes)};
}

// An include file with code under every label the template offers.
const std::string kEverySection =
    "'Below are the valid entry points\r\n\r\n"
    "Declaritive:       ' Section will be merged before the executable area\r\n"
    "DIM SHARED counted\r\n"
    "BeforeProgram:     ' Before the first executable line\r\n"
    "counted = 0\r\n"
    "DuringIndexBuild:  ' Merged after the GET and will process all records\r\n"
    "   counted = counted + 1   ' one more\r\n"
    "BeforeScreen:      ' Inserted just prior to the inital screen display\r\n"
    "PRINT \"Don't wait\";\r\n"
    "AfterScreen:       ' Immediately after the screen appears\r\n"
    "LOCATE 23, 1: PRINT counted;\r\n"
    "JobStream:         ' Valid only for REPORTS\r\n"
    "THIS IS NO QUICKBASIC\r\n"
    "AfterHeading:      ' Valid only for REPORTS - After title & before column(s)\r\n"
    "BeforePrintLine:   ' Valid only for REPORTS\r\n"
    "AfterPrintLine:    ' Valid only for REPORTS\r\n"
    "Footer:            ' Valid only for REPORTS\r\n"
    "AfterNewKey:       ' Valid for Forms Immeadiately after new key input\r\n"
    "IF newkey$ = \"x\" THEN GOSUB mine\r\n"
    "FieldX:            ' Valid only for FORMS and where X is the field number\r\n"
    "Field2:\r\n"
    "PRINT\r\n"
    "Field3:\r\n"
    "counted = counted + 3\r\n"
    "BeforeExit:        ' Executes prior to exiting the program\r\n"
    "PRINT counted\r\n"
    "Subroutine:        ' Creates a subroutine in the program\r\n"
    "mine:\r\n"
    "   counted = -1\r\n"
    "RETURN\r\n";

struct FormCase {
  std::string name;
  Fields fields;
  char resort = 'N';
  std::string exit_program = "MENU";
  std::string merge = " ";
  std::string include;
  std::string title = "Phone Book";
};

FormCase Make(std::string name, Fields fields, char resort = 'N', std::string exit_program = "MENU",
              std::string merge = " ", std::string include = "", std::string title = "Phone Book") {
  return {std::move(name), std::move(fields), resort, std::move(exit_program), std::move(merge), std::move(include),
          std::move(title)};
}

std::vector<FormCase> Cases() {
  FieldDefinitionRecord deleted = Field(25, "gone", "N", "4 ", "0 ");
  deleted.deleted_flag = 'D';
  std::vector<FormCase> cases = {
      Make("the phone form", test_support::PhoneFields()),
      Make("mask", BothTypes("MASK ###-####")),
      Make("mask alone", BothTypes("MASK")),
      Make("range", BothTypes("RANGE 1 500")),
      Make("range with a comma", BothTypes("RANGE 1,500")),
      Make("range with one bound", BothTypes("RANGE 10")),
      Make("range of words", BothTypes("RANGE low high")),
      Make("range alone", BothTypes("RANGE")),
      Make("limit", BothTypes("LIMIT 1,2,3")),
      Make("limit alone", BothTypes("LIMIT")),
      Make("upper case", BothTypes("UPPERCASE")),
      Make("lower case", BothTypes("LOWERCASE")),
      Make("proper", BothTypes("PROPER")),
      Make("right-justify", BothTypes("RIGHTJUSTIFY")),
      Make("date", BothTypes("DATE MMDDYY", "6 ")),
      Make("date with separators", BothTypes("DATE MM-DD-YYYY", "10")),
      Make("julian date", BothTypes("DATE JULIAN", "5 ")),
      Make("date stamp", BothTypes("DATE DATESTAMP", "10")),
      Make("time", BothTypes("TIME HH:MM", "5 ")),
      Make("time stamp", BothTypes("TIME TIMESTAMP", "8 ")),
      Make("nomaint", BothTypes("NOMAINT")),
      Make("fileonly", BothTypes("FILEONLY")),
      Make("quotes everywhere",
       {Field(10, "who", "L", "10", "  ", "LIMIT a\"b", "Say \"hi\""),
        Field(20, "code", "L", "3 ", "  ", "RANGE \"A\" \"Z\"", "\"Code\""),
        Field(30, "pat", "L", "3 ", "  ", "MASK #\"#", "Pat")},
       'N', "q\"x", " ", "", "The \"Best\""),
      Make("work variables and deleted fields",
       {Field(10, "who"), Field(15, "work", "N", "5 ", "0 ", "DEFINE"), deleted, Field(30, "city"),
        Field(40, "temp", "L", "5 ", "  ", "define")}),
      Make("numbers with blank decimals", {Field(10, "who"), Field(20, "count", "N", "5 ", "  "),
                                           Field(30, "price", "N", "5 ", "  ", "RANGE 1 9")}),
      Make("texts named like the program's own names",
           {Field(10, "who"), Field(20, "phone"), Field(30, "getinput"), Field(40, "mode"),
            Field(50, "cmd", "N", "2 ", "0 ")}),
      Make("line ends and Ctrl-Z in the texts",
           {Field(10, "who", "L", "10", "  ", "LIMIT a\x1a" "b,c\nd", "Na\x1a" "me\n"),
            Field(20, "city", "L", "10", "  ", "MASK ##\r##", "Ci\rty")},
           'N', "MENU", " ", "", "Pho\x1a" "ne\nBook"),
      Make("only the key can be maintained", {Field(10, "who"), Field(20, "code", "L", "4 ", "  ", "NOMAINT")}),
      Make("only the key", {Field(10, "who"), Field(20, "work", "L", "4 ", "  ", "DEFINE")}),
      Make("re-sort", test_support::PhoneFields(), 'Y'),
      Make("re-sort in lower case", test_support::PhoneFields(), 'y', "DOS"),
      Make("merge file", test_support::PhoneFields(), 'N', "menu", "Y"),
      Make("exit to DOS", test_support::PhoneFields(), 'N', "DOS"),
      Make("no exit program", test_support::PhoneFields(), 'Y', ""),
      Make("blank titles", test_support::PhoneFields(), 'N', "MENU", " ", "", ""),
      Make("an include file with every section", test_support::PhoneFields(), 'Y', "MENU", "Y", kEverySection),
      Make("an include file, no exit program", test_support::PhoneFields(), 'N', "", " ", kEverySection),
  };
  for (const char* key_attribute : {"MASK ##########", "UPPERCASE", "LOWERCASE", "PROPER", "RIGHTJUSTIFY",
                                    "LIMIT Smith,Jones", "RANGE A M", "DATE MM-DD-YY", "TIME HH:MM", "NOMAINT",
                                    "FILEONLY"}) {
    Fields fields = test_support::PhoneFields();
    fields[0].length = "10";
    fields[0].attributes = key_attribute;
    cases.push_back(Make(std::string("a key with ") + key_attribute, fields));
  }
  return cases;
}

TEST(BcCheck, EveryGeneratedProgramPasses) {
#ifndef JEX_HAVE_QBASIC_CHECK
  GTEST_SKIP() << "the interpreter's check is not built";
#else
  // The check refuses what is no QuickBASIC, such as the report-only section above.
  ASSERT_FALSE(qbasic::front::Check("THIS IS NO QUICKBASIC\r\n", "X.BAS").ok());
  for (const FormCase& c : Cases()) {
    GeneratorRun run;
    run.skeleton = test_support::RealSkeleton();
    run.fields = c.fields;
    run.header.resort_flag = c.resort;
    run.header.exit_program = c.exit_program;
    run.header.title = c.title;
    if (c.title.empty()) run.header.sub_title = "";
    run.settings.merge_flag = c.merge;
    run.include = c.include;
    run.Run();
    const std::string source = run.Source();
    ASSERT_FALSE(source.empty()) << c.name;
    const qbasic::front::CheckResult result = qbasic::front::Check(source, "PHONE.Q&Z");
    EXPECT_TRUE(result.ok()) << c.name << "\n"
                             << qbasic::front::FormatDiagnostics(source, "PHONE.Q&Z", result.diagnostics);
  }
#endif
}

}  // namespace
}  // namespace jex::formgen
