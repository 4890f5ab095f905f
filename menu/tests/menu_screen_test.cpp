// The main menu's screen cell by cell: title box, items, shadows, help boxes and the
// active data base line.
#include <gtest/gtest.h>

#include "menu/menu_text.h"
#include "menu/tests/menu_test_support.h"

namespace jex::menu::testing {
namespace {

constexpr uint8_t kOnBlue = 0x10;     // colour 0 on 9
constexpr uint8_t kOnGrey = 0x70;     // colour 0 on 7
constexpr uint8_t kOnCyan = 0x30;     // colour 0 on 3
constexpr uint8_t kShadow = 0x00;     // colour 0 on 0
constexpr uint8_t kFrame = 0x17;      // colour 7 on 9
constexpr uint8_t kHelpText = 0x13;   // colour 3 on 9

class MenuScreenTest : public ::testing::Test {
 protected:
  void SetUp() override { dir_.WriteDefaults(); }
  MenuDir dir_;
};

TEST_F(MenuScreenTest, TitleItemsAndShadows) {
  const dos::Screen s = dir_.Run("").screen;
  EXPECT_EQ(RowText(s, 2, 25, 53), "          Jexforge           ");
  EXPECT_EQ(RowText(s, 3, 25, 53), " Version 2.1 - Release 02/95 ");
  for (int col = 25; col <= 53; ++col) {
    EXPECT_EQ(s.cell(2, col).attr, kOnGrey) << col;
    EXPECT_EQ(s.cell(3, col).attr, kOnGrey) << col;
  }
  const char* items[] = {" 1 - Form Specification    ", " 2 - Report Specification  ",
                         " 3 - Inquiry Specification ", " 4 - 3GL Language Routines ",
                         " 5 - JEX System Setup      ", " 6 - Quit JEX              "};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(RowText(s, 7 + i, 26, 52), items[i]);
    for (int col = 26; col <= 52; ++col)
      ASSERT_EQ(s.cell(7 + i, col).attr, i == 0 ? kOnCyan : kOnGrey) << col;
  }

  struct Shadow {
    int row, first, last;
  };
  for (const Shadow& sh : {Shadow{4, 26, 54}, Shadow{3, 54, 54}, Shadow{8, 53, 53},
                           Shadow{12, 53, 53}, Shadow{13, 28, 53}}) {
    for (int col = sh.first; col <= sh.last; ++col) {
      EXPECT_EQ(s.cell(sh.row, col).ch, 219) << sh.row << "," << col;
      EXPECT_EQ(s.cell(sh.row, col).attr, kShadow) << sh.row << "," << col;
    }
  }
  // Cells outside the boxes keep the clear screen's colour 0 on 9.
  const struct {
    int row, col;
  } plain[] = {{1, 1}, {2, 24}, {2, 54}, {4, 25}, {4, 55}, {7, 53}, {13, 27}, {13, 54}, {15, 40},
               {24, 80}, {25, 1}};
  for (const auto& p : plain) {
    EXPECT_EQ(s.cell(p.row, p.col).ch, ' ') << p.row << "," << p.col;
    EXPECT_EQ(s.cell(p.row, p.col).attr, kOnBlue) << p.row << "," << p.col;
  }
  EXPECT_EQ(s.border(), 0);
}

TEST_F(MenuScreenTest, HelpBoxOfEachOptionFramedOnRows18To23) {
  const std::string moves[] = {"", "{Down}", "{Down}{Down}", "{Up}{Up}{Up}", "{Up}{Up}", "{Up}"};
  for (int option = 1; option <= 6; ++option) {
    SCOPED_TRACE(option);
    const dos::Screen s = dir_.Run(moves[option - 1]).screen;
    ASSERT_EQ(HighlightedOption(s), option);
    const MenuHelpText& help = kHelpTexts[option - 1];
    EXPECT_EQ(RowText(s, 18, 6, 73),
              "\xDA\xC4\xC4[" + std::string(help.title) + "]" + std::string(49, '\xC4') + "\xBF");
    for (int i = 0; i < 4; ++i) {
      std::string line(help.lines[i]);
      line.resize(66, ' ');
      EXPECT_EQ(RowText(s, 19 + i, 6, 73), "\xB3" + line + "\xB3");
      // The text in its colour; the rest of a shorter line keeps the frame's blanks.
      const int text_end = 6 + static_cast<int>(help.lines[i].size());
      for (int col = 7; col <= 72; ++col)
        ASSERT_EQ(s.cell(19 + i, col).attr, col <= text_end ? kHelpText : kFrame) << col;
      EXPECT_EQ(s.cell(19 + i, 6).attr, kFrame);
      EXPECT_EQ(s.cell(19 + i, 73).attr, kFrame);
    }
    EXPECT_EQ(RowText(s, 23, 6, 73), "\xC0" + std::string(66, '\xC4') + "\xD9");
    for (int col = 6; col <= 73; ++col) {
      EXPECT_EQ(s.cell(18, col).attr, kFrame);
      EXPECT_EQ(s.cell(23, col).attr, kFrame);
    }
    EXPECT_EQ(s.cell(18, 5).attr, kOnBlue);
    EXPECT_EQ(s.cell(18, 74).attr, kOnBlue);
  }
}

TEST_F(MenuScreenTest, HelpTextsAsTheMenuShowsThem) {
  const dos::Screen first = dir_.Run("").screen;
  EXPECT_EQ(RowText(first, 18, 6, 24), "\xDA\xC4\xC4[  JEX Help 1 ]\xC4");
  EXPECT_EQ(RowText(first, 19, 7, 72),
            "This selection is used to define data files and screen programs.  ");
  EXPECT_EQ(RowText(first, 22, 7, 72),
            "the necessary files for operating the new program.                ");
  const dos::Screen hints = dir_.Run("{Up}{Up}").screen;
  EXPECT_EQ(RowText(hints, 18, 9, 23), "[    Hints    ]");
  EXPECT_EQ(RowText(hints, 21, 7, 72),
            "By creating EXE files your programs will execute faster.          ");
}

TEST_F(MenuScreenTest, ActiveFileLineCentredOnRow15) {
  const struct {
    std::string name;
    int col;
  } cases[] = {{"A", 28},        {"AB", 28},       {"ABC", 27},      {"ABCD", 26},
               {"PHONE", 26},    {"ABCDEF", 26},   {"ABCDEFG", 25},  {"ABCDEFGH", 24},
               {"AB  ", 28}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const dos::Screen s = dir_.Run("", c.name).screen;
    const std::string name = c.name.substr(0, c.name.find_last_not_of(' ') + 1);
    const std::string line = "---> Active file: " + name + " <---";
    EXPECT_EQ(RowText(s, 15, c.col, c.col + static_cast<int>(line.size()) - 1), line);
    EXPECT_EQ(s.cell(15, c.col - 1).ch, ' ');
    EXPECT_EQ(s.cell(15, c.col - 1).attr, kOnBlue);
    for (int i = 0; i < static_cast<int>(line.size()); ++i)
      ASSERT_EQ(s.cell(15, c.col + i).attr, kOnGrey);
  }
}

// A name that fails the data base name check counts as none.
TEST_F(MenuScreenTest, BlankActiveNameShowsNoLine) {
  for (const std::string name : {"", "   ", " AB", "JEXS"}) {
    const dos::Screen s = dir_.Run("", name).screen;
    EXPECT_EQ(RowText(s, 15), std::string(80, ' '));
    for (int col = 1; col <= 80; ++col) ASSERT_EQ(s.cell(15, col).attr, kOnBlue);
  }
}

}  // namespace
}  // namespace jex::menu::testing
