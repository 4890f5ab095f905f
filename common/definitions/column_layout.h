// The layout of a report's printed columns: width, headings, start and total column of
// each printed item, the spacing between columns and the last printed column. The report
// editor's column summary and preview and the report generator compute it with this one
// function, so what the editor shows is what the generated program prints.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/definitions/column_width.h"
#include "common/definitions/form_fields.h"

namespace jex::definitions {

struct PrintedColumn {
  int field = 0;          // the item's field number
  bool totalled = false;  // the field number occurs in the total list
  HeadingParts heading;   // from the field's report title
  int width = 0;          // the greater of PrintedItemWidth (with the 2 of a total for a
                          // totalled numeric item; a text item is never totalled) and heading width
  int start = 0;          // column of the item's data and headings (TAB position, from 1)
  int total_column = 0;   // start + 2 for a totalled numeric item, else 0
};

struct ColumnLayout {
  std::vector<PrintedColumn> columns;
  int margin = 0;
  int line_width = 80;
  int total_width = 0;  // sum of the column widths
  int spacing = 0;      // blanks between two columns, 1 to 5 (1 for a single column)
  int last_column = 0;  // printed column of a line's last character, margin included
  bool valid() const { return last_column > 0; }
  // The line is wider than the paper: shown as a warning, not refused.
  bool too_wide() const { return last_column > line_width; }
};

// Lays out `print_fields` (field numbers in print order) with `total_fields` on a line of
// `line_width` after `margin` blanks (a negative margin counts as 0):
//   spacing = (line width - total width - margin) \ (columns - 1), truncated toward zero,
//   clamped to 1..5; last column = (columns - 1) x spacing + total width + margin;
//   column starts from margin + 1, each the previous start + width + spacing.
// An item 0 (a blank-line item of a label list) takes the facts of the item before it (a
// leading one prints nothing and has width 0). Any other number outside 1 to the number of
// fields, or an empty print list, gives no layout (last column 0, no columns).
ColumnLayout ComputeColumnLayout(std::span<const int> print_fields, std::span<const int> total_fields,
                                 const FormFields& fields, int line_width, int margin);

// The report editor's reading (column summary and preview): both lists are read with
// ParseFieldList (items split at commas, an item's leading number, so 7?8 counts as 7);
// a print list that it finds invalid (an empty, non-numeric or 0 item, a trailing comma)
// gives no layout; the total list's validity does not matter.
ColumnLayout ComputeReportLayout(std::string_view print_list, std::string_view total_list, const FormFields& fields,
                                 int line_width, int margin);

// The sum of the inquiry grid's widths (FieldHeadingTable, inquiry rule) over the items of
// a list split at commas; numbers that name no field add 0. The grid holds at most
// kMaxInquiryWidth positions.
inline constexpr int kMaxInquiryWidth = 79;
int InquiryWidth(std::string_view print_list, const FieldHeadingTable& table);

// The default print list of a new definition: "1,2,...,k" for the longest run that fits
// the 50-character list field and, with `table` and `max_width` given, whose InquiryWidth
// is at most `max_width`; with `no_work_variables` given, the run also stops before the
// first work variable among them. Never ends in a comma or a cut number.
std::string DefaultPrintList(int field_count, const FieldHeadingTable* table = nullptr, int max_width = 0,
                             const FormFields* no_work_variables = nullptr);

}  // namespace jex::definitions
