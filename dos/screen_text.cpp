// The screen's text as lines for the terminal a program ends in.
#include "dos/screen_text.h"

#include "dos/cp437.h"

namespace dos {

std::string ScreenText(const Screen& screen) {
  std::string text, blank_rows;
  for (int row = 1; row <= Screen::kRows; ++row) {
    std::string bytes;
    for (int col = 1; col <= Screen::kCols; ++col) bytes += static_cast<char>(screen.cell(row, col).ch);
    // Blanks and empty cells (byte 0 shows as nothing on the PC) end no line.
    size_t end = bytes.find_last_not_of(std::string(" \0\xFF", 3));
    if (end == std::string::npos) {
      blank_rows += '\n';
      continue;
    }
    text += blank_rows + Cp437ToUtf8(bytes.substr(0, end + 1)) + '\n';
    blank_rows.clear();
  }
  return text;
}

}  // namespace dos
