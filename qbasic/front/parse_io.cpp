// Statements with argument lists: PRINT / LPRINT / PRINT # with their item lists,
// WRITE, INPUT, LINE INPUT, OPEN in both syntaxes, CLOSE, GET / PUT, FIELD, WIDTH,
// VIEW PRINT, NAME, and the plain or optional argument lists (LOCATE, COLOR, ...).
#include "qbasic/front/expr_build.h"
#include "qbasic/front/parser_impl.h"

namespace qbasic::front {

namespace {

// Stands in for an argument left out, so that the arguments after it keep their index.
Expr OmittedAt(const Token& at) { return OmittedArg(at.line, at.col); }

}  // namespace

// `channel` goes into aux as it is, except that 0 followed by '#' becomes 2, with the file number
// in args[0]. For another channel a '#' is not looked for.
void Parser::ParsePrint(const Token& start, uint8_t channel) {
  Stmt s;
  s.aux = channel;
  if (channel == 0 && Accept(Tok::Hash)) {
    s.aux = 2;
    s.args.push_back(ParseExpr());
    // PRINT #1 with nothing after it is valid, so the comma is needed only when items follow.
    if (!EndOfStmt()) Expect(Tok::Comma, ",");
  }
  // True if the line should end after printing. Each separator clears it and each item sets it
  // again, so PRINT A; B ends the line, PRINT A; does not, and a bare PRINT does.
  bool newline = true;
  bool using_mode = false;
  while (!EndOfStmt()) {
    // A semicolon stores no item, since it adds no spacing; it matters only when it comes last.
    if (Accept(Tok::Semicolon)) {
      newline = false;
      continue;
    }
    if (Accept(Tok::Comma)) {
      newline = false;
      // Under USING a comma only separates values.
      if (!using_mode) s.items.push_back(PrintItem{PrintItemKind::Comma, Expr{}});
      continue;
    }
    newline = true;
    if (Accept(Kw::Using)) {
      Expr fmt = ParseExpr();
      Expect(Tok::Semicolon, ";");
      s.items.push_back(PrintItem{PrintItemKind::Using, std::move(fmt)});
      using_mode = true;
      // The semicolon after the format has just been consumed by Expect, so it has to clear the
      // flag here like any other.
      newline = false;
      continue;
    }
    if (Cur().Is(Kw::Tab) || Cur().Is(Kw::Spc)) {
      PrintItemKind kind = Cur().Is(Kw::Tab) ? PrintItemKind::Tab : PrintItemKind::Spc;
      Next();
      Expect(Tok::LParen, "(");
      Expr e = ParseExpr();
      Expect(Tok::RParen, ")");
      s.items.push_back(PrintItem{kind, std::move(e)});
      continue;
    }
    s.items.push_back(PrintItem{PrintItemKind::Value, ParseExpr()});
  }
  if (newline) s.flags |= kNewline;
  // Emitted only when the whole statement has parsed, so a syntax error in the list leaves no
  // half-filled Print behind.
  Stmt& e = EmitAt(StmtKind::Print, start);
  e.aux = s.aux;
  e.flags = s.flags;
  e.args = std::move(s.args);
  e.items = std::move(s.items);
}

// args[0] is the file slot in both forms, with a placeholder when there is no '#', so the values
// start at args[1].
void Parser::ParseWrite(const Token& start) {
  Stmt s;
  if (Accept(Tok::Hash)) {
    s.aux = 2;
    s.args.push_back(ParseExpr());
    if (!EndOfStmt()) Expect(Tok::Comma, ",");
  } else {
    s.args.push_back(OmittedAt(start));
  }
  while (!EndOfStmt()) {
    s.args.push_back(ParseExpr());
    if (!Accept(Tok::Comma) && !Accept(Tok::Semicolon)) break;
  }
  Stmt& e = EmitAt(StmtKind::Write, start);
  e.aux = s.aux;
  e.args = std::move(s.args);
}

// With '#' the file number is args[0] and no prompt is read. Otherwise the flags describe the
// prompt, and LINE INPUT never gets kPromptQuestion.
void Parser::ParseInput(const Token& start, bool line_input) {
  Stmt s;
  if (Accept(Tok::Hash)) {
    s.aux = 2;
    s.args.push_back(ParseExpr());
    Expect(Tok::Comma, ",");
  } else {
    // This semicolon stands before the prompt; the one after the prompt has another meaning.
    if (Accept(Tok::Semicolon)) s.flags |= kNoNewline;
    if (Cur().Is(Tok::String)) {
      s.text = Cur().text;
      Next();
      // INPUT "Age"; N asks with a question mark, INPUT "Age", N without one.
      if (Accept(Tok::Semicolon)) {
        if (!line_input) s.flags |= kPromptQuestion;
      } else if (!Accept(Tok::Comma)) {
        Expected(";");
      }
    } else if (!line_input) {
      s.flags |= kPromptQuestion;
    }
  }
  do {
    if (!Cur().Is(Tok::Ident)) Expected("variable");
    s.vars.push_back(ParseNameRef());
  } while (!line_input && Accept(Tok::Comma));
  Stmt& e = EmitAt(line_input ? StmtKind::LineInput : StmtKind::Input, start);
  e.aux = s.aux;
  e.flags = s.flags;
  e.text = std::move(s.text);
  e.args = std::move(s.args);
  e.vars = std::move(s.vars);
}

// Both syntaxes store file, number and record length in args[0] to args[2], so a consumer can read
// them alike. The older one adds its mode string as args[3] and sets aux to FromString.
void Parser::ParseOpen(const Token& start) {
  Expr first = ParseExpr();
  Stmt s;
  // Only now is it known what the first expression was: before a comma it is the mode, otherwise
  // the file name.
  if (Accept(Tok::Comma)) {
    // OPEN mode$, [#]n, file$ [, reclen]
    Expr number = ParseFileNumber();
    Expect(Tok::Comma, ",");
    Expr file = ParseExpr();
    Expr len = OmittedAt(start);
    if (Accept(Tok::Comma)) len = ParseExpr();
    s.args.push_back(std::move(file));
    s.args.push_back(std::move(number));
    s.args.push_back(std::move(len));
    s.args.push_back(std::move(first));
    s.aux = static_cast<uint8_t>(OpenMode::FromString);
  } else {
    // Stays in force when there is no FOR clause.
    OpenMode mode = OpenMode::Random;
    if (Accept(Kw::For)) {
      if (Accept(Kw::Input)) mode = OpenMode::Input;
      else if (Accept(Kw::Output)) mode = OpenMode::Output;
      else if (Accept(Kw::Append)) mode = OpenMode::Append;
      else if (Accept(Kw::Random)) mode = OpenMode::Random;
      else if (Accept(Kw::Binary)) mode = OpenMode::Binary;
      else Expected("INPUT or OUTPUT or APPEND or RANDOM or BINARY");
    }
    // The ACCESS and lock clauses are checked for syntax only; nothing of them is stored in the
    // statement.
    if (Accept(Kw::Access)) {
      if (Accept(Kw::Read)) {
        Accept(Kw::Write);
      } else if (!Accept(Kw::Write)) {
        Expected("READ or WRITE");
      }
    }
    if (!Accept(Kw::Shared) && Accept(Kw::Lock)) {
      if (Accept(Kw::Read)) {
        Accept(Kw::Write);
      } else if (!Accept(Kw::Write)) {
        Expected("READ or WRITE");
      }
    }
    Expect(Kw::As);
    Expr number = ParseFileNumber();
    Expr len = OmittedAt(start);
    if (Accept(Kw::Len)) {
      Expect(Tok::Eq, "=");
      len = ParseExpr();
    }
    s.args.push_back(std::move(first));
    s.args.push_back(std::move(number));
    s.args.push_back(std::move(len));
    s.aux = static_cast<uint8_t>(mode);
  }
  Stmt& e = EmitAt(StmtKind::Open, start);
  e.aux = s.aux;
  e.args = std::move(s.args);
}

// A CLOSE without numbers is emitted with an empty list.
void Parser::ParseClose(const Token& start) {
  std::vector<Expr> args;
  while (!EndOfStmt()) {
    args.push_back(ParseFileNumber());
    if (!Accept(Tok::Comma)) break;
  }
  EmitAt(StmtKind::Close, start).args = std::move(args);
}

// args[1] starts as a placeholder and is replaced only if a record is written. GET #1, , X keeps
// the placeholder and still stores X in vars; GET #1 leaves vars empty.
void Parser::ParseGetPut(const Token& start, StmtKind kind) {
  Stmt s;
  s.args.push_back(ParseFileNumber());
  s.args.push_back(OmittedAt(start));
  if (Accept(Tok::Comma)) {
    if (!Cur().Is(Tok::Comma)) s.args[1] = ParseExpr();
    if (Accept(Tok::Comma)) {
      if (!Cur().Is(Tok::Ident)) Expected("variable");
      s.vars.push_back(ParseNameRef());
    }
  }
  Stmt& e = EmitAt(kind, start);
  e.args = std::move(s.args);
  e.vars = std::move(s.vars);
}

// The file number comes first, so the width of vars[i] is args[i + 1]: FIELD #1, 20 AS N$, 4 AS A$
// gives args 1, 20, 4 and vars N$, A$.
void Parser::ParseField(const Token& start) {
  Stmt s;
  s.args.push_back(ParseFileNumber());
  while (Accept(Tok::Comma)) {
    s.args.push_back(ParseExpr());
    Expect(Kw::As);
    if (!Cur().Is(Tok::Ident)) Expected("variable");
    s.vars.push_back(ParseNameRef());
  }
  Stmt& e = EmitAt(StmtKind::Field, start);
  e.args = std::move(s.args);
  e.vars = std::move(s.vars);
}

// aux tells the forms apart: 1 for LPRINT, 2 for a file number or device name in args[0].
void Parser::ParseWidth(const Token& start) {
  if (Accept(Kw::Lprint)) {
    Expr n = ParseExpr();
    Stmt& e = EmitAt(StmtKind::Width, start);
    e.aux = 1;
    e.args.push_back(std::move(n));
    return;
  }
  // Accept consumes the '#', but a string is only looked at, since ParseExpr has to read it. A
  // device name is recognised only if the statement begins with a string constant.
  if (Accept(Tok::Hash) || Cur().Is(Tok::String)) {
    Stmt s;
    s.args.push_back(ParseExpr());
    Expect(Tok::Comma, ",");
    s.args.push_back(ParseExpr());
    Stmt& e = EmitAt(StmtKind::Width, start);
    e.aux = 2;
    e.args = std::move(s.args);
    return;
  }
  ParseOptionalArgs(StmtKind::Width, start, 2);
}

void Parser::ParseView(const Token& start) {
  if (!Accept(Kw::Print)) {
    SkipUnavailable(start);
    return;
  }
  Stmt s;
  // VIEW PRINT without a range is valid and is emitted with no arguments.
  if (!EndOfStmt()) {
    s.args.push_back(ParseExpr());
    Expect(Kw::To);
    s.args.push_back(ParseExpr());
  }
  EmitAt(StmtKind::ViewPrint, start).args = std::move(s.args);
}

void Parser::ParseName(const Token& start) {
  Stmt s;
  s.args.push_back(ParseExpr());
  Expect(Kw::As);
  s.args.push_back(ParseExpr());
  EmitAt(StmtKind::Name, start).args = std::move(s.args);
}

// Any argument may be left out and becomes a placeholder: LOCATE , , 1 gives two placeholders and
// then 1. A trailing comma adds one too, so COLOR 7, has two arguments.
void Parser::ParseOptionalArgs(StmtKind kind, const Token& start, size_t max) {
  std::vector<Expr> args;
  if (!EndOfStmt()) {
    for (;;) {
      // Tested after a comma has been taken, so with a `max` of 2 the second comma is already the
      // error.
      if (args.size() >= max) Expected("end-of-statement");
      if (Cur().Is(Tok::Comma) || EndOfStmt()) {
        args.push_back(OmittedAt(Cur()));
      } else {
        args.push_back(ParseExpr());
      }
      if (!Accept(Tok::Comma)) break;
    }
  }
  EmitAt(kind, start).args = std::move(args);
}

// Unlike ParseOptionalArgs, no argument may be skipped between commas.
void Parser::ParseArgs(StmtKind kind, const Token& start, size_t min, size_t max) {
  std::vector<Expr> args;
  // With `min` above 0 an empty statement still enters the loop, so ParseExpr reports the missing
  // expression.
  if (!EndOfStmt() || min > 0) {
    for (;;) {
      args.push_back(ParseExpr());
      // At `max` the loop stops without consuming a further comma, which is left as the current
      // token.
      if (args.size() >= max || !Accept(Tok::Comma)) break;
    }
  }
  if (args.size() < min) Expected(",");
  EmitAt(kind, start).args = std::move(args);
}

}  // namespace qbasic::front
