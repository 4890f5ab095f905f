// The front end's entry points: Load (source to a resolved Program for the run time)
// and Check (the compiler-style check the BC stand-in reports). Neither throws on bad
// input; every error is a Diagnostic with line, column and QuickBASIC's wording.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "qbasic/front/ast.h"
#include "qbasic/front/diagnostic.h"

namespace qbasic::front {

struct LoadResult {
  std::shared_ptr<const Program> program;  // null when there are diagnostics
  Diagnostics diagnostics;                 // in source order

  bool ok() const { return program != nullptr; }
};

// Lexes, parses and resolves `source` (CP437 bytes). `file_name` is kept in the
// Program for run-time messages.
LoadResult Load(std::string_view source, std::string_view file_name);

struct CheckResult {
  Diagnostics diagnostics;  // in source order

  bool ok() const { return diagnostics.empty(); }
};

CheckResult Check(std::string_view source, std::string_view file_name);

// A compiler's listing of the diagnostics: for each, the source line, a caret under
// the column and "FILE(line,col) : error: message"; then the count of errors.
// Empty when there are none.
std::string FormatDiagnostics(std::string_view source, std::string_view file_name,
                              const Diagnostics& diagnostics);

}  // namespace qbasic::front
