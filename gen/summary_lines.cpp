// The lines of a generator's summary.
#include "gen/summary_lines.h"

namespace jex::gen {

void SummaryLines::Line(const std::string& text) {
  screen_.print(text);
  screen_.newline();
}

std::string SummaryLines::Labelled(std::string_view label, std::string_view value) const {
  std::string text = "     " + std::string(label);
  // Only ever pads: with the value column at 20, "Created:" takes 13 characters with its indent
  // and gets 7 blanks. A label that reaches the column or passes it is not cut, and its value
  // follows directly.
  if (text.size() < column_) text.resize(column_, ' ');
  return text + std::string(value);
}

void SummaryLines::StampAndEnd(const FormStampRecord& stamp) {
  const std::string created = stamp.created();
  const std::string changed = stamp.changed();
  Item("Created:", StampDate(created) + " " + StampTime(created));
  Item("Modified:", StampDate(changed) + " " + StampTime(changed));
  Line(std::string(80, ' '));
  Line(std::string(80, ' '));
}

}  // namespace jex::gen
