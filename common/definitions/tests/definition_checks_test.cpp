// The checks of report and inquiry definitions as a table of cases.
#include "common/definitions/definition_checks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "testing/harness.h"

namespace {

using namespace jex::definitions;

// The title is the same short text throughout, so the cases differ by type, length, decimals and
// attributes alone.
FieldFacts Field(const char* type, const char* length, const char* decimals, const char* attributes = "") {
  return FieldFacts{type, length, decimals, "Title", attributes};
}

// Fields 1 text (11 grid positions), 2 numeric with decimals, 3 numeric work variable,
// 4 text work variable, 5 wide text (61), 6 numeric (7), 7 text (8).
const FormFields& Form() {
  // The two work variables spell their attribute in different case, so the cases also cover the
  // upper-casing in work_variable(). Field numbers are positions here: adding a field anywhere but
  // at the end changes what the lists below refer to, and adding one at the end makes 8 a defined
  // field, which breaks "PastTheForm".
  static const FormFields fields = {Field("L", "10", "  "), Field("N", " 5", " 2"), Field("N", " 4", "0 ", "DEFINE"),
                                    Field("L", " 6", "  ", "define"), Field("L", "60", "  "),
                                    Field("N", " 5", "0 "), Field("L", " 7", "  ")};
  return fields;
}

struct ListCase {
  // Becomes part of the test's name, so it must be unique in the table and hold only letters and
  // digits.
  const char* name;
  DefinitionKind kind;
  bool labels;
  ListField list;
  // A std::string, since some cases build their list, such as the one of fifty commas.
  std::string text;
  CheckFault fault;
};

class CheckListTest : public testing::TestWithParam<ListCase> {};

TEST_P(CheckListTest, Refuses) {
  const ListCase& c = GetParam();
  // The context holds only pointers, so this table must outlive the CheckList call. Reports get
  // nullptr because the width rule applies to inquiries.
  const FieldHeadingTable widths(Form(), HeadingWidthRule::Inquiry);
  const ListContext context{c.kind, c.labels, &Form(), c.kind == DefinitionKind::Inquiry ? &widths : nullptr};
  const CheckResult r = CheckList(c.text, c.list, context);
  EXPECT_EQ(r.fault, c.fault) << r.message;
  // A message must be there exactly when there is a fault: a fault without text fails the test,
  // and so does a passing list with one.
  EXPECT_EQ(r.ok(), r.message.empty());
  if (!r.ok()) {
    // Keeps each message short enough for the screen row it is shown on.
    EXPECT_LE(r.message.size(), 78u) << r.message;
  }
}

constexpr auto R = DefinitionKind::Report;
constexpr auto Q = DefinitionKind::Inquiry;
constexpr auto P = ListField::Print;
constexpr auto S = ListField::Sort;
constexpr auto B = ListField::Break;
constexpr auto T = ListField::Total;

// Several cases fix the order or the limit of a check. Fifty commas make 51 empty items, yet the
// fault is the count, so the count is tested before empty items. Twenty-five one-digit items take
// 49 characters; one more comma fills the 50-byte field and adds an empty 26th item. In the long
// label list the first and last items are empty but end in a comma, so they are blank lines,
// whereas "1,;2" has an empty item ended by ";" and is refused. "InquiryLabelCodes" sets the label
// flag to show that an inquiry takes no label codes even then.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckListTest,
    testing::Values(
        ListCase{"PlainPrintList", R, false, P, "1,2,3", CheckFault::None},
        ListCase{"BlanksAroundNumbers", R, false, P, " 1 , 2", CheckFault::None},
        ListCase{"RepeatInPrintListAllowed", R, false, P, "1,1", CheckFault::None},
        ListCase{"BlankPrintList", R, false, P, "   ", CheckFault::BlankPrintList},
        ListCase{"BlankSortList", R, false, S, "", CheckFault::None},
        ListCase{"HugeNumber", R, false, P, "99999", CheckFault::UndefinedField},
        ListCase{"VeryLongNumber", R, false, S, "99999999999999999999999999", CheckFault::UndefinedField},
        ListCase{"FieldZero", R, false, P, "0", CheckFault::UndefinedField},
        ListCase{"PastTheForm", R, false, P, "1,8", CheckFault::UndefinedField},
        ListCase{"FiftyCommasInColumns", R, false, P, std::string(50, ','), CheckFault::TooManyItems},
        ListCase{"FiftyCommasInLabels", R, true, P, std::string(50, ','), CheckFault::TooManyItems},
        ListCase{"TwentyFiveItems", R, false, P, "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1", CheckFault::None},
        ListCase{"TwentySixItems", R, true, P, "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,",
                 CheckFault::TooManyItems},
        ListCase{"LabelCodesInColumns", R, false, P, "1?2", CheckFault::NotFieldNumbers},
        ListCase{"LabelCodesInLabels", R, true, P, ",2,5,1?2/3;4,", CheckFault::None},
        ListCase{"LabelCodesInLabelSortList", R, true, S, "1;2", CheckFault::NotFieldNumbers},
        ListCase{"DoubledCommaInLabels", R, true, P, "1,,2", CheckFault::None},
        ListCase{"EmptyBeforeCodeInLabels", R, true, P, "1,;2", CheckFault::EmptyItem},
        ListCase{"TrailingCommaInColumns", R, false, P, "1,2,", CheckFault::EmptyItem},
        ListCase{"LeadingCommaInSort", R, false, S, ",1", CheckFault::EmptyItem},
        ListCase{"Letters", R, false, P, "1,a", CheckFault::NotFieldNumbers},
        ListCase{"DecimalPoint", R, false, P, "2.5", CheckFault::NotFieldNumbers},
        ListCase{"WorkVariablePrinted", R, false, P, "3", CheckFault::None},
        ListCase{"WorkVariableSorted", R, false, S, "1,3", CheckFault::WorkVariable},
        ListCase{"LowerCaseDefineSorted", R, false, B, "4", CheckFault::WorkVariable},
        ListCase{"NumericTotal", R, false, T, "2", CheckFault::None},
        ListCase{"NumericWorkVariableTotal", R, false, T, "2,3", CheckFault::None},
        ListCase{"TextTotal", R, false, T, "1", CheckFault::NotNumeric},
        ListCase{"RepeatedTotal", R, false, T, "2,3,2", CheckFault::RepeatedTotal},
        ListCase{"RepeatInBreakAllowed", R, false, B, "1,1", CheckFault::None},
        ListCase{"InquiryPrint", Q, false, P, "1,2", CheckFault::None},
        ListCase{"InquiryBlankPrint", Q, false, P, "", CheckFault::BlankPrintList},
        ListCase{"InquiryBlankSort", Q, false, S, "", CheckFault::None},
        ListCase{"InquiryWorkVariable", Q, false, P, "1,3", CheckFault::WorkVariable},
        ListCase{"InquiryWorkVariableSorted", Q, false, S, "3", CheckFault::WorkVariable},
        ListCase{"InquiryLabelCodes", Q, true, P, "1;2", CheckFault::NotFieldNumbers},
        ListCase{"InquiryWidth79", Q, false, P, "5,1,6", CheckFault::None},  // 61 + 11 + 7
        ListCase{"InquiryWidth80", Q, false, P, "5,1,7", CheckFault::TooWide}),
    [](const testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

TEST(CheckProgramName, LettersDigitsReservedAndClashes) {
  ProgramNames names;
  names.database_name = "SALES";
  // The trailing blanks are as the header stores them; "SALESF" must still clash, so they may not
  // count in the comparison.
  names.form_program_name = "salesf  ";
  names.others = {"SALESp1", "salesi1"};
  struct Case {
    const char* name;
    CheckFault fault;
  };
  // The first row shows that a trailing blank does not matter, and "ABCDEFGHI" is one letter over
  // the limit of 8. The reserved and clashing names are typed in a different case from the stored
  // ones where possible, since case must not make a name free.
  const Case cases[] = {
      {"SALESp2", CheckFault::None},      {"SALESp2 ", CheckFault::None},
      {"", CheckFault::BadProgramName},   {"ab cd", CheckFault::BadProgramName},
      {"a.b", CheckFault::BadProgramName}, {"x:", CheckFault::BadProgramName},
      {"ABCDEFGHI", CheckFault::BadProgramName}, {"nul", CheckFault::ReservedName},
      {"LPT1", CheckFault::ReservedName}, {"jexm", CheckFault::ReservedName},
      {"sales", CheckFault::NameInUse},   {"SALESF", CheckFault::NameInUse},
      {"salesp1", CheckFault::NameInUse}, {"SALESI1", CheckFault::NameInUse},
  };
  // The name is printed on failure, as the loop would otherwise not show which case failed.
  for (const Case& c : cases) EXPECT_EQ(CheckProgramName(c.name, names).fault, c.fault) << c.name;
}

TEST(CheckDefinition, MarginStyleAndTheWholeRecord) {
  EXPECT_TRUE(CheckMargin(0).ok());
  EXPECT_TRUE(CheckMargin(99).ok());
  EXPECT_EQ(CheckMargin(-1).fault, CheckFault::BadMargin);
  EXPECT_EQ(CheckMargin(100).fault, CheckFault::BadMargin);
  EXPECT_TRUE(CheckPrintStyle("l").ok());
  EXPECT_EQ(CheckPrintStyle(" ").fault, CheckFault::BadPrintStyle);
  EXPECT_EQ(CheckFormRecords(3).fault, CheckFault::TooFewFormRecords);
  EXPECT_TRUE(CheckFormRecords(4).ok());
  EXPECT_TRUE(CheckFormFields(Form(), DefinitionKind::Inquiry).ok());
  EXPECT_EQ(CheckFormFields({}, DefinitionKind::Report).fault, CheckFault::TooFewFormRecords);
  // Either field can be printed in a report, but an inquiry can list neither: the first is a work
  // variable and the second, 90 characters long, does not fit the grid even alone.
  const FormFields unlistable = {Field("N", " 4", "0 ", "DEFINE"), Field("L", "90", "  ")};
  EXPECT_TRUE(CheckFormFields(unlistable, DefinitionKind::Report).ok());
  EXPECT_EQ(CheckFormFields(unlistable, DefinitionKind::Inquiry).fault, CheckFault::TooFewFormRecords);

  // The form's program name is empty here, and this must not count as a clash.
  const ProgramNames names{"SALES", "", {}};
  // The sort and break lists stay blank, which is allowed, so the record passes until a field is
  // changed below.
  ReportDefinitionRecord r;
  r.program_name = "SALESp1";
  r.print_style = "N";
  r.print_list = "1,2";
  r.total_list = "2";
  EXPECT_TRUE(CheckReportDefinition(r, Form(), names).ok());
  r.total_list = "2,2";
  EXPECT_EQ(CheckReportDefinition(r, Form(), names).fault, CheckFault::RepeatedTotal);
  // Clears the repeated total again, so that the blank print list is the only fault left.
  r.total_list = "";
  r.print_list = "";  // saved with PgDn from field 02
  EXPECT_EQ(CheckReportDefinition(r, Form(), names).fault, CheckFault::BlankPrintList);
  // The print list is still blank, so the record now has two faults. The style is reported because
  // it comes before the print list in field order.
  r.print_style = " ";
  EXPECT_EQ(CheckReportDefinition(r, Form(), names).fault, CheckFault::BadPrintStyle);

  // The wide-line flag is left empty: an inquiry passes without it, unlike a report without a
  // print style.
  InquiryDefinitionRecord q;
  q.program_name = "SALESi1";
  q.print_list = "1,2";
  q.sort_list = "1";
  EXPECT_TRUE(CheckInquiryDefinition(q, Form(), names).ok());
  // 61 + 11 + 8 = 80 positions, one more than the widest grid that passes in the table above.
  q.print_list = "5,1,7";
  EXPECT_EQ(CheckInquiryDefinition(q, Form(), names).fault, CheckFault::TooWide);
}

}  // namespace

namespace {

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  // The stream is a temporary, so the file is flushed and closed when the statement ends, before
  // the names are read. Binary mode keeps line-end translation away from the fixed-length records.
  std::ofstream(path, std::ios::binary) << bytes;
}

// A report record also serves for the inquiry file, because the program name and the deleted flag
// sit at the same offsets in both kinds.
std::string DefinitionBytes(const std::string& name, char flag = ' ') {
  ReportDefinitionRecord r;
  r.program_name = name;
  r.deleted_flag = flag;
  const DefinitionRecordBytes b = r.ToBytes();
  return std::string(b.begin(), b.end());
}

TEST(ReadProgramNames, FormReportsInquiriesNotItself) {
  jex_test::Harness h;
  std::string header(119, ' ');
  // The form header keeps its program name in 8 bytes from offset 4, the same place as in a
  // definition record.
  header.replace(4, 8, "salesf  ");
  WriteFile(h.dir() / "SALES.USE", header + std::string(119, ' '));
  // Record 1 is the definition being edited and is left out. The deleted "old" still counts, and
  // the third record's blank name adds nothing.
  WriteFile(h.dir() / "SALES.US1", DefinitionBytes("SALESp1") + DefinitionBytes("old", 'D') + DefinitionBytes(""));
  // The 7 bytes at the end are too short for a record and must not give a name.
  WriteFile(h.dir() / "SALES.US2", DefinitionBytes("SALESi1") + "partial");
  // The own record number applies only to the file of the given kind: record 1 of the reports is
  // skipped, while record 1 of the inquiries stays in the list. The blanks after the data base
  // name are trimmed.
  const ProgramNames names = ReadProgramNames(h.m(), "SALES   ", DefinitionKind::Report, 1);
  EXPECT_EQ(names.database_name, "SALES");
  // Unlike the data base name, this one keeps its stored padding.
  EXPECT_EQ(names.form_program_name, "salesf  ");
  EXPECT_EQ(names.others, (std::vector<std::string>{"old", "SALESi1"}));
  EXPECT_EQ(CheckProgramName("SALESp1", names).fault, CheckFault::None);  // its own name
  // A deleted definition still holds its program name, whatever the case typed.
  EXPECT_EQ(CheckProgramName("OLD", names).fault, CheckFault::NameInUse);

  // Missing files are not created.
  const ProgramNames none = ReadProgramNames(h.m(), "NEW", DefinitionKind::Inquiry, 0);
  EXPECT_TRUE(none.others.empty());
  EXPECT_FALSE(std::filesystem::exists(h.dir() / "NEW.USE"));
  EXPECT_FALSE(std::filesystem::exists(h.dir() / "NEW.US1"));
}

}  // namespace

namespace {

// A label holds at most ten "?" items; a report at most twenty number formats.
TEST(CheckLimits, ConditionalItemsAndPrintFormats) {
  // Fields 1-10: length 5 with 0 to 9 decimals; field 11: length 6, no decimals.
  FormFields fields;
  // Field k + 1 gets k decimals, so each of the ten has a print format of its own.
  for (int k = 0; k < 10; ++k) fields.push_back(FieldFacts{"N", "5 ", std::to_string(k) + " ", "Title", ""});
  // The different length gives this field a format that neither the ten fields nor their totals
  // use.
  fields.push_back(FieldFacts{"N", "6 ", "0 ", "Title", ""});
  const ListContext labels{DefinitionKind::Report, true, &fields, nullptr};
  // The last "?" is followed by an empty item, which ends in the added comma and so counts as a
  // blank line, not as an eleventh conditional item.
  EXPECT_TRUE(CheckList("1?2?3?4?5?6?7?8?9?10?", ListField::Print, labels).ok());
  EXPECT_EQ(CheckList("1?2?3?4?5?6?7?8?9?10?11?", ListField::Print, labels).fault, CheckFault::TooManyConditional);

  // Field 2 has length 5 and one decimal, hence "f5.1$"; its total is two positions wider and
  // follows at once as "f7.1$". The second 2 adds nothing, and field 1 is not totalled, so it
  // gives one name only.
  EXPECT_EQ(PrintFormatNames(std::vector<int>{2, 2, 1}, std::vector<int>{2}, fields),
            (std::vector<std::string>{"f5.1$", "f7.1$", "f5.0$"}));
  // Ten formats and their ten totals pass; the eleventh field's is one too many.
  EXPECT_TRUE(CheckPrintFormats("1,2,3,4,5,6,7,8,9,10", "1,2,3,4,5,6,7,8,9,10", fields).ok());
  // Ten field formats and ten total formats make 20; "f6.0$" of field 11 is the 21st.
  EXPECT_EQ(CheckPrintFormats("1,2,3,4,5,6,7,8,9,10,11", "1,2,3,4,5,6,7,8,9,10", fields).fault,
            CheckFault::TooManyFormats);
}

}  // namespace
