// Draws the suite's framed boxes.
#include "common/popup_box.h"

#include <string>

namespace jex {

namespace {

constexpr int kBoxColumn = 6;
constexpr int kInside = 66;

// One box line at (row, column 6); the other boxes end it as PRINT does, the bottom box not.
void BoxLine(dos::Screen& screen, const BoxFrame& frame, int row, int col, std::string_view text) {
  screen.locate(row, col);
  screen.print(text);
  if (!frame.bottom_box) screen.newline();
}

std::string Repeat(uint8_t ch, int n) { return std::string(static_cast<size_t>(n), static_cast<char>(ch)); }

}  // namespace

void DrawPopUpBox(dos::Screen& screen, const BoxFrame& frame, std::string_view title,
                  std::initializer_list<std::string_view> lines, int title_fg) {
  const int top = frame.top_row;
  const int bottom = top + frame.text_lines + 1;

  screen.color(7, 9);
  screen.locate(top, kBoxColumn);
  screen.print("\xDA" + Repeat(196, 2) + "[");
  screen.color(title_fg, 9);
  screen.print(title);
  screen.color(7, 9);
  screen.print("]" + Repeat(196, frame.top_dashes) + "\xBF");
  if (!frame.bottom_box) screen.newline();

  const std::string middle = "\xB3" + std::string(kInside, ' ') + "\xB3";
  for (int row = top + 1; row < bottom; ++row) BoxLine(screen, frame, row, kBoxColumn, middle);
  BoxLine(screen, frame, bottom, kBoxColumn, "\xC0" + Repeat(196, kInside) + "\xD9");

  screen.color(3, 9);
  int row = top + 1;
  for (std::string_view line : lines) {
    if (row >= bottom) break;
    BoxLine(screen, frame, row++, kBoxColumn + 1, line);
  }
  screen.color(frame.end_fg, frame.end_bg);
}

void PopUpBox(dos::Screen& screen, std::string_view title, std::string_view line1, std::string_view line2,
              std::string_view line3, std::string_view line4) {
  DrawPopUpBox(screen, kPopUpBoxFrame, title, {line1, line2, line3, line4});
}

void ShortPopUpBox(dos::Screen& screen, std::string_view title, std::string_view line1, std::string_view line2,
                   std::string_view line3) {
  DrawPopUpBox(screen, kShortPopUpBoxFrame, title, {line1, line2, line3});
}

void BottomPopUpBox(dos::Screen& screen, int16_t& highlight, std::string_view title, std::string_view line1,
                    std::string_view line2, std::string_view line3) {
  const int title_fg = highlight != 0 ? highlight + 16 : 7;
  DrawPopUpBox(screen, kBottomPopUpBoxFrame, title, {line1, line2, line3}, title_fg);
  highlight = 0;
}

void MenuHelpBox(dos::Screen& screen, std::string_view title, std::string_view line1, std::string_view line2,
                 std::string_view line3, std::string_view line4) {
  DrawPopUpBox(screen, kMenuHelpBoxFrame, title, {line1, line2, line3, line4});
}

std::string HelpBoxTitle(int n) {
  const std::string digits = std::to_string(n);
  return "JEX Help - " + std::string(digits.size() < 2 ? "0" : "") + digits;
}

}  // namespace jex
