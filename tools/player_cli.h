// The jexplay command line: options to PlayOptions, the run, and what it prints.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace jex::tools {

// Runs jexplay with `args` (without the program name). The headless machine's program
// directory is `program_dir`. Prints the trace, screen and attributes to `out` and
// messages to `err`. Returns 0 (the chain ended or the keys ran out), 1 (an untrapped
// error), 2 (bad usage, or --timeout ran out) or 128 + N (ended by signal N). A run ended
// by a signal or the time limit prints what it has so far, the trace ending in
// "killed SIGTERM" (the signal's name) or "killed timeout".
int PlayerMain(const std::vector<std::string>& args, const std::filesystem::path& program_dir,
               std::ostream& out, std::ostream& err);

}  // namespace jex::tools
