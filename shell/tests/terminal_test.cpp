// jexsh in a real terminal (a tmux pane): the prompt, a command's output, a batch file, a
// host program that borrows the terminal, the screen coming back after it, EXIT, and the
// QBASIC editor hand-over to $VISUAL.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "shell/program_search.h"
#include "shell_fixture.h"
#include "testing/standard.h"
#include "testing/wait_until.h"

namespace jex::shell::testing {
namespace {

// Runs a program with an argument vector and returns what it wrote to stdout.
std::string Capture(const std::vector<std::string>& args) {
  int out[2];
  if (pipe(out) != 0) return "";
  pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], 1);
    close(out[0]);
    close(out[1]);
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(out[1]);
  std::string text;
  char buf[4096];
  ssize_t n;
  while ((n = read(out[0], buf, sizeof buf)) > 0) text.append(buf, static_cast<size_t>(n));
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return text;
}

// A tmux server of its own.
class Tmux {
 public:
  explicit Tmux(fs::path program)
      : program_(std::move(program)), socket_("jexsh-" + std::to_string(getpid())) {}
  ~Tmux() { run({"kill-server"}); }

  std::string run(const std::vector<std::string>& args) {
    std::vector<std::string> argv{program_.string(), "-L", socket_, "-f", "/dev/null"};
    argv.insert(argv.end(), args.begin(), args.end());
    return Capture(argv);
  }
  std::string pane() { return run({"capture-pane", "-p"}); }
  // Waits until the pane shows `text` (or ten seconds pass).
  bool wait_for(const std::string& text) {
    return jex_test::WaitUntil([&] { return pane().find(text) != std::string::npos; });
  }

 private:
  fs::path program_;
  std::string socket_;
};

TEST(Terminal, PromptBatchHostProgramAndExit) {
  auto tmux = jex::shell::FindProgram(dos::FileSystem(fs::temp_directory_path()), "tmux", jex::shell::HostPath());
  if (!tmux) GTEST_SKIP() << "tmux is not installed";
  Scratch s;
  s.Write("work/T.BAT", "@echo off\r\necho from batch\r\n");
  s.WriteExecutable("work/mk", "#!/bin/sh\nprintf 'made %s' \"$1\" > made.txt\n");
  const std::string jexsh = (jex_test::BuildProgramDir() / "jexsh").string();
  Tmux t(tmux->path);
  t.run({"new-session", "-d", "-x", "80", "-y", "25", "-c", s.work().string(),
         "TERM=xterm-256color " + jexsh + "; echo EXIT=$?; sleep 30"});
  std::string prompt = dos::FileSystem(s.work()).dos_cwd() + ">";
  ASSERT_TRUE(t.wait_for(prompt)) << t.pane();

  t.run({"send-keys", "echo hi there", "Enter"});
  ASSERT_TRUE(t.wait_for("\nhi there")) << t.pane();
  t.run({"send-keys", "t", "Enter"});
  ASSERT_TRUE(t.wait_for("from batch")) << t.pane();

  // A host program gets the terminal and its argument; the screen comes back afterwards.
  t.run({"send-keys", "mk a&b;c", "Enter"});
  // The file is made before its text is written: wait for the text.
  jex_test::WaitUntil([&] { return s.Exists("work/made.txt") && s.Read("work/made.txt") == "made a&b;c"; });
  EXPECT_EQ(s.Read("work/made.txt"), "made a&b;c");
  ASSERT_TRUE(t.wait_for(prompt + "mk a&b;c")) << t.pane();
  EXPECT_NE(t.pane().find("from batch"), std::string::npos);

  t.run({"send-keys", "exit", "Enter"});
  EXPECT_TRUE(t.wait_for("EXIT=0")) << t.pane();
}

// QBASIC with a file opens $VISUAL in the shell's own terminal modes (echo, lines, Enter as
// newline), and the interpreter's screen is drawn again after it.
TEST(Terminal, EditorGetsTheTerminal) {
  auto tmux = jex::shell::FindProgram(dos::FileSystem(fs::temp_directory_path()), "tmux", jex::shell::HostPath());
  if (!tmux) GTEST_SKIP() << "tmux is not installed";
  Scratch s;
  s.Write("work/PROG.BAS", "PRINT 1\r\n");
  s.WriteExecutable("work/ed", "#!/bin/sh\nclear\nstty -a > \"$1.modes\"\necho EDITOR SCREEN\n"
                                "printf 'line: '\nread x\nprintf '%s' \"$x\" > \"$1.got\"\n");
  const std::string jexsh = (jex_test::BuildProgramDir() / "jexsh").string();
  Tmux t(tmux->path);
  t.run({"new-session", "-d", "-x", "80", "-y", "25", "-c", s.work().string(),
         "VISUAL='" + (s.work() / "ed").string() + "' TERM=xterm-256color " + jexsh + "; sleep 30"});
  std::string prompt = dos::FileSystem(s.work()).dos_cwd() + ">";
  ASSERT_TRUE(t.wait_for(prompt)) << t.pane();
  t.run({"send-keys", "echo before", "Enter"});
  ASSERT_TRUE(t.wait_for("\nbefore")) << t.pane();

  t.run({"send-keys", "QBASIC PROG.BAS", "Enter"});
  ASSERT_TRUE(t.wait_for("EDITOR SCREEN\nline:")) << t.pane();
  std::string modes = " " + s.Read("work/PROG.BAS.modes") + " ";
  for (char& c : modes)
    if (c == '\n') c = ' ';
  for (const char* mode : {" icanon ", " echo ", " icrnl ", " onlcr ", " isig "})
    EXPECT_NE(modes.find(mode), std::string::npos) << mode << " in" << modes;
  t.run({"send-keys", "typed", "Enter"});
  jex_test::WaitUntil([&] { return s.Exists("work/PROG.BAS.got") && s.Read("work/PROG.BAS.got") == "typed"; });
  EXPECT_EQ(s.Read("work/PROG.BAS.got"), "typed");

  ASSERT_TRUE(t.wait_for(prompt + "QBASIC PROG.BAS\n")) << t.pane();
  const std::string back = t.pane();
  EXPECT_NE(back.find("\nbefore"), std::string::npos) << back;
  EXPECT_EQ(back.find("EDITOR SCREEN"), std::string::npos) << back;
}

}  // namespace
}  // namespace jex::shell::testing
