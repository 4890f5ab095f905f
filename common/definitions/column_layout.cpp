// Computes the printed columns of a report and the inquiry grid width.
#include "common/definitions/column_layout.h"

#include <algorithm>
#include <array>

#include "common/definitions/definition_record.h"
#include "common/definitions/print_list.h"
#include "common/field_list.h"

namespace jex::definitions {

// Turns field lists into column positions and widths. ComputeReportLayout parses the typed lists
// and hands the numbers to ComputeColumnLayout, which first collects widths and headings, then
// derives the spacing from their sum, and only then places the columns. InquiryWidth and
// DefaultPrintList work from the heading table's display widths instead, which follow a different
// rule from the printed widths.
ColumnLayout ComputeColumnLayout(std::span<const int> print_fields, std::span<const int> total_fields,
                                 const FormFields& fields, int line_width, int margin) {
  ColumnLayout layout;
  layout.margin = std::max(margin, 0);
  layout.line_width = line_width;
  if (print_fields.empty()) return layout;

  static const FieldFacts kNothing{"L", " 0", " 0", "", ""};
  const FieldFacts* last = &kNothing;
  std::vector<PrintedColumn> columns;
  long sum = 0;
  for (const int k : print_fields) {
    if (k != 0) {
      last = FieldAt(fields, k);
      // The columns gathered so far are still in the local vector, so the caller gets an empty
      // layout with last_column 0, not a partial one.
      if (!last) return layout;
    }
    PrintedColumn c;
    c.field = k;
    c.totalled = k != 0 && std::find(total_fields.begin(), total_fields.end(), k) != total_fields.end();
    c.heading = k != 0 || last != &kNothing ? SplitReportTitle(last->report_title) : HeadingParts{};
    c.width = std::max(PrintedItemWidth(*last, c.totalled && last->numeric()), c.heading.width());
    // The 1 only marks the column as having a total; the second pass replaces it with start + 2
    // once the start is known.
    if (c.totalled && last->numeric()) c.total_column = 1;  // placed below
    sum += c.width;
    columns.push_back(std::move(c));
  }

  const long n = static_cast<long>(columns.size());
  long spacing = 1;
  // With widths adding up to 70, margin 5 and 3 columns on a line of 80, 5 / 2 gives 2 blanks and
  // the last column is 2 x 2 + 70 + 5 = 79. An overfull line gives zero or less here and is raised
  // to 1.
  if (n > 1) spacing = (line_width - sum - layout.margin) / (n - 1);
  spacing = std::clamp(spacing, 1L, 5L);

  long col = layout.margin + 1;
  for (PrintedColumn& c : columns) {
    c.start = static_cast<int>(col);
    if (c.total_column) c.total_column = c.start + 2;
    col += c.width + spacing;
  }
  layout.columns = std::move(columns);
  layout.total_width = static_cast<int>(sum);
  layout.spacing = static_cast<int>(spacing);
  layout.last_column = static_cast<int>((n - 1) * spacing + sum + layout.margin);
  return layout;
}

namespace {

// The items of a list as ParseFieldList reads them, and its validity.
std::vector<int> FieldListItems(std::string_view list, bool& valid) {
  std::array<int16_t, 31> slots{};  // 30 positions, from 1
  const FieldListParse parse = ParseFieldList(TrimRight(list), slots);
  valid = parse.valid;
  return std::vector<int>(slots.begin() + 1, slots.begin() + 1 + parse.count);
}

}  // namespace

ColumnLayout ComputeReportLayout(std::string_view print_list, std::string_view total_list, const FormFields& fields,
                                 int line_width, int margin) {
  bool print_valid = false, total_valid = false;
  const std::vector<int> print = FieldListItems(print_list, print_valid);
  const std::vector<int> totals = FieldListItems(total_list, total_valid);
  if (!print_valid) {
    ColumnLayout none;
    none.margin = std::max(margin, 0);
    none.line_width = line_width;
    return none;
  }
  return ComputeColumnLayout(print, totals, fields, line_width, margin);
}

int InquiryWidth(std::string_view print_list, const FieldHeadingTable& table) {
  std::string rest = std::string(TrimRight(print_list)) + ",";
  long total = 0;
  for (size_t comma; (comma = rest.find(',')) != std::string::npos; rest.erase(0, comma + 1)) {
    total += table.entry(ListItemNumber(rest.substr(0, comma))).width;
  }
  // The sum is capped before it is narrowed to int, so a long list of wide fields cannot wrap.
  return static_cast<int>(std::min(total, 32767L));
}

std::string DefaultPrintList(int field_count, const FieldHeadingTable* table, int max_width,
                             const FormFields* no_work_variables) {
  std::string list;
  long width = 0;
  for (int k = 1; k <= field_count; ++k) {
    // Each longer list is built aside and adopted only after all the tests pass, so a break leaves
    // the last list that fitted. By length alone, 1 to 20 takes exactly 50 characters and 21 is
    // left out.
    std::string next = list.empty() ? std::to_string(k) : list + "," + std::to_string(k);
    if (next.size() > static_cast<size_t>(kListWidth)) break;
    if (no_work_variables) {
      const FieldFacts* field = FieldAt(*no_work_variables, k);
      if (!field || field->work_variable()) break;
    }
    if (table) {
      width += table->entry(k).width;
      if (width > max_width) break;
    }
    list = std::move(next);
  }
  return list;
}

}  // namespace jex::definitions
