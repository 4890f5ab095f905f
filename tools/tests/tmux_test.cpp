// The programs in a real 80 x 25 terminal under tmux: the demo's main menu (the title box
// and items on the captured pane, Down moving the highlight read from the pane's colours,
// Q quitting and remembering option 1), and what jexqb and jexsh leave in the terminal.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <thread>

#include "testing/process.h"
#include "testing/standard.h"
#include "testing/temp_dir.h"
#include "testing/wait_until.h"

namespace jex::tools::testing {
namespace {

using namespace std::chrono_literals;

// Decodes one captured line with SGR escapes into the background colour of each column
// (-1 the terminal's default).
std::vector<int> Backgrounds(const std::string& line) {
  std::vector<int> bg;
  int current = -1;
  for (size_t i = 0; i < line.size();) {
    if (line[i] == '\x1b' && i + 1 < line.size() && line[i + 1] == '[') {
      const size_t end = line.find('m', i);
      if (end == std::string::npos) break;
      std::vector<int> codes;
      std::stringstream params(line.substr(i + 2, end - i - 2));
      for (std::string p; std::getline(params, p, ';');) codes.push_back(p.empty() ? 0 : std::stoi(p));
      if (codes.empty()) codes.push_back(0);
      for (size_t k = 0; k < codes.size(); ++k) {
        const int c = codes[k];
        if (c == 0 || c == 49) current = -1;
        else if (c >= 40 && c <= 47) current = c - 40;
        else if (c >= 100 && c <= 107) current = c - 100 + 8;
        else if ((c == 48 || c == 38) && k + 2 < codes.size() && codes[k + 1] == 5) {
          if (c == 48) current = codes[k + 2];
          k += 2;
        }
      }
      i = end + 1;
      continue;
    }
    const unsigned char byte = static_cast<unsigned char>(line[i]);
    const size_t length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
    bg.push_back(current);
    i += length;
  }
  return bg;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class TmuxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tmux_ = jex_test::FindInPath("tmux");
    if (tmux_.empty()) GTEST_SKIP() << "tmux is not installed";
    socket_ = "jexforge-test-" + std::to_string(getpid());
  }

  void TearDown() override {
    if (!tmux_.empty()) Tmux({"kill-server"});
  }

  jex_test::ProcessResult Tmux(std::vector<std::string> args) {
    args.insert(args.begin(), {tmux_, "-L", socket_, "-f", "/dev/null"});
    return jex_test::RunProcess(args, {"TERM=xterm"});
  }

  std::string Capture(bool attributes) {
    std::vector<std::string> args = {"capture-pane", "-p", "-t", "menu"};
    if (attributes) args.push_back("-e");
    return Tmux(args).out;
  }

  // Polls until `done` holds (up to ten seconds).
  bool WaitFor(const std::function<bool()>& done) { return jex_test::WaitUntil(done); }

  // The background colour at column 30 of the items' rows 7 and 8.
  std::pair<int, int> ItemBackgrounds() {
    const std::vector<std::string> lines = Lines(Capture(true));
    if (lines.size() < 8) return {-2, -2};
    const std::vector<int> row7 = Backgrounds(lines[6]), row8 = Backgrounds(lines[7]);
    if (row7.size() < 30 || row8.size() < 30) return {-2, -2};
    return {row7[29], row8[29]};
  }

  std::string tmux_;
  std::string socket_;
  jex_test::TempDir dir_;

  // Starts make demo's menu in an 80 x 25 pane; `env` adds to its environment.
  void StartDemo(const std::string& env = "") {
    const std::filesystem::path build = jex_test::BuildProgramDir().parent_path();
    const std::filesystem::path runtime = dir_.path() / "run";
    std::filesystem::create_directory(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    const std::string command = "env XDG_RUNTIME_DIR='" + runtime.string() + "' " + env + " sh '" +
                                jex_test::SourceDir().string() + "/tools/make-demo.sh' '" + build.string() + "' '" +
                                demo_.string() + "'";
    ASSERT_EQ(Tmux({"new-session", "-d", "-s", "menu", "-x", "80", "-y", "25", command}).status, 0);
  }

  std::filesystem::path demo_ = dir_.path() / "demo";

  // Runs `command` in the test directory in an 80 x 25 pane, then "echo DONE"; the pane
  // stays open for capture.
  void StartCommand(const std::string& command) {
    const std::string line = "cd '" + dir_.path().string() + "' && " + command + "; echo DONE; sleep 60";
    ASSERT_EQ(Tmux({"new-session", "-d", "-s", "menu", "-x", "80", "-y", "25", line}).status, 0);
  }
  void Write(const std::string& name, const std::string& text) { std::ofstream(dir_.path() / name) << text; }
  std::string Read(const std::string& name) {
    std::ifstream in(dir_.path() / name);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::string Program(const std::string& name) { return jex_test::BuildProgramDir().string() + "/" + name; }
};

// What a program printed and the run time's messages stay visible after jexqb ends; a
// program that does not load is reported on stderr too.
TEST_F(TmuxTest, JexqbLeavesItsScreenAndMessages) {
  Write("HELLO.BAS", "CLS\r\nPRINT \"hi there\"\r\nx% = 32767\r\nx% = x% + 1\r\n");
  Write("BAD.BAS", "PRINT \"before\"\r\nIF THEN\r\n");
  const std::string qb = "'" + Program("jexqb") + "'";
  StartCommand(qb + " HELLO.BAS; echo STATUS=$?; " + qb + " BAD.BAS 2>bad.err; " + qb + " NONE.BAS 2>none.err");
  ASSERT_TRUE(WaitFor([&] { return Capture(false).find("DONE") != std::string::npos; })) << Capture(false);
  const std::string pane = Capture(false);
  EXPECT_NE(pane.find("hi there\n\nOverflow in module HELLO.BAS at line 4\nSTATUS=1"), std::string::npos) << pane;
  EXPECT_NE(pane.find("Expected: expression in module BAD.BAS at line 2"), std::string::npos) << pane;
  EXPECT_NE(pane.find("File not found"), std::string::npos) << pane;
  EXPECT_EQ(Read("bad.err"), "Expected: expression in module BAD.BAS at line 2, column 4\n");
  EXPECT_EQ(Read("none.err"), "jexqb: NONE.BAS: File not found\n");
}

// WIDTH 40 shows each cell two terminal columns wide; the terminal shows the visual page,
// not the page PRINT writes to.
TEST_F(TmuxTest, FortyColumnsAndTheVisualPage) {
  Write("W40.BAS", "WIDTH 40\r\nPRINT \"wide\"\r\nSCREEN , , 1, 0\r\nPRINT \"hidden\"\r\n"
                   "LOCATE 3, 39: SCREEN , , 0, 0: LOCATE 3, 39: PRINT \"ab\";\r\nSLEEP 30\r\n");
  StartCommand("'" + Program("jexqb") + "' W40.BAS");
  ASSERT_TRUE(WaitFor([&] { return Capture(false).find("a b") != std::string::npos; })) << Capture(false);
  const std::vector<std::string> lines = Lines(Capture(false));
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "w i d e");
  EXPECT_EQ(lines[2], std::string(76, ' ') + "a b");
  EXPECT_EQ(Capture(false).find("hidden"), std::string::npos);
}

// jexsh's last screen stays too: the prompt, what a command printed, and EXIT.
TEST_F(TmuxTest, JexshLeavesItsScreen) {
  Write("SAY.BAT", "@ECHO OFF\r\nECHO said by the batch file\r\n");
  StartCommand("'" + Program("jexsh") + "'");
  ASSERT_TRUE(WaitFor([&] { return Capture(false).find(">") != std::string::npos; })) << Capture(false);
  ASSERT_EQ(Tmux({"send-keys", "-t", "menu", "SAY", "Enter", "EXIT", "Enter"}).status, 0);
  ASSERT_TRUE(WaitFor([&] { return Capture(false).find("DONE") != std::string::npos; })) << Capture(false);
  const std::string pane = Capture(false);
  EXPECT_NE(pane.find("said by the batch file"), std::string::npos) << pane;
  EXPECT_NE(pane.find(">EXIT\n"), std::string::npos) << pane;
}

TEST_F(TmuxTest, DemoMenuShowsMovesAndQuits) {
  StartDemo();
  const std::filesystem::path demo = demo_;

  ASSERT_TRUE(WaitFor([&] { return Capture(false).find("Quit JEX") != std::string::npos; }))
      << Capture(false);
  const std::vector<std::string> lines = Lines(Capture(false));
  ASSERT_GE(lines.size(), 23u);
  // The pane is captured without trailing blanks.
  EXPECT_EQ(lines[1], std::string(34, ' ') + "Jexforge");
  EXPECT_EQ(lines[2].substr(0, 53), std::string(24, ' ') + " Version 2.1 - Release 02/95 ");
  EXPECT_EQ(lines[6], std::string(25, ' ') + " 1 - Form Specification");
  EXPECT_EQ(lines[11].substr(0, 52), std::string(25, ' ') + " 6 - Quit JEX              ");
  EXPECT_NE(lines[17].find("\u250C\u2500\u2500[  JEX Help 1 ]"), std::string::npos) << lines[17];

  const auto [before7, before8] = ItemBackgrounds();
  EXPECT_NE(before7, before8);  // option 1 highlighted, option 2 plain
  ASSERT_EQ(Tmux({"send-keys", "-t", "menu", "Down"}).status, 0);
  ASSERT_TRUE(WaitFor([&] { return ItemBackgrounds() == std::pair{before8, before7}; }))
      << Capture(true);
  EXPECT_NE(Capture(false).find("[  JEX Help 2 ]"), std::string::npos);

  ASSERT_EQ(Tmux({"send-keys", "-t", "menu", "Q"}).status, 0);
  ASSERT_TRUE(WaitFor([&] { return Tmux({"has-session", "-t", "menu"}).status != 0; }));

  // Quit remembered option 1 in record 2 of the demo's settings file.
  std::ifstream in(demo / "JEXS.DAT", std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  ASSERT_EQ(bytes.size(), 506u);
  EXPECT_EQ(bytes.substr(0, 4), "*   ");
  EXPECT_EQ(bytes.substr(253, 4), std::string("\0\0\x80\x3F", 4));
}

// The suite in two directories keeps two active names: one mailbox per user once let a
// name chosen in one directory show (and create its form) in the other.
TEST_F(TmuxTest, TwoDirectoriesKeepTheirOwnActiveNames) {
  const std::filesystem::path runtime = dir_.path() / "run";
  std::filesystem::create_directory(runtime);
  std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
  for (const char* sub : {"a", "b"}) std::filesystem::create_directory(dir_.path() / sub);
  auto start = [&](const std::string& sub, const std::string& program) {
    const std::string line = "cd '" + (dir_.path() / sub).string() + "' && env XDG_RUNTIME_DIR='" +
                             runtime.string() + "' '" + Program(program) + "'; sleep 60";
    // The server of the session killed before may still be going down: try again.
    return WaitFor([&] {
      return Tmux({"new-session", "-d", "-s", "menu", "-x", "80", "-y", "25", line}).status == 0;
    });
  };
  auto has = [&](const std::string& text) { return Capture(false).find(text) != std::string::npos; };

  ASSERT_TRUE(start("a", "JEX0"));
  ASSERT_TRUE(WaitFor([&] { return has("Enter Data Base Name?"); })) << Capture(false);
  ASSERT_EQ(Tmux({"send-keys", "-t", "menu", "PHONE", "Enter"}).status, 0);
  ASSERT_TRUE(WaitFor([&] { return std::filesystem::exists(dir_.path() / "a" / "PHONE.USE"); }));
  Tmux({"kill-session", "-t", "menu"});

  ASSERT_TRUE(start("b", "JEXM"));
  ASSERT_TRUE(WaitFor([&] { return has("Quit JEX"); })) << Capture(false);
  EXPECT_FALSE(has("Active file")) << Capture(false);
  Tmux({"kill-session", "-t", "menu"});

  ASSERT_TRUE(start("a", "JEXM"));
  ASSERT_TRUE(WaitFor([&] { return has("Quit JEX"); })) << Capture(false);
  EXPECT_TRUE(has("---> Active file: PHONE <---")) << Capture(false);
}

// On an 8-colour terminal the shadows (blocks in black on black) stay black: they show no
// block in the terminal's own colours.
TEST_F(TmuxTest, ShadowsStayBlackOnAnEightColourTerminal) {
  StartDemo("TERM=screen");
  ASSERT_TRUE(WaitFor([&] { return Capture(false).find("Quit JEX") != std::string::npos; }))
      << Capture(false);
  const std::vector<std::string> lines = Lines(Capture(true));
  ASSERT_GE(lines.size(), 13u);
  for (int row : {3, 4, 8, 13}) EXPECT_EQ(lines[row - 1].find("\u2588"), std::string::npos) << row;
  ASSERT_EQ(Tmux({"send-keys", "-t", "menu", "q"}).status, 0);
}

}  // namespace
}  // namespace jex::tools::testing
