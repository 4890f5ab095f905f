// The QuickBASIC stand-ins through the interpreter, when it is built in: QBASIC /RUN, the
// compile-mode batch file (BC, LINK, the run line), COMMAND$, SHELL from a program, and the
// editor command.
#include <gtest/gtest.h>

#include "shell_fixture.h"

#ifdef JEX_HAVE_QBASIC

namespace jex::shell::testing {
namespace {

bool ScreenHas(const Shell& sh, const std::string& text) {
  for (const std::string& row : sh.text_rows())
    if (row.find(text) != std::string::npos) return true;
  return false;
}

TEST(QuickBasicTools, QBasicRunsTheProgram) {
  Shell sh;
  sh.scratch.Write("work/HELLO.BAS", "PRINT \"hello from basic\"\r\n");
  EXPECT_EQ(sh.run("c:\\dos\\QBASIC /RUN hello.bas"), 0);
  EXPECT_TRUE(ScreenHas(sh, "hello from basic")) << sh.m->screen_text();
}

TEST(QuickBasicTools, CompileModeBatchFile) {
  Shell sh;
  sh.scratch.Write("work/PHONE.Q&Z", "PRINT \"compiled \"; COMMAND$\r\n");
  sh.scratch.Write("work/PHONE.BAT",
                   "@echo off\r\nCLS\r\nC:\\QB45\\BC PHONE.Q&Z /E/X/O/T/C:512;\r\n"
                   "C:\\QB45\\LINK /EX PHONE,PHONE,,C:\\QB45\\BCOM45\r\nphone name=smith\r\nexit\r\n");
  EXPECT_EQ(sh.run("PHONE.BAT"), 0);
  EXPECT_TRUE(sh.scratch.Exists("work/PHONE.EXE"));
  EXPECT_TRUE(ScreenHas(sh, "compiled NAME=SMITH")) << sh.m->screen_text();
  for (const auto& e : sh.m->events()) EXPECT_NE(e.rfind("exec ", 0), 0u) << e;
}

TEST(QuickBasicTools, InterpretModeBatchFile) {
  Shell sh;
  sh.scratch.Write("work/PHONE.Q&Z", "PRINT \"interpreted\"\r\nSLEEP\r\n");
  sh.scratch.Write("work/PHONE.BAT", "CLS\r\nc:\\dos\\QBASIC /RUN PHONE.Q&Z\r\nCLS\r\nexit\r\n");
  sh.m->add_keys("x");
  sh.run("PHONE.BAT");
  EXPECT_TRUE(sh.m->keyboard.exhausted());
  EXPECT_EQ(sh.rows(2), (std::vector<std::string>{sh.prompt() + "exit", ""}));
}

TEST(QuickBasicTools, HandOverEndsTheProgram) {
  Shell sh;
  fs::path other = sh.scratch.Write("prog/OTHER.EXE", "x");
  sh.scratch.Write("work/Q.BAS", "RUN \"OTHER.EXE\"\r\n");
  sh.scratch.Write("work/T.BAT", "@QBASIC /RUN Q.BAS\r\n@echo after\r\n");
  sh.run("T");
  EXPECT_TRUE(sh.has_event("exec " + other.string())) << ::testing::PrintToString(sh.m->events());
  EXPECT_TRUE(ScreenHas(sh, "after"));
}

// Programs that only start each other stop at the limit of the chain with a run-time error
// the user sees, not silently.
TEST(QuickBasicTools, AChainWithoutEndStopsWithAnError) {
  Shell sh;
  sh.scratch.Write("work/LOOP.BAS", "RUN \"LOOP.EXE\"\r\n");
  sh.run("BC LOOP.BAS;");
  sh.run("LINK /EX LOOP,LOOP,,LIB");
  EXPECT_EQ(sh.run("LOOP"), 1);
  EXPECT_TRUE(sh.has_event("error 7 Out of memory")) << ::testing::PrintToString(sh.m->events());
  EXPECT_TRUE(ScreenHas(sh, "Out of memory"));
}

TEST(QuickBasicTools, CompileErrorsKeepTheStatus) {
  Shell sh;
  sh.scratch.Write("work/BAD.BAS", "PRINT (\r\n");
  EXPECT_NE(sh.run("BC BAD.BAS /O;"), 0);
  EXPECT_FALSE(sh.scratch.Exists("work/BAD.OBJ"));
}

TEST(QuickBasicTools, ShellFromAProgram) {
  Shell sh;
  sh.scratch.Write("work/phone.tmp", "data");
  sh.scratch.Write("work/S.BAS", "SHELL \"rename phone.tmp phone.dat > NUL\"\r\nPRINT \"done\"\r\n");
  sh.run("QBASIC /RUN S.BAS");
  EXPECT_TRUE(sh.scratch.Exists("work/phone.dat"));
  EXPECT_FALSE(sh.scratch.Exists("work/phone.tmp"));
  EXPECT_TRUE(ScreenHas(sh, "done"));
}

TEST(QuickBasicTools, ShellOfItselfRunsOutOfMemory) {
  // Each copy recurses deep, then runs the next: the nesting ends in error 7, which the
  // program can trap, long before the host's stack is used up.
  Shell sh;
  sh.scratch.Write("work/R.BAS",
                   "DECLARE SUB R (n)\r\nON ERROR GOTO h\r\nR 1\r\nEND\r\n"
                   "h:\r\nPRINT \"trapped\"; ERR\r\nEND\r\n"
                   "SUB R (n)\r\nIF n < 900 THEN R n + 1 ELSE SHELL \"QBASIC /RUN R.BAS\"\r\nEND SUB\r\n");
  EXPECT_EQ(sh.run("QBASIC /RUN R.BAS"), 0);
  EXPECT_TRUE(ScreenHas(sh, "trapped 7"));
  EXPECT_EQ(sh.m->command_depth, 0);
  sh.run("echo still here");
  EXPECT_TRUE(ScreenHas(sh, "still here"));
}

TEST(QuickBasicTools, EditorCommand) {
  Shell sh;
  sh.scratch.Write("work/PHONE.INC", "Declaritive:\r\n");
  sh.run("C:\\QB45\\qb.exe PHONE.INC");
  bool edited = false;
  for (const auto& e : sh.m->events()) edited |= e.rfind("edit ", 0) == 0;
  EXPECT_TRUE(edited);
}

}  // namespace
}  // namespace jex::shell::testing

#endif
