// The screen model's PRINT, wrap, scroll, CLS, VIEW PRINT and COLOR rules.
#include <gtest/gtest.h>

#include <string>

#include "dos/error.h"
#include "dos/screen.h"

namespace {

using dos::Screen;

std::string Row(const Screen& s, int row) {
  std::string out;
  for (int c = 1; c <= Screen::kCols; ++c) out += static_cast<char>(s.cell(row, c).ch);
  out.erase(out.find_last_not_of(' ') + 1);
  return out;
}

// Fills every row with its own letter so that scrolling shows which rows moved.
void Letter(Screen& s) {
  for (int r = 1; r <= Screen::kRows; ++r)
    for (int c = 1; c <= Screen::kCols; ++c) s.put(r, c, static_cast<uint8_t>('A' + r - 1), 0x07);
}

TEST(ScreenPrint, WrapAndLineEnds) {
  struct Case {
    const char* name;
    int row, col;
    std::string text;       // '\n' stands for a line end
    int want_row, want_col;
    bool want_pending;
  };
  const std::string full(80, 'x');
  const Case cases[] = {
      {"plain text moves the cursor", 1, 1, "abc", 1, 4, false},
      {"column 80 leaves the wrap pending", 3, 78, "abc", 3, 80, true},
      {"the next glyph goes to the next row", 3, 78, "abcd", 4, 2, false},
      {"a full line then a line end is one row", 5, 1, full + "\n", 6, 1, false},
      {"a line end moves to column 1", 7, 10, "\n", 8, 1, false},
      {"row 25 never scrolls on a line end", 25, 5, "ab\n", 25, 1, false},
      {"row 25 wraps onto itself", 25, 79, "abc", 25, 2, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Screen s;
    s.locate(c.row, c.col);
    for (char ch : c.text) ch == '\n' ? s.newline() : s.print_char(static_cast<uint8_t>(ch));
    EXPECT_EQ(s.row(), c.want_row);
    EXPECT_EQ(s.col(), c.want_col);
    EXPECT_EQ(s.wrap_pending(), c.want_pending);
  }
}

TEST(ScreenPrint, PendingWrapDoesNotScrollUntilTheNextGlyph) {
  Screen s;
  Letter(s);
  s.locate(24, 1);
  s.print(std::string(80, 'z'));
  EXPECT_EQ(Row(s, 1), std::string(80, 'A'));  // nothing scrolled yet
  EXPECT_TRUE(s.wrap_pending());
  s.print("q");
  EXPECT_EQ(Row(s, 1), std::string(80, 'B'));
  EXPECT_EQ(Row(s, 23), std::string(80, 'z'));
  EXPECT_EQ(Row(s, 24), "q");
  EXPECT_EQ(Row(s, 25), std::string(80, 'Y'));  // outside the window: untouched
  EXPECT_EQ(s.row(), 24);
  EXPECT_EQ(s.col(), 2);
}

TEST(ScreenPrint, ControlBytesAreGlyphs) {
  Screen s;
  s.print(std::string("\x07\x0d\x0a\xb3", 4));
  EXPECT_EQ(s.cell(1, 1).ch, 7);
  EXPECT_EQ(s.cell(1, 2).ch, 13);
  EXPECT_EQ(s.cell(1, 4).ch, 179);
  EXPECT_EQ(s.col(), 5);
}

TEST(ScreenScroll, OnlyTheWindowMoves) {
  struct Case {
    int top, bottom;  // VIEW PRINT band
    int first_moved, last_moved;
  };
  for (const Case& c : {Case{6, 22, 6, 22}, Case{1, 25, 1, 25}, Case{4, 24, 4, 24}, Case{10, 10, 10, 10}}) {
    SCOPED_TRACE(std::to_string(c.top) + " to " + std::to_string(c.bottom));
    Screen s;
    Letter(s);
    s.view_print(c.top, c.bottom);
    EXPECT_EQ(s.row(), c.top);
    s.locate(c.bottom, 1);
    s.color(7, 1);
    s.newline();
    for (int r = 1; r <= 25; ++r) {
      char want = static_cast<char>('A' + r - 1);
      if (r >= c.first_moved && r < c.last_moved) want = static_cast<char>(want + 1);
      if (r == c.last_moved) {
        EXPECT_EQ(Row(s, r), "") << "row " << r;
        EXPECT_EQ(s.cell(r, 1).attr, 0x17) << "freed row takes the current colour";
      } else {
        EXPECT_EQ(Row(s, r), std::string(80, want)) << "row " << r;
      }
    }
    EXPECT_EQ(s.row(), c.bottom);
  }
}

TEST(ScreenScroll, RowsBelowTheWindowStepDown) {
  Screen s;
  Letter(s);
  s.view_print(6, 22);
  s.locate(23, 1);
  s.newline();
  EXPECT_EQ(s.row(), 24);
  s.locate(25, 1);
  s.print("bar");
  s.newline();
  EXPECT_EQ(s.row(), 25);
  EXPECT_EQ(Row(s, 6), std::string(80, 'F'));
}

TEST(ScreenCls, ClearsTheWindowOrTheWholeScreen) {
  Screen s;
  Letter(s);
  s.color(0, 9);  // background 9 shows as 1
  s.cls();
  for (int r : {1, 24, 25}) {
    EXPECT_EQ(Row(s, r), "");
    EXPECT_EQ(s.cell(r, 80).attr, 0x10);
  }
  EXPECT_EQ(s.row(), 1);
  EXPECT_EQ(s.col(), 1);

  Letter(s);
  s.view_print(6, 22);
  s.locate(10, 5);
  s.color(15, 1);
  s.cls();
  EXPECT_EQ(Row(s, 5), std::string(80, 'E'));
  EXPECT_EQ(Row(s, 6), "");
  EXPECT_EQ(Row(s, 22), "");
  EXPECT_EQ(s.cell(22, 1).attr, 0x1F);
  EXPECT_EQ(Row(s, 23), std::string(80, 'W'));
  EXPECT_EQ(s.row(), 6);
  EXPECT_EQ(s.col(), 1);

  // VIEW PRINT alone is the default again: CLS takes the whole screen.
  Letter(s);
  s.view_print_reset();
  EXPECT_EQ(s.window_bottom(), 24);
  s.cls();
  EXPECT_EQ(Row(s, 25), "");
}

TEST(ScreenColor, Attributes) {
  struct Case {
    int fg, bg;
    uint8_t attr;
  };
  const Case cases[] = {
      {7, 0, 0x07}, {0, 9, 0x10}, {15, 1, 0x1F}, {0, 7, 0x70},
      {16, 0, 0x80}, {31, 4, 0xCF}, {20, 15, 0xF4}, {3, 9, 0x13},
  };
  for (const auto& c : cases) {
    Screen s;
    s.color(c.fg, c.bg);
    EXPECT_EQ(s.attribute(), c.attr) << c.fg << "," << c.bg;
    s.print("x");
    EXPECT_EQ(s.cell(1, 1).attr, c.attr);
  }
  Screen s;
  s.color(14, 2);
  s.color(-1, 5);
  EXPECT_EQ(s.attribute(), 0x5E);
  s.color(3);
  EXPECT_EQ(s.attribute(), 0x53);
}

TEST(ScreenErrors, OutOfRangeIsIllegalFunctionCall) {
  Screen s;
  auto code = [](auto f) {
    try {
      f();
    } catch (const dos::Error& e) {
      return e.code;
    }
    return 0;
  };
  EXPECT_EQ(code([&] { s.locate(0, 1); }), 5);
  EXPECT_EQ(code([&] { s.locate(26, 1); }), 5);
  EXPECT_EQ(code([&] { s.locate(1, 81); }), 5);
  EXPECT_EQ(code([&] { s.color(32, 0); }), 5);
  EXPECT_EQ(code([&] { s.color(1, 16); }), 5);
  EXPECT_EQ(code([&] { s.view_print(10, 5); }), 5);
  EXPECT_EQ(code([&] { s.view_print(0, 5); }), 5);
  EXPECT_EQ(code([&] { s.view_print(1, 26); }), 5);
  EXPECT_EQ(code([&] { s.set_cursor_shape(0, 32); }), 5);
  EXPECT_EQ(code([&] { s.put(0, 1, 'x', 7); }), 5);
  EXPECT_EQ(code([&] { (void)s.cell(1, 0); }), 5);
  EXPECT_EQ(s.row(), 1);
  EXPECT_EQ(s.window_top(), 1);
}

TEST(ScreenState, LocateClearsPendingWrapAndVersionMoves) {
  Screen s;
  uint64_t v = s.version();
  s.locate(2, 80);
  s.print("x");
  EXPECT_TRUE(s.wrap_pending());
  s.locate(2, 80);
  EXPECT_FALSE(s.wrap_pending());
  s.print("y");
  EXPECT_EQ(s.cell(2, 80).ch, 'y');
  EXPECT_EQ(s.row(), 2);
  EXPECT_GT(s.version(), v);
}

}  // namespace
