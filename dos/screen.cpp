// The text screen model with QuickBASIC's text-mode PRINT, scrolling, CLS and VIEW PRINT,
// the text modes of WIDTH and the video pages of SCREEN and PCOPY.
#include "dos/screen.h"

#include "dos/error.h"

namespace dos {

Screen::Screen() {}

void Screen::check_cell(int row, int col) const {
  if (row < 1 || row > rows_ || col < 1 || col > cols_) throw Error(kIllegalFunctionCall);
}

const Cell& Screen::cell(int row, int col) const {
  check_cell(row, col);
  return pages_[static_cast<size_t>(visual_)].cells[row - 1][col - 1];
}

const Cell& Screen::active_cell(int row, int col) const {
  check_cell(row, col);
  return pages_[static_cast<size_t>(active_)].cells[row - 1][col - 1];
}

void Screen::put(int row, int col, uint8_t ch, uint8_t attr) {
  check_cell(row, col);
  grid()[row - 1][col - 1] = Cell{ch, attr};
  ++version_;
}

void Screen::set_mode(int cols, int rows) {
  if ((cols != 40 && cols != 80) || (rows != 25 && rows != 43 && rows != 50) || rows > display_rows_)
    throw Error(kIllegalFunctionCall);
  if (cols == cols_ && rows == rows_) return;
  cols_ = cols;
  rows_ = rows;
  set_pages(0, 0);
  for (Page& p : pages_) {
    for (auto& line : p.cells) line.fill(Cell{' ', attribute()});
    p.row = p.col = 1;
    p.pending = false;
  }
  whole_window();
  row_ = col_ = 1;
  ++version_;
}

void Screen::set_pages(int active, int visual) {
  if (active < 0 || active >= pages() || visual < 0 || visual >= pages()) throw Error(kIllegalFunctionCall);
  Page& was = pages_[static_cast<size_t>(active_)];
  was.row = row_;
  was.col = col_;
  was.pending = pending_;
  active_ = active;
  visual_ = visual;
  Page& now = pages_[static_cast<size_t>(active_)];
  row_ = now.row;
  col_ = now.col;
  pending_ = now.pending;
  ++version_;
}

void Screen::copy_page(int from, int to) {
  if (from < 0 || from >= pages() || to < 0 || to >= pages()) throw Error(kIllegalFunctionCall);
  pages_[static_cast<size_t>(to)].cells = pages_[static_cast<size_t>(from)].cells;
  ++version_;
}

std::pair<int, int> Screen::cursor_of(int page) const {
  if (page == active_) return {row_, col_};
  if (page < 0 || page >= kPages) return {1, 1};
  const Page& p = pages_[static_cast<size_t>(page)];
  return {p.row, p.col};
}

uint8_t Screen::make_attribute(int fg, int bg) {
  return static_cast<uint8_t>(((bg & 7) << 4) | (fg & 15) | (fg >= 16 ? 0x80 : 0));
}

uint8_t Screen::attribute() const { return make_attribute(fg_, bg_); }

void Screen::color(int fg, int bg) {
  if (fg > 31 || bg > 15) throw Error(kIllegalFunctionCall);
  if (fg >= 0) fg_ = fg;
  if (bg >= 0) bg_ = bg;
  ++version_;
}

void Screen::locate(int row, int col) {
  check_cell(row, col);
  row_ = row;
  col_ = col;
  pending_ = false;
  ++version_;
}

void Screen::set_cursor_shape(int start, int stop) {
  if (start < 0 || start > 31 || stop < 0 || stop > 31) throw Error(kIllegalFunctionCall);
  cursor_start_ = start;
  cursor_stop_ = stop;
  ++version_;
}

void Screen::print(std::string_view bytes) {
  for (char c : bytes) print_char(static_cast<uint8_t>(c));
}

void Screen::print_char(uint8_t ch) {
  if (pending_) newline();
  grid()[row_ - 1][col_ - 1] = Cell{ch, attribute()};
  if (col_ == cols_)
    pending_ = true;
  else
    ++col_;
  ++version_;
}

void Screen::control(uint8_t ch) {
  // Cursor moves act on the cursor's cell; a pending wrap is given up first.
  auto settle = [this] { pending_ = false; };
  switch (ch) {
    case 9:
      do print_char(' ');
      while (!pending_ && col_ % 8 != 1);
      break;
    case 10:
    case 13: newline(); break;
    case 11:
      settle();
      row_ = top_;
      col_ = 1;
      break;
    case 12: cls(); break;
    case 28:
      settle();
      if (col_ < cols_) ++col_;
      else if (row_ < bottom_) row_++, col_ = 1;
      break;
    case 29:
      settle();
      if (col_ > 1) --col_;
      else if (row_ > top_) row_--, col_ = cols_;
      break;
    case 30:
      settle();
      if (row_ > top_) --row_;
      break;
    case 31:
      settle();
      if (row_ < bottom_) ++row_;
      break;
    default: break;
  }
  ++version_;
}

void Screen::newline() {
  // A pending wrap and the line end are one move: a full line is not followed by a blank one.
  pending_ = false;
  col_ = 1;
  if (row_ == bottom_)
    scroll_up(top_, bottom_, attribute());
  else if (row_ < rows_)
    ++row_;
  ++version_;
}

void Screen::scroll_up(int top, int bottom, uint8_t attr) {
  check_cell(top, 1);
  check_cell(bottom, 1);
  Grid& g = grid();
  for (int r = top; r < bottom; ++r) g[r - 1] = g[r];
  if (top <= bottom) g[bottom - 1].fill(Cell{' ', attr});
  ++version_;
}

void Screen::cls() {
  // Without a VIEW PRINT band the whole screen is cleared, row 25 included, as CLS does.
  int top = window_set_ ? top_ : 1;
  int bottom = window_set_ ? bottom_ : rows_;
  for (int r = top; r <= bottom; ++r) grid()[r - 1].fill(Cell{' ', attribute()});
  row_ = top;
  col_ = 1;
  pending_ = false;
  ++version_;
}

void Screen::clear_all() {
  for (auto& line : grid()) line.fill(Cell{' ', attribute()});
  row_ = 1;
  col_ = 1;
  pending_ = false;
  ++version_;
}

void Screen::start_program() {
  set_mode(kCols, kRows);
  set_pages(0, 0);
  whole_window();
  fg_ = 7;
  bg_ = 0;
  cursor_visible_ = false;
  cursor_start_ = cursor_stop_ = 7;
  ++version_;
}

void Screen::whole_window() {
  top_ = 1;
  bottom_ = rows_ - 1;
  window_set_ = false;
  pending_ = false;
}

void Screen::view_print(int top, int bottom) {
  if (top < 1 || bottom > rows_ || top > bottom) throw Error(kIllegalFunctionCall);
  top_ = top;
  bottom_ = bottom;
  window_set_ = true;
  row_ = top;
  col_ = 1;
  pending_ = false;
  ++version_;
}

void Screen::view_print_reset() {
  whole_window();
  row_ = 1;
  col_ = 1;
  ++version_;
}

}  // namespace dos
