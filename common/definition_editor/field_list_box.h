// The " All Fields  " box of the report and inquiry definitions editors: every field of the
// form as its number and headings, on three or four lines inside a frame, so that the user
// can find the numbers to list.
#pragma once

#include <string>
#include <vector>

#include "common/definitions/column_width.h"
#include "dos/screen.h"

namespace jex::definition_editor {

struct FieldListBoxPlace {
  int top_row;     // the frame's top line; the text lines follow, then the bottom line
  int text_lines;  // 4 in the report editor (rows 6-11), 3 in the inquiry editor (rows 12-16)
};

inline constexpr FieldListBoxPlace kReportFieldListBox{6, 4};
inline constexpr FieldListBoxPlace kInquiryFieldListBox{12, 3};

// The text lines: entry i is "i-heading 1[ heading 2]", followed by ", " unless it is the
// last field; it goes to the first line where it fits (line length without trailing
// blanks + digits + both heading lengths + 1 below 64), and is left out when none has room.
std::vector<std::string> FieldListLines(const definitions::FieldHeadingTable& table, int lines);

// Draws the frame in 7 on 9 from column 5 and the lines in 3 on 9 from column 7; leaves
// 15 on 1.
void ShowFieldListBox(dos::Screen& screen, const definitions::FieldHeadingTable& table,
                      const FieldListBoxPlace& place);

}  // namespace jex::definition_editor
