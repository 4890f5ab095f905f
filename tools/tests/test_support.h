// Test helpers: running a program with an argument vector (no shell), capturing its
// standard output; temporary directories.
#pragma once

#include <string>
#include <vector>

#include "testing/temp_dir.h"

namespace jex::tools::testing {

using jex_test::TempDir;

struct ProcessResult {
  int status = -1;        // exit status, or -1 when it did not exit normally
  std::string out;        // standard output
};

// Runs argv[0] (looked up in PATH when it has no "/") with extra environment entries
// ("NAME=value") added to this process's environment; its standard error is discarded.
ProcessResult RunProcess(const std::vector<std::string>& argv,
                         const std::vector<std::string>& extra_env = {});

// The full path of a program found in PATH, or "" when there is none.
std::string FindInPath(const std::string& name);

}  // namespace jex::tools::testing
