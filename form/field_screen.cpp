// Drawing of the field definitions editor's screen.
#include "form/field_screen.h"

#include <string>

#include "basic/print_using.h"
#include "basic/text.h"
#include "common/popup_box.h"
#include "common/print_at.h"
#include "common/title_box.h"
#include "common/active_keys.h"

namespace jex::form {
namespace {

constexpr std::string_view kLabels[kDefinitionFields + 1] = {
    "",
    "01-Prompt Number      ", "02-Display Row        ", "03-Display Column     ", "04-Prompt  Width      ",
    "05-Prompt Name        ", "06-Variable Name      ", "07-Numbers or Letters ", "08-Variable Length    ",
    "09-Fractional Digits  ", "10-Report Title       ", "11-Prompt Attributes  "};

constexpr int kClearWidths[kDefinitionFields + 1] = {0, 4, 4, 4, 4, 30, 8, 1, 2, 2, 50, 25};

struct Help {
  std::string_view title;
  std::string_view lines[3];
};

constexpr Help kHelps[] = {
    {"JEX Help - <>",
     {"You have completed the editing of this record. You may choose to  ",
      "change any field by entering the number desired or <A> for all    ",
      "fields. The <Esc> key functions as a clear field key."}},
    {"JEX Help - 01",
     {"This field is used to insert or recall existing records. Use the  ",
      "automatic sequencing feature when making a new data base. You must",
      "enter a prompt for each field (element or variable) required."}},
    {"JEX Help - 02",
     {"This value that you enter here will determine the row where the   ",
      "prompt will be placed. Valid row numbers range from 1 to 25, but  ",
      "the use of rows 1 ,2, 24 or 25 are reserved for use by JEX.       "}},
    {"JEX Help - 03",
     {"The field will anchor the left position of the prompt.  Valid     ",
      "positions range from 1 to 80.  Generally columns shouldn't begin  ",
      "with a value greater than 60 (right side) and 5 is very common.   "}},
    {"JEX Help - 04",
     {"This field determines how many positions will be allowed for each ",
      "prompt.  Valid ranges are 1 (unusual) to 30. A normal value is 20.",
      "A value of twenty would allow this prompt: Customer Number"}},
    {"JEX Help - 05",
     {"This field will be used to create the prompt in your completed    ",
      "program. By using the most complete phrase possible you will make",
      "your new program easier to use.                                   "}},
    {"JEX Help - 06",
     {"This value is used by JEX to create array variables. Many symbols ",
      "must not be used. Several examples are #, $, % among others. Also ",
      "do not use any QuickBASIC commands or functions.                 "}},
    {"JEX Help - 07",
     {"This determines what type of data you expect for this field.      ",
      "Valid choices are <L> for letters and <N> for numbers.  If <N> is ",
      "selected only numbers, decimal and a minus sign may be entered.   "}},
    {"JEX Help - 08",
     {"This field determines the maximum number of characters that can be",
      "can be entered.  For numbers this sets the number of <Integers>   ",
      "that can be entered.  A 5 in this field would allow <99999>.      "}},
    {"JEX Help - 09",
     {"This field refines numeric fields. It sets the fractional portion ",
      "portion of a numeric field. A 2 would allow for two numbers to the",
      "right of the decimal point. An example would be .99               "}},
    {"JEX Help - 10",
     {"This field defines the header for reports.  The header can't be",
      "longer then the width of the data field.  Two lines of header info",
      "can be used by inserting a ^ between the words.  i.e.  LIST^PRICE"}},
};


std::string ThreeColumns(int16_t value) { return basic::PrintUsing("###", {static_cast<double>(value)}); }

}  // namespace

void DrawFieldScreen(dos::Screen& screen) {
  DrawTitleBox(screen, " Data Base Field Definitions ", kSecondTitleLine);
  screen.color(0, 7);
  for (int n = 1; n <= kDefinitionFields; ++n) PrintAt(screen, FieldRow(n), 5, kLabels[n]);
}

void ClearFieldDefinition(dos::Screen& screen) {
  screen.color(15, 1);
  for (int n = 1; n <= kDefinitionFields; ++n) {
    PrintAt(screen, FieldRow(n), kFieldValueColumn, std::string(static_cast<size_t>(kClearWidths[n]), ' '));
  }
  PrintAt(screen, 24, 1, std::string(80, ' '));
  PrintAt(screen, 25, 1, std::string(80, ' '));
  PrintAt(screen, 25, 10,
          std::string("Enter Prompt, <PgUp>, <PgDn>, <AUTO>, ") + '\xAE' + ", " + '\xAF' + ", or <Enter> to exit");
}

bool ShowFieldDefinition(dos::Screen& screen, const FieldDefinitionRecord& r) {
  if (r.key == kHeaderKey || r.key == kStampKey) return false;
  const std::string values[kDefinitionFields + 1] = {"",
                                                      basic::FixedWidth(r.key, 4),
                                                      ThreeColumns(r.row),
                                                      ThreeColumns(r.column),
                                                      ThreeColumns(r.prompt_width),
                                                      basic::FixedWidth(r.prompt, 30),
                                                      basic::FixedWidth(r.variable_name, 8),
                                                      basic::FixedWidth(r.type, 1),
                                                      basic::FixedWidth(r.length, 2),
                                                      basic::FixedWidth(r.decimals, 2),
                                                      basic::FixedWidth(r.report_title, 25),
                                                      basic::FixedWidth(r.attributes, 25)};
  for (int n = 1; n <= kDefinitionFields; ++n) PrintAt(screen, FieldRow(n), kFieldValueColumn, values[n]);
  return true;
}

void ShowFieldHelp(dos::Screen& screen, int n) {
  const Help& help = kHelps[n < 0 || n > 10 ? 0 : n];
  ShortPopUpBox(screen, help.title, help.lines[0], help.lines[1], help.lines[2]);
}

void DrawFieldCommandLine(dos::Screen& screen) {
  PrintAt(screen, 24, 1, std::string(80, ' '));
  PrintAt(screen, 25, 1, std::string(80, ' '));
  screen.set_cursor_visible(true);
  screen.color(0, 7);
  PrintAt(screen, 24, 11,
          std::string(" FIELD #, PgUp, PgDn, All, Delete, Sort, ") + '\xAE' + ", " + '\xAF' + " or <Enter> ");
  screen.color(15, 1);
  screen.print("  ");
}

void DrawFieldActiveKeys(dos::Screen& screen) { DrawActiveKeys(screen, 6); }

}  // namespace jex::form
