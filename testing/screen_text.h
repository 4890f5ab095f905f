// Reading a screen model in the tests: a row's characters as CP437 text.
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

}  // namespace jex_test
