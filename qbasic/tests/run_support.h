// Helpers for the run-time tests: a headless machine in a temporary working directory
// (testing/'s), and running a QuickBASIC source given as text.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "dos/headless.h"
#include "testing/temp_dir.h"

namespace qbasic::test_support {

using jex_test::TempDir;

struct RunOutcome {
  int status = 0;
  bool keys_exhausted = false;
  std::string handed_over;   // the path of a hand-over, if the program made one
};

// A headless machine working in `dir`, with `keys` as its script.
std::unique_ptr<dos::HeadlessMachine> MakeMachine(const TempDir& dir, const std::string& keys = "");

// Writes `source` as `name` in the machine's directory and runs it.
RunOutcome RunSource(dos::HeadlessMachine& m, const TempDir& dir, const std::string& source,
                     const std::string& command_line = "", const std::string& name = "PROG.BAS");

// The screen as text rows, trailing blank rows removed.
std::string ScreenText(const dos::HeadlessMachine& m);

}  // namespace qbasic::test_support
