// The parser's internal state, shared by the files that parse expressions, statements
// and declarations. Not part of the front end's interface.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "qbasic/front/parser.h"
#include "qbasic/front/token.h"

namespace qbasic::front {

// Thrown inside the parser to abandon the current line; never leaves Parse().
struct ParseError {
  Diagnostic diagnostic;
};

// An open block statement waiting for its end.
struct Block {
  enum class Kind : uint8_t { If, For, Do, While, Select, Sub, Function, DefFn };
  Kind kind = Kind::If;
  uint32_t line = 0;
  uint16_t col = 0;
  std::vector<uint32_t> end_jumps;  // jumps (and EXITs) to patch to the block's end
  int32_t pending = -1;   // If: the false-jump to patch to the next branch;
                          // Select: the case test to patch to the next CASE
  uint32_t top = 0;       // Do / While: the loop's first pc; For: the ForInit pc
  bool seen_else = false; // If: ELSE seen; Select: CASE ELSE seen
  bool seen_case = false; // Select: a CASE seen
  Expr var;               // For: the loop variable; Select: the hidden value
};

// The operator a relational token stands for; false for other tokens.
bool RelationalOp(Tok kind, Op* op);

// The message for a block left open ("Block IF without END IF", ...).
const char* OpenBlockMessage(Block::Kind kind);

class Parser {
 public:
  Parser(std::vector<Token> tokens, ParsedUnit& unit);
  void Run();

  // ---- tokens (parser.cpp)
  const Token& Cur() const { return toks_[i_]; }
  const Token& Ahead(size_t n) const;
  void Next() {
    if (i_ + 1 < toks_.size()) ++i_;
  }
  bool Accept(Tok k);
  bool Accept(Kw k);
  void Expect(Tok k, const char* what);
  void Expect(Kw k);
  [[noreturn]] void Fail(const Token& at, std::string message) const;
  [[noreturn]] void Expected(const char* what) const;
  // End of the statement: line end, ':' or an ELSE (of a one-line IF).
  bool EndOfStmt() const;
  void ExpectEndOfStmt();

  // ---- expressions (parse_expr.cpp)
  // Limits that keep the parser's, resolver's and run time's recursion bounded.
  static constexpr uint32_t kMaxExprDepth = 60;      // nested parentheses / arguments
  static constexpr uint32_t kMaxStmtNodes = 1500;    // expression nodes in one statement
  static constexpr int kMaxIfDepth = 32;             // one-line IFs inside one-line IFs
  void CountNode(const Token& at);
  Expr ParseExpr();
  Expr ParseNameRef();          // identifier [(args)] [.member...]: a variable or call
  Expr NameExpr(const Token& ident) const;  // the unresolved name an identifier gives
  Expr ParseFileNumber();       // [#] expression
  std::vector<Expr> ParseParenArgs();  // '(' expr {, expr} ')' (empty list allowed)
  TypeRef ImpliedType(const Token& ident) const;
  TypeRef ImpliedType(std::string_view name, char suffix) const;

  // ---- statements (parse_stmt.cpp, parse_io.cpp, parse_decl.cpp)
  void ParseLine();
  void ParseStatement();
  void ParseStatementsUntilElse();  // the statements of a one-line IF branch
  void ParseThenRest(const Token& start, uint32_t skip);  // the THEN part up to ELSE and the end
  void ParseAssignOrCall();
  void ParseIf(const Token& start);
  void ParseElse(const Token& start);
  void ParseElseIf(const Token& start);
  void ParseEnd(const Token& start);
  void ParseFor(const Token& start);
  void ParseNext(const Token& start);
  void ParseDo(const Token& start);
  void ParseLoop(const Token& start);
  void ParseWhile(const Token& start);
  void ParseWend(const Token& start);
  void ParseSelect(const Token& start);
  void ParseCase(const Token& start);
  void ParseExit(const Token& start);
  void ParseGotoLike(StmtKind kind, const Token& start);
  void ParseOn(const Token& start);
  void ParseResume(const Token& start);
  void ParseReturn(const Token& start);
  void ParseRestore(const Token& start);
  void ParseRun(const Token& start);
  void ParseCall(const Token& start);
  void ParseMidStatement(const Token& start);
  void ParseKey(const Token& start);
  void ParseTimerStatement(const Token& start);
  void ParseData(const Token& start);
  void SkipUnavailable(const Token& start);

  void ParsePrint(const Token& start, uint8_t channel);
  void ParseWrite(const Token& start);
  void ParseInput(const Token& start, bool line_input);
  void ParseOpen(const Token& start);
  void ParseClose(const Token& start);
  void ParseGetPut(const Token& start, StmtKind kind);
  void ParseField(const Token& start);
  void ParseWidth(const Token& start);
  void ParseView(const Token& start);
  void ParseName(const Token& start);
  // A statement with up to `max` optional comma-separated arguments (LOCATE, COLOR).
  void ParseOptionalArgs(StmtKind kind, const Token& start, size_t max);
  // A statement with exactly the listed expression arguments (at least `min`).
  void ParseArgs(StmtKind kind, const Token& start, size_t min, size_t max);

  void ParseDim(const Token& start, bool redim);
  void ParseDeclList(StmtKind kind, const Token& start, bool shared);
  DeclVar ParseDeclVar(bool bounds_allowed, bool in_params);
  AsClause ParseAsClause(bool in_params);
  void ParseConst(const Token& start);
  void ParseDefType(BaseType type);
  void ParseOption(const Token& start);
  void ParseType(const Token& start);
  void ParseTypeField();
  void ParseDeclare(const Token& start);
  void ParseProcHeader(const Token& start, ProcKind kind);
  // From a procedure's name to the end of its parameters (and STATIC): records its
  // header and a new procedure, and returns the procedure's index.
  uint32_t ParseProcedureStart(const Token& start, const Token& name, ProcKind kind);
  void OpenBlock(Block::Kind kind, const Token& start);
  void ParseDef(const Token& start);
  std::vector<DeclVar> ParseParamList();
  void CloseProcedure(const Token& start, Block::Kind kind);

  // ---- code emission (parser.cpp)
  uint32_t Pc() const { return static_cast<uint32_t>(Code().size()); }
  std::vector<Stmt>& Code() { return u_.program.procs[proc_].code; }
  const std::vector<Stmt>& Code() const { return u_.program.procs[proc_].code; }
  Stmt& EmitAt(StmtKind kind, const Token& at);
  Stmt& Emit(StmtKind kind) { return EmitAt(kind, stmt_tok_); }
  uint32_t EmitJump(StmtKind kind, Expr cond);  // returns its pc; target patched later
  void PatchHere(uint32_t pc) { Code()[pc].target = static_cast<int32_t>(Pc()); }
  void DefineLabel(const Token& at, std::string key);
  // Records a reference to the label or line number in token `at` for Code()[pc].
  void UseLabel(LabelUse::Kind kind, uint32_t pc, int32_t slot, const Token& at);
  bool IsLabelToken(const Token& t) const;
  Block* Innermost(Block::Kind kind);
  bool InProcedure() const { return proc_ != 0; }
  Expr HiddenName(TypeRef type);

  std::vector<Token> toks_;
  size_t i_ = 0;
  ParsedUnit& u_;
  uint32_t proc_ = 0;                  // procedure receiving code
  std::array<BaseType, 26> def_{};     // DEF type of each initial letter
  int32_t erl_ = 0;                    // last line number seen
  int32_t line_number_ = -1;           // the current line's number
  Token stmt_tok_;                     // first token of the current statement
  std::vector<Block> blocks_;
  int32_t type_block_ = -1;            // index into u_.types while inside TYPE
  uint32_t hidden_count_ = 0;
  int single_if_depth_ = 0;            // > 0 while parsing a one-line IF
  bool dynamic_arrays_ = false;        // after $DYNAMIC (until $STATIC)
  uint32_t expr_depth_ = 0;            // ParseExpr nesting
  uint32_t stmt_nodes_ = 0;            // expression nodes in the current statement
};

}  // namespace qbasic::front
