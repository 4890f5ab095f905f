// The main menu's items and help texts, exactly as the menu shows them.
#include "menu/menu_text.h"

namespace jex::menu {

const std::array<MenuItem, kOptions> kMenuItems = {{
    {" 1 - Form Specification    ", 'S', '2'},
    {" 2 - Report Specification  ", 'D', '4'},
    {" 3 - Inquiry Specification ", 'G', '7'},
    {" 4 - 3GL Language Routines ", 'R', '9'},
    {" 5 - JEX System Setup      ", 'C', 'S'},
    {" 6 - Quit JEX              ", 'Q', 0},
}};

namespace {
constexpr std::string_view k66Blanks =
    "                                                                  ";
}  // namespace

const std::array<MenuHelpText, kOptions> kHelpTexts = {{
    {"  JEX Help 1 ",
     {"This selection is used to define data files and screen programs.  ",
      "Once the form is defined, press Right Arrow at the Option bar or  ",
      "Field number to make the program source code.  This process makes ",
      "the necessary files for operating the new program.             "}},
    {"  JEX Help 2 ",
     {"In this area you may define reports that print the information    ",
      "previously entered with the program created earler. Once this step",
      "is completed press the Right Arrow to make the program's source   ",
      "code.                                                             "}},
    {"  JEX Help 3 ",
     {"This option allows you to create inquiry style programs using the ",
      "information entered previously. The informaton is formatted and   ",
      "displayed on the screen one page at a time.  Pressing the Right   ",
      "Arrow at the Option Bar will make the necessary files       "}},
    {"  JEX Help 4 ",
     {"Option 4 is used to enhance the programs which JEX has created.   ",
      "These routines are created using QuickBASIC.  This feature allows",
      "additional functions beyond those which JEX can provide. Knowledge",
      "of QuickBASIC is required to effectivly use this feature.        "}},
    {"    Hints    ",
     {"While JEX created programs will operate fine using QBASIC, better ",
      "performance can be gained by purchasing the QuickBASIC compiler.  ",
      "By creating EXE files your programs will execute faster.", k66Blanks}},
    {"  JEX Help 6 ",
     {"This selection will exit the JEX program.                         ", k66Blanks,
      k66Blanks, k66Blanks}},
}};

const MenuHelpText kSetupHelpText = {
    "  JEX Help 5 ",
    {"This selection will inform JEX about your system.  Printer setup  ",
     "information, the location of the QuickBASIC compiler, your pre-   ",
     "ference for file extensions and other information. The inform-",
     "ation entered is utilized by other areas of JEX."}};

}  // namespace jex::menu
