// Framed help and warning boxes: one frame design drawn from column 6 at different rows with
// three or four text lines of 66 columns (PopUpBox, ShortPopUpBox, BottomPopUpBox, and the
// main menu's MenuHelpBox).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "dos/screen.h"

namespace jex {

// Where a box stands and how it ends.
struct BoxFrame {
  int top_row;       // the top line; the text rows follow it, then the bottom line
  int text_lines;    // middle rows, one text line each
  int top_dashes;    // characters 196 between the title's "]" and the corner 191
  int end_fg, end_bg;  // the colour the box leaves set
  bool bottom_box;   // rows down to 25: no line ends (nothing scrolls); title may be highlighted
};

inline constexpr BoxFrame kPopUpBoxFrame{17, 4, 49, 15, 1, false};
inline constexpr BoxFrame kShortPopUpBoxFrame{18, 3, 49, 15, 1, false};
inline constexpr BoxFrame kBottomPopUpBoxFrame{21, 3, 45, 15, 1, true};
inline constexpr BoxFrame kMenuHelpBoxFrame{18, 4, 49, 15, 0, false};

// Draws the frame with the title in its top line (frame and title 7 on 9, or the title in
// title_fg on 9), then the text lines from column 7 in 3 on 9; missing lines stay blank.
void DrawPopUpBox(dos::Screen& screen, const BoxFrame& frame, std::string_view title,
                  std::initializer_list<std::string_view> lines, int title_fg = 7);

// Rows 17-22, four text lines (report and inquiry definitions editors).
void PopUpBox(dos::Screen& screen, std::string_view title, std::string_view line1, std::string_view line2,
              std::string_view line3, std::string_view line4);
// Rows 18-22, three text lines.
void ShortPopUpBox(dos::Screen& screen, std::string_view title, std::string_view line1, std::string_view line2,
                   std::string_view line3);
// Rows 21-25, three text lines (the source generators). A non-zero highlight colour, which
// the caller sets just before the call, draws the title in (highlight + 16) on 9; the box
// sets it back to 0.
void BottomPopUpBox(dos::Screen& screen, int16_t& highlight, std::string_view title, std::string_view line1,
                    std::string_view line2, std::string_view line3);
// Rows 18-23, four text lines, leaving 15 on 0 (the main menu).
void MenuHelpBox(dos::Screen& screen, std::string_view title, std::string_view line1, std::string_view line2,
                 std::string_view line3, std::string_view line4);

// "JEX Help - 01": the title of field n's help box.
std::string HelpBoxTitle(int n);

}  // namespace jex
