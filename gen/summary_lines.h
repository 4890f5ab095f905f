// The summary a generator prints in its view once the source is written: one line after
// another, labels padded to the summary's value column, and the form's stamp at the end.
#pragma once

#include <string>
#include <string_view>

#include "common/records/form_records.h"
#include "dos/screen.h"

namespace jex::gen {

class SummaryLines {
 public:
  // `column`: where the values start, counted from 0 (the labels are indented 5).
  SummaryLines(dos::Screen& screen, size_t column) : screen_(screen), column_(column) {}

  // A line as it stands, with its line end; "" for an empty one.
  void Line(const std::string& text);
  // The label padded to the value column, then the value.
  std::string Labelled(std::string_view label, std::string_view value) const;
  void Item(std::string_view label, std::string_view value) { Line(Labelled(label, value)); }
  // The form's dates of creation and change, then two blank rows that clear what an
  // earlier summary left below.
  void StampAndEnd(const FormStampRecord& stamp);

 private:
  dos::Screen& screen_;
  size_t column_;
};

}  // namespace jex::gen
