// Default evaluations of expression nodes: a node asked for a form it does not have is
// a type mismatch (the compiler inserts conversions, so this only guards bad models).
#include "qbasic/run/node.h"

#include "dos/error.h"

namespace qbasic::run {

int32_t ExprNode::ival(Runtime& rt) const {
  if (!IsNumeric(kind)) throw dos::Error(dos::kTypeMismatch);
  return RoundToLong(dval(rt));
}

double ExprNode::dval(Runtime&) const { throw dos::Error(dos::kTypeMismatch); }

std::string_view ExprNode::sval(Runtime&, std::string&) const { throw dos::Error(dos::kTypeMismatch); }

}  // namespace qbasic::run
