// The framed boxes: their rows, frame characters, colours, text lines and what they leave.
#include "common/popup_box.h"

#include <functional>

#include "testing/harness.h"

namespace {

using jex_test::Attr;
using jex_test::Harness;

struct BoxCase {
  const char* name;
  int top, bottom;  // frame rows
  int end_fg, end_bg;
  std::function<void(dos::Screen&, const std::string&)> draw;  // draws with the title and "L1".."Ln"
};

const std::string kTitle = "JEX Help - 01";  // 13 characters, as the callers pass

std::vector<BoxCase> Boxes() {
  return {
      {"PopUpBox", 17, 22, 15, 1,
       [](dos::Screen& s, const std::string& t) { jex::PopUpBox(s, t, "L1", "L2", "L3", "L4"); }},
      {"ShortPopUpBox", 18, 22, 15, 1,
       [](dos::Screen& s, const std::string& t) { jex::ShortPopUpBox(s, t, "L1", "L2", "L3"); }},
      {"MenuHelpBox", 18, 23, 15, 0,
       [](dos::Screen& s, const std::string& t) { jex::MenuHelpBox(s, t, "L1", "L2", "L3", "L4"); }},
      {"BottomPopUpBox", 21, 25, 15, 1,
       [](dos::Screen& s, const std::string& t) {
         int16_t highlight = 0;
         jex::BottomPopUpBox(s, highlight, t + "    ", "L1", "L2", "L3");  // its callers pass 17
       }},
  };
}

TEST(PopUpBoxes, ClosedFrameOnColumns6To73) {
  for (const BoxCase& box : Boxes()) {
    Harness h;
    box.draw(h.m().screen, kTitle);
    const uint8_t frame = Attr(7, 9);
    const uint8_t text = Attr(3, 9);
    SCOPED_TRACE(box.name);

    EXPECT_EQ(h.text(box.top, 6, 10), "\xDA\xC4\xC4[J");
    EXPECT_EQ(h.ch(box.top, 73), 0xBF);
    EXPECT_EQ(h.ch(box.top, 72), 0xC4);
    EXPECT_EQ(h.ch(box.top, 74), ' ');
    EXPECT_EQ(h.text(box.bottom, 6, 73), "\xC0" + std::string(66, '\xC4') + "\xD9");
    for (int col = 6; col <= 73; ++col) {
      EXPECT_EQ(h.attr(box.top, col), frame) << "top, column " << col;
      EXPECT_EQ(h.attr(box.bottom, col), frame) << "bottom, column " << col;
    }
    for (int row = box.top + 1; row < box.bottom; ++row) {
      const std::string line = "L" + std::to_string(row - box.top);
      EXPECT_EQ(h.text(row, 6, 73), "\xB3" + line + std::string(64, ' ') + "\xB3") << "row " << row;
      EXPECT_EQ(h.attr(row, 6), frame);
      EXPECT_EQ(h.attr(row, 7), text);
      EXPECT_EQ(h.attr(row, 8), text);
      EXPECT_EQ(h.attr(row, 9), frame) << "the rest of the inside stays as the frame drew it";
      EXPECT_EQ(h.attr(row, 73), frame);
    }
    EXPECT_EQ(h.m().screen.foreground(), box.end_fg);
    EXPECT_EQ(h.m().screen.background(), box.end_bg);
  }
}

TEST(PopUpBoxes, ATitleOfAnotherLengthMovesTheCorner) {
  Harness h;
  jex::ShortPopUpBox(h.m().screen, "JEX Help - <>", "", "", "");
  EXPECT_EQ(h.ch(18, 73), 0xBF);
  jex::ShortPopUpBox(h.m().screen, "Hi", "", "", "");
  EXPECT_EQ(h.text(18, 6, 62), "\xDA\xC4\xC4[Hi]" + std::string(49, '\xC4') + "\xBF");
}

TEST(PopUpBoxes, EmptyAndFullLines) {
  Harness h;
  const std::string full(66, '#');
  jex::PopUpBox(h.m().screen, kTitle, "", full, "", "");
  EXPECT_EQ(h.text(18, 7, 72), std::string(66, ' '));
  EXPECT_EQ(h.text(19, 6, 73), "\xB3" + full + "\xB3");
  EXPECT_EQ(h.text(21, 7, 72), std::string(66, ' '));
}

TEST(BottomPopUpBox, WritesRow25WithoutScrolling) {
  Harness h;
  for (int row = 1; row <= 24; ++row) h.m().screen.put(row, 1, static_cast<uint8_t>('A' + row), 7);
  int16_t highlight = 0;
  jex::BottomPopUpBox(h.m().screen, highlight, "  JEX - WARNING  ", "one", "two", "three");
  for (int row = 1; row <= 20; ++row) EXPECT_EQ(h.ch(row, 1), 'A' + row) << "row " << row;
  EXPECT_EQ(h.text(21, 6, 73), "\xDA\xC4\xC4[  JEX - WARNING  ]" + std::string(45, '\xC4') + "\xBF");
  EXPECT_EQ(h.text(24, 7, 11), "three");
  EXPECT_EQ(h.ch(25, 73), 0xD9);
}

TEST(BottomPopUpBox, HighlightShowsOnce) {
  struct Case {
    int16_t highlight;
    uint8_t title_attr;
  };
  const Case cases[] = {
      {0, Attr(7, 9)},
      {-4, Attr(12, 9)},   // the form source generator
      {12, Attr(28, 9)},   // the report and inquiry generators: 12 blinking
  };
  for (const Case& c : cases) {
    Harness h;
    int16_t highlight = c.highlight;
    jex::BottomPopUpBox(h.m().screen, highlight, "  JEX - WARNING  ", "", "", "");
    EXPECT_EQ(highlight, 0);
    EXPECT_EQ(h.attr(21, 10), c.title_attr) << c.highlight;
    EXPECT_EQ(h.attr(21, 9), Attr(7, 9)) << "the [ stays in the frame colour";
    EXPECT_EQ(h.attr(21, 27), Attr(7, 9)) << "the ] stays in the frame colour";
    jex::BottomPopUpBox(h.m().screen, highlight, "  JEX - WARNING  ", "", "", "");
    EXPECT_EQ(h.attr(21, 10), Attr(7, 9)) << "a later call without a new highlight";
  }
}

}  // namespace
