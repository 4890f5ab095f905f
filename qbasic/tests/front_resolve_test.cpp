// Resolution: TYPE layouts and LEN, DEF ranges, case-blind names, module / shared /
// local slots, parameters and how arguments pass, constants, DEF FN, labels, DATA,
// line numbers, and the compiled shape of the block statements.
#include <gtest/gtest.h>

#include <string>

#include "qbasic/front/dump.h"
#include "qbasic/front/front.h"
#include "qbasic/front/validate.h"

namespace qbasic::front {
namespace {

// Loads a source that is expected to be valid and runs the validator on the result, so every test
// that goes through here also checks the model's consistency. Failures are recorded without
// stopping the test, so callers must check the pointer before using it.
std::shared_ptr<const Program> MustLoad(const std::string& src) {
  LoadResult r = Load(src, "T.BAS");
  EXPECT_TRUE(r.ok()) << src << "\n" << FormatDiagnostics(src, "T.BAS", r.diagnostics);
  if (r.ok()) {
    for (const std::string& problem : ValidateProgram(*r.program)) ADD_FAILURE() << src << ": " << problem;
  }
  return r.program;
}

// The module code's listing without the final implicit END.
std::string ModuleCode(const std::string& src) {
  auto p = MustLoad(src);
  if (!p) return "(failed)";
  // Procedure 0 is the module code; the SUBs, FUNCTIONs and DEF FNs in these tests follow from 1
  // in source order.
  return DumpProcedure(*p, 0);
}

// A procedure index past the end gives the same "(failed)" text as a failed load, so the caller's
// comparison fails with a readable message instead of reading out of bounds.
std::string ProcCode(const std::string& src, uint32_t proc) {
  auto p = MustLoad(src);
  if (!p || proc >= p->procs.size()) return "(failed)";
  return DumpProcedure(*p, proc);
}

// In a dump, g: marks a module variable and l: a local one, a literal carries its type suffix, _
// stands for an omitted argument and -> names a statement index. Depending on the test, the text
// is searched for anywhere in the listing or must be its beginning.
struct DumpCase {
  const char* source;
  const char* dump;
};

// Members are packed in declaration order with no alignment padding, so the LONG after an INTEGER
// sits at offset 2. A C++ struct with the same members would usually be laid out differently.
TEST(Resolve, TypeLayoutsInFileLayout) {
  auto p = MustLoad(
      "TYPE inner\n  a AS INTEGER\n  b AS LONG\nEND TYPE\n"
      "TYPE outer\n  x AS SINGLE\n  in AS inner\n  y AS DOUBLE\n  s AS STRING * 3\nEND TYPE\n"
      "TYPE PRINTER\n  a AS STRING * 54\n  b AS STRING * 54\n  c AS STRING * 54\n  d AS STRING * 54\nEND TYPE\n");
  ASSERT_TRUE(p);
  ASSERT_EQ(p->types.size(), 3u);
  const RecordType& inner = p->types[0];
  EXPECT_EQ(inner.size, 6u);
  EXPECT_EQ(inner.members[1].offset, 2u);
  EXPECT_EQ(inner.members[1].size, 4u);
  const RecordType& outer = p->types[1];
  struct M { const char* name; uint32_t offset, size; };
  // Each offset is the previous offset plus the previous size: 0+4=4, 4+6=10, 10+8=18, and 18+3
  // gives the record size of 21.
  const M want[] = {{"x", 0, 4}, {"in", 4, 6}, {"y", 10, 8}, {"s", 18, 3}};
  // A fatal check, because the loop below indexes four members.
  ASSERT_EQ(outer.members.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(outer.members[i].name, want[i].name);
    EXPECT_EQ(outer.members[i].offset, want[i].offset);
    EXPECT_EQ(outer.members[i].size, want[i].size);
  }
  // The number in a record type is its index in p->types; inner was declared first, so it is 0.
  EXPECT_EQ(outer.members[1].type, TypeRef::Record(0));
  EXPECT_EQ(outer.members[3].type, TypeRef::Fixed(3));
  EXPECT_EQ(outer.size, 21u);
  EXPECT_EQ(p->types[2].size, 216u);
}

// LEN of a variable with a fixed layout is folded to a constant, while a variable-length string or
// a string expression keeps the call. For phone the sum is 15+25+54+8+1+25+1 = 129, and an element
// of idx is 2+25 = 27.
TEST(Resolve, LenOfVariablesIsTheirByteSize) {
  const char* head =
      "TYPE rec\n  a AS STRING * 15\n  b AS STRING * 25\n  c AS STRING * 54\n  d AS DOUBLE\n"
      "  e AS STRING * 1\n  f AS STRING * 25\n  sts AS STRING * 1\nEND TYPE\n"
      "TYPE ix\n  recnum AS INTEGER\n  name AS STRING * 25\nEND TYPE\n"
      "DIM SHARED phone AS rec\nDIM idx(5) AS ix\nDIM fx AS STRING * 7\n";
  const DumpCase cases[] = {
      {"n = LEN(phone)", "LET g:n = 129!"},
      {"n = LEN(idx(1))", "LET g:n = 27!"},
      {"n% = LEN(phone.c)", "LET g:n% = 54%"},
      {"n% = LEN(x%) + LEN(y&) + LEN(z!) + LEN(w#)", "LET g:n% = (((2% + 4%) + 4%) + 8%)"},
      {"n% = LEN(fx)", "LET g:n% = 7%"},
      {"n% = LEN(s$)", "LET g:n% = LEN(g:s$)"},
      {"n% = LEN(RTRIM$(phone.a))", "LET g:n% = LEN(RTRIM$(g:phone.a))"},
  };
  for (const DumpCase& c : cases) {
    // The shared declarations come first and shift the statement numbers, so the expected text has
    // no number and is searched for anywhere.
    std::string code = ModuleCode(std::string(head) + c.source + "\n");
    EXPECT_NE(code.find(c.dump), std::string::npos) << c.source << "\n" << code;
  }
}

// A DEF statement affects the names that come after it in the text. The x before DEFINT and the x
// after it are two variables with the same name, one single and one integer.
TEST(Resolve, DefRangesAreTextual) {
  auto p = MustLoad(
      "x = 1\nDEFINT A-Z\nx = 2\ny = 3\nDEFSTR S\ns = \"a\"\n"
      "SUB p\n  s = \"b\": k = 1\nEND SUB\nDEFLNG K\nSUB q\n  k = 1\nEND SUB\n");
  ASSERT_TRUE(p);
  // Slots are handed out at first mention: x as single, x as integer, y, then s. The indexes below
  // depend on that order.
  ASSERT_EQ(p->globals.size(), 4u);
  EXPECT_EQ(p->globals[0].type, TypeRef::Single());
  EXPECT_EQ(p->globals[1].type, TypeRef::Integer());
  EXPECT_EQ(p->globals[0].name, p->globals[1].name);
  EXPECT_EQ(p->globals[2].type, TypeRef::Integer());
  EXPECT_EQ(p->globals[3].type, TypeRef::String());
  EXPECT_EQ(p->procs[1].locals[0].type, TypeRef::String());
  // SUB p comes before DEFLNG K, so its k is still an integer; SUB q comes after it and gets a
  // long.
  EXPECT_EQ(p->procs[1].locals[1].type, TypeRef::Integer());
  EXPECT_EQ(p->procs[2].locals[0].type, TypeRef::Long());
}

TEST(Resolve, NamesAreCaseBlindAndSuffixesSeparate) {
  auto p = MustLoad("i = 1: I = 2: PRINT i\nx% = 1: x! = 2: x$ = \"a\"\nFOR i = 1 TO 2: NEXT I\n");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->globals.size(), 4u + 2u);  // i, x%, x!, x$ and the FOR's limit and step
  EXPECT_EQ(DumpProcedure(*p, 0).find("0: LET g:i = 1!\n1: LET g:i = 2!\n2: PRINT g:i\n"), 0u);
}

// A name declared with AS can be written bare or with the suffix that matches its type, and both
// spellings reach the same variable. A fixed-length string accepts $ in the same way.
TEST(Resolve, AsDeclaredNamesTakeMatchingSuffixes) {
  const DumpCase cases[] = {
      {"DIM n AS INTEGER\nn% = 1\nn = 2", "0: LET g:n = 1%\n1: LET g:n = 2%\n"},
      {"DIM s AS STRING * 4\ns$ = \"ab\"", "0: LET g:s = \"ab\"\n"},
      {"DIM a(3) AS LONG\na&(1) = a(2)", "0: DIM g:a(0%, 3%)\n1: LET g:a(1%) = g:a(2%)\n"},
  };
  for (const DumpCase& c : cases) {
    std::string code = ModuleCode(c.source);
    // Only the beginning is compared, so the statement numbers count but the rest of the listing
    // does not.
    EXPECT_EQ(code.substr(0, std::string(c.dump).size()), c.dump) << c.source;
  }
}

// A plain module variable is not visible inside a SUB: s1 gets its own b, while s2 reaches the
// module's b through its SHARED statement. DIM SHARED makes a visible without one.
TEST(Resolve, ModuleSharedAndLocalSlots) {
  auto p = MustLoad(
      "DIM SHARED a\nb = 1\nc = 2\n"
      "SUB s1\n  a = 1: b = 2\nEND SUB\n"
      "SUB s2\n  SHARED b\n  b = 3: c = 4\nEND SUB\n");
  ASSERT_TRUE(p);
  EXPECT_EQ(DumpProcedure(*p, 1), "0: LET g:a = 1!\n1: LET l:b = 2!\n2: EXITPROC\n");
  EXPECT_EQ(DumpProcedure(*p, 2), "0: LET g:b = 3!\n1: LET l:c = 4!\n2: EXITPROC\n");
  // One local each, b in s1 and c in s2: a name resolved to the module takes no local slot.
  EXPECT_EQ(p->procs[1].locals.size(), 1u);
  EXPECT_EQ(p->procs[2].locals.size(), 1u);
}

// The slot order is parameters, then the function result, then other locals in order of first use.
// For getinput$ that is value$, w, act$ in 0 to 2, the result in 3 and t in 4.
TEST(Resolve, ParametersAreTheFirstLocals) {
  auto p = MustLoad(
      "DEFINT A-Z\n"
      "FUNCTION getinput$ (value$, w, act$)\n  t = 1\n  act$ = \"X\"\n  getinput$ = value$\nEND FUNCTION\n"
      "SUB ss (a() AS INTEGER, r$) STATIC\n  z = 1\nEND SUB\n");
  ASSERT_TRUE(p);
  const Procedure& f = p->procs[1];
  EXPECT_EQ(f.kind, ProcKind::Function);
  EXPECT_EQ(f.param_count, 3u);
  EXPECT_EQ(f.result, TypeRef::String());
  ASSERT_EQ(f.result_slot, 3);
  EXPECT_TRUE(f.locals[0].is_param && f.locals[1].is_param && f.locals[2].is_param);
  EXPECT_FALSE(f.locals[4].is_param);
  EXPECT_EQ(f.locals[1].type, TypeRef::Integer());
  // Assigning to the function's own name writes the result slot; it does not create a variable or
  // call the function.
  EXPECT_EQ(DumpProcedure(*p, 1),
            "0: LET l:t = 1%\n1: LET l:act$ = \"X\"\n2: LET l:getinput$ = l:value$\n3: EXITPROC\n");
  const Procedure& s = p->procs[2];
  EXPECT_TRUE(s.is_static);
  EXPECT_TRUE(s.locals[0].is_array);
  // A SUB has no result slot, so z directly follows the two parameters. It is static because the
  // STATIC on the SUB line covers its locals.
  EXPECT_TRUE(s.locals[2].is_static);
}

// In the dump & marks a variable passed by reference, && a fixed-length string member passed to a
// string parameter, [] a whole array, and no mark a value. Parentheses around a variable, a
// literal or an expression all give a value. Without CALL, the parentheses in mask (a$), b$ belong
// to the first argument alone.
TEST(Resolve, HowArgumentsPass) {
  const char* head =
      "DEFINT A-Z\nTYPE r\n  tel AS STRING * 8\n  n AS INTEGER\nEND TYPE\nDIM SHARED phone AS r\n"
      "DIM arr(3)\n";
  const char* tail =
      "\nSUB mask (f$, m$)\nEND SUB\nSUB num (k)\nEND SUB\nSUB whole (a())\nEND SUB\n"
      "FUNCTION getinput$ (v$, w, act$)\n  act$ = \"X\"\nEND FUNCTION\n";
  const DumpCase cases[] = {
      {"mask phone.tel, \"###-####\"", "CALL mask &&g:phone.tel, \"###-####\""},
      {"CALL mask(a$, (b$))", "CALL mask &g:a$, g:b$"},
      {"mask (a$), b$", "CALL mask g:a$, &g:b$"},
      {"num phone.n", "CALL num &g:phone.n"},
      {"num 2.5", "CALL num 2%"},
      {"num k + 1", "CALL num (g:k + 1%)"},
      {"num arr(1)", "CALL num &g:arr(1%)"},
      {"whole arr()", "CALL whole []g:arr()"},
      {"x$ = getinput$(phone.tel, 8, act$)", "LET g:x$ = getinput$(&&g:phone.tel, 8%, &g:act$)"},
  };
  for (const DumpCase& c : cases) {
    // The procedures are appended after the calls, so these rows also cover calls to something
    // defined later in the source.
    std::string code = ModuleCode(std::string(head) + c.source + tail);
    EXPECT_NE(code.find(c.dump), std::string::npos) << c.source << "\n" << code;
  }
}

TEST(Resolve, ConstantsBecomeLiterals) {
  const DumpCase cases[] = {
      {"CONST TRUE = -1, FALSE = NOT TRUE\nx = FALSE", "LET g:x = 0!"},
      {"CONST a = 2 * 3 + 1\nx% = a", "LET g:x% = 7%"},
      {"CONST big = 100000\nx& = big", "LET g:x& = 100000&"},
      {"CONST s$ = \"a\" + \"b\"\nx$ = s$", "LET g:x$ = \"ab\""},
      {"CONST msg = \"hi\"\nPRINT msg", "PRINT \"hi\""},
      {"CONST n = 10\nDIM a(n)", "DIM g:a(0%, 10%)"},
      {"CONST w = 5\nDIM s AS STRING * w\nx% = LEN(s)", "LET g:x% = 5%"},
      {"x = c\nCONST c = 3", "LET g:x = 3!"},
      {"CONST h = &H10 \\ 3 MOD 4\nx = h", "LET g:x = 1!"},
      {"CONST e = 1 < 2\nx = e", "LET g:x = -1!"},
  };
  for (const DumpCase& c : cases) {
    std::string code = ModuleCode(c.source);
    EXPECT_NE(code.find(c.dump), std::string::npos) << c.source << "\n" << code;
  }
  // A SUB sees module constants and can build its own from them: j is 4 + 1 = 5, stored in a local
  // single.
  std::string sub = ProcCode("CONST k = 4\nSUB s\n  CONST j = k + 1\n  x = j\nEND SUB\n", 1);
  EXPECT_NE(sub.find("LET l:x = 5!"), std::string::npos) << sub;
}

// The parentheses in the dump show how operators bind, from tightest to loosest: ^, unary minus,
// *, \, MOD, + and -, comparisons, NOT, AND, OR, XOR, EQV, IMP. So -2 ^ 2 negates the power, while
// the minus in 2 ^ -1 belongs to the exponent.
TEST(Resolve, OperatorTypesAndPrecedence) {
  const DumpCase cases[] = {
      {"x! = -2 ^ 2", "LET g:x! = -(2! ^ 2!)"},
      {"x! = 2 ^ -1", "LET g:x! = (2! ^ -1!)"},
      {"x% = a% + b% * c%", "LET g:x% = (g:a% + (g:b% * g:c%))"},
      {"x% = a% \\ b% * c%", "LET g:x% = (g:a% \\ (g:b% * g:c%))"},
      {"x% = a% MOD b% \\ c%", "LET g:x% = (g:a% MOD (g:b% \\ g:c%))"},
      {"x% = a% - b% MOD c%", "LET g:x% = (g:a% - (g:b% MOD g:c%))"},
      {"x% = NOT a% = b%", "LET g:x% = NOT (g:a% = g:b%)"},
      {"x% = a% OR b% AND c%", "LET g:x% = (g:a% OR (g:b% AND g:c%))"},
      {"x% = a% XOR b% OR c%", "LET g:x% = (g:a% XOR (g:b% OR g:c%))"},
      {"x% = a% IMP b% EQV c%", "LET g:x% = (g:a% IMP (g:b% EQV g:c%))"},
      {"x% = a% < b% + 1", "LET g:x% = (g:a% < (g:b% + 1%))"},
      {"x% = a% AND NOT b%", "LET g:x% = (g:a% AND NOT g:b%)"},
      {"x# = a! + b#", "LET g:x# = (dbl(g:a!) + g:b#)"},
      {"x! = a% / b%", "LET g:x! = (sng(g:a%) / sng(g:b%))"},
      {"x# = a& / b#", "LET g:x# = (dbl(g:a&) / g:b#)"},
      {"x& = a! \\ b%", "LET g:x& = (lng(g:a!) \\ lng(g:b%))"},
      {"x% = a! AND b%", "LET g:x% = int((lng(g:a!) AND lng(g:b%)))"},
      {"x% = a& > b!", "LET g:x% = (sng(g:a&) > g:b!)"},
      {"x% = NOT a!", "LET g:x% = int(NOT lng(g:a!))"},
      {"x% = 1.5", "LET g:x% = 2%"},
      {"x% = 2.5", "LET g:x% = 2%"},
      {"x% = y!", "LET g:x% = int(g:y!)"},
      {"x$ = a$ + b$ + \"c\"", "LET g:x$ = ((g:a$ + g:b$) + \"c\")"},
      {"x% = a$ >= \"b\"", "LET g:x% = (g:a$ >= \"b\")"},
      {"x$ = + STR$(v!) + \",\"", "LET g:x$ = (STR$(g:v!) + \",\")"},
      {"x% = CINT(y!) + CLNG(z%)", "LET g:x% = int((lng(int(g:y!)) + lng(g:z%)))"},
      {"x = 5 - -3", "LET g:x = sng((5% - -3%))"},
      {"x% = -32768", "LET g:x% = -32768%"},
      {"x& = 10000000 + a!", "LET g:x& = lng((10000000! + g:a!))"},
  };
  for (const DumpCase& c : cases) {
    std::string code = ModuleCode(c.source);
    EXPECT_NE(code.find(c.dump), std::string::npos) << c.source << "\n" << code;
  }
}

// Arguments are converted to the type the builtin takes, at load time for literals: 2.7 becomes 3.
// Some missing arguments are filled in, such as start 1 for INSTR and dimension 1 for UBOUND, and
// others stay _ in the dump.
TEST(Resolve, BuiltinArgumentsAreConverted) {
  // Rows with several statements look for just one of them, but the others still have to load and
  // pass the validator.
  const DumpCase cases[] = {
      {"x$ = LEFT$(a$, 2.7)", "LET g:x$ = LEFT$(g:a$, 3%)"},
      {"x$ = MID$(a$, n!)", "LET g:x$ = MID$(g:a$, int(g:n!), _)"},
      {"x% = INSTR(a$, \".\")", "LET g:x% = INSTR(1%, g:a$, \".\")"},
      {"x% = INSTR(3, a$, b$)", "LET g:x% = INSTR(3%, g:a$, g:b$)"},
      {"x$ = STRING$(5, \"ab\") + STRING$(3, 45&)", "LET g:x$ = (STRING$(5%, \"ab\") + STRING$(3%, 45%))"},
      {"x! = SQR(2) + ABS(-3%) + INT(2.5#)", "LET g:x! = sng((dbl((SQR(2!) + sng(ABS(-3%)))) + INT(2.5#)))"},
      {"x$ = HEX$(255) + HEX$(70000)", "LET g:x$ = (HEX$(255%) + HEX$(70000&))"},
      {"DIM a(2 TO 5)\nx% = UBOUND(a) - LBOUND(a, 1)", "LET g:x% = (UBOUND(g:a(), 1%) - LBOUND(g:a(), 1%))"},
      {"x$ = INPUT$(1) + INPUT$(3, #2)", "LET g:x$ = (INPUT$(1%, _) + INPUT$(3%, 2%))"},
      {"x& = LOF(1) + TIMER", "LET g:x& = lng((sng(LOF(1%)) + TIMER))"},
      {"k$ = INKEY$: d$ = DATE$ + TIME$ + COMMAND$", "LET g:k$ = INKEY$"},
      {"x% = CSRLIN + POS(0) + SCREEN(1, 2)", "LET g:x% = ((CSRLIN + POS(0%)) + SCREEN(1%, 2%, _))"},
      {"x% = ERR: y& = ERL", "LET g:y& = ERL"},
      {"x = RND + RND(1)", "LET g:x = (RND + RND(1!))"},
      {"x% = INP(&H3F8)", "LET g:x% = INP(1016%)"},
      {"x% = PEEK(&HF0)", "LET g:x% = PEEK(240&)"},
  };
  for (const DumpCase& c : cases) {
    std::string code = ModuleCode(c.source);
    EXPECT_NE(code.find(c.dump), std::string::npos) << c.source << "\n" << code;
  }
}

// Blocks become a flat list of statements whose jumps name indexes in that list. FOR carries the
// index just past its NEXT, for a loop that runs zero times, and NEXT carries the first statement
// of the body. An IF that merely jumps shrinks to one JUMPT, and labels take no statement of their
// own.
TEST(Resolve, BlockStatementsCompileToJumps) {
  // SELECT stores its value in a hidden variable first, so the expression is evaluated once
  // however many CASE lines follow. With n% = 3, statement 1 is false and jumps to 4, where 3 >= 2
  // and 3 <= 4 hold, so statement 5 runs and 6 jumps to the end.
  const DumpCase cases[] = {
      {"IF a THEN\n x = 1\nELSEIF b THEN\n x = 2\nELSE\n x = 3\nEND IF\n",
       "0: JUMPF g:a -> 3\n1: LET g:x = 1!\n2: JUMP -> 7\n3: JUMPF g:b -> 6\n"
       "4: LET g:x = 2!\n5: JUMP -> 7\n6: LET g:x = 3!\n7: END\n"},
      {"IF a THEN x = 1: y = 2 ELSE x = 3\n",
       "0: JUMPF g:a -> 4\n1: LET g:x = 1!\n2: LET g:y = 2!\n3: JUMP -> 5\n4: LET g:x = 3!\n5: END\n"},
      {"IF a GOTO 10\nIF b THEN 10 ELSE 20\n10 x = 1\n20 END\n",
       "0: JUMPT g:a -> 3\n1: JUMPT g:b -> 3\n2: JUMP -> 4\n3: LET g:x = 1!\n4: END\n5: END\n"},
      {"IF a THEN IF b THEN x = 1 ELSE x = 2\n",
       "0: JUMPF g:a -> 5\n1: JUMPF g:b -> 4\n2: LET g:x = 1!\n3: JUMP -> 5\n4: LET g:x = 2!\n5: END\n"},
      {"FOR i% = 1 TO 10 STEP 2\n x = i%\nNEXT i%\n",
       "0: FOR g:i% = 1%, 10%, 2% -> 3\n1: LET g:x = sng(g:i%)\n2: NEXT g:i% -> 1\n3: END\n"},
      {"FOR i% = 1 TO 2: FOR j% = 1 TO 2\n IF j% = 2 THEN GOTO nx\nnx:\nNEXT j%, i%\n",
       "0: FOR g:i% = 1%, 2%, 1% -> 5\n1: FOR g:j% = 1%, 2%, 1% -> 4\n2: JUMPT (g:j% = 2%) -> 3\n"
       "3: NEXT g:j% -> 2\n4: NEXT g:i% -> 1\n5: END\n"},
      {"FOR i% = 1 TO 3\n IF i% = 2 THEN EXIT FOR\nNEXT\n",
       "0: FOR g:i% = 1%, 3%, 1% -> 4\n1: JUMPF (g:i% = 2%) -> 3\n2: JUMP -> 4\n3: NEXT g:i% -> 1\n"},
      {"DO WHILE a\n EXIT DO\nLOOP\n", "0: JUMPF g:a -> 3\n1: JUMP -> 3\n2: JUMP -> 0\n3: END\n"},
      {"DO UNTIL a\nLOOP\n", "0: JUMPT g:a -> 2\n1: JUMP -> 0\n2: END\n"},
      {"DO\n x = 1\nLOOP UNTIL a\n", "0: LET g:x = 1!\n1: JUMPF g:a -> 0\n2: END\n"},
      {"DO\nLOOP WHILE a\n", "0: JUMPT g:a -> 0\n1: END\n"},
      {"WHILE a\n x = 1\nWEND\n", "0: JUMPF g:a -> 3\n1: LET g:x = 1!\n2: JUMP -> 0\n3: END\n"},
      {"SELECT CASE n%\nCASE 1\n x = 1\nCASE 2 TO 4, IS > 9\n x = 2\nCASE ELSE\n x = 3\nEND SELECT\n",
       "0: LET g:(SELECT) = g:n%\n1: JUMPF (g:(SELECT) = 1%) -> 4\n2: LET g:x = 1!\n3: JUMP -> 8\n"
       "4: JUMPF (((g:(SELECT) >= 2%) AND (g:(SELECT) <= 4%)) OR (g:(SELECT) > 9%)) -> 7\n"
       "5: LET g:x = 2!\n6: JUMP -> 8\n7: LET g:x = 3!\n8: END\n"},
      {"SELECT CASE s$\nCASE \"=\", \"EQ\"\n GOTO done\nEND SELECT\ndone:\n",
       "0: LET g:(SELECT) = g:s$\n1: JUMPF ((g:(SELECT) = \"=\") OR (g:(SELECT) = \"EQ\")) -> 3\n"
       "2: JUMP -> 3\n3: END\n"},
      {"ON n GOTO a, b\na:\nb:\nON n GOSUB b\nRETURN\nRETURN a\n",
       "0: ONGOTO int(g:n) -> 1 1\n1: ONGOSUB int(g:n) -> 1\n2: RETURN\n3: RETURN -> 1\n"},
  };
  for (const DumpCase& c : cases) {
    std::string code = ModuleCode(c.source);
    EXPECT_NE(code.find(c.dump), std::string::npos) << c.source << "\n" << code;
  }
}

// Limit and step live in hidden variables of the counter's type: long for k&, single for the
// unsuffixed i.
TEST(Resolve, ForUsesHiddenLimitAndStepOfItsType) {
  auto p = MustLoad("SUB s\n  FOR k& = 1 TO 10\n  NEXT\nEND SUB\nFOR i = 1 TO 2: NEXT\n");
  ASSERT_TRUE(p);
  // The loop body is empty, so its FOR and NEXT are statements 0 and 1.
  const Stmt& init = p->procs[1].code[0];
  const Stmt& next = p->procs[1].code[1];
  ASSERT_EQ(init.kind, StmtKind::ForInit);
  ASSERT_EQ(next.kind, StmtKind::ForNext);
  // NEXT must name the same two slots that FOR filled, or it would test against other variables.
  // The two slots must also differ from each other.
  EXPECT_EQ(init.aux_slots[0], next.aux_slots[0]);
  EXPECT_EQ(init.aux_slots[1], next.aux_slots[1]);
  EXPECT_NE(init.aux_slots[0], init.aux_slots[1]);
  const Variable& limit = p->procs[1].locals[init.aux_slots[0]];
  EXPECT_TRUE(limit.hidden);
  EXPECT_EQ(limit.type, TypeRef::Long());
  // In module code the slots index p->globals, whereas in a SUB they index that procedure's
  // locals.
  const Stmt& module_init = p->procs[0].code[0];
  EXPECT_TRUE(p->globals[module_init.aux_slots[1]].hidden);
  EXPECT_EQ(p->globals[module_init.aux_slots[1]].type, TypeRef::Single());
}

TEST(Resolve, LabelsLineNumbersErlAndData) {
  auto p = MustLoad(
      "10 PRINT\nPRINT: PRINT\n20 DATA 1, \"a,b\" ,  x y , \n30 READ a, b$\n"
      "top: DATA 7\nRESTORE top: RESTORE 20: RESTORE\nGOTO 30\nSUB s\n  DATA 8\nEND SUB\n");
  ASSERT_TRUE(p);
  const auto& code = p->procs[0].code;
  EXPECT_EQ(code[0].line_number, 10);
  EXPECT_EQ(code[0].erl, 10);
  // A statement's own line number is -1 unless it starts a numbered line, while erl carries the
  // last number seen, here still 10 for the second source line.
  EXPECT_EQ(code[1].line_number, -1);
  EXPECT_EQ(code[2].erl, 10);
  EXPECT_EQ(code[2].line, 2u);
  EXPECT_EQ(code[3].line_number, 30);
  EXPECT_EQ(code[3].kind, StmtKind::Read);
  ASSERT_EQ(p->data.size(), 6u);
  EXPECT_EQ(p->data[0].text, "1");
  EXPECT_EQ(p->data[1].text, "a,b");
  EXPECT_TRUE(p->data[1].quoted);
  EXPECT_EQ(p->data[2].text, "x y");
  EXPECT_EQ(p->data[3].text, "");
  EXPECT_EQ(p->data[4].text, "7");
  // The DATA after top: has no number of its own, so it takes 30 from the line above.
  EXPECT_EQ(p->data[4].erl, 30);
  EXPECT_EQ(p->data[5].text, "8");
  EXPECT_EQ(DumpStmt(*p, 0, code[4]), "RESTORE data 4");
  EXPECT_EQ(DumpStmt(*p, 0, code[5]), "RESTORE data 0");
  EXPECT_EQ(DumpStmt(*p, 0, code[6]), "RESTORE data 0");
  EXPECT_EQ(DumpStmt(*p, 0, code[7]), "JUMP -> 3");
}

// The 0 in ON ERROR GOTO 0 and RESUME 0 is not a line: the first dumps with no target, and the
// second is the same as a bare RESUME. RESUME NEXT and RESUME with a label are told apart by the
// number after the slash.
TEST(Resolve, ErrorAndEventTargetsAreModuleCode) {
  std::string code = ModuleCode(
      "ON ERROR GOTO handler\nON TIMER(1) GOSUB tick\nON KEY(1) GOSUB tick\nTIMER ON\nKEY(1) OFF\n"
      "ON ERROR GOTO 0\nEND\nhandler:\nRESUME NEXT\nRESUME\nRESUME 0\nRESUME handler\ntick: RETURN\n");
  EXPECT_NE(code.find("0: ONERROR -> 7\n1: ONTIMER 1& -> 11\n2: ONKEY 1% -> 11\n3: TIMER\n"
                      "4: KEY()/1 1%\n5: ONERROR\n6: END\n7: RESUME/1\n8: RESUME\n9: RESUME\n"
                      "10: RESUME/2 -> 7\n11: RETURN\n"),
            std::string::npos)
      << code;
}

// Names in a DEF FN body that are not its parameters resolve to module variables, so tail$ and k
// are g:, where a SUB would make them locals. The one-line and the block form compile to the same
// shape: set the result, then leave.
TEST(Resolve, DefFnUsesModuleVariablesAndOwnParameters) {
  auto p = MustLoad(
      "DEF FNpad$ (s$, n%) = s$ + SPACE$(n% - LEN(s$)) + tail$\n"
      "DEF FNtwice (x)\n  FNtwice = x * 2 + k\nEND DEF\n"
      "a$ = FNpad$(\"ab\", 5): b = FNtwice(3)\n");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->procs[1].kind, ProcKind::DefFn);
  EXPECT_EQ(p->procs[1].result, TypeRef::String());
  EXPECT_EQ(DumpProcedure(*p, 1),
            "0: LET l:FNpad$ = ((l:s$ + SPACE$((l:n% - LEN(l:s$)))) + g:tail$)\n1: EXITPROC\n");
  EXPECT_EQ(DumpProcedure(*p, 2), "0: LET l:FNtwice = ((l:x * 2!) + g:k)\n1: EXITPROC\n");
  std::string code = DumpProcedure(*p, 0);
  // Arguments take the parameter types, so 5 is passed as an integer for n% and 3 as a single for
  // x.
  EXPECT_NE(code.find("LET g:a$ = FNpad$(\"ab\", 5%)"), std::string::npos) << code;
  EXPECT_NE(code.find("LET g:b = FNtwice(3!)"), std::string::npos) << code;
}

// f(2) is a call because a FUNCTION f exists, even further down, while a(2) with no such procedure
// is an array element. That also decides the conversion: the argument follows the parameter's type
// and the subscript is an integer. A dotted name is a member if its first part is a record
// variable, otherwise one plain name.
TEST(Resolve, FunctionsArraysAndDottedNames) {
  const DumpCase cases[] = {
      {"x = f(2)\nFUNCTION f (n)\n f = n\nEND FUNCTION", "LET g:x = f(2!)"},
      {"x = a(2)", "LET g:x = g:a(2%)"},
      {"DIM SHARED f7.2$\nf7.2$ = \"##\"", "LET g:f7.2$ = \"##\""},
      {"a.b = 1", "LET g:a.b = 1!"},
      {"TYPE t\n  name AS STRING * 5\nEND TYPE\nDIM r AS t\nr.name = \"x\": PRINT r.NAME",
       "LET g:r.name = \"x\"\n"},
      {"TYPE t\n  k AS INTEGER\nEND TYPE\nDIM v(3) AS t\nv(1).k = v(2).K", "LET g:v(1%).k = g:v(2%).k"},
      {"x = f\nFUNCTION f\n f = f + 1\nEND FUNCTION", "LET g:x = f()"},
  };
  for (const DumpCase& c : cases) {
    std::string code = ModuleCode(c.source);
    EXPECT_NE(code.find(c.dump), std::string::npos) << c.source << "\n" << code;
  }
  // Inside f the name means two things: on the left of the assignment it is the result slot, on
  // the right a recursive call.
  std::string rec = ProcCode("x = f\nFUNCTION f\n f = f + 1\nEND FUNCTION", 1);
  EXPECT_EQ(rec, "0: LET l:f = (f() + 1!)\n1: EXITPROC\n");
}

// OPTION BASE 1 sets the lower bound where none is written, so a(5) runs from 1 to 5, while 2 TO 3
// keeps its own. OPTION BASE itself takes no statement, which is why DIM is number 0.
TEST(Resolve, ArraysDimensionsAndOptionBase) {
  auto p = MustLoad("OPTION BASE 1\nDIM a(5), b(2 TO 3, 4)\nc(1) = 2\nREDIM a(n)\nERASE b\n");
  ASSERT_TRUE(p);
  std::string code = DumpProcedure(*p, 0);
  EXPECT_NE(code.find("0: DIM g:a(1%, 5%), g:b(2%, 3%, 1%, 4%)"), std::string::npos) << code;
  EXPECT_NE(code.find("2: DIM/1 g:a(1%, int(g:n))"), std::string::npos) << code;
  EXPECT_NE(code.find("3: ERASE g:b()"), std::string::npos) << code;
  EXPECT_EQ(p->option_base, 1);
  // The globals are a, b, c in order of first mention. c is used with a subscript but has no DIM,
  // so it is marked for automatic dimensioning with the one dimension seen in its use.
  const Variable& c = p->globals[2];
  EXPECT_TRUE(c.is_array && c.auto_dim);
  EXPECT_EQ(c.dims, 1);
  EXPECT_EQ(p->globals[1].dims, 2);
  EXPECT_FALSE(p->globals[0].auto_dim);
}

// A semicolon between items leaves no trace in the dump, a comma is kept, and a final ; marks a
// list that ends in a separator, which is why PRINT , shows both. PRINT/1 is LPRINT and PRINT/2
// writes to a file, with the file number first.
TEST(Resolve, PrintItemLists) {
  const DumpCase cases[] = {
      {"PRINT CHR$(179); USING f$; v!;", "PRINT CHR$(179%) USING g:f$; g:v! ;"},
      {"LPRINT TAB(40); USING f$; s#", "PRINT/1 TAB(40%) USING g:f$; g:s#"},
      {"LPRINT USING f$; TAB(42); v!;", "PRINT/1 USING g:f$; TAB(42%) g:v! ;"},
      {"LPRINT TAB(1) \"\"", "PRINT/1 TAB(1%) \"\""},
      {"PRINT a; b, c", "PRINT g:a g:b , g:c"},
      {"PRINT USING f$; a, b", "PRINT USING g:f$; g:a g:b"},
      {"PRINT", "PRINT\n"},
      {"PRINT ,", "PRINT , ;"},
      {"PRINT SPC(3); \"x\"", "PRINT SPC(3%) \"x\""},
      {"PRINT #2, a$; b", "PRINT/2 2% g:a$ g:b"},
      {"WRITE #1, a$, b", "WRITE/2 1%, g:a$, g:b"},
      {"INPUT \"Name\"; n$", "INPUT g:n$ \"Name\""},
      {"LINE INPUT #1, l$", "LINEINPUT/2 g:l$ = 1%"},
  };
  for (const DumpCase& c : cases) {
    std::string code = ModuleCode(c.source);
    EXPECT_NE(code.find(c.dump), std::string::npos) << c.source << "\n" << code;
  }
  auto p = MustLoad("INPUT \"a\"; x\nINPUT \"b\", y\nINPUT; z\nLINE INPUT \"p\"; s$\n");
  ASSERT_TRUE(p);
  // For INPUT a semicolon after the prompt asks for the question mark and a comma leaves it out.
  // With no prompt the question mark is set, and the semicolon right after INPUT adds kNoNewline.
  // LINE INPUT sets no question mark even with a semicolon.
  EXPECT_EQ(p->procs[0].code[0].flags, kPromptQuestion);
  EXPECT_EQ(p->procs[0].code[1].flags, 0);
  EXPECT_EQ(p->procs[0].code[2].flags, kPromptQuestion | kNoNewline);
  EXPECT_EQ(p->procs[0].code[3].flags, 0);
}

// Both forms of OPEN dump as name, file number and record length. The older form keeps its mode as
// a string expression at the end, and the ACCESS and LOCK clauses do not show up. Omitted
// arguments hold their position with _, so LOCATE , , 1 still puts the 1 third.
TEST(Resolve, FilesScreenAndOtherStatements) {
  // Statements with no support here, such as PSET and ON COM, load without an error and become
  // UNAVAILABLE with their name, so the rest of a program remains usable.
  const DumpCase cases[] = {
      {"OPEN \"O\", #1, \"x.txt\"", "OPEN/5 \"x.txt\", 1%, _, \"O\""},
      {"OPEN \"R\", 2, f$, 64", "OPEN/5 g:f$, 2%, 64%, \"R\""},
      {"OPEN f$ FOR INPUT AS 1", "OPEN g:f$, 1%, _"},
      {"OPEN f$ FOR APPEND ACCESS WRITE LOCK READ WRITE AS #n LEN = 10", "OPEN/2 g:f$, int(g:n), 10%"},
      {"OPEN f$ FOR BINARY AS #1", "OPEN/4 g:f$, 1%, _"},
      {"CLOSE #1, 2", "CLOSE 1%, 2%"},
      {"GET #1, , a$", "GET g:a$ = 1%, _"},
      {"PUT #1", "PUT 1%, _"},
      {"SEEK #1, 5", "SEEK 1%, 5&"},
      {"FIELD #1, 10 AS a$, 5 AS b$", "FIELD g:a$, g:b$ = 1%, 10%, 5%"},
      {"NAME \"a\" AS \"b\"", "NAME \"a\", \"b\""},
      {"LOCATE , , 1, 0, 7", "LOCATE _, _, 1%, 0%, 7%"},
      {"LOCATE 25, 1", "LOCATE 25%, 1%"},
      {"COLOR , 1", "COLOR _, 1%"},
      {"VIEW PRINT 4 TO 24", "VIEWPRINT 4%, 24%"},
      {"WIDTH 80, 25", "WIDTH 80%, 25%"},
      {"WIDTH LPRINT 133", "WIDTH/1 133%"},
      {"SOUND 37, 1", "SOUND 37%, 1!"},
      {"SLEEP 1", "SLEEP 1&"},
      {"RANDOMIZE TIMER", "RANDOMIZE dbl(TIMER)"},
      {"SWAP a%, b%", "SWAP g:a%, g:b%"},
      {"MID$(a$, 2) = \"x\"", "MID$= g:a$ = 2%, _, \"x\""},
      {"LSET a$ = \"x\"", "LSET g:a$ = \"x\""},
      {"DEF SEG = &H40: POKE &HF0, 1: DEF SEG", "DEFSEG 64&"},
      {"KEY OFF: KEY 1, \"x\"", "KEYLINE/1"},
      {"SCREEN 0", "SCREEN 0%"},
      {"PSET (1, 2), 3", "UNAVAILABLE \"PSET\""},
      {"CALL ABSOLUTE(x)", "UNAVAILABLE \"ABSOLUTE\""},
      {"LINE (0, 0)-(5, 5)", "UNAVAILABLE \"LINE\""},
      {"ON COM(1) GOSUB x", "UNAVAILABLE \"ON COM\""},
      {"RUN \"menu\": CHAIN \"x\": SHELL: SHELL \"dir\"", "RUN \"menu\""},
      {"STOP: SYSTEM: END", "STOP"},
      {"PLAY \"abc\": BEEP: CLS 2", "PLAY \"abc\""},
      {"KILL \"a\": FILES: MKDIR \"d\": CHDIR \"d\": RMDIR \"d\"", "KILL \"a\""},
      {"ERROR 53", "ERROR 53%"},
  };
  for (const DumpCase& c : cases) {
    std::string code = ModuleCode(c.source);
    EXPECT_NE(code.find(c.dump), std::string::npos) << c.source << "\n" << code;
  }
}

// The generated code's key demands, checked on the model.
TEST(Resolve, GeneratedCodeKeyFindings) {
  // One program combines mixed case names, a member after a subscript, SWAP of record elements and
  // an IF with a bare GOTO. DIM is statement 0, so the loop starts at 1, and next1 labels the NEXT
  // at 5.
  auto p = MustLoad(
      "DEFINT A-Z\n"
      "TYPE ITphone\n  recnum AS INTEGER\n  name AS STRING * 25\nEND TYPE\n"
      "DIM SHARED index(1 TO 10) AS ITphone\n"
      "FOR i = 1 TO 10\n  IF index(I).name > index(I + offset).name THEN SWAP index(i), index(I + offset)\n"
      "  IF index(i).recnum = 0 GOTO next1\nnext1:\nNEXT i\n"
      "act$ = \"\"\nk$ = getinput$(act$)\nIF act$ <> \"\" THEN PRINT act$\n"
      "FUNCTION getinput$ (act$)\n  act$ = \"A\"\nEND FUNCTION\n");
  ASSERT_TRUE(p);
  std::string code = DumpProcedure(*p, 0);
  EXPECT_NE(code.find("1: FOR g:i = 1%, 10%, 1% -> 6\n"
                      "2: JUMPF (g:index(g:i).name > g:index((g:i + g:offset)).name) -> 4\n"
                      "3: SWAP g:index(g:i), g:index((g:i + g:offset))\n"
                      "4: JUMPT (g:index(g:i).recnum = 0%) -> 5\n5: NEXT g:i -> 2\n"),
            std::string::npos)
      << code;
  // The argument must go by reference: getinput$ assigns "A" to its parameter, and the caller
  // tests act$ afterwards.
  EXPECT_NE(code.find("getinput$(&g:act$)"), std::string::npos) << code;
}

}  // namespace
}  // namespace qbasic::front
