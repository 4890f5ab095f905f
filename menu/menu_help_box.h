// The main menu's own help box: a frame on rows 18-23 with a bracketed title and four
// text lines.
#pragma once

#include "dos/screen.h"
#include "menu/menu_text.h"

namespace jex::menu {

// Draws the frame in colour 7 on 9 from column 6, the text lines in colour 3 on 9 from
// column 7 on rows 19-22, then leaves the colour at 15 on 0.
void MenuHelpBox(dos::Screen& screen, const MenuHelpText& help);

}  // namespace jex::menu
