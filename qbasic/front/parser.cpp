// The parser's driver: token helpers, lines and labels, code emission, and the end of
// the file (blocks left open).
#include "qbasic/front/parser_impl.h"

#include <cmath>

#include "qbasic/front/lexer.h"

namespace qbasic::front {

// Letters are folded by range rather than by locale, so 'a' (97) becomes 'A' (65), while digits,
// dots and type suffixes pass through unchanged.
std::string UpperName(std::string_view name) {
  std::string s(name);
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return s;
}

// The token list must not be empty, because Cur() indexes it unchecked and Ahead() falls back to
// its last element. The procedure added here takes index 0, which is why InProcedure() can simply
// test proc_ against zero.
Parser::Parser(std::vector<Token> tokens, ParsedUnit& unit) : toks_(std::move(tokens)), u_(unit) {
  def_.fill(BaseType::Single);
  u_.program.procs.emplace_back();  // module-level code
}

// Looking past the end yields the last token again, so callers need no bounds check. Next() stops
// at that same token.
const Token& Parser::Ahead(size_t n) const {
  size_t j = i_ + n;
  return j < toks_.size() ? toks_[j] : toks_.back();
}

bool Parser::Accept(Tok k) {
  if (!Cur().Is(k)) return false;
  Next();
  return true;
}

bool Parser::Accept(Kw k) {
  if (!Cur().Is(k)) return false;
  Next();
  return true;
}

void Parser::Expect(Tok k, const char* what) {
  if (!Accept(k)) Expected(what);
}

void Parser::Expect(Kw k) {
  if (!Accept(k)) {
    std::string what(KeywordSpelling(k));
    Fail(Cur(), "Expected: " + what);
  }
}

void Parser::Fail(const Token& at, std::string message) const {
  throw ParseError{Diagnostic{at.line, at.col, std::move(message)}};
}

void Parser::Expected(const char* what) const { Fail(Cur(), std::string("Expected: ") + what); }

bool Parser::EndOfStmt() const {
  const Token& t = Cur();
  if (t.kind == Tok::Eol || t.kind == Tok::Colon || t.kind == Tok::Eof) return true;
  return single_if_depth_ > 0 && t.Is(Kw::Else);
}

void Parser::ExpectEndOfStmt() {
  if (!EndOfStmt()) Expected("end-of-statement");
}

// The returned reference lasts only until the next statement is emitted into the same procedure,
// since push_back may move the vector. Keep a pc, not the reference, for later patching.
Stmt& Parser::EmitAt(StmtKind kind, const Token& at) {
  Stmt s;
  s.kind = kind;
  s.line = at.line;
  s.col = at.col;
  s.line_number = line_number_;
  s.erl = erl_;
  Code().push_back(std::move(s));
  return Code().back();
}

// The pc is taken before Emit so that it is the index of the jump itself. A plain Jump has no
// condition, and the cond passed with it is dropped.
uint32_t Parser::EmitJump(StmtKind kind, Expr cond) {
  uint32_t pc = Pc();
  Stmt& s = Emit(kind);
  if (kind != StmtKind::Jump) s.args.push_back(std::move(cond));
  return pc;
}

// Keys are compared across the whole unit, so two procedures cannot both define the same label.
// The recorded pc is the index of the next statement to be emitted, and may equal the code size
// when nothing follows yet.
void Parser::DefineLabel(const Token& at, std::string key) {
  for (const LabelDef& d : u_.labels)
    if (d.key == key) Fail(at, "Duplicate label");
  LabelDef d;
  d.key = std::move(key);
  d.proc = proc_;
  d.pc = Pc();
  d.data_index = static_cast<uint32_t>(u_.program.data.size());
  d.line = at.line;
  d.col = at.col;
  u_.labels.push_back(std::move(d));
}

// A number counts only if its text is all digits: 100 is accepted, but 1E2 or a number with a
// suffix is not. A name with a type suffix is refused too.
bool Parser::IsLabelToken(const Token& t) const {
  if (t.kind == Tok::Ident) return t.suffix == 0;
  return t.kind == Tok::Number && t.num_type != BaseType::Single &&
         t.num_type != BaseType::Double && t.text.find_first_not_of("0123456789") ==
                                                std::string::npos;
}

void Parser::UseLabel(LabelUse::Kind kind, uint32_t pc, int32_t slot, const Token& at) {
  if (!IsLabelToken(at)) Fail(at, "Expected: label or line-number");
  LabelUse use;
  use.kind = kind;
  use.proc = proc_;
  use.pc = pc;
  use.slot = slot;
  // Going through the numeric value drops leading zeros, so a reference written 0100 gives "100",
  // the form that ParseLine defines.
  use.key = at.kind == Tok::Ident ? UpperName(at.text)
                                  : std::to_string(static_cast<long long>(at.number));
  use.line = at.line;
  use.col = at.col;
  u_.label_uses.push_back(std::move(use));
}

Block* Parser::Innermost(Block::Kind kind) {
  // The kind is tested before the boundary, so an open SUB can itself be found, but a loop outside
  // the procedure cannot. The pointer goes into blocks_ and dies when that vector grows.
  for (auto it = blocks_.rbegin(); it != blocks_.rend(); ++it) {
    if (it->kind == kind) return &*it;
    if (it->kind == Block::Kind::Sub || it->kind == Block::Kind::Function ||
        it->kind == Block::Kind::DefFn)
      break;
  }
  return nullptr;
}

Expr Parser::HiddenName(TypeRef type) {
  Expr e;
  e.kind = ExprKind::Name;
  // The counter is not reset between procedures, so these names stay distinct throughout the unit.
  e.text = std::string(1, kHiddenPrefix) + "t" + std::to_string(hidden_count_++);
  e.type = type;
  e.line = stmt_tok_.line;
  e.col = stmt_tok_.col;
  return e;
}

void Parser::ParseLine() {
  line_number_ = -1;
  // An error costs only the rest of its line: statements already emitted stay, and parsing goes on
  // with the next line.
  try {
    if (Cur().Is(Tok::LineNumber)) {
      const Token& t = Cur();
      line_number_ = static_cast<int32_t>(t.number);
      erl_ = line_number_;
      DefineLabel(t, std::to_string(line_number_));
      Next();
    }
    if (Cur().Is(Tok::Label)) {
      DefineLabel(Cur(), UpperName(Cur().text));
      Next();
    }
    while (!Cur().Is(Tok::Eol) && !Cur().Is(Tok::Eof)) {
      if (Accept(Tok::Colon)) continue;
      if (Cur().Is(Tok::Meta)) {
        // $DYNAMIC and $STATIC decide whether a DIM with constant bounds makes a static
        // array (ERASE clears it) or a dynamic one (ERASE frees it); an included file
        // cannot be read by the front end.
        const std::string meta = UpperName(Cur().text);
        if (meta.rfind("$INCLUDE", 0) == 0) Fail(Cur(), "Advanced feature unavailable");
        if (meta.rfind("$DYNAMIC", 0) == 0) dynamic_arrays_ = true;
        if (meta.rfind("$STATIC", 0) == 0) dynamic_arrays_ = false;
        Next();
        continue;
      }
      if (type_block_ >= 0) {
        ParseTypeField();
      } else {
        ParseStatement();
      }
      if (!Cur().Is(Tok::Colon) && !Cur().Is(Tok::Eol) && !Cur().Is(Tok::Eof))
        Expected("end-of-statement");
    }
  } catch (const ParseError& e) {
    u_.diagnostics.push_back(e.diagnostic);
    // The throw may have left a one-line IF half parsed. A depth still above zero would make
    // EndOfStmt() accept ELSE on later lines.
    single_if_depth_ = 0;
    while (!Cur().Is(Tok::Eol) && !Cur().Is(Tok::Eof)) Next();
  }
  if (Cur().Is(Tok::Eol)) Next();
}

const char* OpenBlockMessage(Block::Kind kind) {
  switch (kind) {
    case Block::Kind::If: return "Block IF without END IF";
    case Block::Kind::For: return "FOR without NEXT";
    case Block::Kind::Do: return "DO without LOOP";
    case Block::Kind::While: return "WHILE without WEND";
    case Block::Kind::Select: return "SELECT without END SELECT";
    case Block::Kind::Sub: return "SUB without END SUB";
    case Block::Kind::Function: return "FUNCTION without END FUNCTION";
    case Block::Kind::DefFn: return "DEF without END DEF";
  }
  return "Syntax error";
}

void Parser::Run() {
  while (!Cur().Is(Tok::Eof)) ParseLine();
  if (type_block_ >= 0) {
    const TypeBlock& tb = u_.types[static_cast<size_t>(type_block_)];
    u_.diagnostics.push_back({tb.line, tb.col, "TYPE without END TYPE"});
  }
  // Report the innermost open block first, as a compiler meeting the end would.
  for (auto it = blocks_.rbegin(); it != blocks_.rend(); ++it) {
    // Only this block is reported; those around it get no message.
    u_.diagnostics.push_back({it->line, it->col, OpenBlockMessage(it->kind)});
    break;
  }
  // The file may end inside an unclosed procedure, so emission is switched back to module level
  // before the final End is added.
  proc_ = 0;
  stmt_tok_ = Cur();
  line_number_ = -1;
  Emit(StmtKind::End).flags = kEndOfText;
  // Each procedure must finish with ExitProc, so that control cannot run off its code and a label
  // at its very end still names a statement. Emit() writes to the procedure in proc_, hence the
  // switching.
  for (size_t p = 1; p < u_.program.procs.size(); ++p) {
    auto& code = u_.program.procs[p].code;
    if (code.empty() || code.back().kind != StmtKind::ExitProc) {
      proc_ = static_cast<uint32_t>(p);
      Emit(StmtKind::ExitProc);
    }
  }
  proc_ = 0;
}

ParsedUnit Parse(std::string_view source) {
  ParsedUnit unit;
  // Lexer diagnostics go into the same list before the parser starts, so they precede the parser's
  // own.
  std::vector<Token> tokens = Lex(source, unit.diagnostics);
  Parser parser(std::move(tokens), unit);
  parser.Run();
  return unit;
}

}  // namespace qbasic::front
