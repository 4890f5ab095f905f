// Declarations: DIM / REDIM, SHARED / STATIC / COMMON lists, AS clauses, CONST,
// DEFtype ranges, OPTION BASE, TYPE blocks, DECLARE, SUB / FUNCTION / DEF FN headers
// and their ends, DEF SEG.
#include "qbasic/front/expr_build.h"
#include "qbasic/front/parser_impl.h"

namespace qbasic::front {

namespace {

// The size test comes first, so a bare FN is turned down and the two index reads stay in range:
// FNa passes, FN does not. Case does not matter.
bool StartsWithFn(const std::string& name) {
  return name.size() > 2 && (name[0] == 'F' || name[0] == 'f') && (name[1] == 'N' || name[1] == 'n');
}

}  // namespace

// Every variable is parsed before anything is stored, and the names go into one DeclRecord in
// u_.decls. The statement itself holds only the index of that record.
void Parser::ParseDim(const Token& start, bool redim) {
  DeclRecord rec;
  rec.shared = Accept(Kw::Shared);
  if (rec.shared && InProcedure()) Fail(start, "Illegal in procedure");
  do rec.vars.push_back(ParseDeclVar(true, false));
  while (Accept(Tok::Comma));
  // Taken before the push, so it is the position the new record will get: with 3 records already
  // there, the index is 3.
  uint32_t index = static_cast<uint32_t>(u_.decls.size());
  u_.decls.push_back(std::move(rec));
  Stmt& s = EmitAt(StmtKind::DeclDim, start);
  s.aux = redim ? 1 : 0;
  // The flag copies the setting in force when this statement is parsed; a later change of
  // dynamic_arrays_ does not reach it.
  if (dynamic_arrays_) s.flags |= kDynamic;
  s.index = index;
}

// Same record-and-index scheme as ParseDim, but bounds are refused: X() is accepted and marks an
// array, while X(5) fails with ")" expected.
void Parser::ParseDeclList(StmtKind kind, const Token& start, bool shared) {
  DeclRecord rec;
  rec.shared = shared;
  do rec.vars.push_back(ParseDeclVar(false, false));
  while (Accept(Tok::Comma));
  uint32_t index = static_cast<uint32_t>(u_.decls.size());
  u_.decls.push_back(std::move(rec));
  EmitAt(kind, start).index = index;
}

// Bounds are flattened into v.name.args as lower, upper pairs, so the number of dimensions is half
// the size. With OPTION BASE 0, A(5, 1 TO 3) gives 0, 5, 1, 3. Empty parentheses set v.array and
// leave args empty.
DeclVar Parser::ParseDeclVar(bool bounds_allowed, bool in_params) {
  const Token t = Cur();
  if (!t.Is(Tok::Ident)) Expected("identifier");
  Next();
  DeclVar v;
  v.name = NameExpr(t);
  if (Accept(Tok::LParen)) {
    v.array = true;
    // An array parameter may carry its count of dimensions, X(2): the array's own decide.
    if (in_params && Cur().Is(Tok::Number) && Ahead(1).Is(Tok::RParen)) Next();
    if (!Accept(Tok::RParen)) {
      if (!bounds_allowed) Expected(")");
      for (;;) {
        Expr lo = ParseExpr();
        Expr hi;
        if (Accept(Kw::To)) {
          hi = ParseExpr();
        } else {
          // A single bound is the upper one, so it moves to hi and the lower is filled in from
          // option_base as it stands now. An OPTION BASE parsed later does not change this
          // declaration.
          hi = std::move(lo);
          lo = IntLiteral(u_.program.option_base, t.line, t.col);
        }
        v.name.args.push_back(std::move(lo));
        v.name.args.push_back(std::move(hi));
        if (!Accept(Tok::Comma)) break;
      }
      Expect(Tok::RParen, ")");
    }
  }
  if (Accept(Kw::As)) v.as = ParseAsClause(in_params);
  return v;
}

// Reads what follows AS, which the caller has already consumed. The position is saved first,
// because the branches below move past the type word.
AsClause Parser::ParseAsClause(bool in_params) {
  AsClause c;
  c.line = Cur().line;
  c.col = Cur().col;
  using K = AsClause::Kind;
  if (Accept(Kw::Integer)) {
    c.kind = K::Integer;
  } else if (Accept(Kw::Long)) {
    c.kind = K::Long;
  } else if (Accept(Kw::Single)) {
    c.kind = K::Single;
  } else if (Accept(Kw::Double)) {
    c.kind = K::Double;
  } else if (Accept(Kw::String)) {
    c.kind = K::String;
    // In a parameter list the star is not consumed, so STRING * 5 there stops the caller, which
    // wants a comma or ")".
    if (!in_params && Accept(Tok::Star)) {
      c.kind = K::Fixed;
      c.length = ParseExpr();
    }
  } else if (in_params && Accept(Kw::Any)) {
    c.kind = K::Any;
  } else if (Cur().Is(Tok::Ident) && Cur().suffix == 0) {
    // The name is only stored, not looked up in u_.types, so an unknown type is not noticed at
    // this point.
    c.kind = K::User;
    c.type_name = Cur().text;
    Next();
  } else {
    Expected("INTEGER or LONG or SINGLE or DOUBLE or STRING or identifier");
  }
  return c;
}

// Each name = value pair becomes its own DeclConst statement, all at the position of `start`:
// CONST A = 1, B = 2 emits two.
void Parser::ParseConst(const Token& start) {
  do {
    const Token t = Cur();
    if (!t.Is(Tok::Ident)) Expected("identifier");
    Expr name = ParseNameRef();
    // ParseNameRef also takes subscripts, so both A(1), which has args, and A(), which is a
    // WholeArray, have to be turned away here.
    if (name.kind != ExprKind::Name || !name.args.empty()) Fail(t, "Expected: =");
    Expect(Tok::Eq, "=");
    Expr value = ParseExpr();
    Stmt& s = EmitAt(StmtKind::DeclConst, start);
    s.vars.push_back(std::move(name));
    s.args.push_back(std::move(value));
  } while (Accept(Tok::Comma));
}

// Fills def_, the table of 26 default types that ImpliedType reads. Since names get their type as
// they are parsed, only names after this statement are affected. DEFINT A-C, X sets entries 0 to 2
// and 23.
void Parser::ParseDefType(BaseType type) {
  auto letter = [&]() -> int {
    const Token& t = Cur();
    if (!t.Is(Tok::Ident) || t.text.size() != 1) Expected("letter");
    // `t` refers to the current token, so the letter is copied out before Next moves on.
    char c = t.text[0];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    Next();
    return c - 'A';
  };
  do {
    int from = letter();
    int to = from;
    if (Accept(Tok::Minus)) to = letter();
    // A range written backwards, such as C-A, means the same as A-C.
    if (to < from) std::swap(from, to);
    for (int c = from; c <= to; ++c) def_[static_cast<size_t>(c)] = type;
  } while (Accept(Tok::Comma));
}

void Parser::ParseOption(const Token& start) {
  Expect(Kw::Base);
  const Token t = Cur();
  if (!t.Is(Tok::Number) || (t.number != 0 && t.number != 1)) Expected("0 or 1");
  Next();
  // ParseDeclVar reads this value for each later bound without TO.
  u_.program.option_base = static_cast<uint8_t>(t.number);
  EmitAt(StmtKind::Nop, start);
}

// Opens the block only. The elements arrive through one ParseTypeField call each, which finds the
// block by type_block_; an index stays valid when u_.types grows.
void Parser::ParseType(const Token& start) {
  if (InProcedure()) Fail(start, "Illegal in procedure");
  const Token t = Cur();
  if (!t.Is(Tok::Ident) || t.suffix != 0) Expected("identifier");
  Next();
  for (const TypeBlock& tb : u_.types)
    if (UpperName(tb.name) == UpperName(t.text)) Fail(t, "Duplicate definition");
  TypeBlock tb;
  tb.name = t.text;
  tb.line = start.line;
  tb.col = start.col;
  u_.types.push_back(std::move(tb));
  type_block_ = static_cast<int32_t>(u_.types.size() - 1);
}

// Needs type_block_ to be a valid index. Handles either one element or the closing END TYPE.
void Parser::ParseTypeField() {
  stmt_tok_ = Cur();
  const Token t = Cur();
  TypeBlock& tb = u_.types[static_cast<size_t>(type_block_)];
  // Both words are checked, since END followed by AS is an element named END.
  if (t.Is(Kw::End) && Ahead(1).Is(Kw::Type)) {
    Next();
    Next();
    // Reset before the check for an empty block, so the block is closed even when that check
    // fails.
    type_block_ = -1;
    if (tb.fields.empty()) Fail(t, "Element not defined");
    return;
  }
  // Any word may name an element, keywords included (name AS STRING * 25).
  if (!(t.Is(Tok::Ident) || t.Is(Tok::Keyword)) || !Ahead(1).Is(Kw::As))
    Fail(t, "Statement illegal in TYPE block");
  if (t.Is(Tok::Ident) && t.suffix != 0) Fail(t, "Identifier cannot end with %, &, !, # or $");
  Next();
  Next();
  TypeBlock::Field f;
  f.name = t.text;
  f.line = t.line;
  f.col = t.col;
  f.as = ParseAsClause(false);
  for (const TypeBlock::Field& g : tb.fields)
    if (UpperName(g.name) == UpperName(f.name)) Fail(t, "Duplicate definition");
  tb.fields.push_back(std::move(f));
}

// Cur() must be at the "(". BYVAL is accepted before a parameter but leaves no trace in the
// DeclVar.
std::vector<DeclVar> Parser::ParseParamList() {
  std::vector<DeclVar> params;
  Expect(Tok::LParen, "(");
  if (Accept(Tok::RParen)) return params;
  do {
    Accept(Kw::Byval);
    params.push_back(ParseDeclVar(false, true));
  } while (Accept(Tok::Comma));
  Expect(Tok::RParen, ")");
  return params;
}

// Adds a header marked declare_only and no Procedure, unlike ParseProcedureStart, which adds both.
void Parser::ParseDeclare(const Token& start) {
  ProcHeader h;
  if (Accept(Kw::Sub)) {
    h.kind = ProcKind::Sub;
  } else if (Accept(Kw::Function)) {
    h.kind = ProcKind::Function;
  } else {
    Expected("SUB or FUNCTION");
  }
  const Token t = Cur();
  if (!t.Is(Tok::Ident)) Expected("identifier");
  Next();
  h.name = t.text;
  h.type = ImpliedType(t);
  h.declare_only = true;
  h.line = t.line;
  h.col = t.col;
  // CDECL and ALIAS "name" declare a routine of another language, linked in from a
  // library: there is none here, so calling it is an error at run time.
  for (bool more = true; more;) {
    // CDECL and ALIAS may come in either order. For CDECL ALIAS "x" the first pass takes both and
    // the second finds neither, which ends the loop.
    more = Accept(Kw::Cdecl);
    if (Accept(Kw::Alias)) {
      if (!Cur().Is(Tok::String)) Expected("string constant");
      // An empty string falls back to the routine's own name, so writing ALIAS never leaves the
      // alias empty.
      h.alias = Cur().text.empty() ? h.name : Cur().text;
      Next();
      more = true;
    }
  }
  if (Cur().Is(Tok::LParen)) h.params = ParseParamList();
  u_.headers.push_back(std::move(h));
  EmitAt(StmtKind::Nop, start);
}

// Creates the Procedure and its header as a pair, linked by h.proc. The name must already be
// consumed, with Cur() at the parameter list if there is one. The header keeps the position of the
// name, the procedure the line of the statement.
uint32_t Parser::ParseProcedureStart(const Token& start, const Token& name, ProcKind kind) {
  ProcHeader h;
  h.kind = kind;
  h.name = name.text;
  h.type = ImpliedType(name);
  h.line = name.line;
  h.col = name.col;
  if (Cur().Is(Tok::LParen)) h.params = ParseParamList();
  if (kind != ProcKind::DefFn) h.is_static = Accept(Kw::Static);
  Procedure p;
  p.kind = kind;
  p.name = name.text;
  p.line = start.line;
  p.is_static = h.is_static;
  h.proc = static_cast<uint32_t>(u_.program.procs.size());
  u_.program.procs.push_back(std::move(p));
  u_.headers.push_back(std::move(h));
  return u_.headers.back().proc;
}

void Parser::OpenBlock(Block::Kind kind, const Token& start) {
  Block b;
  b.kind = kind;
  b.line = start.line;
  b.col = start.col;
  blocks_.push_back(std::move(b));
}

// No block may be open, so procedures cannot nest and an unfinished FOR before a SUB is reported
// here. A FUNCTION name may carry a suffix, which gives its result type; a SUB has no result, so
// its name may not.
void Parser::ParseProcHeader(const Token& start, ProcKind kind) {
  if (!blocks_.empty()) Fail(start, OpenBlockMessage(blocks_.back().kind));
  const Token t = Cur();
  if (!t.Is(Tok::Ident)) Expected("identifier");
  if (kind == ProcKind::Sub && t.suffix != 0)
    Fail(t, "Identifier cannot end with %, &, !, # or $");
  Next();
  proc_ = ParseProcedureStart(start, t, kind);
  OpenBlock(kind == ProcKind::Sub ? Block::Kind::Sub : Block::Kind::Function, start);
}

void Parser::ParseDef(const Token& start) {
  if (Accept(Kw::Seg)) {
    Stmt s;
    if (Accept(Tok::Eq)) s.args.push_back(ParseExpr());
    EmitAt(StmtKind::DefSeg, start).args = std::move(s.args);
    return;
  }
  const Token t = Cur();
  if (!t.Is(Tok::Ident) || !StartsWithFn(t.text)) Expected("FN...");
  if (InProcedure() || !blocks_.empty()) Fail(start, "Illegal in procedure");
  Next();
  uint32_t index = ParseProcedureStart(start, t, ProcKind::DefFn);
  if (Accept(Tok::Eq)) {
    // DEF FNname(params) = value: the body is one assignment to the result.
    Expr value = ParseExpr();
    // The one-line form makes the new procedure current just for its two statements, then returns
    // to module level. It opens no block, so no END DEF follows.
    proc_ = index;
    Stmt& s = EmitAt(StmtKind::Let, start);
    s.vars.push_back(NameExpr(t));
    s.args.push_back(std::move(value));
    EmitAt(StmtKind::ExitProc, start);
    proc_ = 0;
    return;
  }
  proc_ = index;
  OpenBlock(Block::Kind::DefFn, start);
}

// Ends the innermost open procedure of this kind. With Sub, For, If open, END SUB reports the If
// alone, then drops If, For and Sub.
void Parser::CloseProcedure(const Token& start, Block::Kind kind) {
  bool open = false;
  for (const Block& b : blocks_)
    if (b.kind == kind) open = true;
  if (!open) {
    Fail(start, kind == Block::Kind::Sub        ? "END SUB without SUB"
                : kind == Block::Kind::Function ? "END FUNCTION without FUNCTION"
                                                : "END DEF without DEF");
  }
  // Blocks left open inside the procedure are reported, then dropped, so that the
  // code after END SUB goes back to module level.
  if (blocks_.back().kind != kind) {
    const Block& b = blocks_.back();
    // Added directly instead of through Fail, so that the procedure is still closed below.
    u_.diagnostics.push_back({b.line, b.col, OpenBlockMessage(b.kind)});
  }
  while (blocks_.back().kind != kind) blocks_.pop_back();
  blocks_.pop_back();
  // Must come before proc_ is cleared, so that the exit belongs to the procedure being closed.
  EmitAt(StmtKind::ExitProc, start);
  proc_ = 0;
}

}  // namespace qbasic::front
