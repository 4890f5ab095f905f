// The Active Keys line on row 24 of the definition editors.
#pragma once

#include "dos/screen.h"

namespace jex {

// Where the two blanks after the text take their colour from.
enum class ActiveKeysBlanks { KeyColour, FieldColour };

// Row 24 blanked, then "Active Keys: ..." from `column` in 0 on 7 and two blanks, in 0 on 7
// or (the report and inquiry definitions editors) in 15 on 1; leaves colour 15 on 1.
void DrawActiveKeys(dos::Screen& screen, int column, ActiveKeysBlanks blanks = ActiveKeysBlanks::KeyColour);

}  // namespace jex
