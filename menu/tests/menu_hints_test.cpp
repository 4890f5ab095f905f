// Option 5's Hints box gives way to the setup help after more than ten seconds of waiting,
// once per wait, on the clock's seconds since midnight.
#include <gtest/gtest.h>

#include "menu/tests/menu_test_support.h"
#include "testing/standard.h"

namespace jex::menu::testing {
namespace {

std::string BoxTitle(const dos::Screen& s) { return RowText(s, 18, 9, 23); }

constexpr const char* kHints = "[    Hints    ]";
constexpr const char* kHelp5 = "[  JEX Help 5 ]";

TEST(MenuHintsTest, HintsGiveWayToSetupHelpAfterTenSeconds) {
  const struct {
    std::string keys;
    std::string clock;
    const char* title;
  } cases[] = {
      {"{Up}{Up}", std::string(jex_test::kStandardClock), kHints},
      {"{Up}{Up}{wait 9}", std::string(jex_test::kStandardClock), kHints},
      {"{Up}{Up}{wait 11}", std::string(jex_test::kStandardClock), kHelp5},
      {"{Up}{Up}{wait 30}", std::string(jex_test::kStandardClock), kHelp5},
      // Two waits of 6 seconds make one wait of 12 when no key comes between them.
      {"{Up}{Up}{wait 6}{wait 6}", std::string(jex_test::kStandardClock), kHelp5},
      // Any key starts the ten seconds over with the Hints box.
      {"{Up}{Up}{wait 11}x", std::string(jex_test::kStandardClock), kHints},
      {"{Up}{Up}{wait 11}{Left}", std::string(jex_test::kStandardClock), kHints},
      {"{Up}{Up}{wait 6}x{wait 6}", std::string(jex_test::kStandardClock), kHints},
      {"{Up}{Up}{wait 11}x{wait 11}", std::string(jex_test::kStandardClock), kHelp5},
      // Moving away and back starts with the Hints box.
      {"{Up}{Up}{wait 11}{Up}{Down}", std::string(jex_test::kStandardClock), kHints},
      // A wait across midnight still ends.
      {"{Up}{Up}{wait 11}", "1995-07-03 23:59:55", kHelp5},
      {"{Up}{Up}{wait 9}", "1995-07-03 23:59:55", kHints},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys + " at " + c.clock);
    MenuDir dir;
    dir.WriteDefaults();
    const dos::Screen s = dir.Run(c.keys, "", c.clock).screen;
    ASSERT_EQ(HighlightedOption(s), 5);
    EXPECT_EQ(BoxTitle(s), c.title);
  }
}

TEST(MenuHintsTest, SetupHelpTextsReplaceTheHintsLines) {
  MenuDir dir;
  dir.WriteDefaults();
  const dos::Screen s = dir.Run("{Up}{Up}{wait 11}").screen;
  const char* lines[] = {
      "This selection will inform JEX about your system.  Printer setup  ",
      "information, the location of the QuickBASIC compiler, your pre-   ",
      "ference for file extensions and other information. The inform-    ",
      "ation entered is utilized by other areas of JEX.                  "};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(RowText(s, 19 + i, 7, 72), lines[i]);
}

TEST(MenuHintsTest, OtherOptionsKeepTheirBoxWhileWaiting) {
  const std::string moves[] = {"", "{Down}", "{Down}{Down}", "{Up}{Up}{Up}", "{Up}"};
  const char* titles[] = {"[  JEX Help 1 ]", "[  JEX Help 2 ]", "[  JEX Help 3 ]",
                          "[  JEX Help 4 ]", "[  JEX Help 6 ]"};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(moves[i]);
    MenuDir dir;
    dir.WriteDefaults();
    EXPECT_EQ(BoxTitle(dir.Run(moves[i] + "{wait 20}").screen), titles[i]);
  }
}

}  // namespace
}  // namespace jex::menu::testing
