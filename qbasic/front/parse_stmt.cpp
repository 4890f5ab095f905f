// Statement dispatch and control flow: assignments and calls, IF, FOR, DO, WHILE,
// SELECT CASE and EXIT compiled to jumps; GOTO, GOSUB, ON, RESUME, RETURN, RESTORE, RUN
// with their label references; DATA, KEY, TIMER and the unavailable statements.
#include "qbasic/front/expr_build.h"
#include "qbasic/front/parser_impl.h"

namespace qbasic::front {

namespace {

// The position is copied out of b before b is moved into the call, since a moved-from operand must
// not be read. The right operand supplies it because in CASE tests the left one is the hidden
// selector variable, while the right one stands in the source at the CASE.
Expr MakeBinary(Op op, Expr a, Expr b) {
  uint32_t line = b.line;
  uint16_t col = b.col;
  return BinaryExpr(op, std::move(a), std::move(b), line, col);
}

// The name of a variable without its type suffix, upper-cased.
std::string BaseKey(const std::string& name) {
  // Strips at most one suffix character, so "count%" gives "COUNT" and "A$" gives "A". ParseNext()
  // compares names in this form and checks the types separately.
  std::string s = UpperName(name);
  if (!s.empty() && (s.back() == '%' || s.back() == '&' || s.back() == '!' || s.back() == '#' ||
                     s.back() == '$'))
    s.pop_back();
  return s;
}

// The block kinds that open a procedure body; ParseExit() uses them to find the procedure a
// statement belongs to.
bool IsProcBlock(Block::Kind k) {
  return k == Block::Kind::Sub || k == Block::Kind::Function || k == Block::Kind::DefFn;
}

}  // namespace

// Compiles one statement starting at the current token. It does not consume the colon or line end
// after it; that is left to the caller. One-line IF, ELSE, ELSEIF and CASE call back into it for
// the statement on their own line, so the per-statement state set here is overwritten by such a
// nested statement.
void Parser::ParseStatement() {
  stmt_tok_ = Cur();
  stmt_nodes_ = 0;
  // A copy, not a reference to the current token: it must still name the statement's first word
  // after Next() has moved on, both for error positions and for choosing between keywords that
  // share a case.
  const Token t = Cur();
  if (t.Is(Tok::Ident)) {
    ParseAssignOrCall();
    return;
  }
  if (t.Is(Tok::Invalid)) Fail(t, "Invalid character");
  if (!t.Is(Tok::Keyword)) Fail(t, "Syntax error");
  switch (t.kw) {
    case Kw::Let:
      Next();
      if (!Cur().Is(Tok::Ident)) Expected("variable");
      ParseAssignOrCall();
      // ParseAssignOrCall() turns a name without "=" into a Call, so the kind of the statement
      // just emitted tells whether this was an assignment. LET x alone leaves a Call at the back
      // and is rejected here.
      if (Code().empty() || Code().back().kind != StmtKind::Let) Fail(t, "Expected: =");
      return;
    case Kw::Print: Next(); ParsePrint(t, 0); return;
    case Kw::Lprint: Next(); ParsePrint(t, 1); return;
    case Kw::Write: Next(); ParseWrite(t); return;
    case Kw::Input: Next(); ParseInput(t, false); return;
    case Kw::Line:
      Next();
      // LINE INPUT is a text statement and is parsed in full; any other LINE is the graphics
      // statement, which is skipped as unavailable.
      if (Accept(Kw::Input)) {
        ParseInput(t, true);
      } else {
        SkipUnavailable(t);
      }
      return;
    case Kw::Locate: Next(); ParseOptionalArgs(StmtKind::Locate, t, 5); return;
    case Kw::Color: Next(); ParseOptionalArgs(StmtKind::Color, t, 3); return;
    case Kw::Cls: Next(); ParseOptionalArgs(StmtKind::Cls, t, 1); return;
    case Kw::Screen: Next(); ParseOptionalArgs(StmtKind::Screen, t, 4); return;
    case Kw::View: Next(); ParseView(t); return;
    case Kw::Width: Next(); ParseWidth(t); return;
    case Kw::Beep: Next(); Emit(StmtKind::Beep); return;
    case Kw::Sound: Next(); ParseArgs(StmtKind::Sound, t, 2, 2); return;
    case Kw::Play: Next(); ParseArgs(StmtKind::Play, t, 1, 1); return;
    case Kw::Open: Next(); ParseOpen(t); return;
    case Kw::Close: Next(); ParseClose(t); return;
    // RESET has no statement kind of its own: it becomes a Close without arguments.
    case Kw::Reset: Next(); Emit(StmtKind::Close); return;
    case Kw::Get: Next(); ParseGetPut(t, StmtKind::Get); return;
    case Kw::Put: Next(); ParseGetPut(t, StmtKind::Put); return;
    case Kw::Field: Next(); ParseField(t); return;
    case Kw::Seek: {
      Next();
      // The operands are collected in a local and the statement is emitted only once they have all
      // parsed.
      Stmt s;
      s.args.push_back(ParseFileNumber());
      Expect(Tok::Comma, ",");
      s.args.push_back(ParseExpr());
      Stmt& e = Emit(StmtKind::Seek);
      e.args = std::move(s.args);
      return;
    }
    case Kw::Kill: Next(); ParseArgs(StmtKind::Kill, t, 1, 1); return;
    case Kw::Name: Next(); ParseName(t); return;
    case Kw::Files: Next(); ParseOptionalArgs(StmtKind::Files, t, 1); return;
    case Kw::Mkdir: Next(); ParseArgs(StmtKind::MkDir, t, 1, 1); return;
    case Kw::Rmdir: Next(); ParseArgs(StmtKind::RmDir, t, 1, 1); return;
    case Kw::Chdir: Next(); ParseArgs(StmtKind::ChDir, t, 1, 1); return;
    case Kw::Dim: Next(); ParseDim(t, false); return;
    case Kw::Redim: Next(); ParseDim(t, true); return;
    case Kw::Erase: {
      Next();
      std::vector<Expr> vars;
      do {
        Expr v = ParseNameRef();
        // ERASE names arrays without an index, so the plain name reference is re-marked to stand
        // for the whole array instead of a scalar of that name.
        v.kind = ExprKind::WholeArray;
        vars.push_back(std::move(v));
      } while (Accept(Tok::Comma));
      Emit(StmtKind::Erase).vars = std::move(vars);
      return;
    }
    case Kw::Const: Next(); ParseConst(t); return;
    case Kw::Shared:
      Next();
      // SHARED and STATIC as statements make sense only inside a procedure body; COMMON below has
      // the opposite rule.
      if (!InProcedure()) Fail(t, "Illegal outside of SUB/FUNCTION");
      ParseDeclList(StmtKind::DeclShared, t, true);
      return;
    case Kw::Static:
      Next();
      if (!InProcedure()) Fail(t, "Illegal outside of SUB/FUNCTION");
      ParseDeclList(StmtKind::DeclStatic, t, false);
      return;
    case Kw::Common: {
      Next();
      if (InProcedure()) Fail(t, "Illegal in procedure");
      bool shared = Accept(Kw::Shared);
      if (Accept(Tok::Slash)) {  // a named block: /name/
        // The block name is parsed only to step over it; it is not stored, so named and unnamed
        // COMMON lists yield the same declaration.
        ParseNameRef();
        Expect(Tok::Slash, "/");
      }
      ParseDeclList(StmtKind::DeclCommon, t, shared);
      return;
    }
    case Kw::Declare: Next(); ParseDeclare(t); return;
    case Kw::Defint: Next(); ParseDefType(BaseType::Integer); return;
    case Kw::Deflng: Next(); ParseDefType(BaseType::Long); return;
    case Kw::Defsng: Next(); ParseDefType(BaseType::Single); return;
    case Kw::Defdbl: Next(); ParseDefType(BaseType::Double); return;
    case Kw::Defstr: Next(); ParseDefType(BaseType::String); return;
    case Kw::Option: Next(); ParseOption(t); return;
    case Kw::Type: Next(); ParseType(t); return;
    case Kw::Sub: Next(); ParseProcHeader(t, ProcKind::Sub); return;
    case Kw::Function: Next(); ParseProcHeader(t, ProcKind::Function); return;
    case Kw::Def: Next(); ParseDef(t); return;
    case Kw::End: Next(); ParseEnd(t); return;
    case Kw::Exit: Next(); ParseExit(t); return;
    case Kw::If: Next(); ParseIf(t); return;
    case Kw::Else: Next(); ParseElse(t); return;
    case Kw::Elseif: Next(); ParseElseIf(t); return;
    case Kw::For: Next(); ParseFor(t); return;
    case Kw::Next: Next(); ParseNext(t); return;
    case Kw::Do: Next(); ParseDo(t); return;
    case Kw::Loop: Next(); ParseLoop(t); return;
    case Kw::While: Next(); ParseWhile(t); return;
    case Kw::Wend: Next(); ParseWend(t); return;
    case Kw::Select: Next(); ParseSelect(t); return;
    case Kw::Case: Next(); ParseCase(t); return;
    case Kw::Goto: Next(); ParseGotoLike(StmtKind::Jump, t); return;
    case Kw::Gosub: Next(); ParseGotoLike(StmtKind::Gosub, t); return;
    case Kw::Return: Next(); ParseReturn(t); return;
    case Kw::On: Next(); ParseOn(t); return;
    case Kw::Resume: Next(); ParseResume(t); return;
    case Kw::Error: Next(); ParseArgs(StmtKind::Error, t, 1, 1); return;
    case Kw::Restore: Next(); ParseRestore(t); return;
    case Kw::Read: {
      Next();
      std::vector<Expr> vars;
      do vars.push_back(ParseNameRef());
      while (Accept(Tok::Comma));
      Emit(StmtKind::Read).vars = std::move(vars);
      return;
    }
    case Kw::Data: Next(); ParseData(t); return;
    case Kw::Run: Next(); ParseRun(t); return;
    case Kw::Chain: Next(); ParseArgs(StmtKind::Chain, t, 1, 1); return;
    case Kw::Shell: Next(); ParseOptionalArgs(StmtKind::Shell, t, 1); return;
    case Kw::Stop: Next(); Emit(StmtKind::Stop); return;
    case Kw::System: Next(); Emit(StmtKind::System); return;
    case Kw::Sleep: Next(); ParseOptionalArgs(StmtKind::Sleep, t, 1); return;
    case Kw::Randomize: Next(); ParseOptionalArgs(StmtKind::Randomize, t, 1); return;
    case Kw::Clear: Next(); ParseOptionalArgs(StmtKind::Clear, t, 3); return;
    case Kw::Swap: {
      Next();
      Stmt s;
      s.vars.push_back(ParseNameRef());
      Expect(Tok::Comma, ",");
      s.vars.push_back(ParseNameRef());
      Emit(StmtKind::Swap).vars = std::move(s.vars);
      return;
    }
    case Kw::Lset:
    case Kw::Rset: {
      Next();
      Stmt s;
      s.vars.push_back(ParseNameRef());
      Expect(Tok::Eq, "=");
      s.args.push_back(ParseExpr());
      // Both keywords share this branch, so the saved first token decides the kind.
      Stmt& e = Emit(t.kw == Kw::Lset ? StmtKind::Lset : StmtKind::Rset);
      e.vars = std::move(s.vars);
      e.args = std::move(s.args);
      return;
    }
    case Kw::MidS: Next(); ParseMidStatement(t); return;
    case Kw::Key: Next(); ParseKey(t); return;
    case Kw::Timer: Next(); ParseTimerStatement(t); return;
    case Kw::Poke: Next(); ParseArgs(StmtKind::Poke, t, 2, 2); return;
    case Kw::Pcopy: Next(); ParseArgs(StmtKind::Pcopy, t, 2, 2); return;
    case Kw::Call: Next(); ParseCall(t); return;
    // Tracing has no effect here, but a Nop is still emitted so the statement has a place in the
    // code.
    case Kw::Tron:
    case Kw::Troff: Next(); Emit(StmtKind::Nop); return;
    case Kw::Strig:
      // STRIG ON / OFF, STRIG(n) ON / OFF / STOP: no joystick, so nothing to watch.
      Next();
      SkipUnavailable(t);
      // SkipUnavailable() has just emitted an Unavailable statement as the last one; changing its
      // kind makes the STRIG line do nothing instead.
      Code().back().kind = StmtKind::Nop;
      return;
    // These keywords are recognised but not compiled. Their operands are skipped without a syntax
    // check and one Unavailable statement is left in their place, so parsing of the rest of the
    // program goes on.
    case Kw::Pset: case Kw::Preset: case Kw::Circle: case Kw::Draw: case Kw::Paint:
    case Kw::Palette: case Kw::Window: case Kw::Out: case Kw::Wait:
    case Kw::Bload: case Kw::Bsave: case Kw::Ioctl: case Kw::Com: case Kw::Pen:
    case Kw::Uevent: case Kw::Lock: case Kw::Unlock: case Kw::Environ:
    case Kw::DateS: case Kw::TimeS: case Kw::Calls: case Kw::Signal: case Kw::Setmem:
      Next();
      SkipUnavailable(t);
      return;
    // Keywords that cannot begin a statement, such as THEN or TO, end up here.
    default:
      Fail(t, "Syntax error");
  }
}

// Steps over the operands of a statement that is not compiled, then emits a placeholder carrying
// its keyword as text. The placeholder is the last statement in Code() on return, and callers rely
// on that to adjust its kind, column or text.
void Parser::SkipUnavailable(const Token& start) {
  int depth = 0;
  // The line end stops the skip even inside an open parenthesis, so an unbalanced "(" cannot
  // swallow the next line. The end-of-statement test counts only at depth 0, and a stray ")"
  // leaves the depth at 0 rather than making it negative.
  while (!Cur().Is(Tok::Eol) && !Cur().Is(Tok::Eof)) {
    if (depth == 0 && EndOfStmt()) break;
    if (Cur().Is(Tok::LParen)) ++depth;
    if (Cur().Is(Tok::RParen) && depth > 0) --depth;
    Next();
  }
  Stmt& s = EmitAt(StmtKind::Unavailable, start);
  s.text = start.Is(Tok::Keyword) ? std::string(KeywordSpelling(start.kw)) : start.text;
}

// `name = value`, `name(i).member = value`, or a SUB called without CALL.
void Parser::ParseAssignOrCall() {
  const Token t = Cur();
  // An array element and a call with parenthesised arguments look alike up to this point, so both
  // are read as a name reference first. The "=" that follows, or its absence, decides which one it
  // was.
  Expr target = ParseNameRef();
  if (Accept(Tok::Eq)) {
    Expr value = ParseExpr();
    Stmt& s = EmitAt(StmtKind::Let, t);
    s.vars.push_back(std::move(target));
    s.args.push_back(std::move(value));
    return;
  }
  // A member path such as a(1).x can only be an assignment target, never the name of a SUB.
  if (!target.path.empty()) Expected("=");
  std::vector<Expr> args;
  // Taken before the arguments are moved out below.
  bool had_parens = !target.args.empty();
  if (target.args.size() == 1) {
    // name (x): one parenthesised argument, passed by value.
    Expr first = std::move(target.args[0]);
    // The mark keeps Foo (x) apart from Foo x and from CALL Foo(x), which both pass the argument
    // unmarked.
    first.parenthesised = true;
    args.push_back(std::move(first));
  } else {
    for (Expr& a : target.args) args.push_back(std::move(a));
  }
  // Without parentheses the first argument follows the name directly, and a name alone is a call
  // with no arguments.
  if (!had_parens && !EndOfStmt()) args.push_back(ParseExpr());
  // More arguments may follow a parenthesised first one: in Foo (a), b the parentheses belong to a
  // alone, so the call gets two arguments. For a bare name with nothing after it the loop is not
  // entered.
  if (had_parens || !args.empty()) {
    while (Accept(Tok::Comma)) args.push_back(ParseExpr());
  }
  Stmt& s = EmitAt(StmtKind::Call, t);
  s.text = target.text;
  s.args = std::move(args);
}

// An explicit CALL. Unlike the form without CALL, the parentheses here delimit the argument list,
// so a single argument is not marked as parenthesised.
void Parser::ParseCall(const Token& start) {
  const Token name = Cur();
  if (name.Is(Kw::Absolute) || name.Is(Kw::Interrupt) || name.Is(Kw::Com)) {
    Next();
    SkipUnavailable(name);
    // The placeholder was positioned at the routine name; its column is moved back to the CALL
    // keyword, where the statement begins.
    Code().back().col = start.col;
    return;
  }
  if (!name.Is(Tok::Ident)) Expected("identifier");
  Next();
  std::vector<Expr> args;
  if (Cur().Is(Tok::LParen)) args = ParseParenArgs();
  Stmt& s = EmitAt(StmtKind::Call, start);
  s.text = name.text;
  s.args = std::move(args);
}

// ------------------------------------------------------------------ IF

void Parser::ParseStatementsUntilElse() {
  // Colons with nothing between them are empty statements, so a run of them is skipped here and
  // again after each statement.
  while (Accept(Tok::Colon)) {
  }
  for (;;) {
    // True at ELSE as well as at the line end, including after a trailing colon as in "a = 1:
    // ELSE". The ELSE is left unread for the caller, which has to place a jump before it.
    if (EndOfStmt()) break;
    ParseStatement();
    if (!Accept(Tok::Colon)) break;
    while (Accept(Tok::Colon)) {
    }
  }
}

// Tells apart three shapes. THEN at the end of a line opens a block that later lines close. A
// plain label target becomes a single JumpIfTrue. Everything else is a one-line IF whose THEN part
// is skipped by a JumpIfFalse. Only the last two count in single_if_depth_, which is how
// ParseElse() knows which kind of ELSE it has met.
void Parser::ParseIf(const Token& start) {
  Expr cond = ParseExpr();
  bool goto_form = Accept(Kw::Goto);
  if (!goto_form) Expect(Kw::Then);
  if (!goto_form && (Cur().Is(Tok::Eol) || Cur().Is(Tok::Eof))) {
    // Block IF.
    uint32_t pc = EmitJump(StmtKind::JumpIfFalse, std::move(cond));
    // The jump is given the position of the IF keyword, so that the condition is attributed to the
    // start of the statement.
    Code()[pc].line = start.line;
    Code()[pc].col = start.col;
    Block b;
    b.kind = Block::Kind::If;
    b.line = start.line;
    b.col = start.col;
    // pending is the index of the condition jump whose target is not known yet. The next ELSEIF,
    // ELSE or END IF patches it.
    b.pending = static_cast<int32_t>(pc);
    blocks_.push_back(std::move(b));
    return;
  }
  // One-line IFs nest by recursion through ParseThenRest() and ParseStatement(), so the limit
  // bounds the depth of the parser's own call stack.
  if (single_if_depth_ >= kMaxIfDepth) Fail(start, "Statement too complex");
  ++single_if_depth_;
  // IF c GOTO label, IF c THEN label, IF c THEN GOTO label: one conditional jump.
  bool direct = goto_form;
  // After a bare THEN only a line number is taken as a label. A name there starts an ordinary
  // statement, such as an assignment or a SUB call; a named label needs GOTO.
  if (!direct && IsLabelToken(Cur()) && Cur().Is(Tok::Number)) direct = true;
  if (!direct && Cur().Is(Kw::Goto) && IsLabelToken(Ahead(1))) {
    Next();
    direct = true;
  }
  if (direct && Ahead(1).Is(Tok::Colon)) {
    // IF c THEN GOTO label: more: the statements after the colon still belong to the
    // THEN part (never reached, as the jump goes first), and an ELSE may follow them.
    uint32_t skip = EmitJump(StmtKind::JumpIfFalse, std::move(cond));
    uint32_t pc = EmitJump(StmtKind::Jump, Expr{});
    UseLabel(LabelUse::Kind::Jump, pc, -1, Cur());
    Next();
    // Also lowers single_if_depth_, so this path must not do it again.
    ParseThenRest(start, skip);
    return;
  }
  if (direct) {
    // The jump is taken when the condition holds, and a false condition falls through into the
    // ELSE part. With the jump at index 10, IF a THEN 100 ELSE 200 gives 10: JumpIfTrue to 100 and
    // 11: Jump to 200, and resume_next is 12.
    uint32_t pc = EmitJump(StmtKind::JumpIfTrue, std::move(cond));
    // The label token must still be current when its use is recorded, so Next() comes after. The
    // -1 says that the label fills the statement's single target, not a slot in a list as in ON
    // ... GOTO.
    UseLabel(LabelUse::Kind::Jump, pc, -1, Cur());
    Next();
    if (!EndOfStmt()) Expected("end-of-statement");
    if (Accept(Kw::Else)) ParseElse(start);
    // An error in the condition followed by RESUME NEXT continues behind the ELSE part, since the
    // whole line counts as one statement.
    Code()[pc].resume_next = static_cast<int32_t>(Pc());
    --single_if_depth_;
    return;
  }
  uint32_t skip = EmitJump(StmtKind::JumpIfFalse, std::move(cond));
  ParseThenRest(start, skip);
}

// The THEN statements of a one-line IF up to its ELSE part, whose condition's jump is
// `skip`.
void Parser::ParseThenRest(const Token& start, uint32_t skip) {
  // With the condition jump at index 10, IF a THEN b = 1 ELSE c = 2 becomes 10: JumpIfFalse to 13,
  // 11: the first Let, 12: Jump to 14, 13: the second Let, and resume_next of 10 is 14.
  ParseStatementsUntilElse();
  if (Cur().Is(Kw::Else)) {
    Next();
    // The jump over the ELSE part has to be emitted before skip is patched; otherwise a false
    // condition would land on this jump and miss the ELSE part.
    uint32_t over = EmitJump(StmtKind::Jump, Expr{});
    PatchHere(skip);
    ParseElse(start);
    PatchHere(over);
  } else {
    PatchHere(skip);
  }
  // A one-line IF is one statement: RESUME NEXT after an error in its condition goes on
  // after the whole line's IF, not into its THEN part.
  Code()[skip].resume_next = static_cast<int32_t>(Pc());
  // Lowered only after ParseElse() has run, as that method tests the depth to recognise a one-line
  // ELSE.
  --single_if_depth_;
}

// Serves both forms of ELSE. Inside a one-line IF it only compiles the branch, and the surrounding
// jumps are handled by the caller. Otherwise it works on the innermost block, which must be an IF
// that has had no ELSE yet.
void Parser::ParseElse(const Token& start) {
  if (single_if_depth_ > 0) {
    // The ELSE branch of a one-line IF: a line number or statements.
    if (IsLabelToken(Cur()) && Cur().Is(Tok::Number)) {
      uint32_t pc = EmitJump(StmtKind::Jump, Expr{});
      UseLabel(LabelUse::Kind::Jump, pc, -1, Cur());
      Next();
      return;
    }
    ParseStatementsUntilElse();
    return;
  }
  if (blocks_.empty() || blocks_.back().kind != Block::Kind::If || blocks_.back().seen_else)
    Fail(start, "ELSE without IF");
  Block& b = blocks_.back();
  // The branch above ends with a jump to END IF. It comes before the patch so that the failed
  // condition enters the ELSE branch just behind it.
  uint32_t j = EmitJump(StmtKind::Jump, Expr{});
  b.end_jumps.push_back(j);
  if (b.pending >= 0) PatchHere(static_cast<uint32_t>(b.pending));
  // No condition is left open after ELSE, so END IF has only the end_jumps to patch.
  b.pending = -1;
  b.seen_else = true;
  // The first statement may stand on the ELSE line itself. It can open a block and grow blocks_,
  // so b must not be used after this call.
  if (!EndOfStmt()) ParseStatement();
}

void Parser::ParseElseIf(const Token& start) {
  if (blocks_.empty() || blocks_.back().kind != Block::Kind::If || blocks_.back().seen_else)
    Fail(start, "ELSE without IF");
  // Same order as in ParseElse(): leave the previous branch, let its failed condition land here,
  // then test the new condition. That test becomes the new pending jump, so at most one condition
  // per block is waiting at a time.
  uint32_t j = EmitJump(StmtKind::Jump, Expr{});
  blocks_.back().end_jumps.push_back(j);
  if (blocks_.back().pending >= 0) PatchHere(static_cast<uint32_t>(blocks_.back().pending));
  Expr cond = ParseExpr();
  Expect(Kw::Then);
  uint32_t pc = EmitJump(StmtKind::JumpIfFalse, std::move(cond));
  blocks_.back().pending = static_cast<int32_t>(pc);
  if (!EndOfStmt()) ParseStatement();
}

// END alone stops the program; followed by a keyword it closes the matching construct.
void Parser::ParseEnd(const Token& start) {
  // Closes an IF or SELECT block. The last failed condition, if no ELSE took it over, and the exit
  // jumps of the finished branches are all patched to the Nop emitted afterwards. That Nop sits at
  // the END line and gives them a statement to land on.
  auto close_plain = [&](Block::Kind kind, const char* message) {
    if (blocks_.empty() || blocks_.back().kind != kind) Fail(start, message);
    Block b = std::move(blocks_.back());
    blocks_.pop_back();
    if (b.pending >= 0) PatchHere(static_cast<uint32_t>(b.pending));
    for (uint32_t j : b.end_jumps) PatchHere(j);
    EmitAt(StmtKind::Nop, start);
  };
  if (Accept(Kw::If)) {
    close_plain(Block::Kind::If, "END IF without block IF");
  } else if (Accept(Kw::Select)) {
    close_plain(Block::Kind::Select, "END SELECT without SELECT");
  } else if (Accept(Kw::Sub)) {
    CloseProcedure(start, Block::Kind::Sub);
  } else if (Accept(Kw::Function)) {
    CloseProcedure(start, Block::Kind::Function);
  } else if (Accept(Kw::Def)) {
    CloseProcedure(start, Block::Kind::DefFn);
  } else if (Accept(Kw::Type)) {
    Fail(start, "END TYPE without TYPE");
  } else {
    if (!EndOfStmt()) Expected("end-of-statement");
    EmitAt(StmtKind::End, start);
  }
}

// ------------------------------------------------------------------ loops

void Parser::ParseFor(const Token& start) {
  if (!Cur().Is(Tok::Ident)) Expected("variable");
  Expr var = ParseNameRef();
  // The counter must be a plain variable: array elements and record members are rejected, which
  // lets NEXT match it by name and type alone.
  if (var.kind != ExprKind::Name || !var.args.empty()) Fail(start, "Expected: variable");
  Expect(Tok::Eq, "=");
  Expr from = ParseExpr();
  Expect(Kw::To);
  Expr limit = ParseExpr();
  // A missing STEP is stored as a literal 1, so ForInit has the same three arguments in either
  // case: start, limit, step.
  Expr step = Accept(Kw::Step) ? ParseExpr() : IntLiteral(1, start.line, start.col);
  // The index is taken before the emit, so it is that of the ForInit itself. ParseNext() derives
  // the loop's other addresses from it.
  uint32_t pc = Pc();
  Stmt& s = EmitAt(StmtKind::ForInit, start);
  // Copied, because the block needs the variable as well for the match at NEXT.
  s.vars.push_back(var);
  s.args.push_back(std::move(from));
  s.args.push_back(std::move(limit));
  s.args.push_back(std::move(step));
  Block b;
  b.kind = Block::Kind::For;
  b.line = start.line;
  b.col = start.col;
  b.top = pc;
  b.var = std::move(var);
  blocks_.push_back(std::move(b));
}

void Parser::ParseNext(const Token& start) {
  // Closes the innermost FOR. With ForInit at index 5 and a body at 6 and 7, ForNext lands at 8
  // with target 6, the first body statement, and index 5, its ForInit. The ForInit and the EXIT
  // FOR jumps are patched to 9, behind the loop. The patches must follow the emit, or they would
  // lead to the ForNext itself.
  auto close = [&](const Token& at) {
    Block b = std::move(blocks_.back());
    blocks_.pop_back();
    Stmt& n = EmitAt(StmtKind::ForNext, at);
    n.vars.push_back(b.var);
    n.target = static_cast<int32_t>(b.top + 1);
    n.index = b.top;
    PatchHere(b.top);
    for (uint32_t j : b.end_jumps) PatchHere(j);
  };
  if (EndOfStmt()) {
    if (blocks_.empty() || blocks_.back().kind != Block::Kind::For) Fail(start, "NEXT without FOR");
    close(start);
    return;
  }
  // NEXT j, i closes several loops, innermost first, with a separate ForNext for each name. A name
  // that does not belong to the innermost open block is an error, so loops cannot overlap.
  for (;;) {
    const Token at = Cur();
    if (!at.Is(Tok::Ident)) Expected("variable");
    Expr v = ParseNameRef();
    if (blocks_.empty() || blocks_.back().kind != Block::Kind::For) Fail(start, "NEXT without FOR");
    const Expr& fv = blocks_.back().var;
    // The suffix is ignored but the type must agree: FOR i% can be closed by NEXT i only if a
    // plain i is an integer too.
    if (BaseKey(fv.text) != BaseKey(v.text) || !(fv.type == v.type) || !v.args.empty())
      Fail(at, "NEXT without FOR");
    close(at);
    if (!Accept(Tok::Comma)) break;
  }
}

void Parser::ParseDo(const Token& start) {
  Block b;
  b.kind = Block::Kind::Do;
  b.line = start.line;
  b.col = start.col;
  // Taken before the condition is emitted, so LOOP jumps back to the test and evaluates it again
  // on each pass.
  b.top = Pc();
  if (Accept(Kw::While)) {
    // The loop is left when a WHILE condition is false or an UNTIL condition is true. The exit
    // joins the EXIT DO jumps in end_jumps and is patched with them at LOOP.
    b.end_jumps.push_back(EmitJump(StmtKind::JumpIfFalse, ParseExpr()));
  } else if (Accept(Kw::Until)) {
    b.end_jumps.push_back(EmitJump(StmtKind::JumpIfTrue, ParseExpr()));
  } else {
    // A plain DO has no test, so this Nop is the statement that LOOP returns to.
    EmitAt(StmtKind::Nop, start);
  }
  blocks_.push_back(std::move(b));
}

// At the bottom the jump leads back into the loop rather than out of it, so the senses are the
// reverse of those in ParseDo(): WHILE repeats on true, UNTIL repeats on false.
void Parser::ParseLoop(const Token& start) {
  if (blocks_.empty() || blocks_.back().kind != Block::Kind::Do) Fail(start, "LOOP without DO");
  Block b = std::move(blocks_.back());
  blocks_.pop_back();
  uint32_t pc;
  if (Accept(Kw::While)) {
    pc = EmitJump(StmtKind::JumpIfTrue, ParseExpr());
  } else if (Accept(Kw::Until)) {
    pc = EmitJump(StmtKind::JumpIfFalse, ParseExpr());
  } else {
    pc = EmitJump(StmtKind::Jump, Expr{});
  }
  // The backward target is already known and is stored directly. The exits go forward and are
  // patched only after this jump has been emitted, so that they land behind it.
  Code()[pc].target = static_cast<int32_t>(b.top);
  for (uint32_t j : b.end_jumps) PatchHere(j);
}

// Compiled like DO WHILE but under its own block kind, so that WEND and LOOP cannot close each
// other's loops.
void Parser::ParseWhile(const Token& start) {
  Block b;
  b.kind = Block::Kind::While;
  b.line = start.line;
  b.col = start.col;
  b.top = Pc();
  b.end_jumps.push_back(EmitJump(StmtKind::JumpIfFalse, ParseExpr()));
  blocks_.push_back(std::move(b));
}

void Parser::ParseWend(const Token& start) {
  if (blocks_.empty() || blocks_.back().kind != Block::Kind::While)
    Fail(start, "WEND without WHILE");
  Block b = std::move(blocks_.back());
  blocks_.pop_back();
  // An unconditional jump back to the test, which alone decides whether the loop goes on; when it
  // fails, its jump leads to the statement behind this one.
  uint32_t pc = EmitJump(StmtKind::Jump, Expr{});
  Code()[pc].target = static_cast<int32_t>(b.top);
  for (uint32_t j : b.end_jumps) PatchHere(j);
}

// ------------------------------------------------------------------ SELECT CASE

void Parser::ParseSelect(const Token& start) {
  Expect(Kw::Case);
  Expr value = ParseExpr();
  // The selector is evaluated once into a hidden variable, and the CASE tests read that variable.
  // Without it, a selector containing a function call would run again for each test.
  Expr hidden = HiddenName(TypeRef::Single());
  Stmt& s = EmitAt(StmtKind::Let, start);
  // Copied here because the block keeps the variable for the CASE lines to come.
  s.vars.push_back(hidden);
  s.args.push_back(std::move(value));
  Block b;
  b.kind = Block::Kind::Select;
  b.line = start.line;
  b.col = start.col;
  b.var = std::move(hidden);
  blocks_.push_back(std::move(b));
}

// Each CASE ends the branch above it, receives the failed test of that branch, and then emits its
// own test. The block must be the innermost one, so a loop or IF left open inside a branch makes
// the next CASE an error.
void Parser::ParseCase(const Token& start) {
  if (blocks_.empty() || blocks_.back().kind != Block::Kind::Select)
    Fail(start, "CASE without SELECT");
  Block& b = blocks_.back();
  // The first CASE has no branch before it to leave. For later ones this jump must precede the
  // patch below, or a failed test would jump out of the SELECT instead of trying the next CASE.
  if (b.seen_case) b.end_jumps.push_back(EmitJump(StmtKind::Jump, Expr{}));
  if (b.pending >= 0) PatchHere(static_cast<uint32_t>(b.pending));
  b.pending = -1;
  b.seen_case = true;
  // CASE ELSE emits no test and leaves pending at -1, so its statements run whenever control
  // arrives here.
  if (Accept(Kw::Else)) {
    b.seen_else = true;
    if (!EndOfStmt()) ParseStatement();
    return;
  }
  // Turns one list item into a comparison with the hidden variable h. CASE 1 TO 5, IS > 10 becomes
  // (h >= 1 AND h <= 5) OR h > 10. The word IS is optional before an operator, and a lone value
  // means equality. The variable is copied into each comparison, since later items and CASE lines
  // need it again.
  auto item = [&]() -> Expr {
    Accept(Kw::Is);
    Op op = Op::Eq;
    if (RelationalOp(Cur().kind, &op)) {
      Next();
      return MakeBinary(op, blocks_.back().var, ParseExpr());
    }
    Expr lo = ParseExpr();
    if (Accept(Kw::To)) {
      Expr hi = ParseExpr();
      Expr a = MakeBinary(Op::Ge, blocks_.back().var, std::move(lo));
      Expr c = MakeBinary(Op::Le, blocks_.back().var, std::move(hi));
      return MakeBinary(Op::And, std::move(a), std::move(c));
    }
    return MakeBinary(Op::Eq, blocks_.back().var, std::move(lo));
  };
  Expr cond = item();
  while (Accept(Tok::Comma)) {
    CountNode(Cur());
    cond = MakeBinary(Op::Or, std::move(cond), item());
  }
  uint32_t pc = EmitJump(StmtKind::JumpIfFalse, std::move(cond));
  blocks_.back().pending = static_cast<int32_t>(pc);
  if (!EndOfStmt()) ParseStatement();
}

// ------------------------------------------------------------------ EXIT

void Parser::ParseExit(const Token& start) {
  // Leaves the nearest block of the given kind, even from inside other blocks: EXIT FOR within a
  // DO inside a FOR leaves the FOR. The target is filled in when that block is closed, along with
  // its other end_jumps.
  auto exit_block = [&](Block::Kind kind, const char* message) {
    Block* b = Innermost(kind);
    if (b == nullptr) Fail(start, message);
    uint32_t j = EmitJump(StmtKind::Jump, Expr{});
    b->end_jumps.push_back(j);
  };
  auto exit_proc = [&](Block::Kind kind, const char* message) {
    bool found = false;
    // blocks_ runs from the outermost block to the innermost, and each procedure block overwrites
    // the result. The innermost procedure therefore decides, whatever loops or IFs lie inside it.
    for (const Block& b : blocks_)
      if (IsProcBlock(b.kind)) found = b.kind == kind;
    if (!found) Fail(start, message);
    EmitAt(StmtKind::ExitProc, start);
  };
  if (Accept(Kw::For)) {
    exit_block(Block::Kind::For, "EXIT FOR not within FOR...NEXT");
  } else if (Accept(Kw::Do)) {
    exit_block(Block::Kind::Do, "EXIT DO not within DO...LOOP");
  } else if (Accept(Kw::Sub)) {
    exit_proc(Block::Kind::Sub, "EXIT SUB not within SUB");
  } else if (Accept(Kw::Function)) {
    exit_proc(Block::Kind::Function, "EXIT FUNCTION not within FUNCTION");
  } else if (Accept(Kw::Def)) {
    exit_proc(Block::Kind::DefFn, "EXIT DEF not within DEF");
  } else {
    Expected("DO or FOR or SUB or FUNCTION or DEF");
  }
}

// ------------------------------------------------------------------ jumps

void Parser::ParseGotoLike(StmtKind kind, const Token& start) {
  // The index of the statement about to be emitted, needed to attach the label use to it. The
  // target itself stays open here, so a label may be used before the line that defines it.
  uint32_t pc = Pc();
  EmitAt(kind, start);
  UseLabel(LabelUse::Kind::Jump, pc, -1, Cur());
  Next();
}

void Parser::ParseReturn(const Token& start) {
  uint32_t pc = Pc();
  EmitAt(StmtKind::Return, start);
  // The label is optional: a plain RETURN goes back behind the GOSUB, and RETURN with a label
  // continues there instead.
  if (EndOfStmt()) return;
  UseLabel(LabelUse::Kind::Jump, pc, -1, Cur());
  Next();
}

void Parser::ParseRestore(const Token& start) {
  uint32_t pc = Pc();
  EmitAt(StmtKind::Restore, start);
  if (EndOfStmt()) return;
  // Recorded with its own kind, because a RESTORE label selects a position in the DATA items and
  // not a statement to jump to.
  UseLabel(LabelUse::Kind::Restore, pc, -1, Cur());
  Next();
}

void Parser::ParseRun(const Token& start) {
  if (EndOfStmt()) {
    EmitAt(StmtKind::Run, start);
    return;
  }
  // Only a line number is taken as a place in this program, marked by aux 1. Anything else, a name
  // included, is an expression that ends up as the statement's argument.
  if (Cur().Is(Tok::Number) && IsLabelToken(Cur())) {
    uint32_t pc = Pc();
    EmitAt(StmtKind::Run, start).aux = 1;
    UseLabel(LabelUse::Kind::Module, pc, -1, Cur());
    Next();
    return;
  }
  Expr e = ParseExpr();
  EmitAt(StmtKind::Run, start).args.push_back(std::move(e));
}

void Parser::ParseResume(const Token& start) {
  if (EndOfStmt()) {
    EmitAt(StmtKind::Resume, start).aux = 0;
    return;
  }
  if (Accept(Kw::Next)) {
    EmitAt(StmtKind::Resume, start).aux = 1;
    return;
  }
  // RESUME 0 means the same as a bare RESUME, so the zero is not looked up as a line number. In
  // aux, 0 retries the failed statement, 1 continues after it, and 2 goes to a label.
  if (Cur().Is(Tok::Number) && Cur().number == 0 && IsLabelToken(Cur())) {
    Next();
    EmitAt(StmtKind::Resume, start).aux = 0;
    return;
  }
  uint32_t pc = Pc();
  EmitAt(StmtKind::Resume, start).aux = 2;
  UseLabel(LabelUse::Kind::Module, pc, -1, Cur());
  Next();
}

void Parser::ParseOn(const Token& start) {
  if (Accept(Kw::Error)) {
    Expect(Kw::Goto);
    uint32_t pc = Pc();
    EmitAt(StmtKind::OnErrorGoto, start);
    // ON ERROR GOTO 0 switches error handling off. It is told apart by having no label use
    // recorded for the statement, so the zero must be consumed before UseLabel() is reached.
    if (Cur().Is(Tok::Number) && Cur().number == 0 && IsLabelToken(Cur())) {
      Next();
      return;
    }
    UseLabel(LabelUse::Kind::Module, pc, -1, Cur());
    Next();
    return;
  }
  if (Cur().Is(Kw::Timer) || Cur().Is(Kw::Key)) {
    bool timer = Cur().Is(Kw::Timer);
    Next();
    Expect(Tok::LParen, "(");
    Expr n = ParseExpr();
    Expect(Tok::RParen, ")");
    Expect(Kw::Gosub);
    // Taken after the number has been parsed and directly before the emit, so that it is the index
    // of the trap statement.
    uint32_t pc = Pc();
    EmitAt(timer ? StmtKind::OnTimer : StmtKind::OnKey, start).args.push_back(std::move(n));
    UseLabel(LabelUse::Kind::Module, pc, -1, Cur());
    Next();
    return;
  }
  if (Cur().Is(Kw::Com) || Cur().Is(Kw::Pen) || Cur().Is(Kw::Play) || Cur().Is(Kw::Strig) ||
      Cur().Is(Kw::Uevent)) {
    // Saved because the skip moves past this keyword, while the placeholder would otherwise carry
    // just the text "ON". With it, ON PEN is reported under its full name.
    const Kw what = Cur().kw;
    SkipUnavailable(start);
    Code().back().text = "ON " + std::string(KeywordSpelling(what));
    // A joystick button never comes: its trap is set and never fires.
    if (what == Kw::Strig) Code().back().kind = StmtKind::Nop;
    return;
  }
  Expr value = ParseExpr();
  StmtKind kind;
  if (Accept(Kw::Goto)) {
    kind = StmtKind::OnGoto;
  } else if (Accept(Kw::Gosub)) {
    kind = StmtKind::OnGosub;
  } else {
    Expected("GOTO or GOSUB");
  }
  uint32_t pc = Pc();
  Stmt& s = EmitAt(kind, start);
  s.args.push_back(std::move(value));
  int32_t slot = 0;
  do {
    // Each label first gets an empty slot and then records its use under that slot number. ON x
    // GOTO 100, 200 has two targets, with 100 in slot 0 and 200 in slot 1, so the order of the
    // list is kept for the selection by value.
    Code()[pc].targets.push_back(-1);
    UseLabel(LabelUse::Kind::Jump, pc, slot++, Cur());
    Next();
  } while (Accept(Tok::Comma));
}

// ------------------------------------------------------------------ others

void Parser::ParseMidStatement(const Token& start) {
  Expect(Tok::LParen, "(");
  if (!Cur().Is(Tok::Ident)) Expected("variable");
  Stmt s;
  s.vars.push_back(ParseNameRef());
  Expect(Tok::Comma, ",");
  s.args.push_back(ParseExpr());
  Expr len;
  // A missing length is kept as an explicit Omitted argument, so the positions stay fixed:
  // MID$(a$, 3) = "xy" stores 3, Omitted and "xy", with the new text as the third argument in
  // either form.
  len.kind = ExprKind::Omitted;
  if (Accept(Tok::Comma)) len = ParseExpr();
  s.args.push_back(std::move(len));
  Expect(Tok::RParen, ")");
  Expect(Tok::Eq, "=");
  s.args.push_back(ParseExpr());
  Stmt& e = EmitAt(StmtKind::MidSet, start);
  e.vars = std::move(s.vars);
  e.args = std::move(s.args);
}

// The token after KEY selects the form: ON, OFF or LIST act on the key line, a parenthesis starts
// the trap control KEY(n), and anything else is the assignment KEY n, text.
void Parser::ParseKey(const Token& start) {
  if (Accept(Kw::On)) {
    EmitAt(StmtKind::KeyLine, start).aux = 0;
  } else if (Accept(Kw::Off)) {
    EmitAt(StmtKind::KeyLine, start).aux = 1;
  } else if (Accept(Kw::List)) {
    EmitAt(StmtKind::KeyLine, start).aux = 2;
  } else if (Cur().Is(Tok::LParen)) {
    Next();
    Expr n = ParseExpr();
    Expect(Tok::RParen, ")");
    // The same codes as in ParseTimerStatement(): 0 for ON, 1 for OFF, 2 for STOP. In the KeyLine
    // form above, 2 means LIST instead.
    uint8_t aux;
    if (Accept(Kw::On)) aux = 0;
    else if (Accept(Kw::Off)) aux = 1;
    else if (Accept(Kw::Stop)) aux = 2;
    else Expected("ON or OFF or STOP");
    Stmt& s = EmitAt(StmtKind::KeyCtl, start);
    s.aux = aux;
    s.args.push_back(std::move(n));
  } else {
    Expr n = ParseExpr();
    Expect(Tok::Comma, ",");
    Expr text = ParseExpr();
    Stmt& s = EmitAt(StmtKind::KeySet, start);
    s.args.push_back(std::move(n));
    s.args.push_back(std::move(text));
  }
}

void Parser::ParseTimerStatement(const Token& start) {
  uint8_t aux;
  if (Accept(Kw::On)) aux = 0;
  else if (Accept(Kw::Off)) aux = 1;
  else if (Accept(Kw::Stop)) aux = 2;
  else Expected("ON or OFF or STOP");
  EmitAt(StmtKind::TimerCtl, start).aux = aux;
}

// Splits the raw text of the line into items and appends them to the program's data in source
// order. No statement is emitted, so reaching a DATA line at run time does nothing.
void Parser::ParseData(const Token& start) {
  std::string raw;
  uint32_t line = start.line;
  if (Cur().Is(Tok::Data)) {
    raw = Cur().text;
    Next();
  }
  auto trim = [](std::string s) {
    size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return std::string();
    size_t e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
  };
  size_t p = 0;
  // Each pass starts at an item and leaves p on the comma after it or at the end of the text. For
  // "a,b", c the quoted item is a,b with p at 5, and the next pass starts at 6 and yields c. Empty
  // text still gives one empty item, and a trailing comma gives an empty item after it.
  for (;;) {
    size_t q = p;
    while (q < raw.size() && (raw[q] == ' ' || raw[q] == '\t')) ++q;
    DataItem item;
    item.line = line;
    item.erl = erl_;
    if (q < raw.size() && raw[q] == '"') {
      size_t close = raw.find('"', q + 1);
      // A missing closing quote lets the item run to the end of the line.
      if (close == std::string::npos) close = raw.size();
      // Records that the text was quoted, since afterwards "12" and 12 would look the same. Quoted
      // text keeps its inner spaces and commas; unquoted text is trimmed.
      item.quoted = true;
      item.text = raw.substr(q + 1, close - q - 1);
      size_t comma = raw.find(',', close);
      p = comma == std::string::npos ? raw.size() : comma;
    } else {
      size_t comma = raw.find(',', q);
      size_t end = comma == std::string::npos ? raw.size() : comma;
      item.text = trim(raw.substr(q, end - q));
      p = end;
    }
    u_.program.data.push_back(std::move(item));
    if (p >= raw.size()) break;
    ++p;  // past the comma
  }
}

}  // namespace qbasic::front
