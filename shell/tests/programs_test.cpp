// Running programs: the search order (current directory, program directory, PATH), names
// found without regard to case, the extensions tried, in-process programs with their command
// line and hand-overs, host programs started with an argument vector, and the exit status.
#include <gtest/gtest.h>

#include <algorithm>

#include "dos/runner.h"
#include "shell/messages.h"
#include "shell/host_process.h"
#include "shell/program_search.h"
#include "shell_fixture.h"

namespace jex::shell::testing {
namespace {

namespace msg = jex::shell::msg;

// Where the program of a command was found, as "work/...", "prog/...", "bin/..." or "".
std::string FoundIn(const Shell& sh, const std::string& name) {
  auto found = jex::shell::FindProgram(sh.m->fs, name, sh.options.path);
  if (!found) return "";
  return fs::relative(found->path, sh.scratch.path()).generic_string();
}

TEST(ProgramSearch, OrderAndCase) {
  const struct {
    std::string name;
    std::vector<std::string> files;  // created; names ending in "*" are made executable
    std::string found;
  } cases[] = {
      {"tool", {"work/TOOL.EXE", "prog/TOOL.EXE", "bin/TOOL.EXE"}, "work/TOOL.EXE"},
      {"tool", {"prog/TOOL.EXE", "bin/TOOL.EXE"}, "prog/TOOL.EXE"},
      {"tool", {"bin/tool.exe"}, "bin/tool.exe"},
      {"TOOL", {"bin/tool*"}, "bin/tool"},
      {"Tool", {"prog/JUNK.EXE", "prog/tOoL.bAt"}, "prog/tOoL.bAt"},
      {"x", {"work/X.BAT", "work/X.EXE", "work/X.COM"}, "work/X.COM"},
      {"x", {"work/X.BAT", "work/X.EXE"}, "work/X.EXE"},
      {"x", {"work/X.BAT", "prog/X.COM"}, "work/X.BAT"},
      {"x", {"work/x*", "work/X.COM"}, "work/x"},
      {"x.bat", {"work/X.BAT", "work/X.COM"}, "work/X.BAT"},
      {"x", {"work/x", "prog/X.EXE"}, "prog/X.EXE"},                // not a program: skipped
      {"TOOL.EXE", {"work/tool.exe", "work/TOOL.EXE"}, "work/TOOL.EXE"},  // the exact spelling first
      {"tool", {"work/tOOL.EXE", "work/Tool.exe"}, "work/Tool.exe"},      // else the lowest match
      {"tool", {"work/tool.bat", "work/TOOL.com"}, "work/TOOL.com"},      // .COM before .BAT in one pass
      {"PHONE.Q&Z", {"work/PHONE.Q&Z"}, ""},                        // a source, not a program
      {"a&b;c", {"work/A&B;C.BAT"}, "work/A&B;C.BAT"},
      {"sub\\prog", {"work/sub/PROG.EXE", "prog/PROG.EXE"}, "work/sub/PROG.EXE"},
      {"SUB/PROG", {"work/sub/prog.exe"}, "work/sub/prog.exe"},
      {"nosub\\prog", {"prog/PROG.EXE"}, ""},
      {"missing", {"work/other.exe"}, ""},
      {"sub", {"work/sub/x.txt"}, ""},                                // a directory
      {"", {}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name + " " + (c.files.empty() ? "" : c.files.front()));
    Shell sh;
    for (std::string f : c.files) {
      bool exec = f.back() == '*';
      if (exec) f.pop_back();
      if (exec) sh.scratch.WriteExecutable(f, "#!/bin/sh\n");
      else sh.scratch.Write(f, "x");
    }
    EXPECT_EQ(FoundIn(sh, c.name), c.found);
  }
}

TEST(ProgramSearch, AbsoluteAndDrivePaths) {
  Shell sh;
  sh.scratch.Write("work/sub/PROG.EXE", "x");
  std::string dos_sub = sh.m->fs.dos_form(sh.scratch.work() / "sub");
  EXPECT_EQ(FoundIn(sh, dos_sub + "\\prog"), "work/sub/PROG.EXE");
  sh.scratch.Write("work/HERE.EXE", "x");
  EXPECT_EQ(FoundIn(sh, "C:here"), "work/HERE.EXE");
}

TEST(HostPrograms, HeadlessRecordsTheStart) {
  Shell sh;
  fs::path tool = sh.scratch.Write("prog/TOOL.EXE", "x");
  fs::path plain = sh.scratch.WriteExecutable("bin/plain", "#!/bin/sh\n");
  EXPECT_EQ(sh.run("tool one  two"), 0);
  EXPECT_TRUE(sh.has_event("exec " + tool.string() + " one  two"));
  sh.run("PLAIN");
  EXPECT_TRUE(sh.has_event("exec " + plain.string()));
  EXPECT_TRUE(sh.text_rows().empty());
}

TEST(HostPrograms, NotFound) {
  const char* commands[] = {"nosuch", "nosuch arg", "C:\\NOWHERE\\PROG", "PHBKR1  ", "phone"};
  for (const char* command : commands) {
    SCOPED_TRACE(command);
    Shell sh;
    sh.scratch.Write("work/PHONE.Q&Z", "PRINT 1\r\n");
    EXPECT_EQ(sh.run(command), 1);
    EXPECT_EQ(sh.row(1), std::string(msg::kBadCommand));
  }
}

// A script that writes its arguments, one a line, to stdout.
constexpr const char* kArgsScript = "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done\nexit 3\n";

TEST(HostPrograms, RealStartWithAnArgumentVector) {
  Shell sh;
  sh.options.start_host = [](dos::Machine&, const jex::shell::HostCommand& c) {
    return jex::shell::StartHostProgram(c);
  };
  sh.scratch.WriteExecutable("work/a&b;c", kArgsScript);
  // Through a host shell this would run "touch PWNED"; here it is one argument.
  EXPECT_EQ(sh.run("a&b;c x&touch PWNED;y $(touch PWNED2) > out.txt"), 3);
  EXPECT_EQ(sh.scratch.Read("work/out.txt"), "x&touch PWNED;y $(touch PWNED2)\n");
  EXPECT_FALSE(sh.scratch.Exists("work/PWNED"));
  EXPECT_FALSE(sh.scratch.Exists("work/PWNED2"));
  EXPECT_FALSE(sh.scratch.Exists("PWNED"));

  // The program runs in the machine's current directory, not the process's.
  sh.scratch.WriteExecutable("work/sub/pwd.sh", "#!/bin/sh\npwd > here.txt\n");
  sh.m->fs.chdir("sub");
  sh.run("pwd.sh");
  EXPECT_EQ(sh.scratch.Read("work/sub/here.txt"), fs::canonical(sh.scratch.work() / "sub").string() + "\n");

  // Appended output, and NUL.
  sh.m->fs.chdir("..");
  sh.run("a&b;c more >> out.txt");
  EXPECT_EQ(sh.scratch.Read("work/out.txt"), "x&touch PWNED;y $(touch PWNED2)\nmore\n");
  sh.run("a&b;c gone > NUL");
  EXPECT_TRUE(sh.text_rows().empty());
}

TEST(HostPrograms, RealStartOfSomethingThatIsNoProgram) {
  Shell sh;
  sh.options.start_host = [](dos::Machine&, const jex::shell::HostCommand& c) {
    return jex::shell::StartHostProgram(c);
  };
  sh.scratch.Write("work/FAKE.EXE", "MZ not really");
  EXPECT_EQ(sh.run("fake"), 1);
  EXPECT_EQ(sh.row(1), std::string(msg::kBadCommand));
}

// In-process programs the machine's resolver knows, by the file name of their path.
struct InProcess : ::testing::Test {
  InProcess() {
    sh.scratch.Write("work/APP.EXE", "x");
    sh.scratch.Write("work/QUIT3.EXE", "x");
    sh.scratch.Write("work/HANDS.EXE", "x");
    sh.scratch.Write("work/SHELLS.EXE", "x");
    sh.m->resolver = [this](dos::Machine&, const std::string& path) -> dos::ProgramFn {
      std::string name = fs::path(path).filename().string();
      if (name == "APP.EXE") return [this](dos::Machine& m) {
        seen.push_back("app [" + m.command_line + "]");
        m.screen.print("app ran");
        m.screen.newline();
      };
      if (name == "QUIT3.EXE") return [](dos::Machine&) { throw dos::ProgramEnd{3}; };
      if (name == "HANDS.EXE") return [](dos::Machine& m) { m.launcher.hand_over(m, "NEXT", "tail"); };
      if (name == "NEXT") return [this](dos::Machine& m) { seen.push_back("next [" + m.command_line + "]"); };
      if (name == "SHELLS.EXE") return [](dos::Machine& m) { m.launcher.shell(m, "echo nested"); };
      if (name == "WAITS.EXE") return [](dos::Machine& m) { m.keyboard.wait_key(); };
      return {};
    };
    sh.m->command_line = "caller's";
  }
  Shell sh;
  std::vector<std::string> seen;
};

TEST_F(InProcess, CommandLineAndScreen) {
  EXPECT_EQ(sh.run("app  /x  PHONE.Q&Z"), 0);
  EXPECT_EQ(seen, (std::vector<std::string>{"app [/x  PHONE.Q&Z]"}));
  EXPECT_EQ(sh.row(1), "app ran");
  EXPECT_EQ(sh.m->command_line, "caller's");
}

TEST_F(InProcess, ExitStatusIsKept) {
  EXPECT_EQ(sh.run("quit3"), 3);
  sh.scratch.Write("work/T.BAT", "@quit3\r\n@echo after\r\n");
  EXPECT_EQ(sh.run("t"), 3);
  sh.scratch.Write("work/U.BAT", "@quit3\r\n@app\r\n");
  EXPECT_EQ(sh.run("u"), 0);
  sh.scratch.Write("work/V.BAT", "@quit3\r\n@nosuch\r\n");
  EXPECT_EQ(sh.run("v"), 1);
}

TEST_F(InProcess, HandOversAreFollowedAndTheBatchGoesOn) {
  sh.scratch.Write("work/T.BAT", "@hands\r\n@echo back\r\n");
  sh.run("t");
  EXPECT_EQ(seen, (std::vector<std::string>{"next [tail]"}));
  EXPECT_TRUE(sh.has_event("start NEXT"));
  EXPECT_EQ(sh.row(1), "back");
}

TEST_F(InProcess, HandOverToAHostProgram) {
  fs::path other = sh.scratch.Write("prog/OTHER.EXE", "x");
  sh.m->resolver = [](dos::Machine&, const std::string& path) -> dos::ProgramFn {
    if (fs::path(path).filename() == "HANDS.EXE")
      return [](dos::Machine& m) { m.launcher.hand_over(m, "other", "args"); };
    return {};
  };
  sh.run("hands");
  EXPECT_TRUE(sh.has_event("exec " + other.string() + " args"));
}

TEST_F(InProcess, NestedShellRunsOnTheSameScreen) {
  sh.run("shells");
  EXPECT_EQ(sh.row(1), "nested");
  EXPECT_TRUE(sh.has_event("shell echo nested"));
}

// A program the batch file runs has file numbers of its own: the caller's open file
// stays open and in place however the program closes its files.
TEST_F(InProcess, TheCallersOpenFilesSurviveTheProgram) {
  sh.scratch.Write("work/CLOSER.EXE", "x");
  auto outer = sh.m->resolver;
  sh.m->resolver = [outer](dos::Machine& m, const std::string& path) -> dos::ProgramFn {
    if (fs::path(path).filename() == "CLOSER.EXE") return [](dos::Machine& m) {
      m.files.open("OWN.TXT", dos::FileMode::Output, 1);
      m.files.close_all();
    };
    return outer(m, path);
  };
  sh.m->files.open("KEPT.DAT", dos::FileMode::Random, 1, 8);
  sh.scratch.Write("work/T.BAT", "@closer\r\n");
  sh.run("t");
  ASSERT_TRUE(sh.m->files.is_open(1));
  EXPECT_EQ(sh.m->files.record_length(1), 8);
}

TEST_F(InProcess, KeysRunningOutStopTheWholeRun) {
  sh.scratch.Write("work/WAITS.EXE", "x");
  sh.scratch.Write("work/T.BAT", "@waits\r\n@echo not reached\r\n");
  EXPECT_THROW(sh.run("t"), dos::KeysExhausted);
  EXPECT_EQ(sh.row(1), "");
  // Run under an outer runner, as the player does: the stop is logged once.
  dos::RunResult r = dos::RunOne(*sh.m, [](dos::Machine& m) { jex::shell::RunCommand(m, "t"); });
  EXPECT_TRUE(r.keys_exhausted);
  const auto& events = sh.m->events();
  EXPECT_EQ(std::count(events.begin(), events.end(), "keys-exhausted"), 2);  // one per run
}

TEST(QuickBasicTools, ReservedNames) {
  const char* commands[] = {
      "QBASIC /RUN PHONE.Q&Z",  "c:\\dos\\QBASIC /RUN PHONE.Q&Z", "C:\\QB45\\BC PHONE.Q&Z /E/X/O/T/C:512;",
      "C:\\QB45\\LINK /EX PHONE,PHONE,,C:\\QB45\\BCOM45", "qb.exe PHONE.INC", "C:\\DOS\\qbasic.exe PHONE.INC",
  };
  for (const char* command : commands) {
    SCOPED_TRACE(command);
    Shell sh;
    // A file of the same name in the search path is not what runs.
    sh.scratch.Write("work/QBASIC.EXE", "x");
    sh.scratch.Write("work/BC.EXE", "x");
    sh.run(command);
    EXPECT_FALSE(sh.has_event("exec " + (sh.scratch.work() / "QBASIC.EXE").string()));
#ifndef JEX_HAVE_QBASIC
    EXPECT_EQ(sh.row(1), std::string(msg::kBadCommand));
    EXPECT_EQ(sh.run(command), 1);
#endif
  }
}

}  // namespace
}  // namespace jex::shell::testing
