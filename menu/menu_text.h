// The main menu's fixed texts: the six items with their keys and programs, and the help
// boxes shown for the highlighted item.
#pragma once

#include <array>
#include <string_view>

namespace jex::menu {

inline constexpr int kOptions = 6;
inline constexpr int kItemRow = 7;      // row of option 1; option n is on row 6 + n
inline constexpr int kItemColumn = 26;

struct MenuItem {
  std::string_view text;    // 27 characters
  char letter;              // the key letter that takes the option at once
  char program;             // the character after "JEX" of the program started; 0: Quit
};

struct MenuHelpText {
  std::string_view title;   // 13 characters
  std::array<std::string_view, 4> lines;
};

// Items by option number - 1.
extern const std::array<MenuItem, kOptions> kMenuItems;
// The first help box of each option (option 5: the "Hints" box), by option number - 1.
extern const std::array<MenuHelpText, kOptions> kHelpTexts;
// The box that replaces option 5's Hints box after ten seconds.
extern const MenuHelpText kSetupHelpText;

}  // namespace jex::menu
