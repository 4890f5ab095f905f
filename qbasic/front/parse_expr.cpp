// Expression parsing with QuickBASIC's precedence, lowest first:
// IMP, EQV, XOR, OR, AND, NOT, relational, + -, MOD, \, * /, unary -, ^.
// Names stay unresolved (ExprKind::Name); built-in functions get their id here.
#include "qbasic/front/expr_build.h"
#include "qbasic/front/parser_impl.h"

namespace qbasic::front {

namespace {

// The node takes the position of the operator token, not of its left operand.
Expr Binary(Op op, Expr a, Expr b, const Token& at) {
  return BinaryExpr(op, std::move(a), std::move(b), at.line, at.col);
}

Expr Unary(Op op, Expr a, const Token& at) { return UnaryExpr(op, std::move(a), at.line, at.col); }

// How a keyword behaves in an expression.
struct FnShape {
  Kw kw;
  Builtin fn;
  // Fewer arguments than this is an error; a minimum of 0 lets the name stand without parentheses.
  uint8_t min_args;
  uint8_t max_args;
  bool parens_optional;  // may be written without an argument list (RND, TIMER)
};

// The order of rows does not matter, as FindFunction searches by keyword. CINT, CLNG, CSNG and
// CDBL are not here because Function turns them into Convert nodes, and the functions in
// IsUnavailableFunction are caught before the search.
constexpr FnShape kFunctions[] = {
    {Kw::Abs, Builtin::Abs, 1, 1, false},       {Kw::Asc, Builtin::Asc, 1, 1, false},
    {Kw::Atn, Builtin::Atn, 1, 1, false},       {Kw::ChrS, Builtin::Chr, 1, 1, false},
    {Kw::CommandS, Builtin::Command, 0, 0, true}, {Kw::Cos, Builtin::Cos, 1, 1, false},
    {Kw::Csrlin, Builtin::Csrlin, 0, 0, true},  {Kw::Cvd, Builtin::Cvd, 1, 1, false},
    {Kw::Cvi, Builtin::Cvi, 1, 1, false},       {Kw::Cvl, Builtin::Cvl, 1, 1, false},
    {Kw::Cvs, Builtin::Cvs, 1, 1, false},       {Kw::DateS, Builtin::Date, 0, 0, true},
    {Kw::EnvironS, Builtin::Environ, 1, 1, false}, {Kw::Eof, Builtin::Eof, 1, 1, false},
    {Kw::Erl, Builtin::Erl, 0, 0, true},        {Kw::Err, Builtin::Err, 0, 0, true},
    {Kw::Exp, Builtin::Exp, 1, 1, false},       {Kw::Fix, Builtin::Fix, 1, 1, false},
    {Kw::Fre, Builtin::Fre, 1, 1, false},       {Kw::Stick, Builtin::Stick, 1, 1, false},
    {Kw::Strig, Builtin::Strig, 1, 1, false},       {Kw::Freefile, Builtin::FreeFile, 0, 0, true},
    {Kw::HexS, Builtin::Hex, 1, 1, false},      {Kw::InkeyS, Builtin::Inkey, 0, 0, true},
    {Kw::InputS, Builtin::InputStr, 1, 2, false}, {Kw::Instr, Builtin::Instr, 2, 3, false},
    {Kw::Int, Builtin::Int, 1, 1, false},       {Kw::LcaseS, Builtin::Lcase, 1, 1, false},
    {Kw::Lbound, Builtin::Lbound, 1, 2, false}, {Kw::LeftS, Builtin::Left, 2, 2, false},
    {Kw::Len, Builtin::Len, 1, 1, false},       {Kw::Loc, Builtin::Loc, 1, 1, false},
    {Kw::Lof, Builtin::Lof, 1, 1, false},       {Kw::Log, Builtin::Log, 1, 1, false},
    {Kw::Lpos, Builtin::Lpos, 1, 1, false},     {Kw::LtrimS, Builtin::Ltrim, 1, 1, false},
    {Kw::MidS, Builtin::Mid, 2, 3, false},      {Kw::MkdS, Builtin::Mkd, 1, 1, false},
    {Kw::MkiS, Builtin::Mki, 1, 1, false},      {Kw::MklS, Builtin::Mkl, 1, 1, false},
    {Kw::MksS, Builtin::Mks, 1, 1, false},
    {Kw::MksmbfS, Builtin::Mksmbf, 1, 1, false}, {Kw::MkdmbfS, Builtin::Mkdmbf, 1, 1, false},
    {Kw::Cvsmbf, Builtin::Cvsmbf, 1, 1, false},  {Kw::Cvdmbf, Builtin::Cvdmbf, 1, 1, false},      {Kw::OctS, Builtin::Oct, 1, 1, false},
    {Kw::Peek, Builtin::Peek, 1, 1, false},     {Kw::Pos, Builtin::Pos, 1, 1, false},
    {Kw::RightS, Builtin::Right, 2, 2, false},  {Kw::Rnd, Builtin::Rnd, 0, 1, true},
    {Kw::RtrimS, Builtin::Rtrim, 1, 1, false},  {Kw::Screen, Builtin::ScreenFn, 2, 3, false},
    {Kw::Seek, Builtin::SeekFn, 1, 1, false},   {Kw::Sgn, Builtin::Sgn, 1, 1, false},
    {Kw::Sin, Builtin::Sin, 1, 1, false},       {Kw::SpaceS, Builtin::Space, 1, 1, false},
    {Kw::Sqr, Builtin::Sqr, 1, 1, false},       {Kw::StrS, Builtin::Str, 1, 1, false},
    {Kw::StringS, Builtin::StringFn, 2, 2, false}, {Kw::Tan, Builtin::Tan, 1, 1, false},
    {Kw::TimeS, Builtin::Time, 0, 0, true},     {Kw::Timer, Builtin::Timer, 0, 0, true},
    {Kw::Ubound, Builtin::Ubound, 1, 2, false}, {Kw::UcaseS, Builtin::Ucase, 1, 1, false},
    {Kw::Val, Builtin::Val, 1, 1, false},
};

// Returns nullptr for a keyword that is no function, such as THEN; the caller must test for it.
const FnShape* FindFunction(Kw kw) {
  for (const FnShape& f : kFunctions)
    if (f.kw == kw) return &f;
  return nullptr;
}

// Functions the machine does not have: parsed, then an error at run time.
bool IsUnavailableFunction(Kw kw) {
  switch (kw) {
    case Kw::Inp: case Kw::Varptr: case Kw::VarptrS: case Kw::Varseg: case Kw::Sadd:
    case Kw::Point: case Kw::Pmap: case Kw::Pen:
    case Kw::Fileattr: case Kw::IoctlS: case Kw::Erdev: case Kw::ErdevS: case Kw::Setmem:
      return true;
    default:
      return false;
  }
}

TypeRef SuffixType(char suffix) {
  switch (suffix) {
    case '%': return TypeRef::Integer();
    case '&': return TypeRef::Long();
    case '!': return TypeRef::Single();
    case '#': return TypeRef::Double();
    case '$': return TypeRef::String();
    default: return TypeRef::Single();
  }
}

TypeRef BaseToType(BaseType b) {
  TypeRef t;
  t.base = b;
  return t;
}

}  // namespace

// Writes *op only when it returns true. It is outside the unnamed namespace, so it is not limited
// to this file.
bool RelationalOp(Tok kind, Op* op) {
  switch (kind) {
    case Tok::Eq: *op = Op::Eq; return true;
    case Tok::Ne: *op = Op::Ne; return true;
    case Tok::Lt: *op = Op::Lt; return true;
    case Tok::Gt: *op = Op::Gt; return true;
    case Tok::Le: *op = Op::Le; return true;
    case Tok::Ge: *op = Op::Ge; return true;
    default: return false;
  }
}

// A suffix wins; otherwise the first letter picks the entry that ParseDefType last set. After
// DEFLNG C, count is Long through entry 2, but count% is still Integer. An empty name counts as A,
// and a first character that is not a letter gives Single without touching the table.
TypeRef Parser::ImpliedType(std::string_view name, char suffix) const {
  if (suffix != 0) return SuffixType(suffix);
  char c = name.empty() ? 'A' : name[0];
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  if (c < 'A' || c > 'Z') return TypeRef::Single();
  return BaseToType(def_[static_cast<size_t>(c - 'A')]);
}

TypeRef Parser::ImpliedType(const Token& ident) const {
  return ImpliedType(ident.text, ident.suffix);
}

// Forward declarations of the precedence levels (file-local helpers on the parser).
namespace {

// One method per precedence level. Each parses its operands with the next tighter level and loops
// while it sees its own operator, which groups to the left: 8 - 3 - 2 is (8 - 3) - 2 = 3. A new
// level therefore has to be put in by changing what its looser neighbour calls.
struct Levels {
  Parser& p;

  Expr Imp() {
    Expr a = Eqv();
    while (p.Cur().Is(Kw::Imp)) {
      // The token is copied because Next moves the parser on, and the node still needs the
      // operator's position.
      Token t = p.Cur();
      p.Next();
      p.CountNode(t);
      a = Binary(Op::Imp, std::move(a), Eqv(), t);
    }
    return a;
  }
  Expr Eqv() {
    Expr a = Xor();
    while (p.Cur().Is(Kw::Eqv)) {
      Token t = p.Cur();
      p.Next();
      p.CountNode(t);
      a = Binary(Op::Eqv, std::move(a), Xor(), t);
    }
    return a;
  }
  Expr Xor() {
    Expr a = Or();
    while (p.Cur().Is(Kw::Xor)) {
      Token t = p.Cur();
      p.Next();
      p.CountNode(t);
      a = Binary(Op::Xor, std::move(a), Or(), t);
    }
    return a;
  }
  Expr Or() {
    Expr a = And();
    while (p.Cur().Is(Kw::Or)) {
      Token t = p.Cur();
      p.Next();
      p.CountNode(t);
      a = Binary(Op::Or, std::move(a), And(), t);
    }
    return a;
  }
  Expr And() {
    Expr a = Not();
    while (p.Cur().Is(Kw::And)) {
      Token t = p.Cur();
      p.Next();
      p.CountNode(t);
      a = Binary(Op::And, std::move(a), Not(), t);
    }
    return a;
  }
  // NOT is looser than the relational operators, so NOT A = B means NOT (A = B). It calls itself
  // for NOT NOT A without passing through ParseExpr, so it is CountNode, not expr_depth_, that
  // bounds such a chain.
  Expr Not() {
    if (p.Cur().Is(Kw::Not)) {
      Token t = p.Cur();
      p.Next();
      p.CountNode(t);
      return Unary(Op::Not, Not(), t);
    }
    return Rel();
  }
  // Comparisons chain to the left like the other operators: A < B < C compares the result of A < B
  // with C.
  Expr Rel() {
    Expr a = Add();
    for (;;) {
      Op op;
      if (!RelationalOp(p.Cur().kind, &op)) return a;
      Token t = p.Cur();
      p.Next();
      p.CountNode(t);
      a = Binary(op, std::move(a), Add(), t);
    }
  }
  Expr Add() {
    Expr a = Mod();
    while (p.Cur().Is(Tok::Plus) || p.Cur().Is(Tok::Minus)) {
      Token t = p.Cur();
      p.Next();
      p.CountNode(t);
      a = Binary(t.Is(Tok::Plus) ? Op::Add : Op::Sub, std::move(a), Mod(), t);
    }
    return a;
  }
  Expr Mod() {
    Expr a = IntDiv();
    while (p.Cur().Is(Kw::Mod)) {
      Token t = p.Cur();
      p.Next();
      p.CountNode(t);
      a = Binary(Op::Mod, std::move(a), IntDiv(), t);
    }
    return a;
  }
  Expr IntDiv() {
    Expr a = Mul();
    while (p.Cur().Is(Tok::Backslash)) {
      Token t = p.Cur();
      p.Next();
      p.CountNode(t);
      a = Binary(Op::IntDiv, std::move(a), Mul(), t);
    }
    return a;
  }
  // Star and slash share one level, so they run from left to right: 12 / 2 * 3 is 18. The operands
  // come from Neg, which is what allows 3 * -2.
  Expr Mul() {
    Expr a = Neg();
    while (p.Cur().Is(Tok::Star) || p.Cur().Is(Tok::Slash)) {
      Token t = p.Cur();
      p.Next();
      p.CountNode(t);
      a = Binary(t.Is(Tok::Star) ? Op::Mul : Op::Div, std::move(a), Neg(), t);
    }
    return a;
  }
  // The minus applies to the whole power after it: -2 ^ 2 is -(2 ^ 2) = -4.
  Expr Neg() {
    if (p.Cur().Is(Tok::Minus)) {
      Token t = p.Cur();
      p.Next();
      p.CountNode(t);
      return Unary(Op::Neg, Neg(), t);
    }
    if (p.Accept(Tok::Plus)) return Neg();  // unary plus, also before a string
    return Pow();
  }
  // Powers group to the left: 2 ^ 3 ^ 2 is (2 ^ 3) ^ 2 = 64.
  Expr Pow() {
    Expr a = Primary();
    while (p.Cur().Is(Tok::Caret)) {
      Token t = p.Cur();
      p.Next();
      p.CountNode(t);
      a = Binary(Op::Pow, std::move(a), PowOperand(), t);
    }
    return a;
  }
  // Lets an exponent carry a sign, which Primary alone would refuse. It stops before the next
  // caret, so 2 ^ -2 ^ 2 is (2 ^ -2) ^ 2 = 0.0625.
  Expr PowOperand() {
    if (p.Cur().Is(Tok::Minus)) {
      Token t = p.Cur();
      p.Next();
      p.CountNode(t);
      return Unary(Op::Neg, PowOperand(), t);
    }
    if (p.Accept(Tok::Plus)) return PowOperand();
    return Primary();
  }

  // Operands are counted here and operators in the levels above, so 1 + 2 costs 3 nodes.
  Expr Primary() {
    const Token t = p.Cur();
    p.CountNode(t);
    switch (t.kind) {
      case Tok::Number: {
        Expr e;
        e.kind = ExprKind::Literal;
        e.type.base = t.num_type;
        e.number = t.number;
        e.line = t.line;
        e.col = t.col;
        p.Next();
        return e;
      }
      case Tok::String: {
        Expr e;
        e.kind = ExprKind::Literal;
        e.type = TypeRef::String();
        e.text = t.text;
        e.line = t.line;
        e.col = t.col;
        p.Next();
        return e;
      }
      case Tok::LParen: {
        p.Next();
        // Goes back through ParseExpr, not Imp, so that nested parentheses count against the depth
        // limit.
        Expr e = p.ParseExpr();
        p.Expect(Tok::RParen, ")");
        // The inner node is returned as it is, with no node of its own for the parentheses; this
        // mark is the one sign that (X) was not written as X.
        e.parenthesised = true;
        return e;
      }
      case Tok::Ident:
        return p.ParseNameRef();
      case Tok::Keyword:
        // NOT after a tighter operator. Its operand again reaches down to the relational level, so
        // A + NOT B = C becomes A + (NOT (B = C)).
        if (t.kw == Kw::Not) return Not();
        return Function(t);
      default:
        // Nothing is returned after this, so the code relies on Expected not coming back. Function
        // does the same after its test for nullptr.
        p.Expected("expression");
    }
  }

  // `t` has to be the caller's copy, as in Primary: it is still read after Next has moved the
  // parser on.
  Expr Function(const Token& t) {
    if (t.kw == Kw::Cint || t.kw == Kw::Clng || t.kw == Kw::Csng || t.kw == Kw::Cdbl) {
      p.Next();
      p.Expect(Tok::LParen, "(");
      Expr e;
      e.kind = ExprKind::Convert;
      e.type = t.kw == Kw::Cint   ? TypeRef::Integer()
               : t.kw == Kw::Clng ? TypeRef::Long()
               : t.kw == Kw::Csng ? TypeRef::Single()
                                  : TypeRef::Double();
      e.line = t.line;
      e.col = t.col;
      e.args.push_back(p.ParseExpr());
      p.Expect(Tok::RParen, ")");
      return e;
    }
    Expr e;
    e.kind = ExprKind::Builtin;
    e.line = t.line;
    e.col = t.col;
    if (IsUnavailableFunction(t.kw)) {
      p.Next();
      e.fn = Builtin::Unavailable;
      // The spelling is kept in the node because all these functions share the one id,
      // Builtin::Unavailable.
      e.text = std::string(KeywordSpelling(t.kw));
      if (p.Cur().Is(Tok::LParen)) e.args = p.ParseParenArgs();
      return e;
    }
    const FnShape* shape = FindFunction(t.kw);
    // Raised before Next, while the keyword is still the current token.
    if (shape == nullptr) p.Expected("expression");
    p.Next();
    e.fn = shape->fn;
    if (!p.Cur().Is(Tok::LParen)) {
      // LEN without "(" fails here, while RND and TIMER go on with no arguments.
      if (shape->min_args > 0) p.Expected("(");
      return e;
    }
    if (shape->max_args == 0) return e;  // DATE$ (...) is not a call
    p.Next();
    for (;;) {
      // Tested before each argument: in LEFT$(A$, 2, 3) the third finds 2 already stored and ")"
      // is expected. At least one argument is parsed once the parenthesis is open, so RND() is an
      // error.
      if (e.args.size() >= shape->max_args) p.Expected(")");
      e.args.push_back(Argument(*shape, e.args.size()));
      if (p.Accept(Tok::Comma)) continue;
      break;
    }
    // Reached when the list stopped too early: INSTR(A$) has 1 argument of at least 2, so a comma
    // is expected.
    if (e.args.size() < shape->min_args) p.Expected(",");
    p.Expect(Tok::RParen, ")");
    return e;
  }

  // One argument of a built-in: LBOUND / UBOUND take an array name; INPUT$ takes a
  // file number with an optional '#'.
  Expr Argument(const FnShape& shape, size_t index) {
    // The look ahead limits this to a bare name, as in UBOUND(A, 2). UBOUND(A()) takes the
    // ordinary path, where ParseNameRef also yields a WholeArray.
    if ((shape.fn == Builtin::Lbound || shape.fn == Builtin::Ubound) && index == 0 &&
        p.Cur().Is(Tok::Ident) &&
        (p.Ahead(1).Is(Tok::Comma) || p.Ahead(1).Is(Tok::RParen))) {
      Expr e = p.ParseNameRef();
      e.kind = ExprKind::WholeArray;
      return e;
    }
    if (shape.fn == Builtin::InputStr && index == 1) return p.ParseFileNumber();
    return p.ParseExpr();
  }
};

}  // namespace

// Bounds the size of expressions, where ParseExpr bounds their nesting. Exactly kMaxStmtNodes
// nodes are allowed; the next one fails.
void Parser::CountNode(const Token& at) {
  if (++stmt_nodes_ > kMaxStmtNodes) Fail(at, "Expression too complex");
}

Expr Parser::ParseExpr() {
  // Tested before the increment, so a refused call leaves expr_depth_ unchanged.
  if (expr_depth_ >= kMaxExprDepth) Fail(Cur(), "Expression too complex");
  ++expr_depth_;
  // The destructor lowers the depth on every way out of the scope, so no return path can forget
  // it.
  struct Leave {
    uint32_t& depth;
    ~Leave() { --depth; }
  } leave{expr_depth_};
  Levels levels{*this};
  return levels.Imp();
}

std::vector<Expr> Parser::ParseParenArgs() {
  Expect(Tok::LParen, "(");
  std::vector<Expr> args;
  if (Accept(Tok::RParen)) return args;
  for (;;) {
    args.push_back(ParseExpr());  // a() parses as a whole array
    if (!Accept(Tok::Comma)) break;
  }
  Expect(Tok::RParen, ")");
  return args;
}

// Parses a name with optional subscripts and then members: A(3).POS.X gives one argument and the
// path ".POS.X". Dots are handled here only after a subscript. Whether A(3) is an array element or
// a function call is left open.
Expr Parser::ParseNameRef() {
  const Token t = Cur();
  if (!t.Is(Tok::Ident)) Expected("identifier");
  Next();
  Expr e = NameExpr(t);
  if (Cur().Is(Tok::LParen)) {
    // An empty pair gives the whole array and returns at once, so no member path can follow it.
    if (Ahead(1).Is(Tok::RParen)) {
      Next();
      Next();
      e.kind = ExprKind::WholeArray;
      return e;
    }
    e.args = ParseParenArgs();
    while (Cur().Is(Tok::Dot)) {
      Next();
      const Token& m = Cur();
      // Keywords are accepted because ParseTypeField lets them name elements.
      if (!m.Is(Tok::Ident) && !m.Is(Tok::Keyword)) Expected("identifier");
      e.path += '.';
      e.path += m.text;
      Next();
    }
  }
  return e;
}

// The type is settled now from the suffix or def_, so a DEFtype statement further down does not
// change this node. Subscripts are left to the caller, which lets ParseDeclVar store bounds in
// args.
Expr Parser::NameExpr(const Token& ident) const {
  Expr e;
  e.kind = ExprKind::Name;
  e.text = ident.text;
  e.type = ImpliedType(ident);
  e.line = ident.line;
  e.col = ident.col;
  return e;
}

// The '#' is optional and not recorded: #1 and 1 give the same expression.
Expr Parser::ParseFileNumber() {
  Accept(Tok::Hash);
  return ParseExpr();
}

}  // namespace qbasic::front
