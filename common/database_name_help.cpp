// The help box of the data base name prompts.
#include "common/database_name_help.h"

#include "common/popup_box.h"

namespace jex {

void ShowDatabaseNameHelp(dos::Screen& screen) {
  ShortPopUpBox(screen, "JEX Help - <>", "The field above determines the name(s) of several important files.",
                "You may enter up to eight letters, however do not use names of a  ",
                "existing file unless created by JEX. Press <Esc/Enter> to exit.   ");
}

}  // namespace jex
