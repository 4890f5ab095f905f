// The text a program leaves on the screen, for the terminal it ends in: each row's
// glyphs as UTF-8 without trailing blanks, and no blank rows after the last text row.
#pragma once

#include <string>

#include "dos/screen.h"

namespace dos {

// One line per row up to the last row holding a glyph other than a blank; each line ends
// with "\n". An empty screen gives "".
std::string ScreenText(const Screen& screen);

}  // namespace dos
