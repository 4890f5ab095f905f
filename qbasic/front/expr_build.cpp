// Expression node constructors.
#include "qbasic/front/expr_build.h"

namespace qbasic::front {

namespace {

// Builds expression nodes that carry their source line and column, with operands moved into args
// in source order.
Expr Node(ExprKind kind, uint32_t line, uint16_t col) {
  Expr e;
  e.kind = kind;
  e.line = line;
  e.col = col;
  return e;
}

}  // namespace

Expr IntLiteral(double value, uint32_t line, uint16_t col) {
  Expr e = Node(ExprKind::Literal, line, col);
  // The number is kept as a double under an Integer type and is not range-checked, so the caller
  // must pass a fitting whole value.
  e.type = TypeRef::Integer();
  e.number = value;
  return e;
}

Expr OmittedArg(uint32_t line, uint16_t col) { return Node(ExprKind::Omitted, line, col); }

Expr UnaryExpr(Op op, Expr operand, uint32_t line, uint16_t col) {
  Expr e = Node(ExprKind::Unary, line, col);
  e.op = op;
  e.args.push_back(std::move(operand));
  return e;
}

Expr BinaryExpr(Op op, Expr left, Expr right, uint32_t line, uint16_t col) {
  Expr e = Node(ExprKind::Binary, line, col);
  e.op = op;
  // The left operand must go in first: DumpExpr prints args[0] before the operator.
  e.args.push_back(std::move(left));
  e.args.push_back(std::move(right));
  return e;
}

}  // namespace qbasic::front
