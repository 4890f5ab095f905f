// Reading a QuickBASIC source and turning it into the program model through the front
// end, with its diagnostics.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "qbasic/front/ast.h"
#include "qbasic/front/diagnostic.h"

namespace qbasic::run {

struct LoadedProgram {
  std::string source;            // the file's bytes
  std::shared_ptr<const front::Program> program;  // null when there are diagnostics
  front::Diagnostics diagnostics;   // empty when the program can run
  std::string module_name;       // upper-case file name, for messages ("PROG.BAS")
};

// nullopt when the file cannot be read.
std::optional<LoadedProgram> LoadProgram(const std::filesystem::path& host_path);

// The text of source line `line` (1-based), without its line end.
std::string SourceLine(const std::string& source, uint32_t line);

}  // namespace qbasic::run
