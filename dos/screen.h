// The 80 x 25 text screen model: cells of character byte and attribute, the cursor, the
// text window (VIEW PRINT band), border and current colour, with QuickBASIC text-mode
// PRINT semantics. Back-ends only present it; tests read it cell by cell.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace dos {

struct Cell {
  uint8_t ch = ' ';
  uint8_t attr = 0x07;
  bool operator==(const Cell&) const = default;
};

class Screen {
 public:
  static constexpr int kRows = 25;
  static constexpr int kCols = 80;

  Screen();

  // Video pages of SCREEN 0.
  static constexpr int kPages = 8;
  // The text mode's columns.
  int cols() const { return kCols; }
  // The page shown and the cursor position (row, column) a page keeps.
  int visual_page() const { return 0; }
  std::pair<int, int> cursor_of(int page) const { return page == 0 ? std::pair{row_, col_} : std::pair{1, 1}; }

  // Cells, 1-based row and column. put() writes one cell without moving the cursor.
  const Cell& cell(int row, int col) const;
  void put(int row, int col, uint8_t ch, uint8_t attr);

  // COLOR f, b: attribute ((b & 7) << 4) | (f & 15) | (f >= 16 ? 0x80 : 0). A negative
  // argument keeps that part as it is.
  void color(int fg, int bg = -1);
  int foreground() const { return fg_; }
  int background() const { return bg_; }
  uint8_t attribute() const;
  static uint8_t make_attribute(int fg, int bg);

  // Cursor position (1-based). locate() clears the pending wrap; rows outside 1..25 or
  // columns outside 1..80 raise Error(kIllegalFunctionCall).
  void locate(int row, int col);
  int row() const { return row_; }
  int col() const { return col_; }
  bool wrap_pending() const { return pending_; }
  void set_cursor_visible(bool on) { cursor_visible_ = on; ++version_; }
  bool cursor_visible() const { return cursor_visible_; }
  void set_cursor_shape(int start, int stop);
  int cursor_start() const { return cursor_start_; }
  int cursor_stop() const { return cursor_stop_; }

  // PRINT of bytes at the cursor in the current colour. Every byte is a glyph (CP437),
  // control characters included; line ends are newline(). Writing into column 80 leaves
  // the wrap pending: the next glyph (or newline) moves to column 1 of the next row,
  // scrolling the text window when the cursor is on its last row.
  void print(std::string_view bytes);
  void print_char(uint8_t ch);
  // The screen device's control characters, as PRINT acts on them: 9 (blanks to the next
  // tab stop, every 8 columns), 10 and 13 (a line end), 11 (the window's top row, column
  // 1), 12 (CLS), 28 to 31 (cursor right, left, up, down, within the text window).
  // is_control() tells which bytes these are (7, the bell, is the caller's: a speaker
  // event); every other byte is a glyph.
  static bool is_control(uint8_t ch) { return ch < 32 && ((1u << ch) & kControlMask); }
  void control(uint8_t ch);
  // A line end: to column 1 of the next row; on the window's last row the window scrolls.
  // On row 25 outside the window it stays on row 25 (nothing scrolls).
  void newline();

  // CLS: clears the text window with the current colour and homes the cursor to its top row.
  // With no VIEW PRINT band in force (at start or after VIEW PRINT alone) the window is the
  // whole screen, row 25 included, as QuickBASIC's CLS clears it.
  void cls();
  // Clears the whole screen (all 25 rows) with the current colour; cursor to 1,1.
  void clear_all();
  // Scrolls rows top..bottom up by one, the freed row filled with blanks in `attr`.
  void scroll_up(int top, int bottom, uint8_t attr);

  // VIEW PRINT top TO bottom (Error(kIllegalFunctionCall) when outside 1..25 or top > bottom); the cursor goes
  // to the window's top row. view_print_reset() is VIEW PRINT alone: rows 1..24.
  void view_print(int top, int bottom);
  void view_print_reset();
  int window_top() const { return top_; }
  int window_bottom() const { return bottom_; }
  bool window_set() const { return window_set_; }  // a VIEW PRINT band is in force

  // What a program started by a hand-over finds, as on the PC: the cells and the cursor
  // position the last program left, but its own text window (no VIEW PRINT band), colour
  // 7 on 0, and the cursor off in its default form.
  void start_program();

  void set_border(int colour) { border_ = colour; ++version_; }
  int border() const { return border_; }

  // Bumped on every change, so a back-end can tell whether to redraw.
  uint64_t version() const { return version_; }

 private:
  static constexpr uint32_t kControlMask = (1u << 7) | (1u << 9) | (1u << 10) | (1u << 11) | (1u << 12) |
                                           (1u << 13) | (0xFu << 28);
  // The text window back to rows 1..24, with no wrap pending.
  void whole_window();
  std::array<std::array<Cell, kCols>, kRows> cells_;
  int row_ = 1, col_ = 1;
  bool pending_ = false;
  bool cursor_visible_ = false;
  int cursor_start_ = 7, cursor_stop_ = 7;
  int top_ = 1, bottom_ = 24;
  bool window_set_ = false;
  int fg_ = 7, bg_ = 0;
  int border_ = 0;
  uint64_t version_ = 0;
};

}  // namespace dos
