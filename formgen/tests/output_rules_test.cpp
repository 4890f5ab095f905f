// JEX3's outputs under the output rules: a run that fails at any point (an output that
// cannot be written, a full disk, a damaged skeleton, an include section that is no
// QuickBASIC) leaves the old source, batch and merge files byte for byte and no temporary
// behind; a source that fails the check is kept as PHONE.ERR; a sound run replaces the
// old files under their own spelling and replaces a link instead of writing through it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "formgen/tests/generator_fixture.h"

namespace jex::formgen {
namespace {

using test_support::GeneratorRun;

const std::string kOldSource = "' my hand-edited program\r\nPRINT \"old\"\r\n";
const std::string kOldBatch = "old batch\r\n";
const std::string kOldMerge = "old merge\r\n";

// A run over the real skeleton with the merge file on and the old outputs in place.
std::unique_ptr<GeneratorRun> RunWithOldOutputs() {
  auto run = std::make_unique<GeneratorRun>();
  run->skeleton = test_support::RealSkeleton();
  run->settings.merge_flag = "Y";
  run->dir.Write("PHONE.Q&Z", kOldSource);
  run->dir.Write("PHONE.BAT", kOldBatch);
  run->dir.Write("PHONE.MRG", kOldMerge);
  return run;
}

// The files of the run's directory that are temporaries of a generator.
std::vector<std::string> Temporaries(const GeneratorRun& run) {
  std::vector<std::string> out;
  for (const auto& entry : std::filesystem::directory_iterator(run.dir.path()))
    if (entry.path().filename().string().rfind("~JEX", 0) == 0) out.push_back(entry.path().filename().string());
  return out;
}

void ExpectOldOutputs(const GeneratorRun& run, const std::string& what) {
  EXPECT_EQ(run.dir.Read("PHONE.Q&Z"), kOldSource) << what;
  if (!std::filesystem::is_directory(run.dir.path() / "PHONE.BAT")) {
    EXPECT_EQ(run.dir.Read("PHONE.BAT"), kOldBatch) << what;
  }
  EXPECT_EQ(run.dir.Read("PHONE.MRG"), kOldMerge) << what;
  EXPECT_EQ(Temporaries(run), std::vector<std::string>{}) << what;
}

// The real skeleton damaged: cut, or with a byte put in at a share of its length.
std::string Damaged(double share, std::string_view insert, bool cut) {
  std::string s = test_support::RealSkeleton();
  const size_t at = static_cast<size_t>(static_cast<double>(s.size()) * share);
  return cut ? s.substr(0, at) : s.substr(0, at) + std::string(insert) + s.substr(at);
}

// Damage found before anything is generated: the skeleton is refused with its reason.
TEST(OutputRules, DamagedSkeletonsAreRefusedFirst) {
  struct Case {
    std::string name, skeleton, line1;
  };
  const Case cases[] = {
      {"NUL bytes", Damaged(0.5, std::string_view("\0\0", 2), false),
       "The skeleton file holds NUL bytes: it is damaged."},
      {"larger than 1 MB",
       test_support::RealSkeleton() + std::string(1024 * 1024, '\'').insert(0, "'") + "\r\n",
       "The skeleton file is larger than 1 MB:"},
  };
  for (const Case& c : cases) {
    auto run = RunWithOldOutputs();
    run->skeleton = c.skeleton;
    run->Run("{Enter}x");
    EXPECT_EQ(run->Row(21).substr(5, 22), "\xDA\xC4\xC4[ JEX - SKL Error ]") << c.name;
    EXPECT_EQ(run->Row(22).substr(6, c.line1.size()), c.line1) << c.name;
    ExpectOldOutputs(*run, c.name);
    EXPECT_FALSE(run->dir.Exists("PHONE.ERR")) << c.name;
  }
}

// Damage that still leaves 42 chunks gives a program that fails the check: the box names
// the first error's line and text, the old outputs stay, the new source is PHONE.ERR and
// the run goes back to the editor without the exit box.
TEST(OutputRules, ASourceThatFailsTheCheckIsKeptAsErr) {
  struct Case {
    std::string name, skeleton, include;
  };
  const Case cases[] = {
      {"half a skeleton", Damaged(0.75, "", true), ""},
      {"a Ctrl-Z in the skeleton", Damaged(0.75, "\x1a", false), ""},
      {"an include section of no QuickBASIC", test_support::RealSkeleton(),
       "BeforeScreen:\r\nTHIS IS NO QUICKBASIC\r\n"},
  };
  for (const Case& c : cases) {
    auto run = RunWithOldOutputs();
    run->skeleton = c.skeleton;
    run->include = c.include;
    run->Run("{Enter}{Enter}");
    EXPECT_EQ(run->Row(21).substr(5, 22), "\xDA\xC4\xC4[ JEX - SKL Error ]") << c.name;
    const std::string rejected = run->dir.Read("PHONE.ERR");
    ASSERT_FALSE(rejected.empty()) << c.name;
    EXPECT_EQ(rejected.substr(0, 50), std::string(50, '\'')) << c.name;
    const std::string line1 = run->Row(22).substr(6);
    ASSERT_EQ(line1.rfind("The new program fails the check in line ", 0), 0u) << line1;
    const int line = std::stoi(line1.substr(40));
    const std::vector<std::string> lines = test_support::SplitLines(rejected);
    ASSERT_LE(line, static_cast<int>(lines.size())) << c.name;
    const std::string text = basic::LTrim(lines[static_cast<size_t>(line - 1)]).substr(0, 66);
    EXPECT_EQ(run->Row(23).substr(6, text.size()), text) << c.name;
    const std::string line3 = "Old files kept; the new source is PHONE.ERR.  Press <Enter>.";
    EXPECT_EQ(run->Row(24).substr(6, line3.size()), line3) << c.name;
    if (!c.include.empty()) {
      EXPECT_EQ(lines[static_cast<size_t>(line - 1)], "THIS IS NO QUICKBASIC");
    }
    EXPECT_TRUE(run->HasEvent("tone 37 1")) << c.name;
    ExpectOldOutputs(*run, c.name);
    EXPECT_EQ(run->starts(), std::vector<std::string>{run->program_dir().string() + "/JEX2"}) << c.name;
  }
}

// A batch file that cannot be written is found before a line of it is written; the trap
// shows the error in the scroll band.
TEST(OutputRules, AnUnwritableBatchFileLeavesTheOldSource) {
  auto run = RunWithOldOutputs();
  std::filesystem::remove(run->dir.path() / "PHONE.BAT");
  std::filesystem::create_directory(run->dir.path() / "PHONE.BAT");
  run->Run("{Enter}{Enter}");
  EXPECT_EQ(run->Row(6), "error  75");  // the trap clears the scroll band
  ExpectOldOutputs(*run, "batch file is a directory");
  EXPECT_EQ(run->starts(), std::vector<std::string>{run->program_dir().string() + "/JEX4"});
}

// The disk fills in the middle of the source: the generation runs in a child process
// whose files may not grow past 4 KB.
TEST(OutputRules, AFullDiskInTheMiddleLeavesTheOldOutputs) {
  auto run = RunWithOldOutputs();
  run->WriteFiles();
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    run->write_skeleton = false;  // written above, before the limit
    run->Run("{Enter}{Enter}");
    const bool trapped = basic::RTrim(run->machine->row_text(6)).rfind("error ", 0) == 0;
    _exit(trapped ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the write did not fail into the trap";
  ExpectOldOutputs(*run, "full disk");
  EXPECT_FALSE(run->dir.Exists("PHONE.ERR"));
}

// A sound run: an old file spelled in another case is replaced under its spelling (no
// second file), a link in an output's place is replaced and its target stays; nothing
// temporary is left and no PHONE.ERR is made.
TEST(OutputRules, ASoundRunReplacesTheOldFiles) {
  auto run = RunWithOldOutputs();
  std::filesystem::remove(run->dir.path() / "PHONE.BAT");
  run->dir.Write("phone.bat", kOldBatch);
  std::filesystem::remove(run->dir.path() / "PHONE.Q&Z");
  run->dir.Write("elsewhere.txt", "not the source");
  std::filesystem::create_symlink(run->dir.path() / "elsewhere.txt", run->dir.path() / "PHONE.Q&Z");
  run->Run("{Enter}{Enter}");
  EXPECT_EQ(run->Row(21).substr(5, 22), "\xDA\xC4\xC4[JEX Help - <Exit>]");
  EXPECT_EQ(run->dir.Read("phone.bat"), "CLS\r\nC:\\DOS\\QBASIC /RUN PHONE.Q&Z\r\nCLS\r\nexit\r\n");
  EXPECT_FALSE(run->dir.Exists("PHONE.BAT"));
  EXPECT_FALSE(std::filesystem::is_symlink(run->dir.path() / "PHONE.Q&Z"));
  EXPECT_EQ(run->Source().substr(0, 50), std::string(50, '\''));
  EXPECT_EQ(run->dir.Read("elsewhere.txt"), "not the source");
  EXPECT_NE(run->dir.Read("PHONE.MRG"), kOldMerge);
  EXPECT_EQ(Temporaries(*run), std::vector<std::string>{});
  EXPECT_FALSE(run->dir.Exists("PHONE.ERR"));
}

}  // namespace
}  // namespace jex::formgen
