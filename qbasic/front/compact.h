// Removes the statements that do nothing (declarations, END IF landing places, ...)
// from a resolved program, moving every jump target to the statement that follows.
#pragma once

#include "qbasic/front/ast.h"

namespace qbasic::front {

void RemoveNops(Program& program);

}  // namespace qbasic::front
