// Widths and headings of a printed item: the column width a report or inquiry gives a
// field, the two heading parts of its report title, and FieldHeadingTable, the editors'
// table of short headings and display widths per field number.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/definitions/form_fields.h"

namespace jex::definitions {

// The width of a printed item: a text field its length; a numeric field its length + 1,
// and further its decimals + 1 when it has decimals; a totalled column 2 more. The report
// layout, the preview and the report and inquiry generators all use it.
int PrintedItemWidth(const FieldFacts& field, bool totalled = false);

// The PRINT USING format variable of a numeric field, "f" + its length + "." + its decimals
// + "$" (the stored texts without trailing blanks), and that of its total, whose length is
// two more ("f9.2$" for "f7.2$").
std::string NumericFormatName(const FieldFacts& field);
std::string NumericTotalFormatName(const FieldFacts& field);

// The two heading parts of a report title as the layout prints them: with a "^" at
// position p (from 1) and L the title's length without trailing blanks, part 1 is the p - 1
// characters before it (blanks kept) and part 2 the L - p characters after it; without
// one, part 1 is the title without trailing blanks and part 2 empty.
struct HeadingParts {
  std::string line1;
  std::string line2;
  int width() const;  // the longer of the two
};
HeadingParts SplitReportTitle(std::string_view title);

// How FieldHeadingTable counts a field's display width.
enum class HeadingWidthRule {
  Report,   // length + decimals + 1, plus 2 for a numeric field
  Inquiry,  // length + decimals + 1, plus 1 for a numeric field and 1 more with decimals:
            // the grid column and its separator
};

struct FieldHeading {
  std::string line1;  // at most 12 characters, no trailing blanks
  std::string line2;  // at most 12 characters, no trailing blanks
  int width = 0;
};

// One entry per field of the form (sized to the form, so no field is dropped) and the
// placeholder "Not" over "Defined" with width 0 for every number that names no field.
class FieldHeadingTable {
 public:
  FieldHeadingTable() = default;
  FieldHeadingTable(const FormFields& fields, HeadingWidthRule rule);

  int count() const { return static_cast<int>(entries_.size()); }
  // Field number k, or the placeholder when k is outside 1 to count().
  const FieldHeading& entry(long k) const;
  bool defined(long k) const { return k >= 1 && k <= count(); }

 private:
  std::vector<FieldHeading> entries_;
  FieldHeading not_defined_{"Not", "Defined", 0};
};

}  // namespace jex::definitions
