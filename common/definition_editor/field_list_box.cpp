// Draws the field list box.
#include "common/definition_editor/field_list_box.h"

#include "common/definitions/definition_record.h"
#include "common/print_at.h"

namespace jex::definition_editor {

using definitions::TrimRight;

// Packs the numbered headings into a fixed number of lines, and the drawing function below puts
// these inside a frame that it blanks first, so short or empty lines need no padding.
std::vector<std::string> FieldListLines(const definitions::FieldHeadingTable& table, int lines) {
  std::vector<std::string> out(static_cast<size_t>(lines));
  const int n = table.count();
  for (int i = 1; i <= n; ++i) {
    const definitions::FieldHeading& h = table.entry(i);
    const std::string number = std::to_string(i);
    std::string entry = number + "-" + h.line1;
    if (!h.line2.empty()) entry += " " + h.line2;
    if (i != n) entry += ", ";
    // The search starts at the first line for each entry, so a short one may land above an entry
    // with a lower number.
    for (std::string& line : out) {
      // A line of 50 characters takes entry 12 with headings of 6 and 4 letters, as 50 + 2 + 6 + 4
      // + 1 = 63; one more letter makes 64 and sends it on to the next line.
      const size_t room = TrimRight(line).size() + number.size() + h.line1.size() + h.line2.size() + 1;
      if (room < 64) {
        line += entry;
        break;
      }
    }
  }
  return out;
}

void ShowFieldListBox(dos::Screen& screen, const definitions::FieldHeadingTable& table,
                      const FieldListBoxPlace& place) {
  const int top = place.top_row;
  const int bottom = top + place.text_lines + 1;
  screen.color(7, 9);
  // The title part is 19 characters, then 49 of rule and the corner: 69 in all, the same as the
  // side rows, so the right edge lines up in column 73.
  PrintAt(screen, top, 5, " \xDA\xC4\xC4[ All Fields  ]" + std::string(49, '\xC4') + "\xBF");
  for (int row = top + 1; row < bottom; ++row) PrintAt(screen, row, 5, " \xB3" + std::string(66, ' ') + "\xB3");
  PrintAt(screen, bottom, 5, " \xC0" + std::string(66, '\xC4') + "\xD9");
  screen.color(3, 9);
  const std::vector<std::string> lines = FieldListLines(table, place.text_lines);
  for (int k = 0; k < place.text_lines; ++k) PrintAt(screen, top + 1 + k, 7, lines[static_cast<size_t>(k)]);
  screen.color(15, 1);
}

}  // namespace jex::definition_editor
