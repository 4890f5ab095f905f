// Another program holding the settings or the printer codes: system setup says so, writes
// nothing and goes back to the main menu.
#include <gtest/gtest.h>

#include "dos/file_locks.h"
#include "dos/filesystem.h"
#include "setup/tests/setup_play.h"

namespace jex::setup::testing {
namespace {

TEST(InUse, AnotherProgramsSettingsAreLeftAlone) {
  for (const char* held : {"JEXS.DAT", "printer.dat"}) {
    SCOPED_TRACE(held);
    SetupDir dir;
    dir.WriteSettingsRecords({SetupRecord::Defaults()});
    dir.dir.Write("printer.dat", "");
    dos::FileSystem fs(dir.dir.path());
    dos::FileLocks other(fs);
    ASSERT_TRUE(other.lock(held));
    tools::PlayResult play = dir.Play("");
    EXPECT_NE(RowText(play.screen, 25).find(std::string(held) + " is in use by another program - Press any key"),
              std::string::npos);
    play = dir.Play("{Enter}{Esc}1{Enter}");
    EXPECT_EQ(LastStart(play.events), kDefaultMenu);
    EXPECT_EQ(dir.dir.ReadIfAny("JEXS.DAT"), RecordText(SetupRecord::Defaults()));
  }
}

}  // namespace
}  // namespace jex::setup::testing
