// The help box of the data base name prompts (data base selection, the form header).
#pragma once

#include "dos/screen.h"

namespace jex {

// "JEX Help - <>" and its three lines.
void ShowDatabaseNameHelp(dos::Screen& screen);

}  // namespace jex
