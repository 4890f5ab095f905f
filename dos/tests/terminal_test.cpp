// The terminal back-end in a real terminal: a probe program runs in a tmux pane, and the
// pane's text shows what it drew, how keys arrived, and what was left after it ended.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

#include "testing/wait_until.h"

namespace {

std::string Shell(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
  }
  return out;
}

// A tmux server of its own with one pane running `command` under a shell that prints
// "EXIT=status" when the command ends, then "icanon" or "-icanon" for the terminal's mode.
class Tmux {
 public:
  Tmux(int cols, int rows, const std::string& command) {
    socket_ = "jexdos-" + std::to_string(getpid()) + "-" + std::to_string(counter_++);
    Shell(tmux() + " -f /dev/null new-session -d -x " + std::to_string(cols) + " -y " + std::to_string(rows) +
          " '" + command + "; echo EXIT=$?; stty -a | tr \" \" \"\\n\" | grep -x -e icanon -e -icanon; sleep 60' 2>&1");
  }
  ~Tmux() { Shell(tmux() + " kill-server 2>/dev/null"); }

  std::string pane() { return Shell(tmux() + " capture-pane -p"); }
  std::string format(const std::string& f) { return Shell(tmux() + " display-message -p '" + f + "'"); }
  void keys(const std::string& k) { Shell(tmux() + " send-keys " + k); }
  void pipe_to(const std::string& file) { Shell(tmux() + " pipe-pane -o 'cat > " + file + "'"); }
  bool alternate_screen() { return format("#{alternate_on}") == "1\n"; }

  // The program's process: the child of the pane's shell.
  int program_pid() {
    int shell = std::stoi(format("#{pane_pid}"));
    std::ifstream children("/proc/" + std::to_string(shell) + "/task/" + std::to_string(shell) + "/children");
    int pid = 0;
    children >> pid;
    return pid;
  }

  // Waits until the pane shows `text` (or ten seconds pass).
  bool wait_for(const std::string& text) {
    return jex_test::WaitUntil([&] { return pane().find(text) != std::string::npos; });
  }

 private:
  std::string tmux() const { return "TERM=xterm-256color tmux -L " + socket_; }
  std::string socket_;
  static inline int counter_ = 0;
};

bool HaveTmux() { return system("tmux -V >/dev/null 2>&1") == 0; }

const std::string kProbe = DOS_PROBE;

TEST(Terminal, DrawsKeysHandsOverAndReportsAnError) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  Tmux t(80, 25, kProbe + " first");
  ASSERT_TRUE(t.wait_for("\u250c\u2500\u2510 probe first")) << t.pane();
  EXPECT_NE(t.pane().find("blink"), std::string::npos);

  struct Key {
    const char* tmux_key;
    const char* shown;
  };
  for (const Key& k : {Key{"Up", "KEY 0 72"}, Key{"Down", "KEY 0 80"}, Key{"Left", "KEY 0 75"},
                       Key{"Right", "KEY 0 77"}, Key{"Home", "KEY 0 71"}, Key{"End", "KEY 0 79"},
                       Key{"PageUp", "KEY 0 73"}, Key{"PageDown", "KEY 0 81"}, Key{"Insert", "KEY 0 82"},
                       Key{"Delete", "KEY 0 83"}, Key{"F1", "KEY 0 59"}, Key{"F10", "KEY 0 68"},
                       Key{"Enter", "KEY 13"}, Key{"BSpace", "KEY 8"}, Key{"Escape", "KEY 27"},
                       Key{"Tab", "KEY 9"}, Key{"x", "KEY 120"}}) {
    t.keys(k.tmux_key);
    EXPECT_TRUE(t.wait_for(k.shown)) << k.tmux_key << "\n" << t.pane();
  }

  // Sequences the pane's terminal description does not know (other terminals' Home, End,
  // arrows and function keys) still arrive as their keys; an unknown one types nothing.
  for (const Key& k : {Key{"1b 5b 42", "KEY 0 80"}, Key{"1b 5b 48", "KEY 0 71"}, Key{"1b 5b 37 7e", "KEY 0 71"},
                       Key{"1b 5b 38 7e", "KEY 0 79"}, Key{"1b 5b 31 31 7e", "KEY 0 59"},
                       Key{"1b 5b 5b 45", "KEY 0 63"}, Key{"1b 4f 77", "KEY 55"}}) {
    t.keys(std::string("-H ") + k.tmux_key);
    EXPECT_TRUE(t.wait_for(k.shown)) << k.tmux_key << "\n" << t.pane();
  }
  t.keys("-H 1b 5b 39 7e");
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_NE(t.pane().find("KEY 55\n"), std::string::npos) << t.pane();
  t.keys("-H 1b 5b 39 7e 79");
  EXPECT_TRUE(t.wait_for("KEY 121\n")) << t.pane();

  // Waiting for a key costs next to no processor time.
  int pid = t.program_pid();
  auto cpu = [&] {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string field;
    for (int i = 0; i < 13 && stat >> field; ++i) {
    }
    long utime = 0, stime = 0;
    stat >> utime >> stime;
    return utime + stime;
  };
  long before = cpu();
  std::this_thread::sleep_for(std::chrono::seconds(2));
  long ticks = cpu() - before;
  EXPECT_LE(ticks, 4) << "clock ticks used in 2 s of waiting";  // 2% of 200 ticks

  t.keys("s");  // no jexsh next to the probe
  EXPECT_TRUE(t.wait_for("Bad command or file name")) << t.pane();
  EXPECT_TRUE(t.wait_for("status 1")) << t.pane();

  // The next program takes the screen over as it is: only the cells that differ are sent.
  std::string log = std::filesystem::temp_directory_path() / ("jexdos-pane-" + std::to_string(getpid()));
  t.pipe_to(log);
  t.keys("h");
  EXPECT_TRUE(t.wait_for("probe next")) << t.pane();
  EXPECT_EQ(t.pane().find("Bad command"), std::string::npos) << "the new program cleared the screen";
  std::ifstream sent(log, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(sent)), {});
  EXPECT_LT(bytes.size(), 600u) << "a hand-over repaints only what changed";
  std::filesystem::remove(log);

  t.keys("e");
  ASSERT_TRUE(t.wait_for("EXIT=1")) << t.pane();
  // The full screen is gone; its text stays, with the run time's message, as on DOS.
  EXPECT_NE(t.pane().find("File not found\nEXIT=1"), std::string::npos) << t.pane();
  EXPECT_NE(t.pane().find("\u250c\u2500\u2510 probe next"), std::string::npos) << t.pane();
  EXPECT_FALSE(t.alternate_screen());
}

TEST(Terminal, RunsACommandThroughJexshAndRedraws) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  Tmux t(80, 25, "cd / && " + std::string(DOS_PROBE_SHELL));
  ASSERT_TRUE(t.wait_for("probe")) << t.pane();
  t.keys("s");
  ASSERT_TRUE(t.wait_for("jexsh got: /C dir *.use in /")) << t.pane();
  EXPECT_FALSE(t.alternate_screen());
  t.keys("Enter");
  ASSERT_TRUE(t.wait_for("status 3")) << t.pane();
  EXPECT_NE(t.pane().find("\u250c\u2500\u2510 probe"), std::string::npos) << "redrawn from the model";
  EXPECT_TRUE(t.alternate_screen());
}

TEST(Terminal, RefusesASmallTerminal) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  Tmux t(70, 20, kProbe);
  ASSERT_TRUE(t.wait_for("EXIT=1")) << t.pane();
  EXPECT_NE(t.pane().find("at least 80 x 25"), std::string::npos) << t.pane();
  EXPECT_FALSE(t.alternate_screen());
}

// Without cursor addressing nothing could be shown: the program says so instead of running
// blind, and leaves line editing on.
TEST(Terminal, RefusesATerminalThatCannotPlaceTheCursor) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  Tmux t(80, 25, "TERM=dumb " + kProbe);
  ASSERT_TRUE(t.wait_for("EXIT=1")) << t.pane();
  EXPECT_NE(t.pane().find("Jexforge cannot use this terminal (TERM=dumb)."), std::string::npos) << t.pane();
  ASSERT_TRUE(t.wait_for("\nicanon")) << t.pane();
}

// A mailbox directory that another user owns is not used: the program says so and ends
// before it takes the terminal.
TEST(Terminal, RefusesAMailboxDirectoryOfAnotherUser) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  std::string tmpl = (std::filesystem::temp_directory_path() / "jexrun-XXXXXX").string();
  const std::filesystem::path run = mkdtemp(tmpl.data());
  const std::filesystem::path box = run / "jexforge";
  std::filesystem::create_directory(box);
  std::filesystem::permissions(box, std::filesystem::perms::owner_all);
  if (chown(box.c_str(), getuid() + 4242, getgid()) != 0) {
    std::filesystem::remove_all(run);
    GTEST_SKIP() << "cannot give a directory to another user here";
  }
  {
    Tmux t(80, 25, "XDG_RUNTIME_DIR=" + run.string() + " " + kProbe);
    ASSERT_TRUE(t.wait_for("EXIT=1")) << t.pane();
    std::string text = t.pane();  // the message wraps at column 80
    std::erase(text, '\n');
    EXPECT_NE(text.find("The mailbox directory " + box.string() + " belongs to another user."), std::string::npos)
        << t.pane();
    EXPECT_FALSE(t.alternate_screen());
  }
  std::filesystem::remove_all(run);
}

// JEXFORGE_HANDOVER names the screen a program hands to the next, which then deletes it:
// a file it names outside the suite's runtime directory is neither read nor deleted.
TEST(Terminal, AHandOverVariableCannotDeleteOtherFiles) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  std::string tmpl = (std::filesystem::temp_directory_path() / "jexkeep-XXXXXX").string();
  const std::filesystem::path dir = mkdtemp(tmpl.data());
  const std::filesystem::path precious = dir / "screen-1";
  std::ofstream(precious) << "precious";
  {
    Tmux t(80, 25, "JEXFORGE_HANDOVER=" + precious.string() + " " + kProbe);
    ASSERT_TRUE(t.wait_for("probe")) << t.pane();
    t.keys("q");
    ASSERT_TRUE(t.wait_for("EXIT=0")) << t.pane();
  }
  EXPECT_TRUE(std::filesystem::exists(precious));
  std::filesystem::remove_all(dir);
}

TEST(Terminal, GivesTheTerminalBackOnSignals) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  for (const char* sig : {"TERM", "HUP", "INT"}) {
    SCOPED_TRACE(sig);
    Tmux t(80, 25, kProbe);
    ASSERT_TRUE(t.wait_for("probe"));
    Shell(std::string("kill -") + sig + " " + std::to_string(t.program_pid()));
    ASSERT_TRUE(t.wait_for("icanon")) << t.pane();
    EXPECT_EQ(t.pane().find("probe"), std::string::npos) << t.pane();
    EXPECT_FALSE(t.alternate_screen());
    EXPECT_NE(t.pane().find("\nicanon"), std::string::npos) << "line editing is back on";
  }
}

// The probe started, its cursor turned on (overwrite mode's shape), then insert mode.
void InsertModeCursor(Tmux& t) {
  ASSERT_TRUE(t.wait_for("probe"));
  t.keys("c");
  ASSERT_TRUE(t.wait_for("KEY 99"));
  t.keys("i");
  ASSERT_TRUE(t.wait_for("KEY 105"));
}

// What the program sent to the pane through `log`, once the pipe has written it out.
std::string SentToThePane(const std::string& log) {
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  std::ifstream sent(log, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(sent)), {});
  std::filesystem::remove(log);
  return bytes;
}

// Overwrite mode's short cursor shows as an underline, insert mode's tall one as a block;
// the terminal's own shape comes back at the end. The sequences are read from what the
// program sent to the pane.
TEST(Terminal, CursorShowsInsertModeAndIsRestored) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  Tmux t(80, 25, kProbe);
  std::string log = std::filesystem::temp_directory_path() / ("jexdos-cursor-" + std::to_string(getpid()));
  t.pipe_to(log);
  ASSERT_NO_FATAL_FAILURE(InsertModeCursor(t));
  t.keys("x");
  ASSERT_TRUE(t.wait_for("KEY 120"));
  t.keys("q");
  ASSERT_TRUE(t.wait_for("EXIT=0")) << t.pane();
  const std::string bytes = SentToThePane(log);
  // The pane's own shape is its terminal description's Se (a steady block) or the default.
  const size_t underline = bytes.find("\x1b[3 q"), block = bytes.find("\x1b[1 q");
  ASSERT_NE(underline, std::string::npos);
  ASSERT_NE(block, std::string::npos);
  EXPECT_LT(underline, block);
  EXPECT_LT(bytes.find("KEY 99"), underline) << "the shape follows what is drawn";
  const size_t own = std::min(bytes.find("\x1b[0 q", block), bytes.find("\x1b[2 q", block));
  ASSERT_NE(own, std::string::npos);
  EXPECT_LT(own, bytes.find("\x1b[?1049l")) << "restored before the full screen ends";
  EXPECT_EQ(bytes.find("\x1b[3 q", block), std::string::npos) << "no shape sent again after insert mode";
}

// A program that hands over in insert mode gives the terminal its own shape back first: the
// next program may never show the cursor, and would end leaving the block behind.
TEST(Terminal, HandOverRestoresTheCursorShape) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  Tmux t(80, 25, kProbe);
  std::string log = std::filesystem::temp_directory_path() / ("jexdos-handshape-" + std::to_string(getpid()));
  t.pipe_to(log);
  ASSERT_NO_FATAL_FAILURE(InsertModeCursor(t));
  t.keys("h");
  ASSERT_TRUE(t.wait_for("probe next"));
  t.keys("q");
  ASSERT_TRUE(t.wait_for("EXIT=0")) << t.pane();
  const std::string bytes = SentToThePane(log);
  const size_t block = bytes.rfind("\x1b[1 q");
  ASSERT_NE(block, std::string::npos);
  const size_t own = std::min(bytes.find("\x1b[0 q", block), bytes.find("\x1b[2 q", block));
  EXPECT_NE(own, std::string::npos) << "the block cursor outlives the programs";
}

TEST(Terminal, QuitsNormally) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  Tmux t(100, 30, kProbe);
  ASSERT_TRUE(t.wait_for("probe"));
  t.keys("q");
  ASSERT_TRUE(t.wait_for("EXIT=0")) << t.pane();
  EXPECT_FALSE(t.alternate_screen());
}

}  // namespace
