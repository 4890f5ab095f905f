// The player's command-line contract (--screen, --attrs, --trace, the key options, the
// mailbox file, exit statuses) and its C++ API, on the main menu.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <sstream>

#include "common/records/setup_record.h"
#include "testing/standard.h"
#include "tools/player.h"
#include "tools/player_cli.h"
#include "tools/tests/test_support.h"

namespace jex::tools::testing {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class PlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const SettingsBytes defaults = SetupRecord::Defaults().ToBytes();
    std::ofstream(dir_.path() / "JEXS.DAT", std::ios::binary)
        .write(reinterpret_cast<const char*>(defaults.data()), defaults.size());
  }

  // Runs jexplay in-process with --dir set to the test directory.
  int Main(std::vector<std::string> args) {
    args.insert(args.begin(), {"--dir", dir_.path().string()});
    out_.str("");
    err_.str("");
    return PlayerMain(args, kProgramDir, out_, err_);
  }

  const std::string kProgramDir = "/opt/jexforge";
  TempDir dir_;
  std::ostringstream out_, err_;
};

TEST_F(PlayerTest, ScreenPrints25TrimmedRows) {
  ASSERT_EQ(Main({"--keys", "{Down}", "--screen", "JEXM"}), 0);
  const std::vector<std::string> lines = Lines(out_.str());
  ASSERT_EQ(lines.size(), 25u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], std::string(34, ' ') + "Jexforge");
  EXPECT_EQ(lines[2], std::string(24, ' ') + " Version 2.1 - Release 02/95 \u2588");
  EXPECT_EQ(lines[6], std::string(25, ' ') + " 1 - Form Specification");
  EXPECT_EQ(lines[7], std::string(25, ' ') + " 2 - Report Specification  \u2588");
  EXPECT_EQ(lines[17].substr(0, 5 + 3 * 3), std::string(5, ' ') + "\u250C\u2500\u2500");
  EXPECT_EQ(lines[24], "");
}

TEST_F(PlayerTest, AttrsFollowTheScreenAsTwoHexDigitsPerCell) {
  ASSERT_EQ(Main({"--keys", "{Down}", "--screen", "--attrs"}), 0);
  const std::vector<std::string> lines = Lines(out_.str());
  ASSERT_EQ(lines.size(), 50u);
  for (int row = 25; row < 50; ++row) ASSERT_EQ(lines[row].size(), 160u) << row;
  auto attr = [&](int row, int col) { return lines[24 + row].substr((col - 1) * 2, 2); };
  EXPECT_EQ(attr(1, 1), "10");
  EXPECT_EQ(attr(7, 26), "70");
  EXPECT_EQ(attr(8, 26), "30");   // option 2 highlighted
  EXPECT_EQ(attr(4, 26), "00");   // shadow
  EXPECT_EQ(attr(18, 6), "17");   // help box frame
  EXPECT_EQ(attr(19, 7), "13");   // help box text
}

TEST_F(PlayerTest, TraceShowsEventsOneALine) {
  const struct {
    std::vector<std::string> args;
    std::vector<std::string> trace;
    int status;
  } cases[] = {
      {{"--keys", "{Down}", "--trace"}, {"keys-exhausted"}, 0},
      {{"--keys", "q", "--trace"}, {"end"}, 0},
      // The hand-over's path as the menu formed it; the chain stops at the limit.
      {{"--keys", "{Down}2", "--trace", "--max-programs", "1"}, {"start /opt/jexforge/JEX4"}, 0},
      {{"--keys", "5", "--trace", "--max-programs", "1"}, {"start /opt/jexforge/JEXS"}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[1]);
    EXPECT_EQ(Main(c.args), c.status);
    EXPECT_EQ(Lines(out_.str()), c.trace);
  }
}

TEST_F(PlayerTest, TraceComesBeforeTheScreen) {
  ASSERT_EQ(Main({"--screen", "--trace", "--keys", "x"}), 0);
  const std::vector<std::string> lines = Lines(out_.str());
  ASSERT_EQ(lines.size(), 26u);
  EXPECT_EQ(lines[0], "keys-exhausted");
  EXPECT_EQ(lines[2], std::string(34, ' ') + "Jexforge");
}

TEST_F(PlayerTest, KeysFileAndKeysAddUpInOrder) {
  std::ofstream(dir_.path() / "keys.txt") << "{Down}{Down}";
  ASSERT_EQ(Main({"--keys-file", (dir_.path() / "keys.txt").string(), "--keys", "{Down}",
                  "--attrs"}),
            0);
  const std::vector<std::string> lines = Lines(out_.str());
  ASSERT_EQ(lines.size(), 25u);
  EXPECT_EQ(lines[9].substr(50, 2), "30");  // option 4 on row 10
}

// Line ends in a key file are layout, not keys: CR LF does not press Enter.
TEST_F(PlayerTest, KeysFileLineEndsAreNoKeys) {
  std::ofstream(dir_.path() / "keys.txt", std::ios::binary) << "{Down}\r\n{Down}\n\n";
  ASSERT_EQ(Main({"--keys-file", (dir_.path() / "keys.txt").string(), "--trace", "--attrs"}), 0);
  const std::vector<std::string> lines = Lines(out_.str());
  ASSERT_EQ(lines.size(), 26u);
  EXPECT_EQ(lines[0], "keys-exhausted");
  EXPECT_EQ(lines[1 + 8].substr(50, 2), "30");  // option 3 on row 9
}

TEST_F(PlayerTest, BadUsageExitsWithTwo) {
  const std::vector<std::vector<std::string>> cases = {
      {"--bogus"},
      {"--keys"},
      {"JEX8"},
      {"NOTAPROGRAM"},
      {"JEXM", "JEX2"},
      {"--keys", "{NoSuchKey}"},
      {"--clock", "yesterday"},
      {"--max-programs", "many"},
      {"--keys-file", "/nonexistent/keys"},
      {"--timeout", "0"},
      {"--timeout", "soon"},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(args[0]);
    EXPECT_EQ(Main(args), 2);
    EXPECT_FALSE(err_.str().empty());
  }
  EXPECT_EQ(PlayerMain({"--dir", (dir_.path() / "missing").string()}, kProgramDir, out_, err_), 2);
}

TEST_F(PlayerTest, UntrappedErrorExitsWithOne) {
  // The settings file is a directory: opening it fails and the menu has no trap.
  std::filesystem::remove(dir_.path() / "JEXS.DAT");
  std::filesystem::create_directory(dir_.path() / "JEXS.DAT");
  EXPECT_EQ(Main({"--trace"}), 1);
  const std::vector<std::string> lines = Lines(out_.str());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("error ", 0), 0u) << lines[0];
}

TEST_F(PlayerTest, MailboxPersistsInTheWorkingDirectory) {
  const std::filesystem::path file = dir_.path() / ".jexplay-mailbox";
  ASSERT_EQ(Main({"--mailbox", "PHONE"}), 0);
  EXPECT_EQ(ReadBytes(file), std::string("P\0H\0O\0N\0E\0\0\0\0\0\0\0", 16));

  ASSERT_EQ(Main({"--screen"}), 0);
  EXPECT_EQ(Lines(out_.str())[14], std::string(25, ' ') + "---> Active file: PHONE <---");

  ASSERT_EQ(Main({"--mailbox", ""}), 0);
  EXPECT_EQ(ReadBytes(file), std::string(16, '\0'));
  ASSERT_EQ(Main({"--screen"}), 0);
  EXPECT_EQ(Lines(out_.str())[14], "");

  // A damaged mailbox file reads as an empty mailbox.
  std::ofstream(file, std::ios::binary) << "ABC";
  ASSERT_EQ(Main({"--screen"}), 0);
  EXPECT_EQ(Lines(out_.str())[14], "");

  // A named pipe in its place is neither read nor written: the play does not wait on it.
  std::filesystem::remove(file);
  ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
  ASSERT_EQ(Main({"--mailbox", "PHONE", "--screen"}), 0);
  EXPECT_EQ(Lines(out_.str())[14], std::string(25, ' ') + "---> Active file: PHONE <---");
}

// A symbolic link in the saved mailbox's place is not followed: the file it names is neither
// read nor overwritten.
TEST_F(PlayerTest, SavedMailboxIsNotFollowedThroughALink) {
  const std::filesystem::path file = dir_.path() / ".jexplay-mailbox";
  const std::filesystem::path target = dir_.path() / "notes.txt";
  const std::string notes("P\0H\0O\0N\0E\0\0\0\0\0\0\0", 16);
  std::ofstream(target, std::ios::binary) << notes;
  std::filesystem::create_symlink(target, file);
  ASSERT_EQ(Main({"--screen"}), 0);
  EXPECT_EQ(Lines(out_.str())[14], "");
  ASSERT_EQ(Main({"--mailbox", "SALES"}), 0);
  EXPECT_EQ(ReadBytes(target), notes);
  EXPECT_TRUE(std::filesystem::is_symlink(file));
}

TEST_F(PlayerTest, ApiGivesScreenCellsEventsAndMailbox) {
  PlayOptions options;
  options.dir = dir_.path();
  options.keys = "{Down}{Down}3";
  options.mailbox = "AB";
  options.max_programs = 1;
  const PlayResult r = Play(options);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.events, std::vector<std::string>{"start " + (BuildProgramDir() / "JEX7").string()});
  EXPECT_EQ(r.screen.cell(1, 1).attr, 0x0F);  // cleared for the hand-over
  EXPECT_EQ(r.mailbox[0], 'A');
  EXPECT_EQ(r.mailbox[2], 'B');
  EXPECT_TRUE(r.run.stopped_at_limit);
  EXPECT_EQ(ReadBytes(dir_.path() / "JEXS.DAT").size(), 2u * 253);
}

TEST_F(PlayerTest, CommandGoesThroughTheCommandInterpreter) {
  Main({"--trace", "--command", "dir"});
  const std::vector<std::string> lines = Lines(out_.str());
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "shell dir");
}

// "|command" is a print command, as JEXFORGE_PRINTER takes it, not a file name.
TEST_F(PlayerTest, PrinterCommandGetsThePrinting) {
  const std::filesystem::path job = dir_.path() / "job.txt";
  Main({"--printer", "|cat > '" + job.string() + "'", "--command", "echo HELLO> PRN"});
  EXPECT_EQ(ReadBytes(job), "HELLO\r\n");
  EXPECT_FALSE(std::filesystem::exists(dir_.path() / "LPT1.PRN"));
}

// A run that hangs: the time limit ends it with what it showed and the trace so far.
TEST_F(PlayerTest, TimeoutEndsAHangWithTheScreenAndTrace) {
  std::ofstream(dir_.path() / "HANG.BAS") << "PRINT \"spinning\"\r\nDO\r\nLOOP\r\n";
  EXPECT_EQ(Main({"--trace", "--screen", "--timeout", "1.5", "--command", "QBASIC /RUN HANG.BAS"}), 2);
  const std::vector<std::string> lines = Lines(out_.str());
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "shell QBASIC /RUN HANG.BAS");
  EXPECT_EQ(lines[1], "killed timeout");
  EXPECT_EQ(lines[2], "spinning");
}

// SIGTERM (what `timeout` sends) to the binary: the same, with the signal's name and status.
TEST_F(PlayerTest, SignalEndsAHangWithTheScreenAndTrace) {
  // UP says the program runs: it prints its line long before the run looks for a stop.
  std::ofstream(dir_.path() / "HANG.BAS") << "OPEN \"UP\" FOR OUTPUT AS #1: CLOSE #1\r\n"
                                          << "PRINT \"spinning\"\r\nDO\r\nLOOP\r\n";
  const std::string jexplay = std::string(JEX_PROGRAM_DIR) + "/jexplay";
  int out[2];
  ASSERT_EQ(::pipe(out), 0);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::dup2(out[1], 1);
    ::close(out[0]);
    const std::string dir = dir_.path().string();
    ::execl(jexplay.c_str(), jexplay.c_str(), "--dir", dir.c_str(), "--trace", "--screen", "--command",
            "QBASIC /RUN HANG.BAS", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(out[1]);
  for (int i = 0; i < 1000 && !std::filesystem::exists(dir_.path() / "UP"); ++i) ::usleep(10000);
  ::kill(pid, SIGTERM);
  std::string text;
  char buf[4096];
  for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(n));
  ::close(out[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
  const std::vector<std::string> lines = Lines(text);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[1], "killed SIGTERM");
  EXPECT_EQ(lines[2], "spinning");
}

// The installed binary keeps the same contract; its program directory is its own.
TEST_F(PlayerTest, ExecutableRunsFromTheProgramDirectory) {
  const std::string jexplay = jex_test::BuildProgramDir().string() + "/jexplay";
  const ProcessResult r = RunProcess(
      {jexplay, "--dir", dir_.path().string(), "--keys", "1", "--trace", "--max-programs", "1"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "start " + jex_test::BuildProgramDir().string() + "/JEX2\n");
  EXPECT_EQ(RunProcess({jexplay, "--what"}).status, 2);
}

}  // namespace
}  // namespace jex::tools::testing
