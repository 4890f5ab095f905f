// Batch files as the screen shows them: echo on and off, '@', ECHO text, REM, labels, CLS,
// PAUSE, EXIT, CR LF and LF lines, and batch files that name other batch files.
#include <gtest/gtest.h>

#include "shell/messages.h"
#include "shell_fixture.h"

namespace jex::shell::testing {
namespace {

using Rows = std::vector<std::string>;

struct BatchCase {
  std::string name;
  std::string batch;  // the lines of T.BAT
  // The screen's text rows; "$" stands for the prompt.
  Rows rows;
};

std::string Expand(const std::string& row, const std::string& prompt) {
  std::string out;
  for (char c : row) out += c == '$' ? prompt : std::string(1, c);
  return out;
}

TEST(BatchScreen, EchoStates) {
  const BatchCase cases[] = {
      {"echo on shows each command after the prompt", "echo hello\r\nrem nothing\r\n",
       {"$echo hello", "hello", "", "$rem nothing"}},
      {"an @ line is not shown", "@echo hello\r\n@rem quiet\r\n", {"hello"}},
      {"echo off stops the showing", "echo off\r\necho one\r\nrem x\r\necho two\r\n", {"$echo off", "one", "two"}},
      {"@echo off shows nothing", "@echo off\r\necho one\r\n", {"one"}},
      {"echo on again", "@echo off\r\necho on\r\necho x\r\n", {"$echo x", "x"}},
      {"ECHO alone tells the state", "@echo\r\n@echo off\r\necho\r\n", {"ECHO is on", "ECHO is off"}},
      {"ECHO. prints an empty line", "@echo off\r\necho a\r\necho.\r\necho b\r\n", {"a", "", "b"}},
      {"ECHO keeps the text as written", "@echo   spaced  text\r\n", {"  spaced  text"}},
      {"LF line ends", "@echo off\necho one\necho two\n", {"one", "two"}},
      {"no line end at the end", "@echo last", {"last"}},
      {"labels and blank lines are skipped", ":start\r\n\r\n   \r\n@echo x\r\n", {"x"}},
      {"Ctrl-Z ends the file", "@echo a\r\n\x1a@echo b\r\n", {"a"}},
      {"EXIT ends the batch", "@echo a\r\n@exit\r\n@echo b\r\n", {"a"}},
      {"CLS clears the screen", "@echo a\r\n@cls\r\n@echo b\r\n", {"b"}},
      {"CLS with echo on", "echo a\r\ncls\r\necho b\r\n", {"$echo b", "b"}},
      {"a command that is not there", "@nosuchprogram\r\n@echo after\r\n",
       {std::string(jex::shell::msg::kBadCommand), "after"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Shell sh;
    sh.scratch.Write("work/T.BAT", c.batch);
    sh.run("T");
    Rows expected;
    for (const auto& r : c.rows) expected.push_back(Expand(r, sh.prompt()));
    // Rows are compared in full: blank rows between them count.
    Rows got = sh.rows(static_cast<int>(expected.size()) + 2);
    expected.resize(expected.size() + 2);
    EXPECT_EQ(got, expected);
  }
}

TEST(BatchScreen, EchoOnLeavesABlankLineBeforeEachCommand) {
  Shell sh;
  sh.scratch.Write("work/T.BAT", "echo one\r\necho two\r\n");
  sh.run("T");
  std::string p = sh.prompt();
  EXPECT_EQ(sh.rows(6), (Rows{p + "echo one", "one", "", p + "echo two", "two", ""}));
}

TEST(BatchScreen, StartsOnAFreshLine) {
  Shell sh;
  sh.m->screen.print("caller text");
  sh.scratch.Write("work/T.BAT", "echo x\r\n");
  sh.run("t.bat");
  EXPECT_EQ(sh.rows(4), (Rows{"caller text", "", sh.prompt() + "echo x", "x"}));
}

TEST(BatchScreen, PauseWaitsForAKey) {
  Shell sh("x");
  sh.scratch.Write("work/T.BAT", "@echo before\r\n@pause\r\n@echo after\r\n");
  sh.run("T");
  EXPECT_EQ(sh.rows(3), (Rows{"before", "Press any key to continue . . .", "after"}));
  EXPECT_TRUE(sh.m->keyboard.exhausted());
}

TEST(BatchScreen, PauseWithoutKeysStopsTheRun) {
  Shell sh;
  sh.scratch.Write("work/T.BAT", "@pause\r\n@echo after\r\n");
  EXPECT_THROW(sh.run("T"), dos::KeysExhausted);
}

TEST(BatchChain, NamedBatchReplacesTheRunningOne) {
  Shell sh;
  sh.scratch.Write("work/A.BAT", "@echo off\r\necho in a\r\nb\r\necho not reached\r\n");
  sh.scratch.Write("work/b.bat", "echo in b\r\n");
  sh.run("a");
  // Echo stays off in the batch file that takes over.
  EXPECT_EQ(sh.rows(3), (Rows{"in a", "in b", ""}));
}

TEST(BatchChain, BatchFilesThatNameEachOtherWithoutEndStop) {
  Shell sh;
  sh.scratch.Write("work/LOOP.BAT", "@loop\r\n");
  sh.run("loop");
  EXPECT_EQ(sh.row(1), std::string(jex::shell::msg::kBatchChainTooLong));
}

TEST(BatchChain, RunBatchFileByPath) {
  Shell sh;
  fs::path file = sh.scratch.Write("work/sub/X.BAT", "@echo from x\r\n");
  jex::shell::RunBatchFile(*sh.m, file, sh.options);
  EXPECT_EQ(sh.row(1), "from x");
  EXPECT_EQ(jex::shell::RunBatchFile(*sh.m, sh.scratch.work() / "MISSING.BAT", sh.options), 0);
  EXPECT_EQ(sh.row(2), std::string(jex::shell::msg::kBatchMissing));
}

TEST(BatchChain, EchoStateOfTheCallerComesBack) {
  Shell sh("t{Enter}echo{Enter}exit{Enter}");
  sh.scratch.Write("work/T.BAT", "@echo off\r\n");
  jex::shell::RunInteractive(*sh.m, sh.options);
  std::string p = sh.prompt();
  EXPECT_EQ(sh.rows(6), (Rows{p + "t", "", p + "echo", "ECHO is on", "", p + "exit"}));
}

#ifndef JEX_HAVE_QBASIC
TEST(BatchChain, GeneratedBatchFilesWithoutTheInterpreter) {
  // Interpret mode: each line is shown, the tool is not there, CLS, and EXIT ends it.
  Shell sh;
  sh.scratch.Write("work/PHONE.BAT", "CLS\r\nc:\\dos\\QBASIC /RUN PHONE.Q&Z\r\nCLS\r\nexit\r\n");
  sh.m->screen.print("generator screen");
  sh.run("PHONE.BAT");
  EXPECT_EQ(sh.rows(2), (Rows{sh.prompt() + "exit", ""}));

  // Compile mode: without the linked PHONE.EXE the run line "phone" finds PHONE.BAT itself,
  // which then runs again and again until the interpreter stops it.
  sh.scratch.Write("work/PHONE.BAT",
                   "@echo off\r\nCLS\r\nC:\\QB45\\BC PHONE.Q&Z /E/X/O/T/C:512;\r\n"
                   "C:\\QB45\\LINK /EX PHONE,PHONE,,C:\\QB45\\BCOM45\r\nphone\r\nexit\r\n");
  sh.run("PHONE.BAT");
  EXPECT_EQ(sh.rows(4), (Rows{std::string(jex::shell::msg::kBadCommand), std::string(jex::shell::msg::kBadCommand),
                              std::string(jex::shell::msg::kBatchChainTooLong), ""}));
}
#endif

}  // namespace
}  // namespace jex::shell::testing
