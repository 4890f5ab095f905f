// Column widths, heading parts and the editors' heading table.
#include "common/definitions/column_width.h"

#include <algorithm>

#include "common/definitions/definition_record.h"

namespace jex::definitions {

namespace {

// Derives widths, format names and headings from a field's stored facts. PrintedItemWidth and
// SplitReportTitle serve the printed layout with full titles, while FieldHeadingTable precomputes
// shortened headings and display widths for the editors.
constexpr size_t kHeadingLineWidth = 12;

std::string Short(std::string_view text) {
  // The cut comes before the trim, so a blank left at the end by the cut goes too.
  return std::string(TrimRight(text.substr(0, std::min(text.size(), kHeadingLineWidth))));
}

}  // namespace

int PrintedItemWidth(const FieldFacts& field, bool totalled) {
  const int length = field.length_value();
  int width = length;
  if (field.numeric()) {
    // A number 7.2 takes 7 + 1 + 2 + 1 = 11 positions, or 13 when totalled.
    width = length + 1;
    const int d = field.decimals_value();
    if (d != 0) width += d + 1;
  }
  // A damaged form's negative length or decimals make an empty column, not a negative one.
  width = std::max(width, 0);
  return totalled ? width + 2 : width;
}

namespace {
std::string Trimmed(const std::string& text) {
  const size_t end = text.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}
}  // namespace

std::string NumericFormatName(const FieldFacts& field) {
  // Fields with the same length and decimals get the same name, which lets PrintFormatNames count
  // them once.
  return "f" + Trimmed(field.length) + "." + Trimmed(field.decimals) + "$";
}

std::string NumericTotalFormatName(const FieldFacts& field) {
  return "f" + std::to_string(field.length_value() + 2) + "." + Trimmed(field.decimals) + "$";
}

int HeadingParts::width() const {
  return static_cast<int>(std::max(line1.size(), line2.size()));
}

HeadingParts SplitReportTitle(std::string_view title) {
  const std::string_view trimmed = TrimRight(title);
  const size_t caret = trimmed.find('^');
  if (caret == std::string_view::npos) return {std::string(trimmed), ""};
  // Only the first caret splits the title; a later one stays in the second part.
  return {std::string(trimmed.substr(0, caret)), std::string(trimmed.substr(caret + 1))};
}

FieldHeadingTable::FieldHeadingTable(const FormFields& fields, HeadingWidthRule rule) {
  entries_.reserve(fields.size());
  for (const FieldFacts& f : fields) {
    FieldHeading h;
    const std::string_view title = f.report_title;
    const size_t caret = title.find('^');
    if (caret == std::string_view::npos) {
      h.line1 = Short(title);
    } else {
      h.line1 = Short(TrimRight(title.substr(0, caret)));
      h.line2 = Short(TrimRight(title.substr(caret + 1)));
    }
    const int d = f.decimals_value();
    h.width = f.length_value() + d + 1;
    if (f.numeric() && !f.type.empty() && (f.type[0] == 'N' || f.type[0] == 'n')) {
      // A number 7.2 starts at 10 and becomes 12 under both rules; a number 5 without decimals
      // starts at 6 and becomes 8 for a report but 7 for an inquiry.
      h.width += rule == HeadingWidthRule::Report ? 2 : (d != 0 ? 2 : 1);
    }
    entries_.push_back(std::move(h));
  }
}

const FieldHeading& FieldHeadingTable::entry(long k) const {
  // The reference points into the table, so it must not outlive it, placeholder included.
  return defined(k) ? entries_[static_cast<size_t>(k - 1)] : not_defined_;
}

}  // namespace jex::definitions
