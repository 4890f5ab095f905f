// The listing plan's small rules: the mode from the list counts, a field's reference and
// format names, the accumulated items and the format table.
#include "gen/listing_plan.h"

#include <algorithm>

#include "basic/numbers.h"
#include "basic/text.h"
#include "common/definitions/column_width.h"
#include "gen/source_text.h"

namespace jex::gen {

// Holds the rules by which a listing plan is built and read: records become ListingFields, list
// counts become a mode, and fields become the names used in the generated source. Blank and text
// items may stand in the total list but are left out of the sums, so Accumulated and Totalled
// apply the same test.
ListingMode ModeFor(size_t total_items, size_t break_items) {
  if (total_items > 0) return break_items > 0 ? ListingMode::Subtotals : ListingMode::Totals;
  return break_items > 0 ? ListingMode::Breaks : ListingMode::Plain;
}

bool HasSubtotals(ListingMode mode) { return mode == ListingMode::Subtotals; }
bool HasTotals(ListingMode mode) { return mode == ListingMode::Subtotals || mode == ListingMode::Totals; }
bool HasBreaks(ListingMode mode) { return mode == ListingMode::Subtotals || mode == ListingMode::Breaks; }

// Type and attributes are compared in upper case, so "l" also marks a text field and attributes
// beginning with "de" a work field. Length and decimals are kept both as two-character text and as
// rounded numbers: "8" becomes "8 " and 8.
ListingField ListingFieldFrom(const FieldDefinitionRecord& record, int number) {
  ListingField f;
  f.number = number;
  f.var = basic::RTrim(record.variable_name);
  f.text = basic::UCase(record.type) == "L";
  f.work = basic::UCase(record.attributes).rfind("DE", 0) == 0;
  f.length_text = basic::FixedWidth(record.length, 2);
  f.decimals_text = basic::FixedWidth(record.decimals, 2);
  f.length = static_cast<int>(basic::RoundHalfEven(basic::Val(f.length_text)));
  f.decimals = static_cast<int>(basic::RoundHalfEven(basic::Val(f.decimals_text)));
  f.report_title = basic::FixedWidth(record.report_title, 25);
  f.type_name = FieldTypeName(record);
  f.facts = definitions::FieldFacts{record.type, f.length_text, f.decimals_text, f.report_title,
                                    basic::FixedWidth(record.attributes, 25)};
  return f;
}

// Keeps the order of first appearance and drops repeats: numeric fields 3, 5, 3 give 3, 5, so a
// field listed twice is summed once.
std::vector<ListingField> ListingPlan::Accumulated() const {
  std::vector<ListingField> out;
  for (const ListingField& f : total) {
    if (f.blank() || f.text) continue;
    if (std::none_of(out.begin(), out.end(), [&](const ListingField& o) { return o.number == f.number; }))
      out.push_back(f);
  }
  return out;
}

bool ListingPlan::Totalled(const ListingField& field) const {
  if (field.blank() || field.text) return false;
  return std::any_of(total.begin(), total.end(), [&](const ListingField& t) { return t.number == field.number; });
}

// A stored field is a member of the record variable, as in "cust.name"; a work field stands alone,
// with "$" added when it is text.
std::string FieldReference(const ListingPlan& plan, const ListingField& field) {
  if (!field.work) return plan.record + "." + field.var;
  return field.text ? field.var + "$" : field.var;
}

std::string Plain(long n) { return std::to_string(n); }
// Puts a blank where a minus sign would stand: 5 gives " 5" and -5 gives "-5".
std::string Signed(long n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }

// True only the first time a name comes, which lets a caller emit something once per name.
bool MaskTable::Register(const std::string& name) {
  if (std::find(names_.begin(), names_.end(), name) != names_.end()) return false;
  names_.push_back(name);
  return true;
}

std::string FormatName(const ListingField& field) { return definitions::NumericFormatName(field.facts); }

std::string TotalFormatName(const ListingField& field) { return definitions::NumericTotalFormatName(field.facts); }

}  // namespace jex::gen
