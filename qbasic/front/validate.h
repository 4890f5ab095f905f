// Checks the promises a loaded Program makes to the run time (no unresolved names or
// parser-only statements, every pc, slot, procedure and type index in range, operand
// types as documented). Used by tests and the fuzzer; cheap enough for a debug check.
#pragma once

#include <string>
#include <vector>

#include "qbasic/front/ast.h"

namespace qbasic::front {

// One line per broken promise ("proc 1 pc 3: target 9 out of range"); empty when the
// program keeps them all.
std::vector<std::string> ValidateProgram(const Program& program);

}  // namespace qbasic::front
