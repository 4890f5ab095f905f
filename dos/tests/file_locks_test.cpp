// File locks: two machines on one file (each its own open descriptor, as two processes
// have) exclude each other; the programs of one machine share a lock; a program's locks
// end with it.
#include <gtest/gtest.h>

#include "dos/file_locks.h"
#include "dos/filesystem.h"
#include "dos/headless.h"
#include "dos/runner.h"
#include "error_code.h"
#include "testing/temp_dir.h"

namespace {

using jex_test::TempDir;

TEST(FileLocks, SecondHolderIsRefusedUntilTheFirstLetsGo) {
  TempDir t;
  t.Write("PHONE.USE", "form");
  dos::FileSystem fs(t.path());
  dos::FileLocks first(fs), second(fs);
  EXPECT_TRUE(first.lock("phone.use"));
  EXPECT_TRUE(first.lock("PHONE.USE"));  // held already: one lock, shared
  EXPECT_EQ(first.held(), 1u);
  EXPECT_FALSE(second.lock("PHONE.USE"));
  EXPECT_TRUE(second.lock("OTHER.USE"));  // missing: nothing to guard yet
  EXPECT_EQ(second.held(), 0u);
  first.release_from(0);
  EXPECT_TRUE(second.lock("PHONE.USE"));
  EXPECT_FALSE(first.lock("PHONE.USE"));
}

TEST(FileLocks, HeldWhileTheProgramRunsAndSharedByItsChain) {
  TempDir t;
  t.Write("PHONE.USE", "form");
  dos::HeadlessConfig c;
  c.cwd = t.path();
  dos::HeadlessMachine m(c), other(c);
  std::vector<bool> taken;
  auto editor = [&](dos::Machine& mm) {
    taken.push_back(mm.locks.lock("PHONE.USE"));
    taken.push_back(other.locks.lock("PHONE.USE"));
    if (taken.size() == 2) mm.launcher.hand_over(mm, "NEXT");
  };
  dos::ProgramResolver next = [&](dos::Machine&, const std::string&) -> dos::ProgramFn { return editor; };
  dos::RunChain(m, editor, next, 2);
  EXPECT_EQ(taken, (std::vector<bool>{true, false, true, false}));
  EXPECT_EQ(m.locks.held(), 0u);
  EXPECT_TRUE(other.locks.lock("PHONE.USE"));
}

}  // namespace
