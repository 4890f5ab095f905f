// Compiling expressions and variable references of the program model.
#include <cstring>

#include "dos/error.h"
#include "qbasic/run/builtin_expr.h"
#include "qbasic/run/compile.h"
#include "qbasic/run/expr_nodes.h"

namespace qbasic::run {

Kind KindOf(front::TypeRef t) { return KindOf(t.base); }

// Kinds other than the three listed, String and Record included, give Double, so the caller has to
// know that k is numeric.
basic::NumKind NumKindOf(Kind k) {
  switch (k) {
    case Kind::Integer: return basic::NumKind::Integer;
    case Kind::Long: return basic::NumKind::Long;
    case Kind::Single: return basic::NumKind::Single;
    default: return basic::NumKind::Double;
  }
}

// Local slots are looked up in the procedure being compiled, global ones in the program. The
// result refers into the model's own list.
const front::Variable& Compiler::variable(front::Scope scope, uint32_t slot) const {
  const auto& vars = scope == front::Scope::Global ? rt.prog.globals : proc.src->locals;
  if (slot >= vars.size()) throw ModelError("variable slot out of range");
  return vars[slot];
}

namespace {

// The value kind of an expression node for a stored kind.
Kind ValueKind(Kind k) { return IsStringy(k) ? Kind::String : k; }

// At says how the bytes are found when the node runs: by a fixed address for a global, by slot and
// offset for a local. String has no case here and would throw, so callers handle it first. Only
// STRING * n uses len.
template <class At>
ExprNodePtr LoadAt(Kind k, At at, uint32_t len) {
  switch (k) {
    case Kind::Integer: return std::make_unique<LoadInteger<At>>(at);
    case Kind::Long: return std::make_unique<LoadLong<At>>(at);
    case Kind::Single: return std::make_unique<LoadSingle<At>>(at);
    case Kind::Double: return std::make_unique<LoadDouble<At>>(at);
    case Kind::Fixed: return std::make_unique<LoadFixed<At>>(at, len);
    default: throw ModelError("a record used as a value");
  }
}

// Looks only at the left operand for strings; Binary has already made sure that both sides are
// strings or neither is. INTEGER against LONG compares as integers, while one SINGLE or DOUBLE
// operand is enough to choose the floating comparison.
template <class Cmp>
ExprNodePtr CompareOf(ExprNodePtr a, ExprNodePtr b) {
  if (a->kind == Kind::String) return std::make_unique<StringCompare<Cmp>>(std::move(a), std::move(b));
  if (IsIntegral(a->kind) && IsIntegral(b->kind))
    return std::make_unique<IntCompare<Cmp>>(std::move(a), std::move(b));
  return std::make_unique<FloatCompare<Cmp>>(std::move(a), std::move(b));
}

// For operators that work on whole numbers: real operands are converted before the operation. A
// real result kind is replaced by LONG, and an operand that is already integral keeps its own
// kind, even if that differs from k.
template <class IOp>
ExprNodePtr IntOf(Kind k, ExprNodePtr a, ExprNodePtr b) {
  if (!IsIntegral(k)) k = Kind::Long;
  if (!IsIntegral(a->kind)) a = std::make_unique<ToIntegral>(k, std::move(a));
  if (!IsIntegral(b->kind)) b = std::make_unique<ToIntegral>(k, std::move(b));
  return std::make_unique<IntBinary<IOp>>(k, std::move(a), std::move(b));
}

// The opposite order to IntOf: an integral result is computed in DOUBLE and converted only at the
// end. For 2.5 * 4 with an INTEGER result this gives 10, where converting 2.5 first would lose the
// half.
template <class FOp>
ExprNodePtr FloatOf(Kind k, ExprNodePtr a, ExprNodePtr b) {
  Kind fk = IsIntegral(k) ? Kind::Double : k;
  ExprNodePtr r = std::make_unique<FloatBinary<FOp>>(fk, std::move(a), std::move(b));
  if (IsIntegral(k)) r = std::make_unique<ToIntegral>(k, std::move(r));
  return r;
}

// Integer arithmetic needs both operands and the result to be integral. Two INTEGER operands with
// a SINGLE result kind are therefore computed in floating point.
template <class IOp, class FOp>
ExprNodePtr Arith(Kind k, ExprNodePtr a, ExprNodePtr b) {
  if (IsIntegral(k) && IsIntegral(a->kind) && IsIntegral(b->kind)) return IntOf<IOp>(k, std::move(a), std::move(b));
  return FloatOf<FOp>(k, std::move(a), std::move(b));
}

// k is the kind of the result and guides arithmetic and logic; the comparisons ignore it and
// choose by their operands. Only Add and the comparisons have a string form, so the other
// operators need numeric operands from the model.
ExprNodePtr Binary(front::Op op, Kind k, ExprNodePtr a, ExprNodePtr b) {
  bool strings = a->kind == Kind::String || b->kind == Kind::String;
  if (strings && (a->kind != Kind::String || b->kind != Kind::String)) throw ModelError("string and number mixed");
  switch (op) {
    case front::Op::Add:
      if (strings) return std::make_unique<Concat>(std::move(a), std::move(b));
      return Arith<AddOp, FAddOp>(k, std::move(a), std::move(b));
    case front::Op::Sub: return Arith<SubOp, FSubOp>(k, std::move(a), std::move(b));
    case front::Op::Mul: return Arith<MulOp, FMulOp>(k, std::move(a), std::move(b));
    // Division has no integer form: 7 / 2 is worked out as 3.5 even from two INTEGER operands, and
    // k decides only what that is then converted to.
    case front::Op::Div: return FloatOf<FDivOp>(k, std::move(a), std::move(b));
    case front::Op::Pow: return FloatOf<FPowOp>(k, std::move(a), std::move(b));
    case front::Op::IntDiv: return IntOf<IntDivOp>(k, std::move(a), std::move(b));
    case front::Op::Mod: return IntOf<ModOp>(k, std::move(a), std::move(b));
    case front::Op::And: return IntOf<AndOp>(k, std::move(a), std::move(b));
    case front::Op::Or: return IntOf<OrOp>(k, std::move(a), std::move(b));
    case front::Op::Xor: return IntOf<XorOp>(k, std::move(a), std::move(b));
    case front::Op::Eqv: return IntOf<EqvOp>(k, std::move(a), std::move(b));
    case front::Op::Imp: return IntOf<ImpOp>(k, std::move(a), std::move(b));
    case front::Op::Eq: return CompareOf<EqCmp>(std::move(a), std::move(b));
    case front::Op::Ne: return CompareOf<NeCmp>(std::move(a), std::move(b));
    case front::Op::Lt: return CompareOf<LtCmp>(std::move(a), std::move(b));
    case front::Op::Gt: return CompareOf<GtCmp>(std::move(a), std::move(b));
    case front::Op::Le: return CompareOf<LeCmp>(std::move(a), std::move(b));
    case front::Op::Ge: return CompareOf<GeCmp>(std::move(a), std::move(b));
    default: throw ModelError("bad binary operator");
  }
}

template <class Cmp>
ExprNodePtr FixedCompareOf(PlacePtr a, PlacePtr b) {
  return std::make_unique<FixedCompare<Cmp>>(std::move(a), std::move(b));
}

// A comparison of two STRING * n variables, elements or members, made in their storage;
// null for any other operands (and when the second place may run user code, which could
// change the first one's bytes).
ExprNodePtr InPlaceCompare(Compiler& c, const front::Expr& e) {
  // Only plain variable references qualify, because they have storage to compare in; a STRING * n
  // that comes from a function call does not. The caller has already checked that there are two
  // operands.
  auto fixed = [](const front::Expr& x) { return x.kind == front::ExprKind::Var && KindOf(x.type) == Kind::Fixed; };
  if (!fixed(e.args[0]) || !fixed(e.args[1])) return nullptr;
  PlacePtr b = c.place(e.args[1]);
  // The second place is built first since it alone can rule the shortcut out. On null the caller
  // compiles both operands afresh, so nothing built here is reused.
  if (b->calls) return nullptr;
  PlacePtr a = c.place(e.args[0]);
  switch (e.op) {
    case front::Op::Eq: return FixedCompareOf<EqCmp>(std::move(a), std::move(b));
    case front::Op::Ne: return FixedCompareOf<NeCmp>(std::move(a), std::move(b));
    case front::Op::Lt: return FixedCompareOf<LtCmp>(std::move(a), std::move(b));
    case front::Op::Gt: return FixedCompareOf<GtCmp>(std::move(a), std::move(b));
    case front::Op::Le: return FixedCompareOf<LeCmp>(std::move(a), std::move(b));
    case front::Op::Ge: return FixedCompareOf<GeCmp>(std::move(a), std::move(b));
    // Other operators on two STRING * n operands, such as concatenation, go back to the general
    // path.
    default: return nullptr;
  }
}

}  // namespace

// Used where the address is worked out by a Place at run time, as for array elements. String is
// split off because its place yields a std::string object, while the other kinds yield raw bytes.
ExprNodePtr Compiler::load(PlacePtr p, uint32_t fixed_len) {
  Kind k = p->kind;
  if (k == Kind::String) return std::make_unique<PlaceLoad<LoadString, PlaceStrAt>>(std::move(p));
  switch (k) {
    case Kind::Integer: return std::make_unique<PlaceLoad<LoadInteger, PlaceAt>>(std::move(p));
    case Kind::Long: return std::make_unique<PlaceLoad<LoadLong, PlaceAt>>(std::move(p));
    case Kind::Single: return std::make_unique<PlaceLoad<LoadSingle, PlaceAt>>(std::move(p));
    case Kind::Double: return std::make_unique<PlaceLoad<LoadDouble, PlaceAt>>(std::move(p));
    case Kind::Fixed: return std::make_unique<PlaceLoad<LoadFixed, PlaceAt>>(std::move(p), fixed_len);
    default: throw ModelError("a record used as a value");
  }
}

// Gives one of three forms: an array element, found from its subscripts at run time; a global
// scalar, whose address is fixed now; or a local scalar, found through its slot in the running
// frame.
PlacePtr Compiler::place(const front::Expr& e) {
  if (e.kind != front::ExprKind::Var) throw ModelError("a place that is not a variable");
  const front::Variable& v = variable(e.scope, e.slot);
  Kind k = KindOf(e.type);
  uint32_t size = front::ByteSize(rt.prog, e.type);
  if (v.is_array) {
    std::vector<ExprNodePtr> subs;
    for (const front::Expr& s : e.args) subs.push_back(expr(s));
    if (subs.empty()) throw ModelError("array element without subscripts");
    // The element is located at run time because subscripts vary and REDIM can replace the
    // storage. The offset then selects a member inside a record element.
    return std::make_unique<ElementPlace>(k, size, array(e), std::move(subs), e.offset);
  }
  if (e.scope == front::Scope::Global) {
    // The address goes straight into the node, so the globals' frame has to exist before compiling
    // and its storage must stay put as long as the node is used.
    void* p = rt.globals->ptr[e.slot];
    if (k == Kind::String) return std::make_unique<StringPlace<GlobalStrAt>>(GlobalStrAt{static_cast<std::string*>(p)});
    return std::make_unique<ScalarPlace<GlobalAt>>(k, size, GlobalAt{static_cast<uint8_t*>(p) + e.offset});
  }
  // A local keeps only its slot number, since each call, recursive ones included, has a frame of
  // its own.
  if (k == Kind::String) return std::make_unique<StringPlace<LocalStrAt>>(LocalStrAt{e.slot});
  return std::make_unique<ScalarPlace<LocalAt>>(k, size, LocalAt{e.slot, e.offset});
}

// Builds a Var expression without subscripts and hands it to place(), so it suits scalars only: an
// array slot ends in a ModelError there.
PlacePtr Compiler::slot_place(front::Scope scope, uint32_t slot) {
  front::Expr e;
  e.kind = front::ExprKind::Var;
  e.scope = scope;
  e.slot = slot;
  e.type = variable(scope, slot).type;
  return place(e);
}

// For a global the Array object's address is kept, not that of its elements, so the reference
// survives a REDIM. A local array is looked up by slot in the current frame.
ArrayRef Compiler::array(const front::Expr& e) {
  const front::Variable& v = variable(e.scope, e.slot);
  if (!v.is_array) throw ModelError("an array reference to a scalar");
  ArrayRef r;
  if (e.scope == front::Scope::Global)
    r.global = static_cast<Array*>(rt.globals->ptr[e.slot]);
  else
    r.slot = e.slot;
  return r;
}

// Strings and numbers do not convert into each other: either direction is a type mismatch, raised
// while compiling. A value that already has the wanted kind comes back without an extra node.
ExprNodePtr Compiler::convert(ExprNodePtr a, front::TypeRef to) {
  Kind k = KindOf(to);
  if (k == Kind::String) {
    if (a->kind != Kind::String) throw dos::Error(dos::kTypeMismatch);
    return a;
  }
  if (k == Kind::Fixed) {
    if (a->kind != Kind::String) throw dos::Error(dos::kTypeMismatch);
    return std::make_unique<ToFixedLength>(to.extent, std::move(a));
  }
  if (k == Kind::Record) throw ModelError("conversion to a record");
  if (a->kind == Kind::String) throw dos::Error(dos::kTypeMismatch);
  if (a->kind == k) return a;
  // For example, 200 * 200 as a LONG gives 40000, which is over the INTEGER limit of 32767, so the
  // multiplication itself reports the overflow. A LONG that is not an operator's result, such as a
  // variable, needs the ToIntegral node below.
  if (k == Kind::Integer && a->kind == Kind::Long && dynamic_cast<IntOperator*>(a.get())) {
    // A LONG operator's result made INTEGER: the operator checks the narrower range
    // itself, the same error 6 at the same moment, without a conversion node.
    a->kind = k;
    return a;
  }
  if (IsIntegral(k)) return std::make_unique<ToIntegral>(k, std::move(a));
  return std::make_unique<ToFloat>(k, std::move(a));
}

// Kinds beyond String and the first three numeric ones are treated as DOUBLE, so Fixed and Record
// are not meaningful requests here.
ExprNodePtr Compiler::expr_as(const front::Expr& e, Kind kind) {
  ExprNodePtr x = expr(e);
  if (kind == Kind::String) {
    if (x->kind != Kind::String) throw dos::Error(dos::kTypeMismatch);
    return x;
  }
  front::TypeRef t;
  t.base = kind == Kind::Integer ? front::BaseType::Integer
           : kind == Kind::Long  ? front::BaseType::Long
           : kind == Kind::Single ? front::BaseType::Single
                                  : front::BaseType::Double;
  return convert(std::move(x), t);
}

// Null lets the statement tell an operand that was left out from one written as 0 or as an empty
// string.
ExprNodePtr Compiler::optional(const std::vector<front::Expr>& args, size_t i, Kind kind) {
  return given(args, i) ? expr_as(args[i], kind) : nullptr;
}

// Prepares what CallSite::bind consumes, with argument i matched to parameter slot i. Too many
// arguments are refused here; too few are not, and bind then leaves the remaining slots alone.
std::vector<CallArg> Compiler::call_args(const std::vector<front::Expr>& args, Proc& target) {
  std::vector<CallArg> out;
  const auto& params = target.layout.slots;
  for (size_t i = 0; i < args.size(); ++i) {
    const front::Expr& a = args[i];
    if (i >= target.src->param_count || i >= params.size()) throw ModelError("too many arguments");
    const SlotLayout& ps = params[i];
    CallArg c;
    c.pass = a.pass;
    switch (a.pass) {
      case front::ArgPass::Array: c.array = array(a); break;
      case front::ArgPass::CopyBack: c.place = place(a); break;
      case front::ArgPass::Ref: {
        c.place = place(a);
        // By reference the callee works directly on the caller's bytes, so kind and size must
        // match. An INTEGER variable given to a LONG parameter fails this test: the callee gets a
        // converted copy, and its changes do not come back. The size of a variable-length String
        // does not matter.
        bool same = c.place->kind == ps.kind && (ps.kind == Kind::String || c.place->size == ps.size);
        if (!same) {
          // Not the parameter's type: pass a copy.
          c.pass = front::ArgPass::Value;
          // A record cannot be loaded as a value, so its place is kept and bind copies the bytes
          // from there.
          if (ps.kind == Kind::Record) break;
          // Read before the place is moved into the load node; for a STRING * n this is its
          // length.
          uint32_t len = c.place->size;
          c.value = load(std::move(c.place), len);
          // bind looks at place first and uses value only when place is null.
          c.place = nullptr;
          // Only numbers are converted here. Text needs no node, because bind itself fits it to a
          // String or STRING * n slot.
          if (IsNumeric(ps.kind)) c.value = convert(std::move(c.value), target.src->locals[i].type);
        }
        break;
      }
      case front::ArgPass::Value:
        if (ps.kind == Kind::Record) {
          c.place = place(a);
        } else {
          c.value = expr(a);
          // bind stores the number without adjusting it first, so it has to arrive in the
          // parameter's own kind.
          if (IsNumeric(ps.kind)) c.value = convert(std::move(c.value), target.src->locals[i].type);
        }
        break;
    }
    out.push_back(std::move(c));
  }
  return out;
}

// Works recursively from the operands up, and picks node classes by kind now so that running the
// program does not have to test types again. Broken models raise ModelError, while mistakes in the
// user's types raise a dos::Error.
ExprNodePtr Compiler::expr(const front::Expr& e) {
  Kind k = KindOf(e.type);
  switch (e.kind) {
    case front::ExprKind::Literal:
      if (IsStringy(k)) return std::make_unique<StringLiteral>(e.text);
      if (IsIntegral(k)) return std::make_unique<IntLiteral>(k, static_cast<int32_t>(e.number));
      // A SINGLE literal is rounded to float precision: 0.1 becomes about 0.10000000149, the value
      // a SINGLE variable holds, so the two compare equal.
      return std::make_unique<FloatLiteral>(k, k == Kind::Single ? static_cast<float>(e.number) : e.number);
    case front::ExprKind::Var: {
      const front::Variable& v = variable(e.scope, e.slot);
      uint32_t len = e.type.extent;
      // Scalars skip the Place object and get a load node that holds its address or slot directly;
      // only array elements take the longer way through place().
      if (!v.is_array && e.scope == front::Scope::Global) {
        void* p = rt.globals->ptr[e.slot];
        if (k == Kind::String) return std::make_unique<LoadString<GlobalStrAt>>(GlobalStrAt{static_cast<std::string*>(p)});
        return LoadAt(k, GlobalAt{static_cast<uint8_t*>(p) + e.offset}, len);
      }
      if (!v.is_array) {
        if (k == Kind::String) return std::make_unique<LoadString<LocalStrAt>>(LocalStrAt{e.slot});
        return LoadAt(k, LocalAt{e.slot, e.offset}, len);
      }
      return load(place(e), len);
    }
    case front::ExprKind::Unary: {
      if (e.args.empty()) throw ModelError("unary operator without operand");
      ExprNodePtr a = expr(e.args[0]);
      if (e.op == front::Op::Not) {
        // NOT works on bits, so a real operand is first made integral, as LONG if the result kind
        // is not integral either.
        Kind ik = IsIntegral(k) ? k : Kind::Long;
        if (!IsIntegral(a->kind)) a = std::make_unique<ToIntegral>(ik, std::move(a));
        return std::make_unique<IntNot>(ik, std::move(a));
      }
      if (a->kind == Kind::String) return a;  // a unary plus before a string
      // Negation takes its kind from the operand, not from the expression's declared type.
      if (IsIntegral(a->kind)) return std::make_unique<IntNeg>(a->kind, std::move(a));
      return std::make_unique<FloatNeg>(a->kind, std::move(a));
    }
    case front::ExprKind::Binary: {
      if (e.args.size() != 2) throw ModelError("binary operator without two operands");
      if (ExprNodePtr in_place = InPlaceCompare(*this, e)) return in_place;
      return Binary(e.op, ValueKind(k), expr(e.args[0]), expr(e.args[1]));
    }
    case front::ExprKind::Convert:
      if (e.args.empty()) throw ModelError("conversion without operand");
      return convert(expr(e.args[0]), e.type);
    case front::ExprKind::Builtin: {
      BuiltinArgs b;
      b.fn = e.fn;
      b.text = e.text;
      b.external = e.fn == front::Builtin::Unavailable && e.proc == front::kExternalRoutine;
      for (size_t i = 0; i < e.args.size(); ++i) {
        const front::Expr& a = e.args[i];
        // The first argument names a whole array, which expr() refuses as a value. A null holds
        // its position, so that the optional dimension is still argument 1.
        if ((e.fn == front::Builtin::Lbound || e.fn == front::Builtin::Ubound) && i == 0) {
          b.array = array(a);
          b.args.push_back(nullptr);
          continue;
        }
        b.args.push_back(a.kind == front::ExprKind::Omitted ? nullptr : expr(a));
      }
      return MakeBuiltin(k, std::move(b));
    }
    case front::ExprKind::CallFunction:
    case front::ExprKind::CallDefFn: {
      if (e.proc >= rt.procs.size()) throw ModelError("call of an unknown procedure");
      // Only the target's layout and model are needed, not its compiled code, so a function can
      // call itself or one that is compiled later.
      Proc& target = *rt.procs[e.proc];
      // A negative slot marks a procedure that returns nothing, such as a SUB, and cannot be used
      // in an expression.
      if (target.src->result_slot < 0) throw ModelError("function without a result");
      Kind rk = KindOf(target.src->result);
      ExprNodePtr call = std::make_unique<CallFunction>(rk, static_cast<uint32_t>(target.src->result_slot),
                                                    target.src->result.extent, CallSite(target, call_args(e.args, target)));
      return call;
    }
    case front::ExprKind::WholeArray: throw ModelError("an array used as a value");
    case front::ExprKind::Omitted: throw ModelError("an omitted operand used as a value");
    case front::ExprKind::Name: throw ModelError("an unresolved name");
  }
  throw ModelError("unknown expression");
}

void StoreInto(Runtime& rt, const Place& p, double v) {
  if (!IsNumeric(p.kind)) throw dos::Error(dos::kTypeMismatch);
  // Converted before the address is asked for, so a number that does not fit leaves the variable
  // as it was.
  double c = ConvertNumber(v, p.kind);
  StoreNumber(p.bytes(rt), p.kind, c);
}

// A variable-length string takes on the length of v, while a STRING * n keeps its p.size bytes and
// has v fitted into them. Numeric and record places are a type mismatch.
void AssignString(Runtime& rt, const Place& p, std::string_view v) {
  if (p.kind == Kind::String) {
    p.str(rt)->assign(v);
  } else if (p.kind == Kind::Fixed) {
    AssignFixed(p.bytes(rt), p.size, v);
  } else {
    throw dos::Error(dos::kTypeMismatch);
  }
}

}  // namespace qbasic::run
