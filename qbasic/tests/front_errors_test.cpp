// Syntax and resolution errors: each bad source gives QuickBASIC's message at the
// right line and column, and nothing is loaded.
#include <gtest/gtest.h>

#include <string>

#include "qbasic/front/front.h"

namespace qbasic::front {
namespace {

// Feeds small wrong programs to the front end and compares the diagnostics with the expected text
// and position. The tables hold one ErrorCase per program, and ExpectError loads it and looks for
// a matching diagnostic, so further diagnostics do not fail a row. They are split into syntax,
// block structure, name and type resolution, and size limits. The last two tests are stricter: one
// fixes the number and order of diagnostics, the other the exact text of the printed listing.
struct ErrorCase {
  const char* source;
  // Lines and columns count from 1, and the column may lie just past the end of the text: "x = "
  // has four characters and its error is at column 5.
  uint32_t line;
  uint32_t col;  // 0: not checked
  const char* message;
};

// The source must fail to load with this diagnostic among its diagnostics (a block
// left open by the bad line may add its own).
void ExpectError(const ErrorCase& c) {
  LoadResult r = Load(c.source, "T.BAS");
  // A non-fatal check, so a source that loads by mistake still reaches the search below and prints
  // what was wanted.
  EXPECT_FALSE(r.ok()) << c.source;
  bool found = false;
  for (const Diagnostic& d : r.diagnostics)
    if (d.message == c.message && d.line == c.line && (c.col == 0 || d.col == c.col)) found = true;
  // Prints the whole listing on failure, which shows whether the message was missing or only stood
  // at another position.
  EXPECT_TRUE(found) << c.source << "\nwanted " << c.line << "," << c.col << ": " << c.message
                     << "\n" << FormatDiagnostics(c.source, "T.BAS", r.diagnostics);
}

// These sources break the grammar itself. The position is usually that of the token that does not
// fit: in x$ = LEFT$("a") the missing comma is reported at the closing bracket, column 15. A TYPE
// block left open is reported at its opening line instead, and LET x at the start of the
// statement. The $INCLUDE row points at the $ inside the comment.
TEST(FrontErrors, SyntaxErrors) {
  const ErrorCase cases[] = {
      {"x = ", 1, 5, "Expected: expression"},
      {"x = 1 y", 1, 7, "Expected: end-of-statement"},
      {"PRINT 1\nx = (1 + 2", 2, 11, "Expected: )"},
      {"x$ = LEFT$(\"a\")", 1, 15, "Expected: ,"},
      {"x$ = LEFT$(\"a\", 1, 2)", 1, 20, "Expected: )"},
      {"PRINT USING \"##\" x", 1, 18, "Expected: ;"},
      {"DIM a AS INTEGER * 2", 1, 18, "Expected: end-of-statement"},
      {"TYPE t\n  a AS INTEGER * 2\nEND TYPE", 2, 16, "Expected: end-of-statement"},
      {"TYPE t\n  a AS STRING\nEND TYPE", 2, 8, "Expected: *"},
      {"TYPE t\n  PRINT x\nEND TYPE", 2, 3, "Statement illegal in TYPE block"},
      {"TYPE t\n  a AS INTEGER\n", 1, 1, "TYPE without END TYPE"},
      {"FOR = 1 TO 2", 1, 5, "Expected: variable"},
      {"FOR i = 1 2\nNEXT", 1, 11, "Expected: TO"},
      {"IF x PRINT\nEND IF", 1, 6, "Expected: THEN"},
      {"GOTO \"a\"", 1, 6, "Expected: label or line-number"},
      {"ON x PRINT", 1, 6, "Expected: GOTO or GOSUB"},
      {"OPEN \"f\" FOR UPDATE AS #1", 1, 14, "Expected: INPUT or OUTPUT or APPEND or RANDOM or BINARY"},
      {"OPEN \"f\" FOR INPUT #1", 1, 20, "Expected: AS"},
      {"x = 1 @", 1, 7, "Expected: end-of-statement"},
      {"@", 1, 1, "Invalid character"},
      {"x = 40000%", 1, 5, "Overflow"},
      {"10 PRINT\n70000 PRINT", 2, 1, "Syntax error"},
      {"THEN", 1, 1, "Syntax error"},
      {"DEFINT 1", 1, 8, "Expected: letter"},
      {"OPTION BASE 2", 1, 13, "Expected: 0 or 1"},
      {"DIM x AS", 1, 9, "Expected: INTEGER or LONG or SINGLE or DOUBLE or STRING or identifier"},
      {"EXIT", 1, 5, "Expected: DO or FOR or SUB or FUNCTION or DEF"},
      {"LET 5 = 1", 1, 5, "Expected: variable"},
      {"LET x", 1, 1, "Expected: ="},
      {"DEF x = 1", 1, 5, "Expected: FN..."},
      {"SUB s$\nEND SUB", 1, 5, "Identifier cannot end with %, &, !, # or $"},
      {"KEY(1) GO", 1, 8, "Expected: ON or OFF or STOP"},
      {"TIMER x", 1, 7, "Expected: ON or OFF or STOP"},
      {"PRINT\n' $INCLUDE: 'qb.bi'", 2, 3, "Advanced feature unavailable"},
  };
  for (const ErrorCase& c : cases) ExpectError(c);
}

// A block that is never closed is reported where it was opened, a stray closing word where it
// stands. In NEXT j, k the j closes the inner loop and k then fails against the outer i, hence
// column 9. An open IF hides the FOR around it, so a NEXT inside the IF finds no loop.
TEST(FrontErrors, BlockStructure) {
  const ErrorCase cases[] = {
      {"IF x THEN\nPRINT", 1, 1, "Block IF without END IF"},
      {"END IF", 1, 1, "END IF without block IF"},
      {"ELSE", 1, 1, "ELSE without IF"},
      {"ELSEIF x THEN", 1, 1, "ELSE without IF"},
      {"IF x THEN\nELSE\nELSE\nEND IF", 3, 1, "ELSE without IF"},
      {"NEXT", 1, 1, "NEXT without FOR"},
      {"FOR i = 1 TO 3\nNEXT j", 2, 6, "NEXT without FOR"},
      {"FOR i = 1 TO 3\nFOR j = 1 TO 3\nNEXT j, k", 3, 9, "NEXT without FOR"},
      {"FOR i = 1 TO 3\nPRINT i", 1, 1, "FOR without NEXT"},
      {"FOR i = 1 TO 3\nIF i THEN\nNEXT\nEND IF", 3, 1, "NEXT without FOR"},
      {"DO\nPRINT", 1, 1, "DO without LOOP"},
      {"LOOP", 1, 1, "LOOP without DO"},
      {"WHILE x\nPRINT", 1, 1, "WHILE without WEND"},
      {"WEND", 1, 1, "WEND without WHILE"},
      {"SELECT CASE x\nCASE 1", 1, 1, "SELECT without END SELECT"},
      {"CASE 1", 1, 1, "CASE without SELECT"},
      {"END SELECT", 1, 1, "END SELECT without SELECT"},
      {"SUB s\nPRINT", 1, 1, "SUB without END SUB"},
      {"FUNCTION f\nPRINT", 1, 1, "FUNCTION without END FUNCTION"},
      {"END SUB", 1, 1, "END SUB without SUB"},
      {"END FUNCTION", 1, 1, "END FUNCTION without FUNCTION"},
      {"DEF FNa\nEND", 1, 1, "DEF without END DEF"},
      {"END DEF", 1, 1, "END DEF without DEF"},
      {"END TYPE", 1, 1, "END TYPE without TYPE"},
      {"SUB s\nIF x THEN\nEND SUB", 2, 1, "Block IF without END IF"},
      {"IF x THEN\nSUB s\nEND SUB\nEND IF", 2, 1, "Block IF without END IF"},
      {"EXIT FOR", 1, 1, "EXIT FOR not within FOR...NEXT"},
      {"DO\nEXIT FOR\nLOOP", 2, 1, "EXIT FOR not within FOR...NEXT"},
      {"EXIT DO", 1, 1, "EXIT DO not within DO...LOOP"},
      {"EXIT SUB", 1, 1, "EXIT SUB not within SUB"},
      {"SUB s\nEXIT FUNCTION\nEND SUB", 2, 1, "EXIT FUNCTION not within FUNCTION"},
      {"EXIT DEF", 1, 1, "EXIT DEF not within DEF"},
      {"SHARED x", 1, 1, "Illegal outside of SUB/FUNCTION"},
      {"STATIC x", 1, 1, "Illegal outside of SUB/FUNCTION"},
      {"SUB s\nDIM SHARED x\nEND SUB", 2, 1, "Illegal in procedure"},
      {"SUB s\nTYPE t\nEND SUB", 2, 1, "Illegal in procedure"},
      {"SUB s\nDEF FNx = 1\nEND SUB", 2, 1, "Illegal in procedure"},
      {"SUB s\nCOMMON x\nEND SUB", 2, 1, "Illegal in procedure"},
  };
  for (const ErrorCase& c : cases) ExpectError(c);
}

// These sources are well formed but use names or types wrongly. Operand mismatches are reported at
// the operator: in x = "a" + 1 that is column 9, the plus sign. Labels belong to one procedure or
// to the module, so a GOTO fails in both directions across that border, and ON ERROR GOTO in the
// module cannot name a label inside a SUB.
TEST(FrontErrors, ResolutionErrors) {
  // Several rows depend on order. Using x creates it, so a later DIM x is a duplicate, and using
  // a(1) makes a later DIM of that array fail. A DEF FN has to stand before its first use. A
  // DECLARE without a body does not count as a definition, and when it disagrees with the SUB, the
  // SUB's line gets the error. TYPE names ignore case, so t and T collide.
  const ErrorCase cases[] = {
      {"GOTO nowhere", 1, 6, "Label not defined"},
      {"IF x THEN 100", 1, 11, "Label not defined"},
      {"RESTORE nodata", 1, 9, "Label not defined"},
      {"a:\nPRINT\na:", 3, 1, "Duplicate label"},
      {"10 PRINT\n10 PRINT", 2, 1, "Duplicate label"},
      {"GOTO inside\nSUB s\ninside:\nEND SUB", 1, 6, "Label not defined"},
      {"SUB s\nGOTO outside\nEND SUB\noutside:", 2, 6, "Label not defined"},
      {"SUB s\nh:\nEND SUB\nON ERROR GOTO h", 4, 15, "Label not defined"},
      {"DIM x AS INTEGER\nDIM x AS STRING", 2, 5, "Duplicate definition"},
      {"x = 1\nDIM x AS INTEGER", 2, 5, "Duplicate definition"},
      {"DIM x AS INTEGER\nx& = 1", 2, 1, "Duplicate definition"},
      {"CONST c = 1\nc = 2", 2, 1, "Duplicate definition"},
      {"CONST c = 1, c = 2", 1, 14, "Duplicate definition"},
      {"SUB s\nEND SUB\nSUB s\nEND SUB", 3, 5, "Duplicate definition"},
      {"TYPE t\na AS INTEGER\na AS LONG\nEND TYPE", 3, 1, "Duplicate definition"},
      {"TYPE t\na AS INTEGER\nEND TYPE\nTYPE T\nb AS INTEGER\nEND TYPE", 4, 6, "Duplicate definition"},
      {"x$ = 1", 1, 6, "Type mismatch"},
      {"x = \"a\"", 1, 5, "Type mismatch"},
      {"x = \"a\" + 1", 1, 9, "Type mismatch"},
      {"x$ = \"a\" - \"b\"", 1, 10, "Type mismatch"},
      {"x$ = -\"a\"", 1, 7, "Type mismatch"},
      {"IF \"a\" THEN PRINT", 1, 4, "Type mismatch"},
      {"FOR s$ = 1 TO 2\nNEXT", 1, 5, "Type mismatch"},
      {"SELECT CASE n\nCASE \"a\"\nEND SELECT", 2, 6, "Type mismatch"},
      {"PRINT USING 5; 1", 1, 13, "Type mismatch"},
      {"TYPE t\na AS INTEGER\nEND TYPE\nDIM r AS t\nx = r", 5, 5, "Type mismatch"},
      {"TYPE t\na AS INTEGER\nEND TYPE\nDIM r AS t\nPRINT r", 5, 7, "Type mismatch"},
      {"TYPE t\na AS INTEGER\nEND TYPE\nDIM r AS t\ny = r.b", 5, 5, "Element not defined"},
      {"DIM r AS nosuch", 1, 10, "TYPE not defined"},
      {"foo", 1, 1, "Subprogram not defined"},
      {"CALL foo(1)", 1, 1, "Subprogram not defined"},
      {"DECLARE SUB foo ()\nfoo", 2, 1, "Subprogram not defined"},
      {"SUB s (a)\nEND SUB\ns 1, 2", 3, 1, "Argument-count mismatch"},
      {"FUNCTION f (a)\nEND FUNCTION\nx = f", 3, 5, "Argument-count mismatch"},
      {"DECLARE SUB s (a, b)\nSUB s (a)\nEND SUB", 2, 5, "Argument-count mismatch"},
      {"SUB s (a%)\nEND SUB\ns x!", 3, 3, "Parameter type mismatch"},
      {"SUB s (a$)\nEND SUB\ns 1", 3, 3, "Parameter type mismatch"},
      {"SUB s (a())\nEND SUB\ns x", 3, 3, "Parameter type mismatch"},
      {"SUB s (a%())\nEND SUB\nDIM b!(5)\ns b!()", 4, 3, "Parameter type mismatch"},
      {"SUB s (a())\nEND SUB\ns b()", 3, 3, "Array not defined"},
      {"x = FNf(1)", 1, 5, "Function not defined"},
      {"x = FNf(1)\nDEF FNf(a) = a", 1, 5, "Function not defined"},
      {"DEF FNf(a) = a\nx = FNf", 2, 5, "Argument-count mismatch"},
      {"DIM a(5)\nx = a(1, 2)", 2, 5, "Wrong number of dimensions"},
      {"x = a(1)\nDIM a(5)", 2, 5, "Array already dimensioned"},
      {"ERASE q", 1, 7, "Array not defined"},
      {"CONST c = x", 1, 11, "Invalid constant"},
      {"CONST c = 1 / 0", 1, 13, "Division by zero"},
      {"CONST c% = 40000", 1, 12, "Overflow"},
      {"DIM s AS STRING * n", 1, 19, "Invalid constant"},
      {"DIM s AS STRING * 0", 1, 19, "Illegal number"},
      {"x% = 70000", 1, 6, "Overflow"},
      {"SWAP a%, b$", 1, 10, "Type mismatch"},
      {"LINE INPUT x", 1, 12, "Type mismatch"},
      {"FUNCTION f\nEND FUNCTION\nf = 1", 3, 1, "Duplicate definition"},
      {"fname$ = \"a\"", 1, 1, "Cannot start with `FN'"},
      {"DIM fnx AS INTEGER", 1, 5, "Cannot start with `FN'"},
      {"PRINT fname$", 1, 7, "Function not defined"},
  };
  for (const ErrorCase& c : cases) ExpectError(c);
}

// Sources built to be deep or wide stop with a message instead of exhausting the
// stack of the parser, the resolver or the run time.
TEST(FrontErrors, LimitsKeepRecursionBounded) {
  // 70 nested brackets must fail while the 50 tried further down must load, so the limit may be
  // moved between these without breaking the test.
  std::string parens = "x = " + std::string(70, '(') + "1" + std::string(70, ')');
  std::string sum = "x = 1";
  // No brackets here: a long chain of operators must be limited too, with 2001 terms refused and
  // the 501 terms below accepted.
  for (int i = 0; i < 2000; ++i) sum += "+1";
  // Prefix operators nest without any closing character, so they need a case apart from the
  // brackets.
  std::string negs = "x = " + std::string(2000, '-') + "1";
  std::string ifs;
  // One-line IFs nest inside each other's THEN part, which makes this a limit on statements and
  // gives it a different message.
  for (int i = 0; i < 40; ++i) ifs += "IF a THEN ";
  ifs += "b = 1";
  std::string dims = "DIM a(1";
  // Together with the first subscript this makes 62 dimensions. The error is expected at column 5,
  // the array's name, not at the subscript that goes over.
  for (int i = 0; i < 61; ++i) dims += ",1";
  dims += ")";
  std::string cases = "SELECT CASE a\nCASE 1";
  for (int i = 0; i < 2000; ++i) cases += ",1";
  cases += "\nEND SELECT";
  // The rows hold pointers into the strings built above, so those strings must stay alive and
  // unchanged until the loop has run. Column 0 leaves the exact place where a limit strikes open.
  const ErrorCase table[] = {
      {parens.c_str(), 1, 0, "Expression too complex"},
      {sum.c_str(), 1, 0, "Expression too complex"},
      {negs.c_str(), 1, 0, "Expression too complex"},
      {ifs.c_str(), 1, 0, "Statement too complex"},
      {dims.c_str(), 1, 5, "Too many dimensions"},
      {cases.c_str(), 2, 0, "Expression too complex"},
  };
  for (const ErrorCase& c : table) ExpectError(c);
  // Just inside the limits everything loads.
  std::string deep = "x = " + std::string(50, '(') + "1" + std::string(50, ')');
  EXPECT_TRUE(Load(deep, "T.BAS").ok());
  std::string wide = "x = 1";
  for (int i = 0; i < 500; ++i) wide += "+1";
  EXPECT_TRUE(Load(wide, "T.BAS").ok());
}

TEST(FrontErrors, EveryBadLineIsReportedInOrder) {
  LoadResult r = Load("x = \nPRINT 1\nGOTO nowhere\ny$ = 2\nNEXT\n", "T.BAS");
  // Fatal on a wrong count, because the lines below index the vector up to 3.
  ASSERT_EQ(r.diagnostics.size(), 4u);
  EXPECT_EQ(r.diagnostics[0], (Diagnostic{1, 5, "Expected: expression"}));
  EXPECT_EQ(r.diagnostics[1], (Diagnostic{3, 6, "Label not defined"}));
  EXPECT_EQ(r.diagnostics[2], (Diagnostic{4, 6, "Type mismatch"}));
  EXPECT_EQ(r.diagnostics[3], (Diagnostic{5, 1, "NEXT without FOR"}));
}

TEST(FrontErrors, CheckAndItsListing) {
  // The two leading blanks count as columns, so y stands at column 9 and the caret in the listing
  // follows eight blanks.
  const char* src = "PRINT 1\r\n  x = 1 y\r\n";
  CheckResult c = Check(src, "PROG.BAS");
  EXPECT_FALSE(c.ok());
  // Compares the full text: the source line with its indentation, the caret line, the message with
  // file, line and column, an empty line and the count, with CR LF after each line.
  EXPECT_EQ(FormatDiagnostics(src, "PROG.BAS", c.diagnostics),
            "  x = 1 y\r\n"
            "        ^\r\n"
            "PROG.BAS(2,9) : error: Expected: end-of-statement\r\n"
            "\r\n"
            "1 Severe Error\r\n");
  CheckResult fine = Check("PRINT 1\r\n", "PROG.BAS");
  EXPECT_TRUE(fine.ok());
  // Without diagnostics the listing is empty; not even a count of zero errors is printed.
  EXPECT_EQ(FormatDiagnostics("PRINT 1", "PROG.BAS", fine.diagnostics), "");
}

}  // namespace
}  // namespace qbasic::front
