// The report definitions editor's column summary (rows 19-21 of the help box while a list
// is typed) and its layout preview (F2).
#include "basic/numbers.h"
#include "basic/text.h"
#include "common/definition_editor/layout_preview.h"
#include "common/definition_editor/list_headings.h"
#include "common/message_line.h"
#include "common/print_at.h"
#include "common/title_box.h"
#include "report/report_editor.h"

namespace jex::report {

namespace {

using definitions::ColumnLayout;
using definitions::PrintedColumn;

// Shows how the report will come out, as a short summary in the help box and as a full preview of
// sample lines. Both take their columns from CurrentLayout, which works on the list being typed
// while live_layout_ is set and on record_.print_list otherwise. An invalid layout gives no
// figures and no preview. The small helpers build padded text, so that headings and samples of one
// column take the same width.
std::string Number(int value) { return basic::PrintedNumber(value, basic::NumKind::Integer); }

// A negative count gives no blanks; cast to size_t as it is, it would ask for an enormous string.
std::string Blanks(long n) { return std::string(static_cast<size_t>(n > 0 ? n : 0), ' '); }

// Only pads: text longer than the width is left whole.
std::string Padded(std::string text, size_t width) {
  if (text.size() < width) text.resize(width, ' ');
  return text;
}

// The sample of a column: "L"s for text; character 241, "TT" when totalled, "N"s and the
// decimals for a number.
std::string Sample(const definitions::FieldFacts& field, bool totalled) {
  // A totalled number of length 5 with 2 decimals gives character 241 and then "TTNNNNN.NN". A
  // negative length counts as 0.
  const int length = std::max(field.length_value(), 0);
  if (field.text()) return std::string(static_cast<size_t>(length), 'L');
  std::string s = "\xF1";
  if (totalled) s += "TT";
  s += std::string(static_cast<size_t>(length), 'N');
  const int d = field.decimals_value();
  if (d > 0) s += "." + std::string(static_cast<size_t>(d), 'N');
  return s;
}

}  // namespace

ColumnLayout ReportEditor::CurrentLayout() const {
  const std::string list = live_layout_ ? context_.LiveListText : record_.print_list;
  return definitions::ComputeReportLayout(list, record_.total_list, fields_, record_.line_width(),
                                          record_.layout_margin());
}

void ReportEditor::ShowSummary() {
  dos::Screen& screen = m_.screen;
  definition_editor::ShowListHeadings(screen, context_.LiveListText, headings_);
  definition_editor::BlankSummaryRow(screen);
  const ColumnLayout layout = CurrentLayout();
  screen.locate(21, 7);
  screen.color(3, 9);
  if (layout.valid()) {
    screen.print("Last Col:" + Number(layout.last_column) + "  Col Spacing:" + Number(layout.spacing) +
                 "   Press <F2> to display layout.");
  }
  // A line wider than the paper is allowed, with a warning.
  screen.color(15, 1);
  // The position is kept and set again at the end, so that writing on the message row does not
  // leave the cursor there.
  const int row = screen.row(), col = screen.col();
  if (layout.valid() && layout.too_wide()) {
    ShowMessage(m_, "Warning - the last column is past column" + Number(layout.line_width) + "of the line",
                MessageMode::Show);
    // Remembers that row 25 holds this warning, so the branch below clears the row only then and
    // leaves other messages alone.
    width_warning_ = true;
  } else if (width_warning_) {
    ClearMessageRow(screen);
    width_warning_ = false;
  }
  screen.locate(row, col);
}

void ReportEditor::Preview() {
  if (basic::RTrim(record_.print_list).empty()) return;
  const ColumnLayout layout = CurrentLayout();
  if (!layout.valid()) return;
  const int margin = layout.margin;
  const int last = layout.last_column;

  std::string heading1 = Blanks(margin), heading2 = Blanks(margin), sample = Blanks(margin);
  for (const PrintedColumn& c : layout.columns) {
    const size_t slot = static_cast<size_t>(c.width + layout.spacing);
    const definitions::FieldFacts* field = definitions::FieldAt(fields_, c.field);
    heading1 += Padded(c.heading.line1, slot);
    heading2 += Padded(c.heading.line2, slot);
    sample += Padded(field ? Sample(*field, c.total_column != 0) : "", slot);
  }
  heading1 += Blanks(132);
  heading2 += Blanks(132);
  sample += Blanks(132);
  // With margin 3 and last column 40 this is 3 blanks and 37 "=" signs.
  const std::string rule = Blanks(margin) + std::string(static_cast<size_t>(std::max(last - margin, 0)), '=');
  const std::string ruler = definition_editor::ColumnRuler();

  // A function rather than finished lines, so that each call reads the clock afresh. It captures
  // the strings above by reference and must not outlive Preview.
  auto build = [&] {
    std::string title = basic::RTrim(record_.title);
    if (title.empty()) title = "This report is untitled";
    // Centred between margin and last column: margin 3, last column 40 and a title of 7 give (40 -
    // 3 - 7) / 2 = 15 blanks after the margin. A title wider than the report gives a negative
    // number, hence no blanks.
    const long centre = (last - margin - static_cast<long>(title.size())) / 2;
    const std::string title_line = Blanks(margin) + Blanks(centre) + title + Blanks(132);
    // At least one blank stays between the time and "Page:", however narrow the report is.
    const std::string date_line = Blanks(margin) + "Date: " + m_.clock.date_text() + " " + m_.clock.time_text() +
                                  Blanks(std::max(last - margin - 35, 1)) + "Page: 0001" + Blanks(32);
    return definition_editor::PreviewViews{
        {{4, date_line}, {5, title_line}, {7, heading1}, {8, heading2}, {9, rule}, {10, sample}, {11, ruler}}, 53};
  };
  definition_editor::RunLayoutPreview(m_, build);

  dos::Screen& screen = m_.screen;
  // This also marks the field list box as gone, so the next list field draws it again.
  RedrawReportScreen();
  screen.color(15, 1);
}

}  // namespace jex::report
