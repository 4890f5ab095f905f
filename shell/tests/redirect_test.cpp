// Redirection: > and >> into files (CR LF lines), NUL as the bit bucket with or without a
// blank after the sign, CON, and the messages a failing redirection gives.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "shell/messages.h"
#include "shell_fixture.h"

namespace jex::shell::testing {
namespace {

TEST(Redirection, IntoFiles) {
  const struct {
    std::vector<std::string> commands;
    std::string file;
    std::string bytes;
  } cases[] = {
      {{"echo hello > out.txt"}, "out.txt", "hello\r\n"},
      {{"echo hello>out.txt"}, "out.txt", "hello\r\n"},
      {{"echo one > out.txt", "echo two > out.txt"}, "out.txt", "two\r\n"},
      {{"echo one > out.txt", "echo two >> out.txt"}, "out.txt", "one\r\ntwo\r\n"},
      {{"echo new >> fresh.txt"}, "fresh.txt", "new\r\n"},
      {{"> empty.txt"}, "empty.txt", ""},
      {{"echo x > sub\\in.txt"}, "sub/in.txt", "x\r\n"},
      {{"echo Mixed > MiXeD.TxT", "echo again >> mixed.txt"}, "MiXeD.TxT", "Mixed\r\nagain\r\n"},
      {{"ren nothere.x other.x > msg.txt"}, "msg.txt", std::string(jex::shell::msg::kDuplicateOrNotFound) + "\r\n"},
      {{"echo & and ; kept > amp.txt"}, "amp.txt", "& and ; kept\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.commands.front());
    Shell sh;
    fs::create_directories(sh.scratch.work() / "sub");
    for (const auto& command : c.commands) sh.run(command);
    EXPECT_EQ(sh.scratch.Read("work/" + c.file), c.bytes);
    EXPECT_TRUE(sh.text_rows().empty());
  }
}

TEST(Redirection, NulSwallowsEverything) {
  const char* commands[] = {
      "echo hidden > NUL",
      "echo hidden >NUL",
      "echo hidden > nul",
      "echo hidden >> NUL:",
      "rename phone.tmp phone.dat > NUL",
      "del nothing.here > NUL",
      "type nothing.here > nul",
      "dir *.use > NUL",
  };
  for (const char* command : commands) {
    SCOPED_TRACE(command);
    Shell sh;
    sh.run(command);
    EXPECT_TRUE(sh.text_rows().empty());
    EXPECT_FALSE(sh.scratch.Exists("work/NUL"));
    EXPECT_FALSE(sh.scratch.Exists("work/nul"));
  }
}

TEST(Redirection, ScreenAndFailures) {
  const struct {
    std::string command;
    std::string row1;
  } cases[] = {
      {"echo shown > CON", "shown"},
      {"echo x > nosuchdir\\out.txt", std::string(jex::shell::msg::kFileCreation)},
      {"echo x > sub", std::string(jex::shell::msg::kFileCreation)},
      {"echo x > pipe", std::string(jex::shell::msg::kFileCreation)},  // a named pipe, never read
      {"echo x >", std::string(jex::shell::msg::kSyntaxError)},
      {"sort < missing.txt", std::string(jex::shell::msg::kFileNotFound)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    Shell sh;
    fs::create_directories(sh.scratch.work() / "sub");
    ASSERT_EQ(mkfifo((sh.scratch.work() / "pipe").c_str(), 0600), 0);
    sh.run(c.command);
    EXPECT_EQ(sh.row(1), c.row1);
  }
}

TEST(Redirection, BadCommandGoesToTheScreenAndTheFileIsMade) {
  Shell sh;
  EXPECT_EQ(sh.run("nosuch > out.txt"), 1);
  EXPECT_EQ(sh.row(1), std::string(jex::shell::msg::kBadCommand));
  EXPECT_EQ(sh.scratch.Read("work/out.txt"), "");
}

TEST(Redirection, PrinterDevice) {
  Shell sh;
  sh.run("echo to the printer > PRN");
  EXPECT_EQ(sh.scratch.Read("work/LPT1.PRN"), "to the printer\r\n");
}

TEST(ScreenWindow, TheCallersTextWindowComesBack) {
  Shell sh;
  sh.m->screen.view_print(5, 10);
  sh.m->screen.locate(10, 1);
  for (int i = 0; i < 3; ++i) sh.run("echo line");
  EXPECT_EQ(sh.m->screen.window_top(), 5);
  EXPECT_EQ(sh.m->screen.window_bottom(), 10);
  // The shell wrote on the whole screen: rows below the window were used.
  EXPECT_EQ(sh.row(10), "line");
  EXPECT_EQ(sh.row(12), "line");
}

}  // namespace
}  // namespace jex::shell::testing
