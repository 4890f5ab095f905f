// The resolver: turns the parser's unresolved program into the program model (names to
// slots, labels to statement indexes, calls to procedure indexes, types checked and
// conversions made explicit). Errors are added to unit.diagnostics.
#pragma once

#include "qbasic/front/parser.h"

namespace qbasic::front {

void Resolve(ParsedUnit& unit);

}  // namespace qbasic::front
