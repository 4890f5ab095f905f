// The QBASIC / QB, BC and LINK stand-ins and linked programs, on a headless machine.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "qbasic/run/interpreter.h"
#include "qbasic/tools/editor_launch.h"
#include "qbasic/tools/tools.h"
#include "run_support.h"
#include "testing/env_setting.h"

namespace {

namespace fs = std::filesystem;

const char* kGood = "PRINT \"hello\"; COMMAND$\r\nEND\r\n";
const char* kBad = "PRINT \"a\"\r\nFOR i = 1 TO\r\nPRINT \"b\"\r\n";

TEST(BcTool, GoodSourceWritesObjectFile) {
  qbasic::test_support::TempDir dir;
  // The source's extension needn't be BAS: the object takes the base name, so PHONE.Q&Z gives
  // PHONE.OBJ.
  dir.Write("PHONE.Q&Z", kGood);
  auto m = qbasic::test_support::MakeMachine(dir);
  EXPECT_EQ(qbasic::tools::RunBcTool(*m, "PHONE.Q&Z /E/X/O/T/C:512;"), 0) << m->screen_text();
  EXPECT_TRUE(dir.Exists("PHONE.OBJ"));
}

TEST(BcTool, ErrorsAreListedWithLineNumbersAndFail) {
  qbasic::test_support::TempDir dir;
  dir.Write("BAD.BAS", kBad);
  auto m = qbasic::test_support::MakeMachine(dir);
  // Named in lower case although the file is BAD.BAS, so this also depends on matching without
  // regard to case.
  EXPECT_NE(qbasic::tools::RunBcTool(*m, "bad.bas;"), 0);
  // A failed compile must leave no object, or a later link could pick it up.
  EXPECT_FALSE(dir.Exists("BAD.OBJ"));
  std::string screen = m->screen_text();
  EXPECT_NE(screen.find("FOR i = 1 TO"), std::string::npos) << screen;
  EXPECT_NE(screen.find("(2,"), std::string::npos) << screen;
}

TEST(BcTool, MissingSourceFails) {
  qbasic::test_support::TempDir dir;
  auto m = qbasic::test_support::MakeMachine(dir);
  EXPECT_NE(qbasic::tools::RunBcTool(*m, "NOTHERE /E;"), 0);
  // The message names the file that was looked for, with BAS added to the bare name.
  EXPECT_NE(m->screen_text().find("NOTHERE.BAS"), std::string::npos);
}

TEST(LinkTool, MakesAnExecutableThatRunsTheSource) {
  qbasic::test_support::TempDir dir;
  dir.Write("PHONE.Q&Z", kGood);
  auto m = qbasic::test_support::MakeMachine(dir);
  ASSERT_EQ(qbasic::tools::RunBcTool(*m, "PHONE.Q&Z /E/X/O/T/C:512;"), 0);
  // The fields are object, executable, an empty map field and the library. No such library exists
  // in the test's directory, and linking must succeed all the same.
  ASSERT_EQ(qbasic::tools::RunLinkTool(*m, "/EX PHONE,PHONE,,C:\\QB45\\BCOM45"), 0) << m->screen_text();
  fs::path exe = dir.path() / "PHONE.EXE";
  ASSERT_TRUE(fs::exists(exe));
  // The mark and the "#!" line below go together: with both, the host can start the file directly,
  // passing it to the interpreter named there.
  EXPECT_NE(fs::status(exe).permissions() & fs::perms::owner_exec, fs::perms::none);
  std::string text = dir.Read("PHONE.EXE");
  EXPECT_EQ(text.rfind("#!" + (dir.path() / "jexqb").string() + " --linked\n", 0), 0u) << text;
  EXPECT_TRUE(qbasic::tools::IsLinkedProgram(exe));
  EXPECT_FALSE(qbasic::tools::IsLinkedProgram(dir.path() / "PHONE.Q&Z"));

  // A new machine starts with an empty screen, so the output is on row 1 whatever the tools
  // printed before.
  auto run = qbasic::test_support::MakeMachine(dir);
  EXPECT_EQ(qbasic::tools::RunLinkedProgram(*run, exe, "  2 in 555"), 0);
  // COMMAND$ comes without its leading blanks and in upper case: "hello" and "2 IN 555" make 13
  // characters, and the 14th must be blank.
  EXPECT_EQ(run->row_text(1).substr(0, 14), "hello2 IN 555 ");
}

TEST(LinkTool, DefaultsAndFailures) {
  qbasic::test_support::TempDir dir;
  dir.Write("A.BAS", kGood);
  auto m = qbasic::test_support::MakeMachine(dir);
  ASSERT_EQ(qbasic::tools::RunBcTool(*m, "A;"), 0);
  // With just the object named, the executable takes its base name.
  EXPECT_EQ(qbasic::tools::RunLinkTool(*m, "/EX A;"), 0);
  EXPECT_TRUE(dir.Exists("A.EXE"));
  EXPECT_NE(qbasic::tools::RunLinkTool(*m, "/EX MISSING,M,,LIB"), 0);
  // An object file that exists but wasn't written by the compile step must be refused, with no
  // executable left behind.
  dir.Write("JUNK.OBJ", "not an object");
  EXPECT_NE(qbasic::tools::RunLinkTool(*m, "JUNK,J"), 0);
  EXPECT_FALSE(dir.Exists("J.EXE"));
}

TEST(QBasicTool, RunRunsAndOtherwiseEdits) {
  qbasic::test_support::TempDir dir;
  dir.Write("PROG.BAS", kGood);
  auto m = qbasic::test_support::MakeMachine(dir);
  EXPECT_EQ(qbasic::tools::RunQBasicTool(*m, "/RUN prog.bas"), 0);
  EXPECT_EQ(m->row_text(1).substr(0, 6), "hello ");
  EXPECT_EQ(qbasic::tools::RunQBasicTool(*m, "PROG.BAS"), 0);
  // PROG.INC doesn't exist; editing a new file still counts as success.
  EXPECT_EQ(qbasic::tools::RunQBasicTool(*m, "/ED PROG.INC"), 0);
  // The headless machine logs an edit instead of opening an editor. Two are expected, so /RUN must
  // not have logged one.
  int edits = 0;
  for (const std::string& e : m->events())
    if (e.rfind("edit ", 0) == 0) ++edits;
  EXPECT_EQ(edits, 2);
  EXPECT_NE(qbasic::tools::RunQBasicTool(*m, "/RUN missing.bas"), 0);
}

using jex_test::EnvSetting;

// A stand-in editor: waits a little, then writes its arguments to `record` and exits 3,
// so that a caller that did not wait finds no record.
fs::path FakeEditor(const qbasic::test_support::TempDir& dir, const std::string& script, const fs::path& record) {
  // The record's path stands in single quotes in the script, so it must not contain one itself.
  dir.Write(script, "#!/bin/sh\nsleep 0.2\necho \"$@\" > '" + record.string() + "'\nexit 3\n");
  fs::path p = dir.path() / script;
  // Adds the execute right and keeps the rights the file already has.
  fs::permissions(p, fs::perms::owner_all, fs::perm_options::add);
  return p;
}

TEST(StartEditor, VisualThenEditorAndItsStatus) {
  qbasic::test_support::TempDir dir;
  fs::path visual_record = dir.path() / "visual.txt";
  fs::path editor_record = dir.path() / "editor.txt";
  fs::path visual = FakeEditor(dir, "visual.sh", visual_record);
  fs::path editor = FakeEditor(dir, "editor.sh", editor_record);
  fs::path file = dir.path() / "PROG.BAS";
  {
    // With both set, VISUAL wins, and the missing second record shows that EDITOR wasn't run as
    // well.
    EnvSetting v("VISUAL", visual.c_str());
    EnvSetting e("EDITOR", editor.c_str());
    // The script's own exit status comes back, which requires waiting for it to end.
    EXPECT_EQ(qbasic::tools::StartEditor(file), 3);
    EXPECT_EQ(dir.Read("visual.txt"), file.string() + "\n");
    EXPECT_FALSE(dir.Exists("editor.txt"));
  }
  {
    // An empty VISUAL counts as not set. EDITOR may carry options, which come before the file: the
    // script sees "-nw" and then the path.
    EnvSetting v("VISUAL", "");
    EnvSetting e("EDITOR", (editor.string() + " -nw").c_str());
    EXPECT_EQ(qbasic::tools::StartEditor(file), 3);
    EXPECT_EQ(dir.Read("editor.txt"), "-nw " + file.string() + "\n");
  }
  {
    EnvSetting v("VISUAL", (dir.path() / "no-such-editor").c_str());
    // Set to the opposite of what is expected, so the check fails if the call leaves it alone.
    bool started = true;
    // 127 is also what a shell gives for a command it can't find, so the status alone can't tell a
    // failed start from an editor that ended with it; the flag does.
    EXPECT_EQ(qbasic::tools::StartEditor(file, &started), 127);
    EXPECT_FALSE(started);
  }
  {
    // An editor that itself ends with 127 did start.
    fs::path quits = dir.path() / "quits.sh";
    dir.Write("quits.sh", "#!/bin/sh\nexit 127\n");
    fs::permissions(quits, fs::perms::owner_all);
    EnvSetting v("VISUAL", quits.c_str());
    bool started = false;
    EXPECT_EQ(qbasic::tools::StartEditor(file, &started), 127);
    EXPECT_TRUE(started);
  }
}

TEST(RunProgramFile, SyntaxErrorsAreShownWithTheirLines) {
  qbasic::test_support::TempDir dir;
  auto m = qbasic::test_support::MakeMachine(dir);
  qbasic::test_support::RunOutcome r = qbasic::test_support::RunSource(*m, dir, kBad);
  // Syntax errors come back as a status with the message on the screen, not as an exception.
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(m->screen_text().find("at line 2"), std::string::npos) << m->screen_text();
}

TEST(RunProgramFile, BasIsAddedWhenTheNameHasNoExtension) {
  qbasic::test_support::TempDir dir;
  dir.Write("MENU.BAS", kGood);
  auto m = qbasic::test_support::MakeMachine(dir);
  EXPECT_EQ(qbasic::run::RunProgramFile(*m, "menu", ""), 0);
  // A missing program is reported the same way: status 1 and a message, with nothing thrown.
  EXPECT_EQ(qbasic::run::RunProgramFile(*m, "nothing", ""), 1);
  EXPECT_NE(m->screen_text().find("File not found"), std::string::npos);
}

}  // namespace
