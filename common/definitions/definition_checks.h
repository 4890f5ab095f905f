// The checks of a report or inquiry definition: its lists, its program name, its margin
// and print style, and the minimum form. The editors run a check when a value is entered
// (a refused value is edited again, with the error tone and the message on row 25); the
// generators run CheckReportDefinition / CheckInquiryDefinition again before they write
// anything, since a definition may have been saved early (PgDn from field 02), come from
// an old file or have been written by other means.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/definitions/column_width.h"
#include "common/definitions/definition_record.h"
#include "common/definitions/form_fields.h"
#include "dos/machine.h"

namespace jex::definitions {

enum class DefinitionKind { Report, Inquiry };
enum class ListField { Print, Sort, Break, Total };

enum class CheckFault {
  None,
  BlankPrintList,      // the print list is blank
  NotFieldNumbers,     // an item that is not a field number (or a label code outside labels)
  EmptyItem,           // an empty item (leading, trailing or doubled comma) outside labels
  TooManyItems,        // more than kMaxListItems items
  UndefinedField,      // a number that names no field of the form
  WorkVariable,        // a work variable in a sort or break list, or in an inquiry list
  NotNumeric,          // a text field in a total list
  RepeatedTotal,       // a field listed twice in a total list
  TooWide,             // an inquiry grid wider than kMaxInquiryWidth
  TooManyConditional,  // more than kMaxConditionalItems "?" items in a label list
  TooManyFormats,      // more than kMaxPrintFormats distinct numeric print formats
  BadProgramName,      // not 1 to 8 letters or digits
  ReservedName,        // a device name or a name of the suite's own files
  NameInUse,           // the data base's, the form's, or another definition's program name
  BadMargin,           // a margin outside 0 to 99
  BadPrintStyle,       // a print style other than "Y", "L" or "N"
  TooFewFormRecords,   // a form of fewer than four records
};

struct CheckResult {
  CheckFault fault = CheckFault::None;
  long field = 0;        // the field number or the width the message names, when it names one
  std::string message;   // the row-25 text (empty when the check passes)
  bool ok() const { return fault == CheckFault::None; }
};

// What a list is checked against.
struct ListContext {
  DefinitionKind kind = DefinitionKind::Report;
  bool label_style = false;                   // a report whose print style is "L"
  const FormFields* fields = nullptr;         // the form's fields by field number
  const FieldHeadingTable* widths = nullptr;  // inquiry rule; the inquiry print list's width
};

// A list as the editor takes it when the list field is left:
// - items are split as ParsePrintList splits them; ";", "/" and "?" only in the print list
//   of a label-style report, where empty items ended by a comma are blank lines; every
//   other list holds only field numbers (digits, blanks around them) and commas;
// - at most kMaxListItems items; every number names a field (1 to the number of fields);
// - the print list is not blank; sort, break and total lists may be;
// - report sort and break lists, and both inquiry lists, name no work variable; a total
//   list names only numeric fields, each once;
// - an inquiry print list's grid is at most kMaxInquiryWidth positions wide.
CheckResult CheckList(std::string_view list, ListField which, const ListContext& context);

// The program names a definition's name must differ from (compared without regard to case).
struct ProgramNames {
  std::string database_name;
  std::string form_program_name;     // of the form header
  std::vector<std::string> others;   // every other report's and inquiry's program name
};

// Reads the names for the definition at `own_record` of kind `kind` (0 for a new one):
// the form header's program name (record 1 of <db>.USE) and the program names of <db>.US1
// and <db>.US2, deleted records included. Files that do not exist are not created.
ProgramNames ReadProgramNames(dos::Machine& m, std::string_view database_name, DefinitionKind kind,
                              long own_record);

// 1 to 8 letters or digits (trailing blanks ignored), not a reserved name (IsReservedName),
// and none of the names of `names`.
CheckResult CheckProgramName(std::string_view name, const ProgramNames& names);

// A label may hold at most this many "?" items (printed only when not blank).
inline constexpr int kMaxConditionalItems = 10;

// The numeric print formats of a report or inquiry, as the generated program declares them
// ("f7.2$"): each numeric printed field's, and for one that is totalled the total's, each
// name once in order of first use; at most kMaxPrintFormats of them.
inline constexpr int kMaxPrintFormats = 20;
std::vector<std::string> PrintFormatNames(std::span<const int> print_fields, std::span<const int> total_fields,
                                          const FormFields& fields);
CheckResult CheckPrintFormats(std::string_view print_list, std::string_view total_list, const FormFields& fields);

CheckResult CheckMargin(long margin);           // 0 to 99
CheckResult CheckPrintStyle(std::string_view style);  // "Y", "L" or "N" in either case
CheckResult CheckFormRecords(long record_count);  // IsMinimumForm: header, stamp, two fields
// A form whose fields give no valid print list (none live; for an inquiry none that is not
// a work variable and fits the grid) is too small as well: a new definition could not be
// completed.
CheckResult CheckFormFields(const FormFields& fields, DefinitionKind kind);

// Every check of a whole record, in field order; the first fault found, or ok.
CheckResult CheckReportDefinition(const ReportDefinitionRecord& record, const FormFields& fields,
                                  const ProgramNames& names);
CheckResult CheckInquiryDefinition(const InquiryDefinitionRecord& record, const FormFields& fields,
                                   const ProgramNames& names);

}  // namespace jex::definitions
