// Bad input never crashes: odd command lines, odd batch files and random punctuation run
// to an end with the interpreter still usable.
#include <gtest/gtest.h>

#include <cstdint>

#include "shell_fixture.h"

namespace jex::shell::testing {
namespace {

// Runs a command; a key wait with no keys left (PAUSE, the empty command's prompt) ends it
// the way the player's runs end. Anything else thrown is a failure.
void RunToTheEnd(Shell& sh, const std::string& line) {
  try {
    sh.run(line);
  } catch (const dos::KeysExhausted&) {
  }
}

TEST(Robustness, OddCommandLines) {
  const std::string lines[] = {
      std::string("echo \0 nul", 11), std::string("\0", 1), ">", ">>", ">>>", "<", "> >", "< >", "@", "@@@ ",
      ":", ": label", "\"", "\"\"\"", "dir \"", "dir \"\"", "dir *.*.*", "dir ...", "dir ?", "dir \\\\\\",
      "dir :", "dir c:", "ren", "ren \"\" \"\"", "ren * *", "ren ? ?.?", "ren a\\ b", "type", "type .",
      "type ..", "type *", "type sub", "copy", "copy * *", "copy . .", "copy sub sub", "del sub\\nothing",
      "cd", "cd \"\"", "cd ...", "cd *", "cd a b c", "echo", "echo.", "echo:", "echo/", "exitx", "rem",
      "remx", "pause > nul", std::string(5000, 'x'), std::string(5000, ' '), std::string(300, '>'),
      "\xff\xfe\x01\x02", "\t\t", "1:", "c::", "C:\\", "..", "...\\", "sub", "sub\\", "nul", "con",
      "prn", "echo a > nul > nul > out.txt", "echo x >> \"\"", "qbasic", "bc", "link", "qb.exe",
  };
  Shell sh;
  fs::create_directories(sh.scratch.work() / "sub");
  for (const std::string& line : lines) {
    SCOPED_TRACE(line.substr(0, 40));
    EXPECT_NO_THROW(RunToTheEnd(sh, line));
  }
  sh.m->screen.cls();
  sh.run("echo still here");
  EXPECT_EQ(sh.row(1), "still here");
}

TEST(Robustness, OddBatchFiles) {
  const std::string batches[] = {
      "", "\r", "\n\n\n", "\r\r\r", "\x1a", std::string(10000, '\n'), std::string(20000, 'y'),
      "@\r\n@@\r\n", "echo\0off\r\n", std::string("@echo a\0b\r\n", 11), "@exit\r\n@exit\r\n",
      "@t\r\n",  // calls itself
      "nosuch\r\nnone\r\nt\r\n",  // unknown names, each searched for on every pass, then itself
  };
  for (const std::string& batch : batches) {
    SCOPED_TRACE(std::to_string(batch.size()));
    Shell sh;
    sh.scratch.Write("work/T.BAT", batch);
    EXPECT_NO_THROW(RunToTheEnd(sh, "t"));
  }
}

TEST(Robustness, RandomPunctuation) {
  // Relative names only: no letters, no separators, no drive colons.
  const std::string alphabet = " @>.<|&;\"*?%$=,+[]01234567\t\x01\xb3\xff";
  uint32_t seed = 12345;
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) & 0x7fff;
  };
  Shell sh;
  for (int i = 0; i < 2000; ++i) {
    std::string line;
    int length = static_cast<int>(next() % 24);
    for (int j = 0; j < length; ++j) line += alphabet[next() % alphabet.size()];
    SCOPED_TRACE(line);
    ASSERT_NO_THROW(RunToTheEnd(sh, line));
  }
}

}  // namespace
}  // namespace jex::shell::testing
