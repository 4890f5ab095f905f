// The title box of the suite's screens and its shadow, in the programs' and the generators'
// colours.
#include "common/title_box.h"

#include "testing/harness.h"

namespace {

using jex_test::Attr;
using jex_test::Harness;

TEST(TitleBox, TwoLinesOf29CharactersWithTheShadow) {
  struct Case {
    const char* name;
    jex::TitleBoxStyle style;
    int end_fg, end_bg;
  };
  const Case cases[] = {
      {"interactive program", jex::kProgramTitleBox, 0, 7},
      {"generator", jex::kGeneratorTitleBox, 0, 0},
  };
  for (const Case& c : cases) {
    Harness h;
    jex::ClearProgramScreen(h.m().screen);
    jex::DrawTitleBox(h.m().screen, "  Default Values Definition  ", "short", c.style);
    SCOPED_TRACE(c.name);
    const uint8_t box = Attr(c.style.box_fg, c.style.box_bg);
    EXPECT_EQ(h.text(2, 25, 53), "  Default Values Definition  ");
    EXPECT_EQ(h.text(3, 25, 53), "short" + std::string(24, ' '));
    for (int col = 25; col <= 53; ++col) {
      EXPECT_EQ(h.attr(2, col), box);
      EXPECT_EQ(h.attr(3, col), box);
    }
    EXPECT_EQ(h.ch(3, 54), 0xDB);
    EXPECT_EQ(h.attr(3, 54), Attr(0, 0));
    EXPECT_EQ(h.text(4, 26, 54), std::string(29, '\xDB'));
    EXPECT_EQ(h.attr(4, 26), Attr(0, 0));
    EXPECT_EQ(h.ch(4, 25), ' ');
    EXPECT_EQ(h.attr(4, 25), Attr(0, 9)) << "the cleared screen around it";
    EXPECT_EQ(h.attr(25, 80), Attr(0, 9));
    EXPECT_EQ(h.ch(2, 54), ' ');
    EXPECT_EQ(h.m().screen.foreground(), c.end_fg);
    EXPECT_EQ(h.m().screen.background(), c.end_bg);
  }
}

TEST(TitleBox, ALongLineIsCutTo29) {
  Harness h;
  jex::DrawTitleBox(h.m().screen, std::string(40, 'a'), "", jex::kProgramTitleBox);
  EXPECT_EQ(h.text(2, 25, 54), std::string(29, 'a') + " ");
}

}  // namespace
