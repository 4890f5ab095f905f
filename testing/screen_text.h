// Reading a screen model in the tests: a row's characters as CP437 text, whole or with
// its trailing blanks removed.
#pragma once

#include <string>

#include "dos/screen.h"

namespace jex_test {

// Row `row` (from 1), columns first..last, as CP437 text.
inline std::string RowText(const dos::Screen& s, int row, int first = 1, int last = 80) {
  std::string text;
  for (int col = first; col <= last; ++col) text += static_cast<char>(s.cell(row, col).ch);
  return text;
}

// Row `row` across the mode's width, trailing blanks removed.
inline std::string TrimmedRow(const dos::Screen& s, int row) {
  std::string text = RowText(s, row, 1, s.cols());
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace jex_test
