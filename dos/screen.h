// The text screen model: cells of character byte and attribute on eight video pages, the
// text mode (80 or 40 columns, 25 to 50 rows), the cursor, the text window (VIEW PRINT
// band), border and current colour, with QuickBASIC text-mode PRINT semantics. Back-ends only present it; tests read it cell by cell.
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
  // The default text mode, 80 x 25; WIDTH may change it up to kMaxRows x kMaxCols.
  static constexpr int kRows = 25;
  static constexpr int kCols = 80;
  static constexpr int kMaxRows = 50;
  static constexpr int kMaxCols = 80;
  // Video pages of SCREEN 0 (80 x 25 and 40 x 25; the taller modes have 4).
  static constexpr int kPages = 8;

  Screen();

  // The text mode: 40 or 80 columns of 25, 43 or 50 rows (43 and 50 only where the display
  // has them, else Error(kIllegalFunctionCall)). A change of mode clears every page and homes the cursor, as
  // WIDTH does; the text window goes back to the whole screen.
  void set_mode(int cols, int rows);
  int rows() const { return rows_; }
  int cols() const { return cols_; }
  // The rows the display can show (the back-end tells; 50 unless it says less).
  void set_display_rows(int rows) { display_rows_ = rows; }
  int display_rows() const { return display_rows_; }

  // SCREEN , , apage, vpage: the page PRINT, CLS, LOCATE and the cursor act on, and the
  // page shown. Error(kIllegalFunctionCall) for a page the mode does not have.
  int pages() const { return rows_ > kRows ? 4 : kPages; }
  void set_pages(int active, int visual);
  int active_page() const { return active_; }
  int visual_page() const { return visual_; }
  // PCOPY: page `from` copied onto page `to`.
  void copy_page(int from, int to);
  // The cursor position (row, column) a page keeps.
  std::pair<int, int> cursor_of(int page) const;
  // The cell of the active page (what SCREEN(row, col) reads); cell() is the page shown.
  const Cell& active_cell(int row, int col) const;

  // Cells of the page shown, 1-based row and column. put() writes one cell of the active
  // page without moving the cursor.
  const Cell& cell(int row, int col) const;
  void put(int row, int col, uint8_t ch, uint8_t attr);

  // COLOR f, b: attribute ((b & 7) << 4) | (f & 15) | (f >= 16 ? 0x80 : 0). A negative
  // argument keeps that part as it is.
  void color(int fg, int bg = -1);
  int foreground() const { return fg_; }
  int background() const { return bg_; }
  uint8_t attribute() const;
  static uint8_t make_attribute(int fg, int bg);

  // Cursor position (1-based) on the active page. locate() clears the pending wrap; rows
  // or columns outside the mode's raise Error(kIllegalFunctionCall).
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
  // On the last row (25) outside the window it stays there (nothing scrolls).
  void newline();

  // CLS: clears the text window with the current colour and homes the cursor to its top row.
  // With no VIEW PRINT band in force (at start or after VIEW PRINT alone) the window is the
  // whole screen, row 25 included, as QuickBASIC's CLS clears it.
  void cls();
  // Clears the whole active page (all its rows) with the current colour; cursor to 1,1.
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
  // 7 on 0, the cursor off in its default form, 80 x 25 on page 0 (a program that left
  // another mode leaves a cleared screen).
  void start_program();

  void set_border(int colour) { border_ = colour; ++version_; }
  int border() const { return border_; }

  // Bumped on every change, so a back-end can tell whether to redraw.
  uint64_t version() const { return version_; }

 private:
  static constexpr uint32_t kControlMask = (1u << 7) | (1u << 9) | (1u << 10) | (1u << 11) | (1u << 12) |
                                           (1u << 13) | (0xFu << 28);
  using Grid = std::array<std::array<Cell, kMaxCols>, kMaxRows>;
  // A page's cells and the cursor it keeps while another page is active.
  struct Page {
    Grid cells;
    int row = 1, col = 1;
    bool pending = false;
  };
  void check_cell(int row, int col) const;
  Grid& grid() { return pages_[static_cast<size_t>(active_)].cells; }  // the active page's cells
  // The text window back to the whole screen but its last row, with no wrap pending.
  void whole_window();
  std::array<Page, kPages> pages_;
  int active_ = 0, visual_ = 0;
  int rows_ = kRows, cols_ = kCols;
  int display_rows_ = kMaxRows;
  // The active page's cursor.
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
