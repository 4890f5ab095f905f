// The main menu and "JEXS.DAT": the remembered option read from record 2 and written
// back byte for byte, the program prefix from record 1, and files without a settings
// record.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "menu/tests/menu_test_support.h"

namespace jex::menu::testing {
namespace {

const std::string kDefaults = RecordText(SetupRecord::Defaults());

std::string Record2(float option) { return RecordText(LastMenuOption{option}); }

TEST(MenuSettingsTest, StoredOptionChoosesTheHighlight) {
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    float stored;
    int option;
  } cases[] = {{1, 1},      {2, 2},     {4, 4},     {6, 6},     {0, 1},    {-3, 1},
               {9, 6},      {1e30f, 6}, {-1e30f, 1}, {1.4f, 1}, {2.5f, 2}, {3.5f, 4},
               {5.5f, 6},   {0.6f, 1},  {6.4f, 6},  {inf, 1},   {-inf, 1},
               {std::numeric_limits<float>::quiet_NaN(), 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    MenuDir dir;
    dir.WriteDefaults(c.stored);
    EXPECT_EQ(HighlightedOption(dir.Run("").screen), c.option);
  }
}

TEST(MenuSettingsTest, NoRecord2HighlightsOption1) {
  const std::string files[] = {kDefaults, kDefaults + "\x01\x02", kDefaults.substr(0, 100), ""};
  for (const std::string& bytes : files) {
    SCOPED_TRACE(bytes.size());
    MenuDir dir;
    dir.WriteSettingsBytes(bytes);
    EXPECT_EQ(HighlightedOption(dir.Run("").screen), 1);
  }
}

TEST(MenuSettingsTest, HandOverStoresTheOption) {
  const struct {
    std::string keys;
    float stored;
  } cases[] = {{"{Down}{Down}{Down}2", 4},  // a digit starts its program, the highlight is kept
               {"{Down}{Down}{Down}d", 4},
               {"{Down}{Down}{Enter}", 3},
               {"1", 1},
               {"{Up}{Up}c", 5},
               {"{Up}2", 6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    MenuDir dir;
    dir.WriteDefaults();
    const MenuRun run = dir.Run(c.keys);
    EXPECT_EQ(run.settings, kDefaults + Record2(c.stored));
  }
}

TEST(MenuSettingsTest, NextStartHighlightsTheStoredOption) {
  MenuDir dir;
  dir.WriteDefaults();
  dir.Run("{Down}{Down}{Down}2");
  EXPECT_EQ(HighlightedOption(dir.Run("").screen), 4);
}

TEST(MenuSettingsTest, QuitStoresOneWhateverWasHighlighted) {
  for (const std::string keys : {"q", "{Down}{Down}{Down}q", "{Down}{Down}{Down}{Enter}", "6"}) {
    SCOPED_TRACE(keys);
    MenuDir dir;
    dir.WriteDefaults(3);
    EXPECT_EQ(dir.Run(keys).settings, kDefaults + Record2(1));
  }
}

TEST(MenuSettingsTest, Record2RewrittenInPlace) {
  MenuDir dir;
  const std::string record3(253, 'z');
  dir.WriteSettingsBytes(kDefaults + std::string(253, '\xEE') + record3);
  EXPECT_EQ(dir.Run("{Down}3").settings, kDefaults + Record2(2) + record3);
}

// Without a settings record at record 1 the menu writes nothing, so the file never gets
// a record 1 that is not a settings record.
TEST(MenuSettingsTest, NoSettingsRecordMeansNothingWritten) {
  const std::string other_key = "1   " + kDefaults.substr(4);
  const std::string files[] = {"", kDefaults.substr(0, 3), other_key, other_key + Record2(4)};
  for (const std::string& bytes : files) {
    for (const std::string keys : {"2", "q"}) {
      SCOPED_TRACE(keys + " on " + std::to_string(bytes.size()) + " bytes");
      MenuDir dir;
      dir.WriteSettingsBytes(bytes);
      EXPECT_EQ(dir.Run(keys).settings, bytes);
    }
  }
}

TEST(MenuSettingsTest, MissingFileIsCreatedEmpty) {
  MenuDir dir;
  const MenuRun run = dir.Run("{Down}2");
  EXPECT_EQ(run.settings, "");
  EXPECT_EQ(run.events.front(), std::string("start ") + kProgramDir + "/JEX4");
}

TEST(MenuSettingsTest, ProgramPrefixFromRecord1OrDir) {
  const std::string own = std::string(kProgramDir) + "/JEX";
  auto with_dir = [](const std::string& dir) {
    SetupRecord r = SetupRecord::Defaults();
    r.program_dir = dir;
    return RecordText(r);
  };
  SetupRecord other = SetupRecord::Defaults();
  other.key = "X";
  other.program_dir = "C:\\ELSE\\";
  const struct {
    std::string file;
    std::string prefix;
  } cases[] = {
      {with_dir("C:\\JEX\\"), "C:\\JEX\\JEX"},
      {with_dir("  D:\\TOOLS\\JEX\\  "), "  D:\\TOOLS\\JEX\\JEX"},
      {with_dir("/usr/lib/jexforge/"), "/usr/lib/jexforge/JEX"},
      {with_dir("C:\\JEX"), "C:\\JEXJEX"},        // used as it stands: no separator added
      {with_dir(""), own},                        // blank: the running program's directory
      {RecordText(other), own},          // not a settings record
      {"", own},                                   // empty file
      {kDefaults.substr(0, 210), own},            // cut inside the directory: zero bytes
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.prefix);
    MenuDir dir;
    dir.WriteSettingsBytes(c.file);
    const MenuRun run = dir.Run("1");
    ASSERT_FALSE(run.events.empty());
    EXPECT_EQ(run.events.front(), "start " + c.prefix + "2");
  }
}

}  // namespace
}  // namespace jex::menu::testing
