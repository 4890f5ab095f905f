// Drawing of the main menu's help box with the suite's one frame routine.
#include "menu/menu_help_box.h"

#include "common/popup_box.h"

namespace jex::menu {

void MenuHelpBox(dos::Screen& screen, const MenuHelpText& help) {
  jex::MenuHelpBox(screen, help.title, help.lines[0], help.lines[1], help.lines[2], help.lines[3]);
}

}  // namespace jex::menu
