// Built-in functions: argument types (conversions inserted), result types, and the
// forms resolved at compile time (LEN of a fixed-size variable, INSTR without a start).
#include "qbasic/front/expr_build.h"
#include "qbasic/front/resolver_impl.h"

namespace qbasic::front {

namespace {

Expr IntLit(double v, const Expr& at) { return IntLiteral(v, at.line, at.col); }

}  // namespace

// The number of arguments is largely taken as given: str and num index args directly, so a call
// must arrive here with at least its required ones. Optional arguments are filled in with a
// default or an Omitted node, which gives each of those functions one fixed argument layout.
void Resolver::ResolveBuiltin(Expr& e) {
  auto& args = e.args;
  auto str = [&](size_t i) {
    ResolveExpr(args[i]);
    RequireString(args[i]);
  };
  // Unlike str and num, this helper ignores an index beyond the list.
  auto integer = [&](size_t i) {
    if (i >= args.size()) return;
    ResolveExpr(args[i]);
    ToInteger(args[i]);
  };
  auto num = [&](size_t i) {
    ResolveExpr(args[i]);
    RequireNumeric(args[i]);
  };
  switch (e.fn) {
    case Builtin::Asc:
    case Builtin::Val:
    case Builtin::Cvi:
    case Builtin::Cvl:
    case Builtin::Cvs:
    case Builtin::Cvd:
    case Builtin::Cvsmbf:
    case Builtin::Cvdmbf:
      str(0);
      // The conditions are tried in turn, so Double is what remains for Val, Cvd and Cvdmbf.
      e.type = e.fn == Builtin::Asc   ? TypeRef::Integer()
               : e.fn == Builtin::Cvi ? TypeRef::Integer()
               : e.fn == Builtin::Cvl ? TypeRef::Long()
               : e.fn == Builtin::Cvs || e.fn == Builtin::Cvsmbf ? TypeRef::Single()
                                      : TypeRef::Double();
      return;
    case Builtin::Lcase:
    case Builtin::Ucase:
    case Builtin::Ltrim:
    case Builtin::Rtrim:
      str(0);
      e.type = TypeRef::String();
      return;
    case Builtin::Chr:
    case Builtin::Space:
      integer(0);
      e.type = TypeRef::String();
      return;
    case Builtin::Hex:
    case Builtin::Oct:
      num(0);
      // An Integer argument keeps its type and anything else numeric becomes Long, so the
      // operand's own width is preserved where it is already Integer. A literal 40000.0 therefore
      // fits as a Long instead of failing with Overflow.
      ConvertTo(args[0], args[0].type.base == BaseType::Integer ? TypeRef::Integer() : TypeRef::Long());
      e.type = TypeRef::String();
      return;
    case Builtin::Instr:
      // The start position is inserted first so that the strings sit at indexes 1 and 2 in both
      // forms: a call with (a$, b$) becomes (1, a$, b$).
      if (args.size() == 2) args.insert(args.begin(), IntLit(1, e));
      integer(0);
      str(1);
      str(2);
      e.type = TypeRef::Integer();
      return;
    case Builtin::Left:
    case Builtin::Right:
      str(0);
      integer(1);
      e.type = TypeRef::String();
      return;
    case Builtin::Mid:
      str(0);
      integer(1);
      // The placeholder stands for a length that was not written. ResolveExpr and ConvertTo both
      // leave an Omitted node as it is.
      if (args.size() == 2) args.push_back(OmittedArg(e.line, e.col));
      integer(2);
      e.type = TypeRef::String();
      return;
    case Builtin::Len: {
      Expr& a = args[0];
      // This must be read before ResolveExpr, which turns the Name into something else.
      // Parentheses make the argument an expression, for which only a string is accepted.
      bool variable = a.kind == ExprKind::Name && !a.parenthesised;
      ResolveExpr(a);
      e.type = TypeRef::Integer();
      // The second test on kind is needed because a Name may also resolve to a constant or a
      // function call. Fixed-length strings have their own base type, so they take this path and
      // only variable-length ones are left for run time.
      if (variable && a.kind == ExprKind::Var && a.type.base != BaseType::String) {
        // The literal is complete before the assignment replaces e. Since a refers into e.args, it
        // must not be used after this line.
        e = IntLit(ByteSize(p_, a.type), e);
        return;
      }
      RequireString(a);
      return;
    }
    case Builtin::StringFn:
      integer(0);
      ResolveExpr(args[1]);
      // The second argument may be a number or a string, so its type is looked at only after it
      // has been resolved.
      if (args[1].type.IsNumeric()) ToInteger(args[1]);
      else RequireString(args[1]);
      e.type = TypeRef::String();
      return;
    case Builtin::Str:
      num(0);
      e.type = TypeRef::String();
      return;
    case Builtin::Mki:
    case Builtin::Mkl:
    case Builtin::Mks:
    case Builtin::Mkd:
    case Builtin::Mksmbf:
    case Builtin::Mkdmbf:
      num(0);
      ConvertTo(args[0], e.fn == Builtin::Mki   ? TypeRef::Integer()
                         : e.fn == Builtin::Mkl ? TypeRef::Long()
                         : e.fn == Builtin::Mks || e.fn == Builtin::Mksmbf ? TypeRef::Single()
                                                : TypeRef::Double());
      e.type = TypeRef::String();
      return;
    case Builtin::Abs:
    case Builtin::Int:
    case Builtin::Fix:
      num(0);
      // The result keeps the argument's type, so an Integer argument gives an Integer result.
      e.type = args[0].type;
      return;
    case Builtin::Sgn:
      num(0);
      e.type = TypeRef::Integer();
      return;
    case Builtin::Sqr:
    case Builtin::Sin:
    case Builtin::Cos:
    case Builtin::Tan:
    case Builtin::Atn:
    case Builtin::Exp:
    case Builtin::Log:
      num(0);
      // Only a Double argument is computed in Double. For SQR(2) the Integer literal is converted
      // to Single and the result is Single.
      e.type = args[0].type.base == BaseType::Double ? TypeRef::Double() : TypeRef::Single();
      ConvertTo(args[0], e.type);
      return;
    case Builtin::Rnd:
      // The argument is optional, and none is added when it is missing.
      if (!args.empty()) {
        num(0);
        ConvertTo(args[0], TypeRef::Single());
      }
      e.type = TypeRef::Single();
      return;
    case Builtin::Timer:
      e.type = TypeRef::Single();
      return;
    case Builtin::Inkey:
    case Builtin::Date:
    case Builtin::Time:
    case Builtin::Command:
      e.type = TypeRef::String();
      return;
    case Builtin::Csrlin:
    case Builtin::FreeFile:
    case Builtin::Err:
      e.type = TypeRef::Integer();
      return;
    case Builtin::Erl:
      e.type = TypeRef::Long();
      return;
    case Builtin::InputStr:
      integer(0);
      if (args.size() == 1) args.push_back(OmittedArg(e.line, e.col));
      integer(1);
      e.type = TypeRef::String();
      return;
    case Builtin::Pos:
    case Builtin::Lpos:
    case Builtin::Eof:
      integer(0);
      e.type = TypeRef::Integer();
      return;
    case Builtin::ScreenFn:
      integer(0);
      integer(1);
      if (args.size() == 2) args.push_back(OmittedArg(e.line, e.col));
      integer(2);
      e.type = TypeRef::Integer();
      return;
    case Builtin::Environ:
      ResolveExpr(args[0]);
      if (args[0].type.IsNumeric()) ToInteger(args[0]);
      else RequireString(args[0]);
      e.type = TypeRef::String();
      return;
    case Builtin::Stick:
    case Builtin::Strig:
      num(0);
      ToInteger(args[0]);
      e.type = TypeRef::Integer();
      return;
    case Builtin::Peek:
      num(0);
      // The address is taken as a Long because a literal such as 40000 would raise Overflow in a
      // conversion to Integer.
      ToLong(args[0]);
      e.type = TypeRef::Integer();
      return;
    case Builtin::Fre:
      ResolveExpr(args[0]);
      // Numbers and strings are both accepted here without conversion, and only a record is
      // refused.
      if (args[0].type.base == BaseType::Record) Fail(args[0], "Type mismatch");
      e.type = TypeRef::Long();
      return;
    case Builtin::Lof:
    case Builtin::Loc:
    case Builtin::SeekFn:
      integer(0);
      e.type = TypeRef::Long();
      return;
    case Builtin::Lbound:
    case Builtin::Ubound:
      // ResolveExpr would reject a whole array with a type mismatch, so the array argument goes
      // through ResolveArrayRef. A missing dimension then becomes 1.
      ResolveArrayRef(args[0]);
      if (args.size() == 1) args.push_back(IntLit(1, e));
      integer(1);
      e.type = TypeRef::Integer();
      return;
    case Builtin::Unavailable:
      // Arguments are still resolved, so mistakes in them are reported even though the function
      // itself is not available. Whole arrays need their own route, as ResolveExpr refuses them.
      for (Expr& a : args) {
        if (a.kind == ExprKind::WholeArray) ResolveArrayRef(a);
        else ResolveExpr(a);
      }
      // VARPTR$, MKSMBF$, MKDMBF$, ERDEV$ are strings, so they can be joined to others.
      e.type = !e.text.empty() && e.text.back() == '$' ? TypeRef::String() : TypeRef::Integer();
      return;
  }
}

}  // namespace qbasic::front
