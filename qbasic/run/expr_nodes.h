// Expression nodes: literals, loads of variables, conversions between kinds, and the
// operators with QuickBASIC's rules (INTEGER / LONG overflow error 6, division by zero
// error 11, SINGLE results rounded to single precision, comparisons -1 / 0).
#pragma once

#include <cmath>
#include <string>

#include "dos/error.h"
#include "qbasic/run/math_functions.h"
#include "qbasic/run/node.h"
#include "qbasic/run/places.h"

namespace qbasic::run {

// ---------------------------------------------------------------- literals

class IntLiteral : public IntExpr {
 public:
  IntLiteral(Kind k, int32_t v) : IntExpr(k), v_(v) {}
  int32_t ival(Runtime&) const override { return v_; }
  int32_t value() const { return v_; }

 private:
  int32_t v_;
};

class FloatLiteral : public ExprNode {
 public:
  FloatLiteral(Kind k, double v) : ExprNode(k), v_(v) {}
  double dval(Runtime&) const override { return v_; }

 private:
  double v_;
};

class StringLiteral : public ExprNode {
 public:
  explicit StringLiteral(std::string v) : ExprNode(Kind::String), v_(std::move(v)) {}
  std::string_view sval(Runtime&, std::string&) const override { return v_; }

 private:
  std::string v_;
};

// ---------------------------------------------------------------- loads

// INTEGER (Wide = false) or LONG (Wide = true) in byte storage.
template <class At, bool Wide>
class LoadIntegral : public IntExpr {
 public:
  explicit LoadIntegral(At at) : IntExpr(Wide ? Kind::Long : Kind::Integer), at_(at) {}
  int32_t ival(Runtime& rt) const override { return Wide ? LoadI32(at_.at(rt)) : LoadI16(at_.at(rt)); }
  const At& at() const { return at_; }

 private:
  At at_;
};

// SINGLE (Wide = false) or DOUBLE (Wide = true) in byte storage.
template <class At, bool Wide>
class LoadFloat : public ExprNode {
 public:
  explicit LoadFloat(At at) : ExprNode(Wide ? Kind::Double : Kind::Single), at_(at) {}
  double dval(Runtime& rt) const override { return Wide ? LoadF64(at_.at(rt)) : LoadF32(at_.at(rt)); }

 private:
  At at_;
};

template <class At>
using LoadInteger = LoadIntegral<At, false>;
template <class At>
using LoadLong = LoadIntegral<At, true>;
template <class At>
using LoadSingle = LoadFloat<At, false>;
template <class At>
using LoadDouble = LoadFloat<At, true>;

template <class At>
class LoadFixed : public ExprNode {
 public:
  LoadFixed(At at, uint32_t len) : ExprNode(Kind::String), at_(at), len_(len) {}
  std::string_view sval(Runtime& rt, std::string&) const override { return FixedView(at_.at(rt), len_); }

 private:
  At at_;
  uint32_t len_;
};

template <class At>
class LoadString : public ExprNode {
 public:
  explicit LoadString(At at) : ExprNode(Kind::String), at_(at) {}
  std::string_view sval(Runtime& rt, std::string&) const override { return *at_.at(rt); }

 private:
  At at_;
};

// A load through an owned place (array elements).
template <template <class> class Load, class At>
class PlaceLoad : public Load<At> {
 public:
  template <class... A>
  PlaceLoad(PlacePtr place, A... extra) : Load<At>(At{place.get()}, extra...), place_(std::move(place)) {
    this->calls = place_->calls;
  }

 private:
  PlacePtr place_;
};

// ---------------------------------------------------------------- conversions

// To INTEGER or LONG from any numeric kind.
class ToIntegral : public IntExpr {
 public:
  ToIntegral(Kind to, ExprNodePtr a) : IntExpr(to), a_(std::move(a)) { calls = a_->calls; }
  int32_t ival(Runtime& rt) const override {
    if (IsIntegral(a_->kind)) {
      int32_t v = a_->ival(rt);
      return kind == Kind::Integer ? CheckInteger(v) : v;
    }
    double d = a_->dval(rt);
    return kind == Kind::Integer ? RoundToInteger(d) : RoundToLong(d);
  }

 private:
  ExprNodePtr a_;
};

// To SINGLE or DOUBLE from any numeric kind.
class ToFloat : public ExprNode {
 public:
  ToFloat(Kind to, ExprNodePtr a) : ExprNode(to), a_(std::move(a)) { calls = a_->calls; }
  double dval(Runtime& rt) const override {
    double d = a_->number(rt);
    return kind == Kind::Single ? CheckSingle(d) : d;
  }

 private:
  ExprNodePtr a_;
};

// A string value cut or blank-padded to a length (a STRING * n target's view).
class ToFixedLength : public ExprNode {
 public:
  ToFixedLength(uint32_t len, ExprNodePtr a) : ExprNode(Kind::String), len_(len), a_(std::move(a)) {
    calls = a_->calls;
  }
  std::string_view sval(Runtime& rt, std::string& buf) const override {
    std::string_view v = a_->sval(rt, buf);
    if (v.size() == len_) return v;
    std::string out(len_, ' ');
    out.replace(0, v.size() < len_ ? v.size() : len_, v.substr(0, len_));
    buf = std::move(out);
    return buf;
  }

 private:
  uint32_t len_;
  ExprNodePtr a_;
};

// ---------------------------------------------------------------- operators

struct AddOp { static int64_t apply(int64_t x, int64_t y) { return x + y; } };

// An operand of the integer operators and comparisons. A literal or a plain module
// INTEGER / LONG variable is read in place, without a call (a literal's value is kept
// here), and so is the sum of two such (the subscript i + gap); anything else is
// evaluated as a node.
class IntOperand {
 public:
  explicit IntOperand(ExprNodePtr e);
  IntOperand(const IntOperand&) = delete;
  IntOperand& operator=(const IntOperand&) = delete;
  int32_t get(Runtime& rt) const {
    if (!first_.at) return e_->ival(rt);
    if (!second_.at) [[likely]]
      return first_.get();
    int64_t sum = AddOp::apply(first_.get(), second_.get());
    return sum_kind_ == Kind::Integer ? CheckInteger(sum) : CheckLong(sum);
  }
  bool calls() const { return e_->calls; }

 private:
  struct InPlace {
    const uint8_t* at = nullptr;
    bool wide = false;
    int32_t get() const { return wide ? LoadI32(at) : LoadI16(at); }
  };
  ExprNodePtr e_;
  InPlace first_, second_;  // second_: the other term of a sum
  Kind sum_kind_ = Kind::Long;
  uint8_t literal_[4] = {};
};

// Integer operators: the result computed in 64 bits is checked against the node's kind.
class IntOperator : public IntExpr {
 public:
  using IntExpr::IntExpr;
};

// Integer arithmetic computed in 64 bits, then checked against the result kind.
template <class Op>
class IntBinary : public IntOperator {
 public:
  IntBinary(Kind k, ExprNodePtr a, ExprNodePtr b) : IntOperator(k), a_(std::move(a)), b_(std::move(b)) {
    calls = a_.calls() || b_.calls();
  }
  int32_t ival(Runtime& rt) const override {
    int64_t x = a_.get(rt);
    int64_t y = b_.get(rt);
    int64_t r = Op::apply(x, y);
    return kind == Kind::Integer ? CheckInteger(r) : CheckLong(r);
  }
  const IntOperand& a() const { return a_; }
  const IntOperand& b() const { return b_; }

 private:
  IntOperand a_, b_;
};

inline IntOperand::IntOperand(ExprNodePtr e) : e_(std::move(e)) {
  const ExprNode* x = e_.get();
  if (auto* lit = dynamic_cast<const IntLiteral*>(x)) {
    StoreI32(literal_, lit->value());
    first_ = {literal_, true};
  } else if (auto* i = dynamic_cast<const LoadInteger<GlobalAt>*>(x)) {
    first_ = {i->at().p, false};
  } else if (auto* l = dynamic_cast<const LoadLong<GlobalAt>*>(x)) {
    first_ = {l->at().p, true};
  } else if (auto* sum = dynamic_cast<const IntBinary<AddOp>*>(x)) {
    // Terms read in place that are no sums themselves (their storage stays in e_).
    const IntOperand& a = sum->a();
    const IntOperand& b = sum->b();
    if (a.first_.at && !a.second_.at && b.first_.at && !b.second_.at) {
      first_ = a.first_;
      second_ = b.first_;
      sum_kind_ = sum->kind;
    }
  }
}

struct SubOp { static int64_t apply(int64_t x, int64_t y) { return x - y; } };
struct MulOp { static int64_t apply(int64_t x, int64_t y) { return x * y; } };
struct IntDivOp {
  static int64_t apply(int64_t x, int64_t y) {
    if (y == 0) throw dos::Error(dos::kDivisionByZero);
    return x / y;
  }
};
struct ModOp {
  static int64_t apply(int64_t x, int64_t y) {
    if (y == 0) throw dos::Error(dos::kDivisionByZero);
    return x % y;
  }
};
struct AndOp { static int64_t apply(int64_t x, int64_t y) { return x & y; } };
struct OrOp { static int64_t apply(int64_t x, int64_t y) { return x | y; } };
struct XorOp { static int64_t apply(int64_t x, int64_t y) { return x ^ y; } };
struct EqvOp { static int64_t apply(int64_t x, int64_t y) { return ~(x ^ y); } };
struct ImpOp { static int64_t apply(int64_t x, int64_t y) { return (~x) | y; } };

// Float arithmetic: SINGLE results are rounded to single precision; overflow is error 6.
template <class Op>
class FloatBinary : public ExprNode {
 public:
  FloatBinary(Kind k, ExprNodePtr a, ExprNodePtr b) : ExprNode(k), a_(std::move(a)), b_(std::move(b)) {
    calls = a_->calls || b_->calls;
  }
  double dval(Runtime& rt) const override {
    double x = a_->number(rt);
    double y = b_->number(rt);
    double r = Op::apply(x, y);
    return kind == Kind::Single ? CheckSingle(r) : CheckDouble(r);
  }

 private:
  ExprNodePtr a_, b_;
};

struct FAddOp { static double apply(double x, double y) { return x + y; } };
struct FSubOp { static double apply(double x, double y) { return x - y; } };
struct FMulOp { static double apply(double x, double y) { return x * y; } };
struct FDivOp {
  static double apply(double x, double y) {
    if (y == 0) throw dos::Error(dos::kDivisionByZero);
    return x / y;
  }
};
struct FPowOp { static double apply(double x, double y) { return Power(x, y); } };

class IntNeg : public IntExpr {
 public:
  IntNeg(Kind k, ExprNodePtr a) : IntExpr(k), a_(std::move(a)) { calls = a_->calls; }
  int32_t ival(Runtime& rt) const override {
    int64_t r = -int64_t{a_->ival(rt)};
    return kind == Kind::Integer ? CheckInteger(r) : CheckLong(r);
  }

 private:
  ExprNodePtr a_;
};

class IntNot : public IntExpr {
 public:
  IntNot(Kind k, ExprNodePtr a) : IntExpr(k), a_(std::move(a)) { calls = a_->calls; }
  int32_t ival(Runtime& rt) const override { return ~a_->ival(rt); }

 private:
  ExprNodePtr a_;
};

class FloatNeg : public ExprNode {
 public:
  FloatNeg(Kind k, ExprNodePtr a) : ExprNode(k), a_(std::move(a)) { calls = a_->calls; }
  double dval(Runtime& rt) const override { return -a_->dval(rt); }

 private:
  ExprNodePtr a_;
};

// Comparisons give INTEGER -1 (true) or 0.
struct EqCmp { static bool test(int c) { return c == 0; } };
struct NeCmp { static bool test(int c) { return c != 0; } };
struct LtCmp { static bool test(int c) { return c < 0; } };
struct GtCmp { static bool test(int c) { return c > 0; } };
struct LeCmp { static bool test(int c) { return c <= 0; } };
struct GeCmp { static bool test(int c) { return c >= 0; } };

template <class Cmp>
class IntCompare : public IntExpr {
 public:
  IntCompare(ExprNodePtr a, ExprNodePtr b) : IntExpr(Kind::Integer), a_(std::move(a)), b_(std::move(b)) {
    calls = a_.calls() || b_.calls();
  }
  int32_t ival(Runtime& rt) const override {
    int32_t x = a_.get(rt);
    int32_t y = b_.get(rt);
    return Cmp::test(x < y ? -1 : (x > y ? 1 : 0)) ? -1 : 0;
  }

 private:
  IntOperand a_, b_;
};

template <class Cmp>
class FloatCompare : public IntExpr {
 public:
  FloatCompare(ExprNodePtr a, ExprNodePtr b) : IntExpr(Kind::Integer), a_(std::move(a)), b_(std::move(b)) {
    calls = a_->calls || b_->calls;
  }
  int32_t ival(Runtime& rt) const override {
    double x = a_->number(rt), y = b_->number(rt);
    return Cmp::test(x < y ? -1 : (x > y ? 1 : 0)) ? -1 : 0;
  }

 private:
  ExprNodePtr a_, b_;
};

template <class Cmp>
class StringCompare : public IntExpr {
 public:
  StringCompare(ExprNodePtr a, ExprNodePtr b) : IntExpr(Kind::Integer), a_(std::move(a)), b_(std::move(b)) {
    calls = a_->calls || b_->calls;
  }
  int32_t ival(Runtime& rt) const override {
    std::string ab, bb;
    std::string_view x = a_->sval(rt, ab);
    if (b_->calls && x.data() != ab.data()) {
      ab.assign(x);
      x = ab;
    }
    std::string_view y = b_->sval(rt, bb);
    return Cmp::test(CompareText(x, y)) ? -1 : 0;
  }

 private:
  ExprNodePtr a_, b_;
};

// Two STRING * n places (variables, elements, members) compared in their storage.
template <class Cmp>
class FixedCompare : public IntExpr {
 public:
  FixedCompare(PlacePtr a, PlacePtr b) : IntExpr(Kind::Integer), a_(std::move(a)), b_(std::move(b)) {
    calls = a_->calls || b_->calls;
  }
  int32_t ival(Runtime& rt) const override {
    std::string_view x = FixedView(a_->bytes(rt), a_->size);
    std::string_view y = FixedView(b_->bytes(rt), b_->size);
    return Cmp::test(CompareText(x, y)) ? -1 : 0;
  }

 private:
  PlacePtr a_, b_;
};

class Concat : public ExprNode {
 public:
  Concat(ExprNodePtr a, ExprNodePtr b) : ExprNode(Kind::String), a_(std::move(a)), b_(std::move(b)) {
    calls = a_->calls || b_->calls;
  }
  std::string_view sval(Runtime& rt, std::string& buf) const override {
    std::string ab, bb;
    std::string_view x = a_->sval(rt, ab);
    if (b_->calls && x.data() != ab.data()) {
      ab.assign(x);
      x = ab;
    }
    std::string_view y = b_->sval(rt, bb);
    CheckStringLength(x.size() + y.size());
    if (x.data() == ab.data() && x.size() == ab.size()) {
      ab.append(y);
      buf = std::move(ab);
    } else {
      buf.clear();
      buf.reserve(x.size() + y.size());
      buf.append(x);
      buf.append(y);
    }
    return buf;
  }

 private:
  ExprNodePtr a_, b_;
};

}  // namespace qbasic::run
