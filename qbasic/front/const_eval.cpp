// Constant folding for CONST values and STRING * n lengths: resolved operators over
// literals become one literal, with the run time's overflow and division rules.
#include <cmath>
#include <cstdint>

#include "qbasic/front/resolver_impl.h"

namespace qbasic::front {

namespace {

// NaN fails each of these tests, so a NaN or infinite result, as std::pow can give, counts as out
// of range for every numeric type.
bool InRange(double v, BaseType t) {
  if (t == BaseType::Integer) return v >= -32768 && v <= 32767;
  if (t == BaseType::Long) return v >= -2147483648.0 && v <= 2147483647.0;
  if (t == BaseType::Single) return std::fabs(v) <= 3.4028234663852886e38;
  return std::isfinite(v);
}

}  // namespace

// Folds bottom-up and in place: true means e is now a literal. On false e may still have changed,
// since operands that did fold stay folded.
bool Resolver::FoldConstant(Expr& e) {
  switch (e.kind) {
    case ExprKind::Literal:
      return true;
    case ExprKind::Convert: {
      if (!FoldConstant(e.args[0])) return false;
      // The operand is moved out first because e owns it and is about to be overwritten. It takes
      // the Convert's position.
      Expr inner = std::move(e.args[0]);
      TypeRef to = e.type;
      inner.line = e.line;
      inner.col = e.col;
      ConvertTo(inner, to);
      e = std::move(inner);
      return e.kind == ExprKind::Literal;
    }
    case ExprKind::Unary: {
      if (!FoldConstant(e.args[0])) return false;
      const Expr& a = e.args[0];
      if (!a.type.IsNumeric()) return false;
      double v = a.number;
      // NOT works on 64 bits, so NOT 5 gives -6. Negating the INTEGER -32768 gives 32768, which
      // the range check rejects.
      double r = e.op == Op::Neg ? -v : static_cast<double>(~static_cast<int64_t>(v));  // NOT: INTEGER / LONG
      if (!InRange(r, e.type.base)) Fail(e, "Overflow");
      if (e.type.base == BaseType::Single) r = static_cast<float>(r);
      Expr lit;
      lit.kind = ExprKind::Literal;
      lit.type = e.type;
      lit.number = r;
      lit.line = e.line;
      lit.col = e.col;
      e = std::move(lit);
      return true;
    }
    case ExprKind::Binary: {
      if (!FoldConstant(e.args[0]) || !FoldConstant(e.args[1])) return false;
      const Expr& a = e.args[0];
      const Expr& b = e.args[1];
      Expr lit;
      lit.kind = ExprKind::Literal;
      lit.type = e.type;
      lit.line = e.line;
      lit.col = e.col;
      if (a.type.IsString()) {
        // A byte-wise comparison in which a prefix sorts first, so "AB" < "ABC" yields -1. Only
        // concatenation fills text; the relational cases set number.
        int cmp = a.text.compare(b.text);
        switch (e.op) {
          case Op::Add: lit.text = a.text + b.text; break;
          case Op::Eq: lit.number = cmp == 0 ? -1 : 0; break;
          case Op::Ne: lit.number = cmp != 0 ? -1 : 0; break;
          case Op::Lt: lit.number = cmp < 0 ? -1 : 0; break;
          case Op::Gt: lit.number = cmp > 0 ? -1 : 0; break;
          case Op::Le: lit.number = cmp <= 0 ? -1 : 0; break;
          case Op::Ge: lit.number = cmp >= 0 ? -1 : 0; break;
          default: return false;
        }
        e = std::move(lit);
        return true;
      }
      double x = a.number;
      double y = b.number;
      // Operands of \, MOD and the logical operators are INTEGER or LONG already.
      bool integral = e.op == Op::IntDiv || e.op == Op::Mod || e.op == Op::And ||
                      e.op == Op::Or || e.op == Op::Xor || e.op == Op::Eqv || e.op == Op::Imp;
      // Other operators skip the cast, because converting a DOUBLE such as 1E300 to int64_t is
      // undefined.
      int64_t ix = integral ? static_cast<int64_t>(x) : 0;
      int64_t iy = integral ? static_cast<int64_t>(y) : 0;
      double r = 0;
      switch (e.op) {
        case Op::Add: r = x + y; break;
        case Op::Sub: r = x - y; break;
        case Op::Mul: r = x * y; break;
        case Op::Div:
          if (y == 0) Fail(e, "Division by zero");
          r = x / y;
          break;
        case Op::Pow: r = std::pow(x, y); break;
        case Op::IntDiv:
          if (iy == 0) Fail(e, "Division by zero");
          r = static_cast<double>(ix / iy);
          break;
        case Op::Mod:
          if (iy == 0) Fail(e, "Division by zero");
          r = static_cast<double>(ix % iy);
          break;
        case Op::Eq: r = x == y ? -1 : 0; break;
        case Op::Ne: r = x != y ? -1 : 0; break;
        case Op::Lt: r = x < y ? -1 : 0; break;
        case Op::Gt: r = x > y ? -1 : 0; break;
        case Op::Le: r = x <= y ? -1 : 0; break;
        case Op::Ge: r = x >= y ? -1 : 0; break;
        case Op::And: r = static_cast<double>(ix & iy); break;
        case Op::Or: r = static_cast<double>(ix | iy); break;
        case Op::Xor: r = static_cast<double>(ix ^ iy); break;
        // The sign-extended operands keep the complement within their type: 5 EQV 3 is -7.
        case Op::Eqv: r = static_cast<double>(~(ix ^ iy)); break;
        case Op::Imp: r = static_cast<double>(~ix | iy); break;
        default: return false;
      }
      // Arithmetic in double does not wrap, so INTEGER 32767 + 1 arrives here as 32768 and is
      // reported. The check precedes the float cast, which is undefined for values beyond float's
      // range.
      if (!InRange(r, e.type.base)) Fail(e, "Overflow");
      if (e.type.base == BaseType::Single) r = static_cast<float>(r);
      lit.number = r;
      e = std::move(lit);
      return true;
    }
    // Variables, calls and omitted operands are not constant, and one of them anywhere below makes
    // the whole expression return false.
    default:
      return false;
  }
}

}  // namespace qbasic::front
