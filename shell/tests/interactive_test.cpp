// The interactive prompt: C:\PATH>, typing with echo, Backspace (also across column 80),
// Esc, empty lines, EXIT, ECHO OFF, and the empty command that starts it.
#include <gtest/gtest.h>

#include "shell_fixture.h"

namespace jex::shell::testing {
namespace {

using Rows = std::vector<std::string>;

TEST(Interactive, Screens) {
  const struct {
    std::string name;
    std::string keys;
    Rows rows;  // "$" at the start stands for the prompt
  } cases[] = {
      {"a command and its output", "echo hi{Enter}exit{Enter}", {"$echo hi", "hi", "", "$exit", ""}},
      {"Backspace takes back what was typed", "echoo{Bksp} hx{Bksp}i{Enter}exit{Enter}",
       {"$echo hi", "hi", "", "$exit"}},
      {"Backspace at the start does nothing", "{Bksp}{Bksp}echo a{Enter}exit{Enter}", {"$echo a", "a", "", "$exit"}},
      {"Esc gives up the line", "xyz{Esc}echo ok{Enter}exit{Enter}", {"$xyz\\", "echo ok", "ok", "", "$exit"}},
      {"empty lines leave no blank line", "{Enter}  {Enter}exit{Enter}", {"$", "$", "$exit", ""}},
      {"extended keys are ignored", "ec{Left}{F1}ho x{Enter}exit{Enter}", {"$echo x", "x", "", "$exit"}},
      {"ECHO OFF hides the prompt", "echo off{Enter}echo x{Enter}exit{Enter}", {"$echo off", "echo x", "x", "exit"}},
      {"CLS starts at the top", "echo a{Enter}cls{Enter}exit{Enter}", {"$exit", ""}},
      {"a batch file that ends with EXIT ends the interpreter", "t{Enter}echo not run{Enter}", {"$t", "in t", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Shell sh(c.keys);
    sh.scratch.Write("work/T.BAT", "@echo in t\r\n@exit\r\n");
    jex::shell::RunInteractive(*sh.m, sh.options);
    Rows expected;
    for (const std::string& r : c.rows) expected.push_back(!r.empty() && r[0] == '$' ? sh.prompt() + r.substr(1) : r);
    EXPECT_EQ(sh.rows(static_cast<int>(expected.size())), expected);
  }
}

TEST(Interactive, ThePromptFollowsTheDirectory) {
  Shell sh("cd sub{Enter}exit{Enter}");
  fs::create_directories(sh.scratch.work() / "sub");
  std::string work = sh.prompt();
  jex::shell::RunInteractive(*sh.m, sh.options);
  EXPECT_EQ(sh.row(1), work + "cd sub");
  EXPECT_EQ(sh.row(3), sh.m->fs.dos_cwd() + ">exit");
  EXPECT_EQ(sh.m->fs.dos_cwd(), work.substr(0, work.size() - 1) + "\\SUB");
}

TEST(Interactive, BackspaceAcrossTheRightEdge) {
  Shell sh;
  std::string prompt = sh.prompt();
  // Fill the first row to column 80 exactly, then two more characters on the next.
  std::string text = "echo " + std::string(80 - prompt.size() - 5, 'a');
  sh.m->add_keys(text + "bc{Bksp}{Bksp}{Bksp}z{Enter}exit{Enter}");
  jex::shell::RunInteractive(*sh.m, sh.options);
  std::string typed = prompt + text.substr(0, text.size() - 1) + "z";
  EXPECT_EQ(sh.row(1), typed);
  EXPECT_EQ(sh.row(2), std::string(text.size() - 6, 'a') + "z");
}

TEST(Interactive, LinesStopAt127Characters) {
  Shell sh("echo " + std::string(200, 'x') + "{Enter}exit{Enter}");
  jex::shell::RunInteractive(*sh.m, sh.options);
  std::string shown = sh.row(3) + sh.row(4);
  EXPECT_EQ(shown, std::string(122, 'x'));
  EXPECT_TRUE(sh.has_event("beep"));
}

TEST(Interactive, TheEmptyCommandStartsIt) {
  for (const char* command : {"", "   "}) {
    SCOPED_TRACE(std::string("[") + command + "]");
    Shell sh("echo in{Enter}exit{Enter}");
    EXPECT_EQ(sh.run(command), 0);
    EXPECT_EQ(sh.rows(2), (Rows{sh.prompt() + "echo in", "in"}));
    EXPECT_TRUE(sh.m->keyboard.exhausted());
  }
}

TEST(Interactive, ThroughTheMachinesShell) {
  Shell sh("exit{Enter}");
  EXPECT_EQ(sh.m->launcher.shell(*sh.m, ""), 0);
  EXPECT_EQ(sh.row(1), sh.prompt() + "exit");
}

TEST(Interactive, KeysRunningOutStopIt) {
  Shell sh("echo a{Enter}");
  EXPECT_THROW(jex::shell::RunInteractive(*sh.m, sh.options), dos::KeysExhausted);
  EXPECT_EQ(sh.row(2), "a");
}

}  // namespace
}  // namespace jex::shell::testing
