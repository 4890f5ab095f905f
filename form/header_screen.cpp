// Drawing of the form header editor's screen.
#include "form/header_screen.h"

#include <array>

#include "basic/text.h"
#include "common/popup_box.h"
#include "common/print_at.h"
#include "common/title_box.h"
#include "common/active_keys.h"

namespace jex::form {
namespace {

constexpr int kValueColumn = 28;

constexpr std::array<HeaderFieldSpec, kHeaderFields + 1> kFields = {{
    {"", 0, 0, 0},
    {"01-Program Name       ", 8, 8, 8},
    {"02-Data File Name     ", 9, 8, 8},
    {"03-Title of Program   ", 10, 25, 25},
    {"04-Title of Program   ", 11, 25, 25},
    {"05-Authors Name       ", 12, 25, 25},
    {"06-Exit Program       ", 13, 8, 8},
    {"07-ReSort on Exit?    ", 14, 1, 8},
}};

struct Help {
  std::string_view title;
  std::string_view lines[3];
};

constexpr Help kHelps[kHeaderFields + 1] = {
    {"JEX Help - <>",
     {"You have completed the necessary data to continue. Press Enter or ",
      "or use Right Arrow to proceed. This information can be edited by  ",
      "Field Number (# then Enter) or all fields (A then Enter)."}},
    {"JEX Help - 01",
     {"This is the name of the new program you will be creating. You may ",
      "enter up to 8 letters.  Files will be created using the name pro- ",
      "vided plus the extension of USE, Q&Z and BAT.                     "}},
    {"JEX Help - 02",
     {"This is the name of the file that will store data from the new    ",
      "program. An extension of DAT will be added to the entered name.   ",
      "Do not use an existing file or program name unless made by JEX.   "}},
    {"JEX Help - 03",
     {"This field will become the first line of title in the new program.",
      "The title will appear at the top center of the finished program.  ",
      "A title should specifically describe the programs application.    "}},
    {"JEX Help - 04",
     {"This is the second title line. You may elect not to enter any-    ",
      "title or description in this field.  If not used ROW 2 may be used",
      "by the prompts which are defined later.                      "}},
    {"JEX Help - 05",
     {"This would be your name or perhaps your company name.  In any     ",
      "event it is just commentary to help document the QuickBASIC source",
      "code.  The field if desired may be ignored.                       "}},
    {"JEX Help - 06",
     {"This is the name of the program that your new program will exit   ",
      "to.  This may be the name of a BAT (Batch) file or a menu system. ",
      "If the program should exit to the DOS prompt, enter the word DOS. "}},
    {"JEX Help - 07",
     {"If this field is set to <Y> the data file will be resorted at the",
      "end of each session.  This eliminates the need for other programs",
      "to re-sort the file, also deleted records will be removed."}},
};


void ShowHelp(dos::Screen& screen, const Help& help) {
  ShortPopUpBox(screen, help.title, help.lines[0], help.lines[1], help.lines[2]);
}

}  // namespace

const HeaderFieldSpec& HeaderField(int n) { return kFields[static_cast<size_t>(n < 1 || n > kHeaderFields ? 0 : n)]; }

std::string HeaderValue(const FormHeaderRecord& h, int n) {
  switch (n) {
    case 1: return basic::FixedWidth(h.program_name, 8);
    case 2: return basic::FixedWidth(h.data_file_name, 8);
    case 3: return basic::FixedWidth(h.title, 25);
    case 4: return basic::FixedWidth(h.sub_title, 25);
    case 5: return basic::FixedWidth(h.author, 25);
    case 6: return basic::FixedWidth(h.exit_program, 8);
    case 7: return std::string(1, h.resort_flag);
  }
  return "";
}

void SetHeaderValue(FormHeaderRecord& h, int n, std::string_view value) {
  const std::string fixed = basic::FixedWidth(value, static_cast<size_t>(HeaderField(n).value_width));
  switch (n) {
    case 1: h.program_name = fixed; break;
    case 2: h.data_file_name = fixed; break;
    case 3: h.title = fixed; break;
    case 4: h.sub_title = fixed; break;
    case 5: h.author = fixed; break;
    case 6: h.exit_program = fixed; break;
    case 7: h.resort_flag = fixed.empty() ? ' ' : fixed[0]; break;
  }
}

void DrawHeaderScreen(dos::Screen& screen) {
  ClearProgramScreen(screen);
  DrawTitleBox(screen, "  Global Program Definition  ", kSecondTitleLine);
  screen.color(0, 7);
  for (int n = 1; n <= kHeaderFields; ++n) PrintAt(screen, HeaderField(n).row, 5, HeaderField(n).label);
}

void ClearHeaderFields(dos::Screen& screen) {
  screen.color(15, 1);
  for (int n = 1; n <= kHeaderFields; ++n) {
    // Rows 8 and 9 and rows 13 and 14 are 8 wide, rows 10 to 12 are 25 wide.
    const int width = HeaderField(n).row >= 10 && HeaderField(n).row <= 12 ? 25 : 8;
    PrintAt(screen, HeaderField(n).row, kValueColumn, std::string(static_cast<size_t>(width), ' '));
  }
  PrintAt(screen, 23, 1, std::string(80, ' '));
}

void ShowHeaderRecord(dos::Screen& screen, const FormHeaderRecord& header) {
  for (int n = 1; n <= kHeaderFields; ++n) PrintAt(screen, HeaderField(n).row, kValueColumn, HeaderValue(header, n));
}

void ShowHeaderHelp(dos::Screen& screen, int n) { ShowHelp(screen, kHelps[n < 1 || n > kHeaderFields ? 0 : n]); }

void DrawHeaderCommandLine(dos::Screen& screen) {
  ShowHelp(screen, kHelps[0]);
  screen.color(27, 9);
  PrintAt(screen, 20, 14, "Right Arrow");
  screen.color(7, 9);
  PrintAt(screen, 24, 1, std::string(80, ' '));
  screen.set_cursor_visible(true);
  screen.color(0, 7);
  PrintAt(screen, 24, 18, std::string(" Enter FIELD #, All, Quit, ") + '\xAE' + ", " + '\xAF' + " or <Enter> ");
  screen.color(15, 1);
  PrintAt(screen, 24, 62, "  ");
}

void DrawHeaderActiveKeys(dos::Screen& screen) { DrawActiveKeys(screen, 4); }

}  // namespace jex::form
