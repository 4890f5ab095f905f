// The text screen model with QuickBASIC's text-mode PRINT, scrolling, CLS and VIEW PRINT.
#include "dos/screen.h"

#include "dos/error.h"

namespace dos {

namespace {

void CheckCell(int row, int col) {
  if (row < 1 || row > Screen::kRows || col < 1 || col > Screen::kCols) throw Error(kIllegalFunctionCall);
}

}  // namespace

Screen::Screen() {}

const Cell& Screen::cell(int row, int col) const {
  CheckCell(row, col);
  return cells_[row - 1][col - 1];
}

void Screen::put(int row, int col, uint8_t ch, uint8_t attr) {
  CheckCell(row, col);
  cells_[row - 1][col - 1] = Cell{ch, attr};
  ++version_;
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
  CheckCell(row, col);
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
  cells_[row_ - 1][col_ - 1] = Cell{ch, attribute()};
  if (col_ == kCols)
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
      if (col_ < kCols) ++col_;
      else if (row_ < bottom_) row_++, col_ = 1;
      break;
    case 29:
      settle();
      if (col_ > 1) --col_;
      else if (row_ > top_) row_--, col_ = kCols;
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
  else if (row_ < kRows)
    ++row_;
  ++version_;
}

void Screen::scroll_up(int top, int bottom, uint8_t attr) {
  CheckCell(top, 1);
  CheckCell(bottom, 1);
  for (int r = top; r < bottom; ++r) cells_[r - 1] = cells_[r];
  if (top <= bottom) cells_[bottom - 1].fill(Cell{' ', attr});
  ++version_;
}

void Screen::cls() {
  // Without a VIEW PRINT band the whole screen is cleared, row 25 included, as CLS does.
  int top = window_set_ ? top_ : 1;
  int bottom = window_set_ ? bottom_ : kRows;
  for (int r = top; r <= bottom; ++r) cells_[r - 1].fill(Cell{' ', attribute()});
  row_ = top;
  col_ = 1;
  pending_ = false;
  ++version_;
}

void Screen::clear_all() {
  for (auto& line : cells_) line.fill(Cell{' ', attribute()});
  row_ = 1;
  col_ = 1;
  pending_ = false;
  ++version_;
}

void Screen::start_program() {
  whole_window();
  fg_ = 7;
  bg_ = 0;
  cursor_visible_ = false;
  cursor_start_ = cursor_stop_ = 7;
  ++version_;
}

void Screen::whole_window() {
  top_ = 1;
  bottom_ = kRows - 1;
  window_set_ = false;
  pending_ = false;
}

void Screen::view_print(int top, int bottom) {
  if (top < 1 || bottom > kRows || top > bottom) throw Error(kIllegalFunctionCall);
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
