// The Active Keys line on row 24 of the definition editors.
#pragma once

#include "dos/screen.h"

namespace jex {

// Row 24 blanked, then "Active Keys: ..." and two blanks from `column` in 0 on 7; leaves
// colour 15 on 1.
void DrawActiveKeys(dos::Screen& screen, int column);

}  // namespace jex
