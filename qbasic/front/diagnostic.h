// A front-end error: where it is (1-based line and column) and QuickBASIC's wording.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qbasic::front {

struct Diagnostic {
  uint32_t line = 0;
  uint32_t col = 0;
  std::string message;  // "Expected: end-of-statement", "Label not defined", ...

  bool operator==(const Diagnostic&) const = default;
};

using Diagnostics = std::vector<Diagnostic>;

}  // namespace qbasic::front
