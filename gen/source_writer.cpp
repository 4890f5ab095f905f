// Writing a generated program's lines, its merge file and its progress bar.
#include "gen/source_writer.h"

#include <algorithm>

#include "basic/numbers.h"

namespace jex::gen {

namespace {
// The bar covers columns 20 to 61 of row 25.
constexpr int kBarRow = 25;
constexpr int kBarColumn = 20;
constexpr int kBarCells = 42;
}  // namespace

int ProgressBarCells(long lines, float scale) {
  // Two roundings, in this order: 30 lines of an estimated 200 give 15 percent, then 6.3, so 6
  // cells. A count above the estimate is held at 42 cells by the clamp, so the bar can't run past
  // its end.
  const double percent = basic::RoundHalfEven(static_cast<double>(lines) * scale * 100);
  return static_cast<int>(std::clamp(basic::RoundHalfEven(percent * 0.42), 0.0, double{kBarCells}));
}

void SourceWriter::Line(const std::string& line) {
  if (m_) {
    m_->screen.print(line);
    m_->screen.newline();
    m_->files.write(source_file_, line + "\r\n");
  }
  // Counted outside the test for a machine: a counting writer has none, and its total must still
  // equal that of the write pass.
  ++lines_;
}

void SourceWriter::CopiedLine(const std::string& line) {
  if (m_) {
    m_->screen.print(line);
    m_->files.write(source_file_, line + "\r\n");
  }
  ++lines_;
}

void SourceWriter::MergeLine(const std::string& line) {
  // Not counted, so a line sent through Both adds one to the count, not two.
  if (m_ && merge_file_ != 0) m_->files.write(merge_file_, line + "\r\n");
}

void SourceWriter::Both(const std::string& line) {
  Line(line);
  MergeLine(line);
}

void SourceWriter::DrawProgressBar() {
  if (!m_) return;
  const int cells = ProgressBarCells(lines_, progress_scale_);
  const uint8_t attr = m_->screen.attribute();
  // Starts at the cells already drawn: growing from 10 to 14 cells puts characters in columns 30
  // to 33 only.
  for (int i = bar_cells_; i < cells; ++i) m_->screen.put(kBarRow, kBarColumn + i, 178, attr);
  bar_cells_ = std::max(bar_cells_, cells);
}

}  // namespace jex::gen
