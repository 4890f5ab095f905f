// Failures and odd input: a settings or printer file that cannot be opened ends in the
// error trap, which starts the main menu; odd keys and damaged files never end the program
// any other way; upper-cased directories still name host paths.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "basic/text.h"
#include "dos/filesystem.h"
#include "setup/tests/setup_play.h"
#include "testing/case_name.h"
#include "testing/random_keys.h"

namespace jex::setup::testing {
namespace {

class Unopenable : public ::testing::TestWithParam<const char*> {};

TEST_P(Unopenable, EndsInTheTrap) {
  SetupDir dir;
  std::filesystem::create_directory(dir.dir.path() / GetParam());
  const tools::PlayResult shown = dir.Play("");
  EXPECT_EQ(RowText(shown.screen, 1, 1, 17), "Unexpected error ");
  EXPECT_EQ(basic::RTrim(RowText(shown.screen, 2)),
            "Please note this error number and consult your QuickBASIC Manual!");
  EXPECT_EQ(LastStart(shown.events), "");

  const tools::PlayResult left = dir.Play("{Enter}");
  EXPECT_EQ(LastStart(left.events), kDefaultMenu);
  EXPECT_EQ(left.status, 0);
}

INSTANTIATE_TEST_SUITE_P(Files, Unopenable, ::testing::Values("JEXS.DAT", "printer.dat"),
                         [](const auto& i) { return jex_test::CaseName(i.param); });

TEST(ProgramDirectory, UpperCasedPathStillNamesIt) {
  SetupDir dir;
  dir.WriteSettingsRecords({SetupRecord::Defaults()});
  const std::filesystem::path programs = dir.dir.path() / "Jex Progs";
  std::filesystem::create_directory(programs);
  std::ofstream(programs / "JexM") << "";

  // Field 10 typed as a relative and as an absolute host path, in lower case.
  for (const std::string& typed : {std::string("jex progs"), basic::LCase((dir.dir.path() / "jex progs").string())}) {
    if (typed.size() >= 50) continue;  // an unusually long temporary directory
    const tools::PlayResult play = dir.Play("10{Enter}{Esc}" + typed + "{Enter}{Enter}");
    const std::string start = LastStart(play.events);
    ASSERT_EQ(start, "start " + basic::UCase(typed) + "\\JEXM");
    dos::FileSystem fs(dir.dir.path());
    EXPECT_EQ(fs.resolve(start.substr(6)), programs / "JexM") << typed;
  }
}

// Scripts that try the editor's corners; each ends in the main menu or when its keys run out.
class OddKeys : public ::testing::TestWithParam<const char*> {};

TEST_P(OddKeys, EndWell) {
  for (bool existing : {false, true}) {
    SetupDir dir;
    if (existing) dir.WriteSettingsRecords({SetupRecord::Defaults()});
    const tools::PlayResult play = dir.Play(GetParam());
    EXPECT_EQ(play.status, 0) << GetParam();
    EXPECT_EQ(play.run.error, 0) << GetParam();
    const std::optional<std::string> settings = dir.dir.ReadIfAny("JEXS.DAT");
    if (settings && !settings->empty()) {
      EXPECT_EQ(settings->size() % 253, 0u) << GetParam();
    }
  }
}

// The cases' names, in the order of the values.
std::string OddKeysName(const ::testing::TestParamInfo<const char*>& i) {
  static const char* const kNames[] = {"OtherKeys",   "Paging",     "Arrows",           "ArrowsPastTheEnd",
                                           "EditingKeys", "LongNumber", "ControlCharacters"};
  return kNames[i.index];
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, OddKeys,
    ::testing::Values("{F1}{F10}{Ins}{Del}{Home}{End}{Left}{Right}{Tab}{#0}{#255}{Enter}",
                      "{PgUp}{Enter}{PgDn}{Enter}{PgUp}{PgUp}{PgDn}{Enter}{Enter}",
                      "{Up}{Up}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}",
                      "a{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{PgDn}x{Enter}",
                      "{Bksp}{Bksp}{Esc}{Esc}{Enter}{Bksp}{Right}{Right}{Right}{Right}{Right}{Right}{Enter}",
                      "99999999999999999999999999999999999999999999999999999999999999999999999{Enter}{Enter}",
                      "{#0}{#13}{#10}{#7}{#8}{#9}{#27}{#26}{Enter}{Enter}{Enter}"),
    OddKeysName);

// A fixed pseudo-random stream of keys over damaged files.
TEST(OddKeys, RandomStreams) {
  const std::vector<std::string> keys = {"{Enter}", "{Esc}",  "{Bksp}", "{Up}",  "{Down}", "{PgUp}", "{PgDn}",
                                         "{Left}",  "{Right}", "{Home}", "{End}", "{Del}",  "{Ins}",  "{F1}",
                                         "a",       "d",      "0",      "1",     "7",      "8",      "\\",
                                         "9",       "-",      "y",      "n",     "{#0}",   "{#200}", " "};
  const std::vector<std::string> files = {"", std::string(253, '\0'), std::string(300, '\xff'),
                                          "*   " + std::string(248, '\0') + "D", std::string(7, '*')};
  jex_test::RandomKeys random(20240601, keys);
  for (int round = 0; round < 40; ++round) {
    SetupDir dir;
    dir.dir.Write("JEXS.DAT", files[static_cast<size_t>(round) % files.size()]);
    const std::string script = random.Script(300);
    const tools::PlayResult play = dir.Play(script);
    EXPECT_EQ(play.status, 0) << script;
    EXPECT_EQ(play.run.error, 0) << script;
  }
}

}  // namespace
}  // namespace jex::setup::testing
