// Shows the layout preview's views and takes its keys.
#include "common/definition_editor/layout_preview.h"

#include "common/print_at.h"
#include "dos/extended_keys.h"

namespace jex::definition_editor {

namespace {

// Shows wide lines through an 80-column window that jumps between a left and a right position. The
// lines are built by the caller's function and kept between keys; each view cuts its part from
// them and pads it to the full row.
std::string Part(const std::string& text, int first_column) {
  // The test keeps substr from being given a start beyond the text, which would throw; a line that
  // ends before the window gives 80 blanks.
  std::string out = first_column - 1 < static_cast<int>(text.size()) ? text.substr(first_column - 1, 80) : "";
  out.resize(80, ' ');
  return out;
}

void BlankRows(dos::Screen& screen, int from, int to) {
  for (int row = from; row <= to; ++row) PrintAt(screen, row, 1, std::string(80, ' '));
}

void DrawView(dos::Screen& screen, const PreviewViews& views, int first_column) {
  screen.color(0, 3);
  // Blanked first because the lines need not cover each row, and a row without one would keep its
  // old text.
  BlankRows(screen, 3, 11);
  for (const PreviewLine& line : views.lines) PrintAt(screen, line.row, 1, Part(line.text, first_column));
}

}  // namespace

std::string ColumnRuler() {
  std::string ruler = "1";
  for (int tens = 10; tens <= 90; tens += 10) ruler += std::string(8, '.') + std::to_string(tens);
  // The text is 91 characters long after "90". This dot and seven more fill columns 92 to 99, so
  // "100" starts in column 100.
  ruler += ".";
  for (int tens = 100; tens <= 130; tens += 10) ruler += std::string(7, '.') + std::to_string(tens);
  return ruler;
}

void RunLayoutPreview(dos::Machine& m, const std::function<PreviewViews()>& build) {
  dos::Screen& screen = m.screen;
  screen.color(4, 1);
  PrintAt(screen, 1, 1, std::string(80, '\xDC'));
  screen.color(0, 3);
  BlankRows(screen, 2, 11);
  PrintAt(screen, 2, 1,
          "[Action keys <HOME> = Left margin, <END> = Right margin, <F2>, <>, <ESC> = Quit]");
  PreviewViews views = build();
  DrawView(screen, views, 1);
  for (;;) {
    screen.locate(1, 1);
    screen.set_cursor_visible(false);
    const std::string key = m.keyboard.wait_key();
    // Restored before the key is examined, so both ways out leave the cursor visible.
    screen.set_cursor_visible(true);
    if (key == "\x1b" || key == "\r") return;
    const uint8_t scan = dos::ScanCode(key);
    if (scan == dos::kScanF2) return;
    // Uses the lines of the last build, so the right view belongs to the same moment as the left
    // one.
    if (scan == dos::kScanEnd) DrawView(screen, views, views.right_first_column);
    if (scan == dos::kScanHome) {
      views = build();
      DrawView(screen, views, 1);
    }
  }
}

}  // namespace jex::definition_editor
