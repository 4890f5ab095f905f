// The frame of the F2 layout preview of the report and inquiry definitions editors: the
// rows 1 and 2 of the preview, the left and right views of the lines the program builds,
// and the key loop (Home the left view, End the right view, Esc, Enter or F2 leave).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "dos/machine.h"

namespace jex::definition_editor {

// The 132-character column ruler: "1", then each multiple of ten ending in its own column
// (10 in columns 10-11, 100 in columns 100-102, 130 in columns 130-132).
std::string ColumnRuler();

// One view's rows: the text at each row from column 1, of which the view shows 80
// characters from `first_column`.
struct PreviewLine {
  int row;
  std::string text;
};

struct PreviewViews {
  std::vector<PreviewLine> lines;
  int right_first_column;  // 53 in the report preview, 52 in the inquiry preview
};

// Draws rows 1 and 2, then the left view, and waits for keys with the cursor hidden.
// `build` is called for the first view and again on every Home (the date and time lines
// are built anew). Returns when the preview is left; the caller redraws its screen.
void RunLayoutPreview(dos::Machine& m, const std::function<PreviewViews()>& build);

}  // namespace jex::definition_editor
