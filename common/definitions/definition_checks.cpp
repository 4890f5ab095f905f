// The checks of report and inquiry definitions, with their row-25 messages.
#include "common/definitions/definition_checks.h"

#include <algorithm>
#include <array>

#include "common/database_name.h"
#include "common/definitions/column_layout.h"
#include "common/definitions/print_list.h"
#include "common/records/form_file.h"
#include "common/reserved_name.h"

namespace jex::definitions {

namespace {

// Checks a report or inquiry definition and returns the first fault with its message, or an ok
// result. CheckReportDefinition and CheckInquiryDefinition run the single checks in a fixed order,
// each one only while the result is still ok. CheckList does the work for the print, sort, break
// and total lists, steered by a ListContext that carries the kind, the label style, the fields and
// the widths. ReadProgramNames must run beforehand, because the name check compares against the
// names it gathered from the files.
constexpr std::string_view kPressAnyKey = " - Press any key";

// The number in the result is usually the offending field, but the width and format checks put
// their computed width or count there.
CheckResult Fault(CheckFault fault, std::string text, long field = 0) {
  return {fault, field, text + std::string(kPressAnyKey)};
}

std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  return out;
}

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return TrimRight(text.substr(first));
}

// The digits of an item, or "" when it is anything but digits with blanks around them.
std::string_view DigitsOf(std::string_view item) {
  // Blanks around the number are dropped, but one inside it makes the item invalid: " 12 " gives
  // 12, while "1 2" gives nothing.
  const std::string_view t = Trim(item);
  if (t.empty()) return {};
  for (const char c : t)
    if (c < '0' || c > '9') return {};
  return t;
}

// The number the digits stand for, saturated so that any length of digits stays in range.
long SaturatedNumber(std::string_view digits) {
  long n = 0;
  // Capping at every step keeps the product small, at most 10000009 before the cap, so even a long
  // run of digits cannot overflow.
  for (const char c : digits) n = std::min(n * 10 + (c - '0'), 1000000L);
  return n;
}

const char* ListName(ListField which) {
  switch (which) {
    case ListField::Print: return "print";
    case ListField::Sort: return "sort";
    case ListField::Break: return "break";
    case ListField::Total: return "total";
  }
  return "";
}

}  // namespace

CheckResult CheckList(std::string_view list, ListField which, const ListContext& context) {
  const bool print = which == ListField::Print;
  const bool labels = print && context.kind == DefinitionKind::Report && context.label_style;
  const std::vector<PrintItem> items = ParsePrintList(list);
  // A blank sort, break or total list is valid and simply means there is none; only the print list
  // must name something.
  if (items.empty()) {
    if (print) return Fault(CheckFault::BlankPrintList, "The print list may not be blank");
    return {};
  }
  if (static_cast<int>(items.size()) > kMaxListItems)
    return Fault(CheckFault::TooManyItems, "A list may hold at most 25 fields");

  // Only a label's print list needs this limit, since the loop below refuses "?" in the other
  // lists.
  if (labels && std::count_if(items.begin(), items.end(), [](const PrintItem& i) { return i.separator == '?'; }) >
                    kMaxConditionalItems)
    return Fault(CheckFault::TooManyConditional, "A label may hold at most 10 fields with \"?\"");

  // Without fields the count is 0, so each number fails the range test below and the pointer is
  // not followed.
  const long field_count = context.fields ? static_cast<long>(context.fields->size()) : 0;
  std::vector<long> seen;
  for (const PrintItem& item : items) {
    if (item.separator != ',' && !labels)
      return Fault(CheckFault::NotFieldNumbers,
                   std::string("Use only field numbers and commas in the ") + ListName(which) + " list");
    if (Trim(item.text).empty()) {
      // A blank line counts towards the 25 items but skips the field checks, as it names no field.
      if (labels && item.separator == ',') continue;  // a blank line of the label
      return Fault(CheckFault::EmptyItem, "Every comma must stand between two field numbers");
    }
    const std::string_view digits = DigitsOf(item.text);
    if (digits.empty())
      return Fault(CheckFault::NotFieldNumbers,
                   std::string("Use only field numbers and commas in the ") + ListName(which) + " list");
    const long k = SaturatedNumber(digits);
    if (k < 1 || k > field_count)
      return Fault(CheckFault::UndefinedField,
                   "Field " + (k >= 1000000 ? std::string(digits.substr(0, 12)) : std::to_string(k)) +
                       " is not defined in this form",
                   k);
    const FieldFacts& field = (*context.fields)[static_cast<size_t>(k - 1)];
    // This leaves work variables allowed in the print and total lists of a report, and in no list
    // of an inquiry.
    const bool no_work_variable =
        context.kind == DefinitionKind::Inquiry || which == ListField::Sort || which == ListField::Break;
    if (no_work_variable && field.work_variable())
      return Fault(CheckFault::WorkVariable, "Field " + std::to_string(k) + " is a work variable", k);
    if (which == ListField::Total) {
      if (!field.numeric())
        return Fault(CheckFault::NotNumeric, "Field " + std::to_string(k) + " is not numeric", k);
      // Only total lists fill this record, so "3,4,3" is refused there but passes as a print list.
      if (std::find(seen.begin(), seen.end(), k) != seen.end())
        return Fault(CheckFault::RepeatedTotal, "Field " + std::to_string(k) + " is totaled twice", k);
      seen.push_back(k);
    }
  }
  // The width is summed only after the loop has shown that each item names a defined field;
  // otherwise the table's placeholder would add 0 unnoticed. A width of 79 passes and 80 is
  // refused.
  if (print && context.kind == DefinitionKind::Inquiry && context.widths) {
    const int width = InquiryWidth(list, *context.widths);
    if (width > kMaxInquiryWidth)
      return Fault(CheckFault::TooWide,
                   "This inquiry requires " + std::to_string(width) + " positions, 79 at most", width);
  }
  return {};
}

CheckResult CheckProgramName(std::string_view name, const ProgramNames& names) {
  const std::string_view typed = TrimRight(name);
  if (!IsLettersOrDigits(typed))
    return Fault(CheckFault::BadProgramName, "Use 1 to 8 letters or digits for the program name");
  if (jex::IsReservedName(typed))
    return Fault(CheckFault::ReservedName, "The name " + std::string(typed) + " is reserved");
  const std::string upper = Upper(typed);
  // Case and outer blanks are ignored, so "SALESF" clashes with a form program stored as "salesf".
  auto clash = [&](std::string_view other) { return Upper(Trim(other)) == upper; };
  if (clash(names.database_name) || clash(names.form_program_name) ||
      std::any_of(names.others.begin(), names.others.end(), clash))
    return Fault(CheckFault::NameInUse, "The name " + std::string(typed) + " is already used");
  return {};
}

ProgramNames ReadProgramNames(dos::Machine& m, std::string_view database_name, DefinitionKind kind,
                              long own_record) {
  ProgramNames names;
  const std::string db(TrimRight(database_name));
  names.database_name = db;
  // A file that does not exist adds no names. The division drops an incomplete last record: 700
  // bytes in records of 314 give 2. One buffer serves all records, so a callback must copy what it
  // keeps.
  auto each_record = [&](const std::string& file, int length, auto&& take) {
    if (!m.fs.exists(file)) return;
    const int number = m.files.free_file();
    m.files.open(file, dos::FileMode::Random, number, length);
    const long count = m.files.lof(number) / length;
    std::vector<uint8_t> bytes(static_cast<size_t>(length));
    for (long r = 1; r <= count; ++r) {
      m.files.get(number, r, bytes);
      take(r, bytes);
    }
    m.files.close(number);
  };
  each_record(FormFileName(db), kFormRecordLength, [&](long r, const std::vector<uint8_t>& b) {
    if (r == 1) names.form_program_name = FormHeaderRecord::FromBytes(b).program_name;
  });
  for (const DefinitionKind file_kind : {DefinitionKind::Report, DefinitionKind::Inquiry}) {
    each_record(db + (file_kind == DefinitionKind::Report ? ".US1" : ".US2"), kDefinitionRecordLength,
                [&](long r, const std::vector<uint8_t>& b) {
                  // The definition being edited is left out so that its own name does not count as
                  // taken. The same record number in the other kind's file is still read.
                  if (file_kind == kind && r == own_record) return;
                  // The program name fills 8 bytes from offset 4; an all-blank name is not
                  // collected.
                  const std::string name(TrimRight(std::string_view(
                      reinterpret_cast<const char*>(b.data()) + 4, 8)));
                  if (!name.empty()) names.others.push_back(name);
                });
  }
  return names;
}

CheckResult CheckMargin(long margin) {
  if (margin < 0 || margin > 99) return Fault(CheckFault::BadMargin, "Enter a margin from 0 to 99");
  return {};
}

CheckResult CheckPrintStyle(std::string_view style) {
  // Lower case is accepted here, and a blank style is refused.
  const std::string s = Upper(TrimRight(style));
  if (s == "Y" || s == "L" || s == "N") return {};
  return Fault(CheckFault::BadPrintStyle, "Enter <Y>, <L> or <N> for the print style");
}

CheckResult CheckFormRecords(long record_count) {
  if (IsMinimumForm(record_count)) return {};
  return Fault(CheckFault::TooFewFormRecords, "The form has too few records");
}

std::vector<std::string> PrintFormatNames(std::span<const int> print_fields, std::span<const int> total_fields,
                                          const FormFields& fields) {
  std::vector<std::string> names;
  // Names are kept once, in order of first use. A totalled number 7.2 adds f7.2$ and f9.2$, and a
  // number 9.2 printed beside it then adds nothing.
  auto add = [&names](std::string name) {
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
  };
  for (const int k : print_fields) {
    const FieldFacts* field = FieldAt(fields, k);
    if (!field || !field->numeric()) continue;
    add(NumericFormatName(*field));
    if (std::find(total_fields.begin(), total_fields.end(), k) != total_fields.end())
      add(NumericTotalFormatName(*field));
  }
  return names;
}

CheckResult CheckPrintFormats(std::string_view print_list, std::string_view total_list, const FormFields& fields) {
  const std::vector<int> print = ItemFields(ParsePrintList(print_list));
  const std::vector<int> totals = ItemFields(ParsePrintList(total_list));
  // The limit applies to distinct formats, not to fields, so many fields of the same size cost
  // one.
  const size_t count = PrintFormatNames(print, totals, fields).size();
  if (count > static_cast<size_t>(kMaxPrintFormats))
    return Fault(CheckFault::TooManyFormats,
                 "The fields need " + std::to_string(count) + " number formats, 20 at most",
                 static_cast<long>(count));
  return {};
}

CheckResult CheckFormFields(const FormFields& fields, DefinitionKind kind) {
  // A report needs just one field of any sort. An empty form falls through to the fault, as the
  // loop has nothing to visit.
  if (kind == DefinitionKind::Report && !fields.empty()) return {};
  const FieldHeadingTable widths(fields, HeadingWidthRule::Inquiry);
  for (long k = 1; k <= widths.count(); ++k) {
    // An inquiry needs at least one field that is not a work variable and fits the grid on its
    // own. The table has one entry per field, so FieldAt finds each k.
    if (kind == DefinitionKind::Inquiry && !FieldAt(fields, k)->work_variable() &&
        widths.entry(k).width <= kMaxInquiryWidth)
      return {};
  }
  return Fault(CheckFault::TooFewFormRecords, "The form has no field to list");
}

CheckResult CheckReportDefinition(const ReportDefinitionRecord& record, const FormFields& fields,
                                  const ProgramNames& names) {
  CheckResult r = CheckProgramName(record.program_name, names);
  if (r.ok()) r = CheckPrintStyle(record.print_style);
  if (r.ok()) r = CheckMargin(record.margin);
  // A report passes no widths, so CheckList sets no limit on its width; a line too wide for the
  // paper is not a fault here.
  const ListContext context{DefinitionKind::Report, record.label_style(), &fields, nullptr};
  if (r.ok()) r = CheckList(record.print_list, ListField::Print, context);
  if (r.ok()) r = CheckList(record.sort_list, ListField::Sort, context);
  if (r.ok()) r = CheckList(record.break_list, ListField::Break, context);
  if (r.ok()) r = CheckList(record.total_list, ListField::Total, context);
  // The formats come last because they are counted from the print and total lists, which must have
  // passed their own checks first.
  if (r.ok()) r = CheckPrintFormats(record.print_list, record.total_list, fields);
  return r;
}

CheckResult CheckInquiryDefinition(const InquiryDefinitionRecord& record, const FormFields& fields,
                                   const ProgramNames& names) {
  CheckResult r = CheckProgramName(record.program_name, names);
  const FieldHeadingTable widths(fields, HeadingWidthRule::Inquiry);
  // The context only points at the fields and widths, so both must stay alive until the last
  // CheckList call.
  const ListContext context{DefinitionKind::Inquiry, false, &fields, &widths};
  if (r.ok()) r = CheckList(record.print_list, ListField::Print, context);
  if (r.ok()) r = CheckList(record.sort_list, ListField::Sort, context);
  // An inquiry has no total list, so the empty one adds no total formats to the count.
  if (r.ok()) r = CheckPrintFormats(record.print_list, "", fields);
  return r;
}

}  // namespace jex::definitions
