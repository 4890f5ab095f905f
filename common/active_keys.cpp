// The Active Keys line of the definition editors.
#include "common/active_keys.h"

#include <string>

#include "common/print_at.h"

namespace jex {

void DrawActiveKeys(dos::Screen& screen, int column, ActiveKeysBlanks blanks) {
  PrintAt(screen, 24, 1, std::string(80, ' '));
  screen.color(0, 7);
  PrintAt(screen, 24, column, "Active Keys: <PgUp>, <PgDn>, <Arrows>, <Del>, <Ins>, <Esc> or <Enter>");
  if (blanks == ActiveKeysBlanks::FieldColour) screen.color(15, 1);
  screen.print("  ");
  screen.color(15, 1);
}

}  // namespace jex
