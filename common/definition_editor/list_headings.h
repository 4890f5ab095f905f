// The headings of the fields a list names, shown on rows 19 and 20 of the help box while
// the list is typed: the live part of the report editor's column summary and of the
// inquiry editor's width summary (each program writes its own row 21).
#pragma once

#include <string_view>

#include "common/definitions/column_width.h"
#include "dos/screen.h"

namespace jex::definition_editor {

// From column 7, for each item of the list split at commas (trailing blanks removed; an
// empty list is one empty item): its field's two heading lines in 11 on 1, blank-padded
// to column 78, and the help box's right border restored in 7 on 9; the next item starts
// one column after the longer heading. Items that name no field (0, beyond the form, a
// number of any size) show "Not" over "Defined". Items from column 67 on are not shown.
void ShowListHeadings(dos::Screen& screen, std::string_view list, const definitions::FieldHeadingTable& table);

// Blanks columns 7 to 72 of row 21 (inside the help box) in 3 on 9.
void BlankSummaryRow(dos::Screen& screen);

}  // namespace jex::definition_editor
