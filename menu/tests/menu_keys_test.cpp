// The main menu's keys: moving the highlight with wrap-around, the digits, letters and
// Enter, the programs they hand over to, and the keys that change nothing.
#include <gtest/gtest.h>

#include "menu/tests/menu_test_support.h"

namespace jex::menu::testing {
namespace {

class MenuKeysTest : public ::testing::Test {
 protected:
  void SetUp() override { dir_.WriteDefaults(); }
  MenuDir dir_;
};

TEST_F(MenuKeysTest, ArrowsAndPageKeysMoveTheHighlightAndWrap) {
  const struct {
    std::string keys;
    int option;
  } cases[] = {
      {"", 1},
      {"{Down}", 2},
      {"{PgDn}", 2},
      {"{Down}{PgDn}{Down}", 4},
      {"{Up}", 6},                     // Up on option 1 wraps to 6
      {"{PgUp}", 6},
      {"{Up}{Down}", 1},               // Down on option 6 wraps to 1
      {"{Up}{PgDn}", 1},
      {"{Down}{Down}{Down}{Down}{Down}{Down}", 1},
      {"{Down}{Up}", 1},
      {"{Up}{Up}{Up}{Up}{Up}{Up}{Up}", 6},
      // Keys that change nothing.
      {"{Down}{Left}", 2},
      {"{Down}{Right}", 2},
      {"{Down}{Home}", 2},
      {"{Down}{End}", 2},
      {"{Down}{F1}", 2},
      {"{Down}{F10}", 2},
      {"{Down}{Ins}{Del}", 2},
      {"{Down}x", 2},
      {"{Down}{Esc}", 2},
      {"{Down}{Tab}{Bksp}", 2},
      {"{Down}7", 2},
      {"{Down}0", 2},
      {"{Down}{#0}", 2},
      {"{Down}{#255}", 2},
      {"{Down} ", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    const MenuRun run = dir_.Run(c.keys);
    EXPECT_EQ(HighlightedOption(run.screen), c.option);
    EXPECT_EQ(run.events, std::vector<std::string>{"keys-exhausted"});
  }
}

TEST_F(MenuKeysTest, DigitsLettersAndEnterHandOver) {
  const std::string dir = std::string(kProgramDir) + "/JEX";
  const struct {
    std::string keys;
    char program;
  } cases[] = {
      {"1", '2'}, {"s", '2'}, {"S", '2'}, {"{Enter}", '2'},
      {"2", '4'}, {"d", '4'}, {"D", '4'}, {"{Down}{Enter}", '4'},
      {"3", '7'}, {"g", '7'}, {"G", '7'}, {"{Down}{Down}{Enter}", '7'},
      {"4", '9'}, {"r", '9'}, {"R", '9'}, {"{Up}{Up}{Up}{Enter}", '9'},
      {"5", 'S'}, {"c", 'S'}, {"C", 'S'}, {"{Up}{Up}{Enter}", 'S'},
      {"x{Left}{F2}3", '7'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    dir_.WriteDefaults();  // the last run remembered its option
    const MenuRun run = dir_.Run(c.keys);
    ASSERT_FALSE(run.events.empty());
    EXPECT_EQ(run.events.front(), "start " + dir + c.program);
  }
}

TEST_F(MenuKeysTest, QuitEndsWithoutHandOver) {
  for (const std::string keys : {"6", "q", "Q", "{Up}{Enter}", "{Down}{Down}q"}) {
    SCOPED_TRACE(keys);
    dir_.WriteDefaults();
    const MenuRun run = dir_.Run(keys);
    EXPECT_EQ(run.events, std::vector<std::string>{"end"});
  }
}

// Handing over and quitting both leave a screen cleared in colour 15 on 0.
TEST_F(MenuKeysTest, ScreenClearedInWhiteOnBlackWhenLeaving) {
  for (const std::string keys : {"2", "q"}) {
    SCOPED_TRACE(keys);
    const dos::Screen s = dir_.Run(keys).screen;
    for (int row = 1; row <= 25; ++row)
      for (int col = 1; col <= 80; ++col) {
        ASSERT_EQ(s.cell(row, col).ch, ' ') << row << "," << col;
        ASSERT_EQ(s.cell(row, col).attr, 0x0F) << row << "," << col;
      }
  }
}

}  // namespace
}  // namespace jex::menu::testing
