// Expressions: names to constants, variables, array elements, record members and
// calls; operator types with QuickBASIC's promotion rules; explicit conversions.
#include <cmath>

#include "qbasic/front/resolver_impl.h"

namespace qbasic::front {

namespace {

// Numeric types are ordered by promotion. The shared rank 4 for the rest carries no meaning among
// them, so callers rule out strings and records first.
int Rank(BaseType b) {
  switch (b) {
    case BaseType::Integer: return 0;
    case BaseType::Long: return 1;
    case BaseType::Single: return 2;
    case BaseType::Double: return 3;
    default: return 4;
  }
}

// For Long and Single this gives Single, by rank 2 over 1. On a tie the left type is returned.
TypeRef Wider(TypeRef a, TypeRef b) { return Rank(a.base) >= Rank(b.base) ? a : b; }

bool IsRelational(Op op) {
  return op == Op::Eq || op == Op::Ne || op == Op::Lt || op == Op::Gt || op == Op::Le ||
         op == Op::Ge;
}

bool IsLogical(Op op) {
  return op == Op::And || op == Op::Or || op == Op::Xor || op == Op::Eqv || op == Op::Imp;
}

// The key must already be in upper case. The bare name FN is too short to count.
bool StartsWithFn(const std::string& key) { return key.size() > 2 && key[0] == 'F' && key[1] == 'N'; }

// Makes e a reference to the variable `entry` names (no subscripts changed).
void BindVar(Expr& e, const VarEntry& entry) {
  // Clearing the offset gives ResolveMembers a zero base to add to. Since the text is cleared as
  // well, callers copy the name beforehand if they still need it.
  e.kind = ExprKind::Var;
  e.scope = entry.scope;
  e.slot = entry.slot;
  e.type = entry.type;
  e.offset = 0;
  e.text.clear();
}

}  // namespace

void Resolver::RequireNumeric(Expr& e) {
  // A whole array carries its element type, so the type test alone would let an array of numbers
  // through as a number.
  if (!e.type.IsNumeric() || e.kind == ExprKind::WholeArray) Fail(e, "Type mismatch");
}

void Resolver::RequireString(Expr& e) {
  if (!e.type.IsString() || e.kind == ExprKind::WholeArray) Fail(e, "Type mismatch");
}

// On return e has the numeric type asked for, either as a folded literal or wrapped in a Convert
// node. Strings and records are only checked, not wrapped, and an Omitted argument passes
// untouched.
void Resolver::ConvertTo(Expr& e, TypeRef to) {
  if (e.kind == ExprKind::Omitted) return;
  if (e.kind == ExprKind::WholeArray) Fail(e, "Type mismatch");
  if (to.IsString()) {
    RequireString(e);
    return;
  }
  if (to.base == BaseType::Record) {
    if (!(e.type == to)) Fail(e, "Type mismatch");
    return;
  }
  RequireNumeric(e);
  if (e.type.base == to.base) return;
  if (e.kind == ExprKind::Literal) {
    double v = e.number;
    switch (to.base) {
      case BaseType::Integer:
        // With the default rounding mode, halves go to the even neighbour: 2.5 becomes 2 and 3.5
        // becomes 4. Rounding comes before the range test, so 32767.5 becomes 32768 and overflows.
        v = std::nearbyint(v);
        if (v < -32768 || v > 32767) Fail(e, "Overflow");
        break;
      case BaseType::Long:
        v = std::nearbyint(v);
        if (v < -2147483648.0 || v > 2147483647.0) Fail(e, "Overflow");
        break;
      case BaseType::Single:
        // The limit is the largest finite float. It is tested before the cast, because converting
        // a double outside the float range is undefined.
        if (std::fabs(v) > 3.4028234663852886e38) Fail(e, "Overflow");
        v = static_cast<double>(static_cast<float>(v));
        break;
      default:
        break;
    }
    e.number = v;
    e.type = to;
    return;
  }
  Expr c;
  c.kind = ExprKind::Convert;
  c.type = to;
  c.line = e.line;
  c.col = e.col;
  // The operand is moved into the new node before the node replaces e; the other order would lose
  // it.
  c.args.push_back(std::move(e));
  e = std::move(c);
}

void Resolver::AssignConvert(Expr& value, TypeRef to) {
  if (to.base == BaseType::Record && !(value.type == to)) Fail(value, "Type mismatch");
  ConvertTo(value, to);
}

// Kinds that are already resolved return at once, so resolving such a node a second time does no
// harm.
void Resolver::ResolveExpr(Expr& e) {
  switch (e.kind) {
    case ExprKind::Omitted:
    case ExprKind::Literal:
    case ExprKind::Var:
    case ExprKind::CallFunction:
    case ExprKind::CallDefFn:
      return;
    case ExprKind::Name: ResolveName(e, false); return;
    // Whole arrays are valid only where a caller handles them itself, as ResolveCallArgs does for
    // array parameters.
    case ExprKind::WholeArray: Fail(e, "Type mismatch");
    case ExprKind::Unary: ResolveUnary(e); return;
    case ExprKind::Binary: ResolveBinary(e); return;
    case ExprKind::Convert: {
      TypeRef to = e.type;
      // The operand is moved out first because e, which owns it, is overwritten below.
      Expr inner = std::move(e.args[0]);
      ResolveExpr(inner);
      RequireNumeric(inner);
      ConvertTo(inner, to);
      // If the type already matched, the result may still be a plain variable. The mark records
      // that it was written as an expression.
      inner.parenthesised = true;
      e = std::move(inner);
      return;
    }
    case ExprKind::Builtin: ResolveBuiltin(e); return;
  }
}

void Resolver::ResolveLvalue(Expr& e) {
  if (e.kind != ExprKind::Name) Fail(e, "Expected: variable");
  // Passing true makes ResolveName refuse constants and function names, except for a function's
  // own name inside its body, which becomes its result slot.
  ResolveName(e, true);
  if (e.kind != ExprKind::Var) Fail(e, "Expected: variable");
}

void Resolver::ResolveArrayRef(Expr& e) {
  if (e.kind != ExprKind::WholeArray || !e.args.empty()) Fail(e, "Expected: variable");
  // The name is cleared once the array is bound, so empty text serves as the mark that nothing is
  // left to do.
  if (e.text.empty()) return;  // resolved already
  std::optional<VarEntry> entry = Lookup(e, true);
  if (!entry) Fail(e, "Array not defined");
  e.scope = entry->scope;
  e.slot = entry->slot;
  e.type = entry->type;
  e.text.clear();
}

// Expects e to be bound to a record already, and walks the path one member at a time, adding
// offsets as it goes. For ".a.b" with a at offset 4 and b at offset 2 inside it, the offset grows
// by 6 and the type ends as that of b.
void Resolver::ResolveMembers(Expr& e, const std::string& path) {
  size_t p = 0;
  while (p < path.size()) {
    if (path[p] == '.') {
      ++p;
      continue;
    }
    size_t q = path.find('.', p);
    if (q == std::string::npos) q = path.size();
    std::string part = UpperName(path.substr(p, q - p));
    p = q;
    // For a record, extent is the index of its type. Repeating the test at each step stops a path
    // that continues past a member which is not a record.
    if (e.type.base != BaseType::Record || e.type.extent >= p_.types.size())
      Fail(e, "Type mismatch");
    const RecordType& rt = p_.types[e.type.extent];
    const Member* found = nullptr;
    for (const Member& m : rt.members)
      if (UpperName(m.name) == part) found = &m;
    if (found == nullptr) Fail(e, "Element not defined");
    e.offset += found->offset;
    e.type = found->type;
  }
}

// The order of the cases decides what a name means: hidden temporaries, constants, the enclosing
// function's result, FUNCTIONs, FN names, record members, and last arrays and simple variables.
// Moving a case changes which meaning wins when a name fits several.
void Resolver::ResolveName(Expr& e, bool lvalue) {
  // A copy is needed because BindVar clears e.text while later steps still read the name.
  const std::string text = e.text;
  if (IsHiddenName(text)) {
    VarEntry h = Hidden(text, e.type);
    BindVar(e, h);
    return;
  }
  const std::string key = NameKey(text);
  const bool explicit_suffix = HasSuffix(text);
  const bool has_args = !e.args.empty();
  const bool has_path = !e.path.empty();

  if (!has_args && !has_path) {
    if (const Expr* c = FindConst(key)) {
      if (lvalue) Fail(e, "Duplicate definition");
      uint32_t line = e.line;
      uint16_t col = e.col;
      // The constant's value replaces the name, but the position of the use is kept so that later
      // errors point at it rather than at the definition.
      e = *c;
      e.line = line;
      e.col = col;
      e.parenthesised = true;
      return;
    }
  }

  // Inside a FUNCTION or DEF FN its own name, assigned to, is the result.
  if (proc_ != 0 && lvalue) {
    // This has to come before the FUNCTION lookup, which rejects any assignment to a function
    // name. Reading the name does not pass this way, so in a FUNCTION it is a recursive call.
    const Procedure& P = p_.procs[proc_];
    if ((P.kind == ProcKind::Function || P.kind == ProcKind::DefFn) && NameKey(P.name) == key &&
        !has_args && !has_path && P.result_slot >= 0) {
      e.kind = ExprKind::Var;
      e.scope = Scope::Local;
      e.slot = static_cast<uint32_t>(P.result_slot);
      e.type = P.result;
      return;
    }
  }

  if (const ProcInfo* f = FindProc(key); f != nullptr && f->kind == ProcKind::Function) {
    if (lvalue || has_path) Fail(e, "Duplicate definition");
    // A written suffix must agree with the result type. Without one, the type implied by the first
    // letter is ignored and the function's type is used.
    if (explicit_suffix && !(e.type.base == f->type.base)) Fail(e, "Duplicate definition");
    if (f->external && !f->defined) {
      // A function from another language's library: an error when it is called.
      for (Expr& x : e.args) ResolveExpr(x);
      e.args.clear();
      e.kind = ExprKind::Builtin;
      e.fn = Builtin::Unavailable;
      e.proc = kExternalRoutine;
      e.type = f->type;
      return;
    }
    e.kind = ExprKind::CallFunction;
    e.proc = f->proc;
    e.type = f->type;
    ResolveCallArgs(*f, e.args, e);
    return;
  }

  if (StartsWithFn(key)) {
    // Names beginning with FN belong to DEF FN functions.
    if (lvalue) Fail(e, "Cannot start with `FN'");
    auto it = deffns_.find(key);
    if (it == deffns_.end()) Fail(e, "Function not defined");
    const ProcInfo& f = it->second;
    // A DEF FN exists from its definition on, in the order of the text.
    if (p_.procs[f.proc].line > e.line) Fail(e, "Function not defined");
    if (e.args.size() != f.params.size()) Fail(e, "Argument-count mismatch");
    for (size_t i = 0; i < e.args.size(); ++i) {
      // Arguments of a DEF FN are converted to the parameter type and passed by value, so even a
      // plain variable may differ in numeric type from its parameter.
      ResolveExpr(e.args[i]);
      if (f.params[i].array) Fail(e.args[i], "Parameter type mismatch");
      ConvertTo(e.args[i], f.params[i].type);
      e.args[i].pass = ArgPass::Value;
    }
    e.kind = ExprKind::CallDefFn;
    e.proc = f.proc;
    e.type = f.type;
    return;
  }

  // rec.member: the part before the first '.' names a record variable.
  if (!has_args) {
    // A dot may also be part of an ordinary name. "pt.x" is split into "pt" and ".x" only if pt is
    // a record variable; otherwise the whole text goes on as one name.
    size_t dot = text.find('.');
    if (dot != std::string::npos && dot > 0) {
      Expr prefix = e;
      prefix.text = text.substr(0, dot);
      std::optional<VarEntry> rec = Lookup(prefix, false);
      if (rec && rec->type.base == BaseType::Record) {
        BindVar(e, *rec);
        ResolveMembers(e, text.substr(dot));
        return;
      }
    }
  }

  if (has_args) {
    // The reference is looked up while e still holds its name, which BindVar clears. The arguments
    // stay in e.args as subscripts, each converted to Integer.
    VarEntry entry = Reference(e, true, static_cast<uint32_t>(e.args.size()));
    for (Expr& a : e.args) {
      ResolveExpr(a);
      ToInteger(a);
    }
    BindVar(e, entry);
    if (has_path) {
      std::string path = e.path;
      e.path.clear();
      ResolveMembers(e, path);
    }
    return;
  }
  BindVar(e, Reference(e, false, 0));
}

// Sets how each argument is passed: Array for whole arrays, Ref for a variable of the exact type,
// CopyBack for a fixed-length string given to a string parameter, and Value for everything else.
void Resolver::ResolveCallArgs(const ProcInfo& info, std::vector<Expr>& args, const Expr& at) {
  if (args.size() != info.params.size()) Fail(at, "Argument-count mismatch");
  for (size_t i = 0; i < args.size(); ++i) {
    const ProcInfo::Param& prm = info.params[i];
    Expr& a = args[i];
    if (prm.array) {
      if (a.kind != ExprKind::WholeArray) Fail(a, "Parameter type mismatch");
      ResolveArrayRef(a);
      if (!prm.any && !(a.type == prm.type)) Fail(a, "Parameter type mismatch");
      a.pass = ArgPass::Array;
      continue;
    }
    if (a.kind == ExprKind::WholeArray) Fail(a, "Parameter type mismatch");
    // This is noted before resolving, since the Name is rewritten. A constant also starts as a
    // Name but ends as a Literal, so the later test for Var sends it on by value.
    bool variable = a.kind == ExprKind::Name && !a.parenthesised;
    ResolveExpr(a);
    if (variable && a.kind == ExprKind::Var) {
      // No conversion is possible by reference: an Integer variable given to a Long parameter is
      // an error, while the same variable in parentheses is converted and passed by value.
      if (prm.any || a.type == prm.type) {
        a.pass = ArgPass::Ref;
      } else if (a.type.base == BaseType::Fixed && prm.type.base == BaseType::String) {
        a.pass = ArgPass::CopyBack;
      } else {
        Fail(a, "Parameter type mismatch");
      }
      continue;
    }
    a.pass = ArgPass::Value;
    // With no declared type there is nothing to convert to, so the value keeps its own.
    if (prm.any) continue;
    // Records cannot be passed by value, and a string never stands in for a number or the reverse.
    // Differences between numeric types are left to ConvertTo.
    if (prm.type.base == BaseType::Record || a.type.IsString() != prm.type.IsString() ||
        a.type.base == BaseType::Record)
      Fail(a, "Parameter type mismatch");
    ConvertTo(a, prm.type);
  }
}

void Resolver::ResolveUnary(Expr& e) {
  Expr& a = e.args[0];
  ResolveExpr(a);
  if (e.op == Op::Neg) {
    RequireNumeric(a);
    if (a.kind == ExprKind::Literal) {
      // The literal is moved out because a lives inside e, which it replaces. Folding here makes
      // -5 a plain literal rather than an operation.
      Expr lit = std::move(a);
      lit.number = -lit.number;
      // Negating an Integer literal of -32768 gives 32768, which no longer fits, so the type
      // widens to Long.
      if (lit.type.base == BaseType::Integer && lit.number > 32767) lit.type = TypeRef::Long();
      lit.line = e.line;
      lit.col = e.col;
      e = std::move(lit);
      return;
    }
    e.type = a.type;
    return;
  }
  RequireNumeric(a);
  // Operators other than negation work on whole numbers: Integer stays Integer, and every other
  // numeric type is converted to Long.
  TypeRef t = a.type.base == BaseType::Integer ? TypeRef::Integer() : TypeRef::Long();
  ConvertTo(a, t);
  e.type = t;
}

void Resolver::ResolveBinary(Expr& e) {
  Expr& a = e.args[0];
  Expr& b = e.args[1];
  ResolveExpr(a);
  ResolveExpr(b);
  if (a.kind == ExprKind::WholeArray || b.kind == ExprKind::WholeArray ||
      a.type.base == BaseType::Record || b.type.base == BaseType::Record)
    Fail(e, "Type mismatch");
  const bool sa = a.type.IsString();
  const bool sb = b.type.IsString();
  if (sa || sb) {
    // Strings combine only with strings, and only by joining or comparing. A comparison gives an
    // Integer, as it does for numbers.
    if (sa != sb || !(e.op == Op::Add || IsRelational(e.op))) Fail(e, "Type mismatch");
    e.type = e.op == Op::Add ? TypeRef::String() : TypeRef::Integer();
    return;
  }
  TypeRef operand;
  TypeRef result;
  if (IsRelational(e.op)) {
    // Both sides are compared in the wider type, but the result is Integer whatever that type is.
    operand = Wider(a.type, b.type);
    result = TypeRef::Integer();
  } else if (IsLogical(e.op) || e.op == Op::IntDiv || e.op == Op::Mod) {
    bool ints = a.type.base == BaseType::Integer && b.type.base == BaseType::Integer;
    operand = ints ? TypeRef::Integer() : TypeRef::Long();
    result = operand;
  } else if (e.op == Op::Div || e.op == Op::Pow) {
    // These two never work in whole numbers: 1 / 3 converts both Integers to Single, and Double is
    // used only if one side is Double.
    bool dbl = a.type.base == BaseType::Double || b.type.base == BaseType::Double;
    operand = dbl ? TypeRef::Double() : TypeRef::Single();
    result = operand;
  } else {
    operand = Wider(a.type, b.type);
    result = operand;
  }
  // Conversion waits until the operand type is settled, because it changes the types the choice
  // above depends on.
  ConvertTo(a, operand);
  ConvertTo(b, operand);
  e.type = result;
}

}  // namespace qbasic::front
