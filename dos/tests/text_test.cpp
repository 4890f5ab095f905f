// CP437 glyphs, QuickBASIC's error messages, the text a screen leaves in the terminal and
// the cursor shape sequences.
#include <gtest/gtest.h>

#include "dos/cp437.h"
#include "dos/error_messages.h"
#include "dos/screen_text.h"
#include "dos/terminal_session.h"

namespace {

TEST(Cp437, GlyphsBothWays) {
  struct Case {
    uint8_t byte;
    char32_t cp;
  };
  const Case cases[] = {
      {'A', U'A'},     {1, 0x263A},     {174, 0x00AB},   {175, 0x00BB},   {177, 0x2592},
      {178, 0x2593},   {179, 0x2502},   {180, 0x2524},   {191, 0x2510},   {192, 0x2514},
      {193, 0x2534},   {194, 0x252C},   {195, 0x251C},   {196, 0x2500},   {217, 0x2518},
      {218, 0x250C},   {219, 0x2588},   {220, 0x2584},   {241, 0x00B1},   {127, 0x2302},
      {0x82, 0x00E9},  {0xE1, 0x00DF},  {0xFE, 0x25A0},  {0xFF, 0x00A0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(dos::Cp437ToUnicode(c.byte), c.cp) << int(c.byte);
    EXPECT_EQ(dos::UnicodeToCp437(c.cp), c.byte) << int(c.byte);
  }
  // Every byte from 128 up has its own character, and comes back from it.
  for (int b = 128; b < 256; ++b)
    EXPECT_EQ(dos::UnicodeToCp437(dos::Cp437ToUnicode(static_cast<uint8_t>(b))), b);
  EXPECT_EQ(dos::UnicodeToCp437(13), 13);
  EXPECT_EQ(dos::UnicodeToCp437(0x4E2D), '?');
  EXPECT_EQ(dos::Cp437ToUtf8("a\xc4\xdb"), "a\u2500\u2588");
}

TEST(ErrorMessages, QuickBasicTexts) {
  const std::pair<int, const char*> cases[] = {
      {3, "RETURN without GOSUB"},   {5, "Illegal function call"},   {6, "Overflow"},
      {7, "Out of memory"},          {9, "Subscript out of range"},  {11, "Division by zero"},
      {13, "Type mismatch"},         {25, "Device fault"},           {52, "Bad file name or number"},
      {53, "File not found"},        {54, "Bad file mode"},          {55, "File already open"},
      {57, "Device I/O error"},      {58, "File already exists"},    {61, "Disk full"},
      {62, "Input past end of file"}, {63, "Bad record number"},     {64, "Bad file name"},
      {70, "Permission denied"},     {75, "Path/File access error"}, {76, "Path not found"},
      {0, "Unprintable error"},      {250, "Unprintable error"},     {-1, "Unprintable error"},
  };
  for (const auto& [code, text] : cases) EXPECT_EQ(dos::ErrorMessage(code), text) << code;
}

}  // namespace

namespace {

TEST(ScreenText, RowsWithoutTrailingBlanksUpToTheLastText) {
  dos::Screen screen;
  EXPECT_EQ(dos::ScreenText(screen), "");
  screen.locate(2, 3);
  screen.print("hi \xc4");
  screen.locate(4, 80);
  screen.print("x");
  screen.put(6, 1, 0, 0x07);  // an empty cell is no text
  EXPECT_EQ(dos::ScreenText(screen), "\n  hi \u2500\n\n" + std::string(79, ' ') + "x\n");
}

TEST(CursorShapes, FromTerminfoElseByTerminal) {
  struct Case {
    const char *term, *ss, *se;
    std::string underline, block, restore;
  };
  const Case cases[] = {
      {"mine", "\x1b[%p1%d q", "\x1b[2 q", "\x1b[3 q", "\x1b[1 q", "\x1b[2 q"},
      {"mine", "\x1b[%p1%d q", nullptr, "\x1b[3 q", "\x1b[1 q", "\x1b[0 q"},
      {"xterm-256color", nullptr, nullptr, "\x1b[3 q", "\x1b[1 q", "\x1b[0 q"},
      {"tmux-256color", nullptr, nullptr, "\x1b[3 q", "\x1b[1 q", "\x1b[0 q"},
      {"screen", nullptr, nullptr, "\x1b[3 q", "\x1b[1 q", "\x1b[0 q"},
      {"linux", nullptr, nullptr, "\x1b[?2c", "\x1b[?6c", "\x1b[?0c"},
      {"vt100", nullptr, nullptr, "", "", ""},
      {nullptr, nullptr, nullptr, "", "", ""},
  };
  for (const Case& c : cases) {
    const dos::CursorShapes shapes = dos::CursorShapesFor(c.term, c.ss, c.se);
    const std::string term = c.term ? c.term : "(unset)";
    EXPECT_EQ(shapes.underline, c.underline) << term;
    EXPECT_EQ(shapes.block, c.block) << term;
    EXPECT_EQ(shapes.restore, c.restore) << term;
  }
}

}  // namespace
