// The inquiry definitions editor's screens: labels, values, the blanked fields, the field
// list box, the width summary and the grid preview.
#include "basic/numbers.h"
#include "basic/text.h"
#include "common/definition_editor/field_list_box.h"
#include "common/definition_editor/layout_preview.h"
#include "common/definition_editor/list_headings.h"
#include "common/definitions/column_layout.h"
#include "common/definitions/print_list.h"
#include "common/message_line.h"
#include "common/print_at.h"
#include "common/title_box.h"
#include "inquiry/inquiry_editor.h"

namespace jex::inquiry {

using definitions::FixedWidth;

// Leaves the colour at 15 on 1, in which the values beside the labels are written.
void InquiryEditor::DrawLabels() {
  dos::Screen& screen = m_.screen;
  screen.color(0, 7);
  PrintAt(screen, 6, 5, "01-Inquiry Number ");
  PrintAt(screen, 8, 5, "02-Name  ");
  PrintAt(screen, 9, 5, "03-Title ");
  PrintAt(screen, 10, 5, "04 Print ");
  PrintAt(screen, 11, 5, "05-Sort  ");
  screen.color(15, 1);
}

// Blanks title, print list and sort list over their full 50 columns. The number on row 6 and the
// name on row 8 stay.
void InquiryEditor::ClearFields() {
  for (int row = 9; row <= 11; ++row) PrintAt(m_.screen, row, 16, std::string(50, ' '));
}

// Each value is padded to its full width, so a short one wipes out a longer one shown before. The
// colour is the caller's to set.
void InquiryEditor::ShowRecord() {
  dos::Screen& screen = m_.screen;
  PrintAt(screen, 6, 24, FixedWidth(record_.key, 4));
  PrintAt(screen, 8, 16, FixedWidth(record_.program_name, 8));
  PrintAt(screen, 9, 16, FixedWidth(record_.title, 50));
  PrintAt(screen, 10, 16, FixedWidth(record_.print_list, 50));
  PrintAt(screen, 11, 16, FixedWidth(record_.sort_list, 50));
}

void InquiryEditor::ClearFieldBox() {
  for (int row = 12; row <= 16; ++row) PrintAt(m_.screen, row, 1, std::string(80, ' '));
}

void InquiryEditor::ShowFieldList() {
  definition_editor::ShowFieldListBox(m_.screen, headings_, definition_editor::kInquiryFieldListBox);
}

// Works from the list as it is being typed, not from record_, which may still hold the earlier
// list.
void InquiryEditor::ShowSummary() {
  dos::Screen& screen = m_.screen;
  definition_editor::ShowListHeadings(screen, context_.LiveListText, headings_);
  // Row 21 also carries the help line of the sort list, so it is touched only when the flag is on.
  if (positions_line_) {
    definition_editor::BlankSummaryRow(screen);
    const int total = definitions::InquiryWidth(context_.LiveListText, headings_);
    screen.locate(21, 7);
    screen.color(3, 9);
    if (total > 0) {
      // PrintedNumber brings the blanks on both sides of the number, which is why the texts around
      // it have none.
      screen.print("This report requires" + basic::PrintedNumber(total, basic::NumKind::Integer) +
                   "positions. Press <F2> to display layout.");
    }
  }
  screen.color(15, 1);
}

// Builds the grid lines in full before drawing, so leaving early on a blank list or an unknown
// field keeps the editor's screen as it was.
void InquiryEditor::Preview() {
  std::string list = basic::RTrim(record_.print_list);
  if (list.empty()) return;
  // A list left at "1,2," loses its last comma here and gets one back below, so the loop meets two
  // items and no empty third.
  if (list.back() == ',') list.pop_back();
  const int width = record_.line_width();

  // Both lines start with one character before the first column and add one after each item, which
  // keeps headings above their samples.
  std::string heading = " ", sample = "|";
  list += ",";
  for (size_t comma; (comma = list.find(',')) != std::string::npos; list.erase(0, comma + 1)) {
    // An item that names no field has no column: nothing is previewed.
    const definitions::FieldFacts* field =
        definitions::FieldAt(fields_, definitions::ListItemNumber(list.substr(0, comma)));
    if (!field) return;
    // The clamp comes before the cast, since a negative width would turn into a huge size_t.
    const size_t w = static_cast<size_t>(std::max(definitions::PrintedItemWidth(*field), 0));
    std::string title = field->report_title;
    if (const size_t caret = title.find('^'); caret != std::string::npos) title[caret] = ' ';
    heading += FixedWidth(title, w) + " ";
    sample += std::string(w, field->text() ? 'L' : 'N') + "\xB3";
  }
  sample.pop_back();
  heading += std::string(132, ' ');
  sample += std::string(132, ' ');
  const std::string ruler = definition_editor::ColumnRuler();

  auto build = [&] {
    std::string title = basic::RTrim(record_.title);
    if (title.empty()) title = "This report is untitled";
    // For a width of 132 and the title "Stock" this gives (132 - 5) / 2 = 63 blanks, so the title
    // starts in column 64.
    const long centre = (width - static_cast<long>(title.size())) / 2;
    const std::string title_line = std::string(static_cast<size_t>(std::max(centre, 0L)), ' ') + title +
                                   std::string(132, ' ');
    // The width must be at least 35, or the count of blanks wraps round. With 18 characters of
    // date and time and a width of 132, 25 + 97 characters come first and "Page: 1" starts in
    // column 123.
    const std::string date_line = "Date: " + m_.clock.date_text() + " " + m_.clock.time_text() +
                                  std::string(static_cast<size_t>(width - 35), ' ') + "Page: 1" +
                                  std::string(32, ' ');
    return definition_editor::PreviewViews{
        {{4, date_line}, {5, title_line}, {7, heading}, {8, std::string(132, '-')}, {9, sample}, {10, ruler}}, 52};
  };
  definition_editor::RunLayoutPreview(m_, build);

  dos::Screen& screen = m_.screen;
  screen.color(screen.foreground(), 1);
  // The preview has overwritten these rows, so they are blanked before title box, labels and
  // values are drawn again, in that order.
  for (int row = 1; row <= 11; ++row) PrintAt(screen, row, 1, std::string(80, ' '));
  DrawTitleBox(screen, style_.title_line, kSecondTitleLine);
  DrawLabels();
  screen.color(15, 1);
  ShowRecord();
}

}  // namespace jex::inquiry
