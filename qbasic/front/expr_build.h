// Small constructors for expression nodes, shared by the parser and the resolver.
#pragma once

#include "qbasic/front/ast.h"

namespace qbasic::front {

Expr IntLiteral(double value, uint32_t line, uint16_t col);
Expr OmittedArg(uint32_t line, uint16_t col);
Expr UnaryExpr(Op op, Expr operand, uint32_t line, uint16_t col);
Expr BinaryExpr(Op op, Expr left, Expr right, uint32_t line, uint16_t col);

}  // namespace qbasic::front
