// The output rules: the temporaries of a run and how the run ends (committed, abandoned by
// leaving, rejected with the source kept), and the check of a new source.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "dos/error.h"
#include "gen/source_check.h"
#include "testing/harness.h"

namespace jex::gen {
namespace {


// The names in the directory, in order.
std::vector<std::string> Names(const std::filesystem::path& dir) {
  std::vector<std::string> out;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) out.push_back(entry.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

enum class End { Commit, Leave, Reject };

// Two old outputs (one spelled in lower case), a run that writes both, and each way out.
TEST(OutputSet, EachWayARunEnds) {
  const struct {
    const char* name;
    End end;
    std::vector<std::string> names;
    std::string source, batch;
  } cases[] = {
      {"committed", End::Commit, {"PROG.BAS", "prog.bat"}, "new source", "new batch"},
      {"left by an error", End::Leave, {"PROG.BAS", "prog.bat"}, "old source", "old batch"},
      {"rejected", End::Reject, {"PROG.BAS", "PROG.ERR", "prog.bat"}, "old source", "old batch"},
  };
  for (const auto& c : cases) {
    jex_test::Harness h;
    h.files().Write("PROG.BAS", "old source");
    h.files().Write("prog.bat", "old batch");
    try {
      OutputSet outputs(h.m());
      outputs.Open("PROG.BAS", 1);
      outputs.Open("PROG.BAT", 2);
      EXPECT_EQ(outputs.TemporaryName("prog.bas").substr(0, 4), "~JEX") << c.name;
      h.m().files.write(1, "new source");
      h.m().files.write(2, "new batch");
      if (c.end == End::Commit) outputs.Commit();
      if (c.end == End::Reject) outputs.KeepRejected("PROG.BAS", "PROG.ERR");
      if (c.end == End::Leave) throw dos::Error(dos::kDiskFull);
    } catch (const dos::Error&) {
    }
    EXPECT_EQ(Names(h.dir()), c.names) << c.name;
    EXPECT_EQ(h.files().Read("PROG.BAS"), c.source) << c.name;
    EXPECT_EQ(h.files().Read("prog.bat"), c.batch) << c.name;
    if (c.end == End::Reject) {
      EXPECT_EQ(h.files().Read("PROG.ERR"), "new source");
    }
  }
}

// A full disk found only when the temporaries are closed (what the stream still held does
// not fit): leaving the run still removes every temporary and keeps the old outputs. The
// run is a child process whose files may not grow past 1 KB.
TEST(OutputSet, AFailedLastWriteStillRemovesTemporaries) {
  jex_test::Harness h;
  h.files().Write("PROG.BAS", "old source");
  h.files().Write("PROG.BAT", "old batch");
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{1024, 1024};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    try {
      OutputSet outputs(h.m());
      outputs.Open("PROG.BAS", 1);
      outputs.Open("PROG.BAT", 2);
      h.m().files.write(1, std::string(3000, 's'));  // held in the stream's buffer
      h.m().files.write(2, "new batch");
      throw dos::Error(dos::kDiskFull);
    } catch (const dos::Error&) {
    }
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(Names(h.dir()), (std::vector<std::string>{"PROG.BAS", "PROG.BAT"}));
  EXPECT_EQ(h.files().Read("PROG.BAS"), "old source");
  EXPECT_EQ(h.files().Read("PROG.BAT"), "old batch");
}

// A rejected source that cannot be kept (a directory has the name) is an error, and the
// run still leaves no temporary behind.
TEST(OutputSet, AnUnkeptRejectedSourceLeavesNoTemporary) {
  jex_test::Harness h;
  h.files().Write("PROG.BAS", "old source");
  std::filesystem::create_directory(h.dir() / "PROG.ERR");
  try {
    OutputSet outputs(h.m());
    outputs.Open("PROG.BAS", 1);
    outputs.Open("PROG.BAT", 2);
    h.m().files.write(1, "new source");
    outputs.KeepRejected("PROG.BAS", "PROG.ERR");
    ADD_FAILURE() << "kept";
  } catch (const dos::Error& e) {
    EXPECT_EQ(e.code, dos::kPathFileAccessError);
  }
  EXPECT_EQ(Names(h.dir()), (std::vector<std::string>{"PROG.BAS", "PROG.ERR"}));
  EXPECT_EQ(h.files().Read("PROG.BAS"), "old source");
}

// A link left at a temporary's name (pointing at nothing yet) is passed by: the run writes
// through no link, and no link takes an output's place.
TEST(OutputSet, ALinkAtATemporaryNameIsNotFollowed) {
  jex_test::Harness h;
  const std::filesystem::path outside = h.dir() / "sub" / "outside.txt";
  std::filesystem::create_directory(h.dir() / "sub");
  std::filesystem::create_symlink(outside, h.dir() / "~JEX0000.$$$");
  {
    OutputSet outputs(h.m());
    outputs.Open("PROG.BAS", 1);
    h.m().files.write(1, "new source");
    outputs.Commit();
  }
  EXPECT_FALSE(std::filesystem::exists(outside));
  EXPECT_FALSE(std::filesystem::is_symlink(h.dir() / "PROG.BAS"));
  EXPECT_EQ(h.files().Read("PROG.BAS"), "new source");
}

// An output that cannot be replaced is refused before its temporary exists.
TEST(OutputSet, ADirectoryInAnOutputsPlaceIsRefusedAtOnce) {
  jex_test::Harness h;
  std::filesystem::create_directory(h.dir() / "PROG.BAT");
  OutputSet outputs(h.m());
  try {
    outputs.Open("PROG.BAT", 1);
    ADD_FAILURE() << "opened";
  } catch (const dos::Error& e) {
    EXPECT_EQ(e.code, dos::kPathFileAccessError);
  }
  EXPECT_EQ(Names(h.dir()), std::vector<std::string>{"PROG.BAT"});
}

TEST(SourceCheck, FindsTheFirstErrorWithItsLine) {
  jex_test::Harness h;
  h.files().Write("GOOD.BAS", "PRINT 1\r\nGOTO done\r\ndone:\r\nEND\r\n");
  h.files().Write("BAD.BAS", "PRINT 1\r\n   GOTO nowhere\r\nPRINT (\r\n");
  EXPECT_FALSE(CheckSourceFile(h.m(), "GOOD.BAS"));
  const std::optional<SourceError> error = CheckSourceFile(h.m(), "BAD.BAS");
  ASSERT_TRUE(error);
  EXPECT_EQ(error->text, error->line == 2 ? "   GOTO nowhere" : "PRINT (");
  const RejectedSourceBox box = RejectedSourceLines(*error, "PROG.ERR");
  EXPECT_EQ(box.line1,
            ("The new program fails the check in line " + std::to_string(error->line) + ": " + error->message)
                .substr(0, 66));
  EXPECT_EQ(box.line2, error->line == 2 ? "GOTO nowhere" : "PRINT (");
  EXPECT_EQ(box.line3, "Old files kept; the new source is PROG.ERR.  Press <Enter>.");

  SourceError long_line{7, std::string(80, 'm'), std::string(90, 'x')};
  const RejectedSourceBox cut = RejectedSourceLines(long_line, "PROG.ERR");
  EXPECT_EQ(cut.line1.size(), 66u);
  EXPECT_EQ(cut.line2, std::string(66, 'x'));
}

}  // namespace
}  // namespace jex::gen
