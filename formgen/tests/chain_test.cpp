// The whole form path through the headless player: JEX2 "MAKE", JEX3's warning and
// summary, Right arrow running the batch file in interpret and in compile mode, the new
// program taking a record, and JEX2 again.
#include <gtest/gtest.h>

#include "formgen/tests/generator_fixture.h"
#include "tools/player.h"

namespace jex::formgen {
namespace {

TEST(Chain, MakeRunAndBackToTheFieldEditor) {
#ifndef JEX_HAVE_QBASIC
  GTEST_SKIP() << "the interpreter is not built";
#endif
  struct Case {
    std::string mode, compiler_dir;
  };
  const Case cases[] = {
      {"interpret", ""},
      {"compile", "C:\\QB45\\"},
  };
  for (const Case& c : cases) {
    test_support::GeneratorRun files;
    files.header = test_support::PhoneHeader('N', "DOS");
    files.settings.quickbasic_dir = c.compiler_dir;
    files.write_skeleton = false;
    files.WriteFiles();

    tools::PlayOptions options;
    options.dir = files.dir.path();
    options.program = "JEX2";
    options.mailbox = "PHONE";
    options.keys = "MAKE{Enter}{Enter}{Right}Smith{Enter}5551234{Enter}1234{Enter}{Enter}";
    const tools::PlayResult result = tools::Play(options);

    // The suite programs started (by their file names) and the batch file run.
    std::vector<std::string> trace;
    for (const std::string& e : result.events) {
      if (e.rfind("start ", 0) == 0) trace.push_back(basic::UCase(e.substr(e.size() - 4)));
      if (e.rfind("shell ", 0) == 0) trace.push_back(e);
    }
    EXPECT_EQ(trace, (std::vector<std::string>{"JEX3", "shell PHONE.BAT", "JEX2"})) << c.mode;
    EXPECT_EQ(test_support::SplitLines(files.dir.Read("PHONE.BAT")).front(), c.compiler_dir.empty() ? "CLS" : "@echo off");
    EXPECT_FALSE(files.Source().empty()) << c.mode;
    EXPECT_TRUE(result.run.keys_exhausted) << c.mode;
    EXPECT_EQ(result.status, 0) << c.mode;
    EXPECT_EQ(files.dir.ReadAnyCase("PHONE.DAT").substr(0, 33), "Smith                    555-1234") << c.mode;
    EXPECT_NE(result.screen_text.find("Data Base Field Definitions"), std::string::npos) << c.mode;
    EXPECT_EQ(files.dir.Exists("PHONE.EXE"), c.mode == "compile") << c.mode;
  }
}

}  // namespace
}  // namespace jex::formgen
