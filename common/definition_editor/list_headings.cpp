// Writes the headings of a list's fields into the help box.
#include "common/definition_editor/list_headings.h"

#include <algorithm>
#include <string>

#include "common/definitions/definition_record.h"
#include "common/definitions/print_list.h"
#include "common/print_at.h"

namespace jex::definition_editor {

using definitions::FixedWidth;
using definitions::TrimRight;

// Draws a list's headings on rows 19 and 20 in one pass from left to right. ShowListHeadings looks
// each item up in the heading table and moves a running column on; BlankSummaryRow clears row 21
// separately.
void ShowListHeadings(dos::Screen& screen, std::string_view list, const definitions::FieldHeadingTable& table) {
  std::string rest = std::string(TrimRight(list)) + ",";
  int column = 7;
  for (size_t comma; (comma = rest.find(',')) != std::string::npos; rest.erase(0, comma + 1)) {
    // The continue still runs the loop's erase, so the walk ends. Stopping at 67 also keeps the
    // pad length below from going negative.
    if (column >= 67) continue;
    const definitions::FieldHeading& h = table.entry(definitions::ListItemNumber(rest.substr(0, comma)));
    const std::string pad(static_cast<size_t>(67 - column), ' ');
    screen.color(11, 1);
    // Each item blanks the row through column 78, and the next one overwrites that tail.
    PrintAt(screen, 19, column, FixedWidth(h.line1, 12) + pad);
    PrintAt(screen, 20, column, FixedWidth(h.line2, 12) + pad);
    screen.color(7, 9);
    PrintAt(screen, 19, 73, "\xB3   ");
    PrintAt(screen, 20, 73, "\xB3    ");
    column += static_cast<int>(std::max(h.line1.size(), h.line2.size())) + 1;
  }
}

void BlankSummaryRow(dos::Screen& screen) {
  screen.color(3, 9);
  PrintAt(screen, 21, 7, std::string(66, ' '));
}

}  // namespace jex::definition_editor
