// The report definitions editor's screens: labels, values, the blanked fields, the
// redrawn upper screen and the field list box.
#include "basic/text.h"
#include "common/definition_editor/field_list_box.h"
#include "common/message_line.h"
#include "common/print_at.h"
#include "common/title_box.h"
#include "report/report_editor.h"

namespace jex::report {

namespace {

// The margin as "###" shows it: right-aligned in 3.
std::string MarginText(int margin) {
  // A margin of 3 gives "  3". The test on the length keeps the unsigned subtraction from wrapping
  // when there are more than three digits.
  std::string digits = std::to_string(margin);
  return std::string(digits.size() < 3 ? 3 - digits.size() : 0, ' ') + digits;
}

}  // namespace

// Leaves the label colour set, and DrawLabels counts on it for labels 06 to 09.
void ReportEditor::DrawUpperLabels() {
  dos::Screen& screen = m_.screen;
  screen.color(0, 7);
  PrintAt(screen, 6, 5, "01-Report Number ");
  PrintAt(screen, 8, 5, "02-Name  ");
  PrintAt(screen, 9, 5, "03-Title ");
  PrintAt(screen, 10, 5, "04-Cmprs ");
  PrintAt(screen, 10, 40, "05-Margin ");
}

void ReportEditor::DrawLabels() {
  dos::Screen& screen = m_.screen;
  DrawUpperLabels();
  PrintAt(screen, 12, 5, "06-Print ");
  PrintAt(screen, 13, 5, "07-Sort  ");
  PrintAt(screen, 14, 5, "08-Break ");
  PrintAt(screen, 15, 5, "09-Total ");
}

// The blanks are written in the colour the caller has set. The number and the name on rows 6 and 8
// are left as they are.
void ReportEditor::ClearFields() {
  dos::Screen& screen = m_.screen;
  PrintAt(screen, 9, 16, std::string(50, ' '));
  PrintAt(screen, 10, 16, " ");
  PrintAt(screen, 10, 51, std::string(4, ' '));
  for (int row = 12; row <= 15; ++row) PrintAt(screen, row, 16, std::string(50, ' '));
}

// Values are padded to their field's width, so a short one wipes out a longer one from the record
// shown before.
void ReportEditor::ShowRecord() {
  dos::Screen& screen = m_.screen;
  using definitions::FixedWidth;
  PrintAt(screen, 6, 24, FixedWidth(record_.key, 4));
  PrintAt(screen, 8, 16, FixedWidth(record_.program_name, 8));
  PrintAt(screen, 9, 16, FixedWidth(record_.title, 50));
  PrintAt(screen, 10, 16, FixedWidth(record_.print_style, 1));
  PrintAt(screen, 10, 51, MarginText(record_.layout_margin()));
  PrintAt(screen, 12, 16, FixedWidth(record_.print_list, 50));
  PrintAt(screen, 13, 16, FixedWidth(record_.sort_list, 50));
  PrintAt(screen, 14, 16, FixedWidth(record_.break_list, 50));
  PrintAt(screen, 15, 16, FixedWidth(record_.total_list, 50));
}

void ReportEditor::RedrawReportScreen() {
  dos::Screen& screen = m_.screen;
  // Only the background is changed, so rows 1 to 11 are blanked on the colour of the fields.
  screen.color(screen.foreground(), 1);
  for (int row = 1; row <= 11; ++row) PrintAt(screen, row, 1, std::string(80, ' '));
  DrawTitleBox(screen, style_.title_line, kSecondTitleLine);
  DrawUpperLabels();
  // DrawUpperLabels has left the label colour behind; without this the values would be printed in
  // it.
  screen.color(15, 1);
  ShowRecord();
  // The box lay on rows that have just been blanked. With the flag left set, the next list field
  // would not draw it.
  box_shown_ = false;
}

void ReportEditor::BeforeCommandLine() { RedrawReportScreen(); }

void ReportEditor::ShowFieldList() {
  definition_editor::ShowFieldListBox(m_.screen, headings_, definition_editor::kReportFieldListBox);
}

// Only this method sets box_shown_; a direct call of ShowFieldList draws the box without recording
// it.
void ReportEditor::FieldListBoxForList() {
  if (box_shown_) return;
  ShowFieldList();
  box_shown_ = true;
}

}  // namespace jex::report
