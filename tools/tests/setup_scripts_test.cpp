// The set-up scripts behind make: the package check (message for a user, apt-get for
// root, both seen through stand-in dpkg-query, id and apt-get), make install (the
// program directory copied, the jexforge command starting JEXM in the current directory)
// and make demo (only the programs built, the suite's own status no make error).
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "testing/process.h"
#include "testing/standard.h"
#include "testing/temp_dir.h"

namespace jex::tools::testing {
namespace {

using jex_test::ProcessResult;
using jex_test::RunProcess;
using jex_test::FindInPath;
using jex_test::TempDir;

const std::string kScripts = jex_test::SourceDir().string() + "/tools/";
const std::vector<std::string> kPackages = {"g++", "cmake", "ninja-build", "libncurses-dev", "libgtest-dev",
                                            "tmux"};

void WriteScript(const TempDir& dir, const std::string& name, const std::string& body) {
  dir.Write(name, "#!/bin/sh\n" + body);
  ::chmod((dir.path() / name).c_str(), 0755);
}

class PackageCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // dpkg-query -W -f=... PACKAGE: installed when PACKAGE is in $INSTALLED.
    WriteScript(bin_, "dpkg-query",
                "case \" $INSTALLED \" in *\" $3 \"*) printf 'install ok installed';; *) exit 1;; esac\n");
    WriteScript(bin_, "id", "echo \"$FAKE_UID\"\n");
    WriteScript(bin_, "apt-get", "echo \"apt-get $*\" >>\"$APT_LOG\"\n[ \"$1\" != install ] || exit \"$APT_STATUS\"\n");
  }

  ProcessResult Check(const std::string& installed, int uid, int apt_status = 0) {
    std::vector<std::string> argv = {"env",
                                     "PATH=" + bin_.path().string() + ":" + std::getenv("PATH"),
                                     "INSTALLED=" + installed,
                                     "FAKE_UID=" + std::to_string(uid),
                                     "APT_STATUS=" + std::to_string(apt_status),
                                     "APT_LOG=" + (bin_.path() / "apt.log").string(),
                                     "sh",
                                     kScripts + "check-packages.sh"};
    argv.insert(argv.end(), kPackages.begin(), kPackages.end());
    return RunProcess(argv);
  }
  std::string AptLog() const { return bin_.Read("apt.log"); }

  TempDir bin_;
};

TEST_F(PackageCheckTest, NothingToDoWhenEverythingIsInstalled) {
  const ProcessResult r = Check("g++ cmake ninja-build libncurses-dev libgtest-dev tmux", 1000);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(AptLog(), "");
}

TEST_F(PackageCheckTest, AUserIsToldTheExactLineToRun) {
  const ProcessResult r = Check("g++ ninja-build libncurses-dev libgtest-dev", 1000);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "Missing packages. Run:\n  sudo apt-get install cmake tmux\n");
  EXPECT_EQ(AptLog(), "");
}

TEST_F(PackageCheckTest, RootGetsTheMissingOnesInstalled) {
  ProcessResult r = Check("g++ ninja-build libncurses-dev libgtest-dev", 0);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(AptLog(), "apt-get update -qq\napt-get install -y -qq cmake tmux\n");

  // An installation that fails stops make.
  r = Check("", 0, 100);
  EXPECT_NE(r.status, 0);
}

// A sample's linked program as LINK wrote it in the build.
void WriteBuiltSample(TempDir& work) {
  std::filesystem::create_directories(work.path() / "build" / "jexforge" / "samples");
  work.Write("build/jexforge/samples/PHBKR1.BAS", "PRINT 1\r\n");
  work.Write("build/jexforge/samples/PHBKR1.EXE", "#!/gone/jexforge/jexqb --linked\n"
                                                   "JEXQB-LINKED /gone/jexforge/samples/PHBKR1.BAS\n");
}

std::string LinkedText(const std::filesystem::path& programs, const std::filesystem::path& samples) {
  return "#!" + (programs / "jexqb").string() + " --linked\nJEXQB-LINKED " + (samples / "PHBKR1.BAS").string() +
         "\n";
}

// make install with a relative PREFIX and a build whose JEXM is a stand-in that reports
// where it runs; the installed sample runs its installed source.
TEST(InstallTest, CopiesProgramsAndWritesCommand) {
  TempDir work;
  std::filesystem::create_directories(work.path() / "build" / "jexforge");
  WriteScript(work, "build/jexforge/JEXM", "echo \"JEXM in $(pwd) with $*\"\n");
  work.Write("build/jexforge/maint.skl", "skeleton");
  WriteBuiltSample(work);
  std::filesystem::create_directory(work.path() / "elsewhere");

  const std::string root = work.path().string();
  const ProcessResult installed =
      RunProcess({"sh", "-c", "cd \"$0\" && sh \"$1\" build \"it's here\"", root, kScripts + "install.sh"});
  ASSERT_EQ(installed.status, 0);
  const std::filesystem::path lib = work.path() / "it's here" / "lib" / "jexforge";
  EXPECT_EQ(installed.out, "Installed " + lib.string() + " and it's here/bin/jexforge\n");
  EXPECT_EQ(work.Read("it's here/lib/jexforge/maint.skl"), "skeleton");
  EXPECT_EQ(work.Read("it's here/lib/jexforge/samples/PHBKR1.EXE"), LinkedText(lib, lib / "samples"));

  const std::string command = (work.path() / "it's here" / "bin" / "jexforge").string();
  const ProcessResult run = RunProcess({"sh", "-c", "cd \"$0\" && \"$1\" A B", root + "/elsewhere", command});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "JEXM in " + root + "/elsewhere with A B\n");
}

// The demo's target builds the programs it runs and no test: every command that would
// build it from nothing, as the build tool lists them, leaves the test binaries out.
TEST(DemoTest, BuildsNoTest) {
  const std::filesystem::path build = jex_test::BuildProgramDir().parent_path();
  if (!std::filesystem::exists(build / "build.ninja") || FindInPath("ninja").empty())
    GTEST_SKIP() << "not a Ninja build";
  const ProcessResult commands = RunProcess({"ninja", "-C", build.string(), "-t", "commands", "jex_demo"});
  ASSERT_EQ(commands.status, 0);
  for (const char* program : {"jexforge/JEXM ", "jexforge/JEX3 ", "jexforge/jexsh ", "jexforge/jexqb "})
    EXPECT_NE(commands.out.find(program), std::string::npos) << program;
  EXPECT_EQ(commands.out.find("tests/"), std::string::npos);
  EXPECT_EQ(commands.out.find("gtest"), std::string::npos);
  EXPECT_EQ(commands.out.find("jexplay"), std::string::npos);
}

// A menu that ends with a status of its own (here a stand-in's 3) still ends make demo
// normally, with a note on stderr; the demo directory gets its settings file and its own
// copy of the samples, kept from then on.
TEST(DemoTest, TheSuitesStatusIsNoMakeError) {
  TempDir work;
  std::filesystem::create_directories(work.path() / "build" / "jexforge");
  WriteScript(work, "build/jexforge/JEXM", "echo \"JEXM in $(pwd)\"\nexit 3\n");
  WriteBuiltSample(work);
  const ProcessResult r =
      RunProcess({"sh", "-c", "cd \"$0\" && sh \"$1\" build", work.path().string(), kScripts + "make-demo.sh"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "JEXM in " + (work.path() / "build" / "demo").string() + "\n");
  EXPECT_EQ(work.Read("build/demo/JEXS.DAT").size(), 253u);
  const std::filesystem::path programs = work.path() / "build" / "jexforge";
  EXPECT_EQ(work.Read("build/demo/samples/PHBKR1.EXE"), LinkedText(programs, work.path() / "build/demo/samples"));

  work.Write("build/demo/samples/PHBKR1.BAS", "PRINT 2\r\n");
  RunProcess({"sh", "-c", "cd \"$0\" && sh \"$1\" build", work.path().string(), kScripts + "make-demo.sh"});
  EXPECT_EQ(work.Read("build/demo/samples/PHBKR1.BAS"), "PRINT 2\r\n");
}

}  // namespace
}  // namespace jex::tools::testing
