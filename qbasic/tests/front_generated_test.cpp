// Every line form the generators write (form, report and inquiry programs, their merge
// files) and the skeleton constructs around them must load: each case is placed into a
// program that declares what a skeleton declares and defines the labels and
// procedures the generated lines refer to.
#include <gtest/gtest.h>

#include <string>

#include "qbasic/front/front.h"
#include "qbasic/front/validate.h"

namespace qbasic::front {
namespace {

// What the skeletons supply before the generated lines.
const char* const kPrelude =
    "DEFINT A-Z\r\n"
    "'                 CREATED BY JEX                 '\r\n"
    "DECLARE SUB mask (fld$, m$)\r\n"
    "DECLARE FUNCTION getinput$ (value$, w, typ$, d, dec, f$, act$, mode$)\r\n"
    "DECLARE SUB subtotal ()\r\n"
    "DECLARE SUB total ()\r\n"
    "CONST TRUE = -1, FALSE = 0\r\n"
    "TYPE RTphone                                 'Define Variables for file phone\r\n"
    "   name AS STRING * 25\r\n"
    "   tel AS STRING * 8\r\n"
    "   addr AS STRING * 30\r\n"
    "   city AS STRING * 15\r\n"
    "   state AS STRING * 2\r\n"
    "   zip AS STRING * 5\r\n"
    "   sex AS STRING * 1\r\n"
    "   bday AS STRING * 8\r\n"
    "   spouse AS STRING * 15\r\n"
    "   amount AS SINGLE\r\n"
    "   sts AS STRING * 1\r\n"
    "END TYPE\r\n"
    "TYPE ITphone                                 'Index for file phone\r\n"
    "   recnum as INTEGER\r\n"
    "   name AS STRING * 25\r\n"
    "   sort AS STRING * 25\r\n"
    "END TYPE\r\n"
    "TYPE printertype\r\n"
    "   compress AS STRING * 54\r\n"
    "   normal AS STRING * 54\r\n"
    "END TYPE\r\n"
    "DIM SHARED phone AS RTphone\r\n"
    "DIM SHARED printer AS printertype\r\n"
    "DIM SHARED f7.2$\r\n"
    "DIM SHARED f9.2$, page$\r\n"
    "DIM SHARED Samount#\r\n"
    "DIM SHARED Tamount#\r\n"
    "maxrec = 500: norphone = 10: q$ = CHR$(34)\r\n"
    "DIM SHARED index(1 to maxrec) AS ITphone\r\n"
    "DIM SHARED idxphone (1 to norphone) AS ITphone\r\n"
    "DIM SHARED sorn$(1 TO 4)\r\n"
    "DIM hd$(1 TO 9)\r\n"
    "hd$(1) = \"Name   \"\r\n";

// The labels the generated lines jump to, and the procedures they call.
const char* const kPostlude =
    "start:\r\nadd:\r\nfin:\r\nio10:\r\nnexexp:\r\nnex:\r\nnext1:\r\nnogas:\r\nnew:\r\n"
    "fld20:\r\nfld30:\r\nfld40:\r\nfld50:\r\n"
    "END\r\n"
    "\r\n"
    "DEFINT A-Z\r\n"
    "SUB header\r\n"
    "   WIDTH LPRINT 81\r\n"
    "END SUB\r\n"
    "\r\n"
    "DEFINT A-Z\r\n"
    "SUB subtotal\r\n"
    "   PRINT \"\"\r\n"
    "END SUB\r\n"
    "\r\n"
    "DEFINT A-Z\r\n"
    "SUB total\r\n"
    "   EXIT SUB\r\n"
    "END SUB\r\n"
    "SUB mask (fld$, m$)\r\n"
    "END SUB\r\n"
    "SUB date (fld$, f$)\r\n"
    "END SUB\r\n"
    "FUNCTION getinput$ (value$, w, typ$, d, dec, f$, act$, mode$)\r\n"
    "   act$ = \"\"\r\n"
    "   getinput$ = value$\r\n"
    "END FUNCTION\r\n";

// Joins the fixed head, the lines under test and the fixed ending into one source text. The cases
// in ModuleLevelForms carry no final line break, so the "\r\n" added here ends their last line;
// without it "start:" would run on from that line, and a case that ends in a comment would swallow
// the label. The order matters too: the lines use the records and arrays that kPrelude declares,
// and `header` and `date` have no DECLARE there, so calls to them rest on the definitions in
// kPostlude.
std::string Program(const std::string& lines) {
  return std::string(kPrelude) + lines + "\r\n" + kPostlude;
}

// Loads the source and then checks the resulting program model, so a case passes only when both
// steps find nothing to report. The BASIC text is not run here, which is why a case may hold KILL
// or SHELL, a RESUME NEXT with no error pending, or MID$ assignments on a string that was given no
// value. The `what` text goes into each failure message and is the means of telling which case of
// a loop failed.
void ExpectLoads(const std::string& source, const std::string& what) {
  LoadResult r = Load(source, "PHONE.Q&Z");
  // EXPECT rather than ASSERT lets a calling loop go on to its remaining cases after a failure.
  // The streamed part is evaluated only when the check fails, so the diagnostics are not formatted
  // for a source that loads. The same name is passed to Load and to FormatDiagnostics.
  EXPECT_TRUE(r.ok()) << what << "\n" << FormatDiagnostics(source, "PHONE.Q&Z", r.diagnostics);
  // The expectation above does not leave the function, so this test keeps r.program from being
  // dereferenced after a failed load.
  if (r.ok()) {
    // One failure is added per problem, so a single run shows the whole list and not just its
    // first entry.
    for (const std::string& problem : ValidateProgram(*r.program)) ADD_FAILURE() << what << ": " << problem;
  }
}

// This is the baseline for the cases built with Program: the lines are empty, which leaves one
// blank line between head and ending. When this test fails, the fault lies in kPrelude or
// kPostlude and the failures of the other cases say little until it is mended.
TEST(GeneratedLines, PreludeAndPostludeAlone) { ExpectLoads(Program(""), "(empty)"); }

// Module-level generated lines, one case per form (several lines where a form needs
// its block around it).
TEST(GeneratedLines, ModuleLevelForms) {
  // A new entry must close the blocks it opens, or the labels and procedures of kPostlude would
  // fall inside them. It must also jump only to labels found there and define none of them again:
  // the label form is shown with fld21 because fld20, fld30, fld40 and fld50 are taken. The commas
  // matter, since C++ joins adjacent literals: the five literals from `IF mode$ = "N"` to `END IF`
  // are one case, and a forgotten comma would merge two cases without an error. A hex escape such
  // as \xB3 runs on through following hex digits, so a space or quote must end it.
  const char* const cases[] = {
      // lexical and line structure
      "'                 CREATED BY JEX                 '",
      "LPRINT RTRIM$(printer.normal);                'Reset from condensed",
      "' arg$ = COMMAND$                             'Feature not available in QBasic",
      "REM ----- Start of File phone.  Replace XX with file number -----",
      "fld21:                                       'Name                          ",
      "LOCATE 12, 19: PRINT SPACE$(42)",
      "   plen = 3: slen = 13",
      "LOCATE  5, 10: PRINT \"01-Name                \"",
      "amount$ = STRING$( 11, \" \")",
      "LOCATE 5, 29: PRINT phone.name    ",
      "PRINT \"\xB3                                      \xB3\"",
      "get #1, index(recnum).recnum, phone",
      "   l = len(wk$)",
      "      IF numofrec > 9 and x >= percomplete THEN\r\n      END IF",
      "   For recnum = 1 to norphone\r\n   NEXT",
      // procedures called
      "   header",
      "      subtotal",
      "total",
      "mask phone.tel, \"###-####\"",
      "date phone.bday, \"MM-DD-YY\"",
      "newkey$ = getinput$(phone.name, 25, \"L\", 0, 0, \"\", act$, mode$)",
      "phone.amount = VAL(getinput$(amount$, 11, \"N\", 7, 2, f7.2$, act$, mode$))",
      "phone.tel = getinput$(phone.tel, 8 , \"L\", 0, 0, \"\", act$, mode$)",
      // control flow
      "IF mode$ = \"N\" THEN\r\n"
      "amount$ = STRING$( 11, \" \")\r\n"
      "ELSE\r\n"
      "amount$ = STR$(phone.amount) + STRING$( 11, \" \")\r\n"
      "END IF",
      "IF bfirst$ = \"\" THEN\r\n"
      "IF broke$ <> \"B\" THEN\r\n"
      "   IF UCASE$(phone.city) <> UCASE$(city$) THEN\r\n"
      "   END IF\r\n"
      "END IF\r\n"
      "END IF",
      "IF dot = 0 THEN adjdot = plen + 1",
      "IF numofrec > 9 THEN PRINT STRING$(30, 177)",
      "IF phone.amount < 1 OR phone.amount > 500 THEN sound 37,1: GOTO fld30",
      "if INSTR(\"M,F\", RTRIM$(phone.sex)) = 0 THEN sound 37,1: GOTO fld40",
      "IF invalid = TRUE THEN GOTO fld50",
      "IF phone.sts = \"D\" THEN GOTO nex",
      "IF UCASE$(newkey$) = \"N                        \" THEN\r\nEND IF",
      "IF newkey$ = \"                         \" GOTO fin",
      "   IF phone.sts = \"D\" GOTO next1",
      "IF mode$ = \"C\" OR act$ <> \"\" GOTO add",
      "IF RTRIM$(phone.addr) <> \"\" THEN LPRINT TAB(1); phone.addr",
      "   IF dot = 0 THEN MID$(amount$, slen - plen) = \".\"",
      "   GOTO start",
      "      GOTO fld20",
      "SELECT CASE fld$\r\n   CASE \"2\"\r\n      GOTO fld20\r\nEND SELECT",
      "FOR x = 1 TO numofrec\r\nNEXT x",
      "DO UNTIL place = LEN(wstring$)\r\nLOOP",
      "FOR x = 1 TO numofrec\r\n"
      "   IF x > 1 THEN\r\n"
      "         IF completed > 100 THEN GOTO nogas\r\n"
      "   END IF\r\n"
      "NEXT x",
      "RUN \"menu\"",
      "SHELL \"rename phone.tmp phone.dat > NUL\"",
      // assignment, expressions, operators
      "      index(recnum).name = phone.name",
      "   index(i).sort = UCASE$(phone.name)",
      "phone.name = \"\"\r\nphone.amount = 0\r\nphone.sts = \"\"",
      "   MID$(wstring$, place + 1, 1) = UCASE$(MID$(wstring$, place + 1, 1))",
      "      MID$(amount$, 1) = CHR$(0)",
      "      MID$(amount$, slen - plen - 1) = \"0\"",
      "data$ = + STR$(phone.amount) + \",\"",
      "data$ = q$ + phone.name + q$ + \",\"",
      "data$ = data$ + STR$(phone.amount) ",
      "numofrec = LOF(1) \\ LEN(phone)",
      "tenpercent = numofrec \\ 10",
      "   adjdot = plen + dot - l",
      "      amount$ = STR$(10000000 + phone.amount)",
      "Samount# = Samount# + phone.amount",
      "city$ = UCASE$(phone.city)",
      // built-in functions
      "phone.name = UCASE$(phone.name): LOCATE  5,  29: PRINT phone.name",
      "wstring$ = \" \" + LCASE$(LTRIM$(RTRIM$(phone.name))) + \" \"",
      "l = LEN(RTRIM$(phone.zip)): phone.zip = SPACE$(5  - l) + MID$(phone.zip,1,l)",
      "PRINT STRING$(80, \" \");",
      "PRINT STRING$(30, 177)",
      "LPRINT TAB(40); STRING$(10, 45)",
      "PRINT CHR$(195); STRING$(25, 196);",
      "PRINT STRING$(0, 196);",
      "   place = place + INSTR(MID$(wstring$, place + 1), \" \")",
      "      wk1$ = MID$(STR$(phone.amount), 1, dot - 1)",
      "   dot = INSTR(STR$(phone.amount), \".\")",
      "      wk$ = STR$(phone.amount)",
      "char$ = CHR$(177) + CHR$(177) + CHR$(177)",
      "PRINT CHR$(179); phone.name;",
      "LPRINT TAB(1); \"Run Date: \"; DATE$; \" \"; TIME$;",
      "arg$ = COMMAND$",
      "LPRINT TAB(1);  STRING$(80, \"=\")",
      // screen
      "CLS",
      "COLOR 1, 1",
      "COLOR 7, 1",
      "COLOR 14, 0",
      "COLOR 7, 0",
      "COLOR 0, 3: PRINT \"Phone Book Report\"",
      "LOCATE 14, y + 22: PRINT char$",
      "LOCATE 1, 25",
      "LOCATE 2, 31",
      "PRINT \"PLEASE WAIT\"",
      "LOCATE 15, 29: PRINT completed; \"Percent Completed\";",
      "LOCATE 15, 30: PRINT \" Finishing Processing      \";",
      "LOCATE 7, 29: PRINT USING f7.2$; phone.amount  ",
      "PRINT CHR$(179); USING f7.2$; phone.amount;",
      "PRINT \"Program name:       \"; \"PHBKR1  \"",
      "PRINT \"Data file name:     \"; \"PHONE.DAT\"",
      "      PRINT \"\"",
      "PRINT \"\"",
      "sound 37,1",
      // printer
      "LPRINT TAB(1);\"Name                          \";phone.name    ",
      "LPRINT TAB(1); phone.name;\r\nLPRINT TAB(56); phone.spouse",
      "LPRINT TAB(71); \"Page: \"; USING page$; page;",
      "LPRINT USING f7.2$; TAB(42); phone.amount;",
      "LPRINT TAB(40); USING f9.2$; Samount#",
      "LPRINT TAB(1); phone.name; \" \"; phone.tel",
      "LPRINT TAB(1); RTRIM$(phone.city); \" \";  RTRIM$(phone.state)",
      "LPRINT \"\"",
      "      LPRINT \"\"",
      "IF RTRIM$(phone.addr) = \"\" THEN LPRINT TAB(1) \"\"",
      "LPRINT RTRIM$(printer.normal);",
      "   LPRINT RTRIM$(printer.compress);",
      "   WIDTH LPRINT 81",
      "LPRINT TAB(42); \"--------\"",
      "LPRINT CHR$(12);",
      // files and records
      "OPEN \"PHONE.DAT\" FOR RANDOM AS #1 LEN = LEN(phone)",
      "OPEN \"phone.tmp\" FOR RANDOM AS #3 LEN = LEN(phone)",
      "OPEN \"phone.exp\" FOR OUTPUT AS #2",
      "      GET #1, recnum, phone",
      "GET #1, index(i).recnum, phone",
      "GET #1, i, phone",
      "PUT #1, numofrec, phone",
      "   PUT #3, xxcnt, phone",
      "PUT #1, index(recnum).recnum, phone",
      "CLOSE",
      "      KILL \"phone.exp\"",
      "KILL \"phone.dat\"",
      "OPEN \"PHONE.DAT\" FOR RANDOM AS #XX LEN = LEN(phone)",
      "      GET #XX, recnum, phone",
      "PRINT #2, data$",
      // what the skeletons naturally add around them
      "SWAP index(k), index(k + gap)",
      "ON ERROR GOTO fin\r\nRESUME NEXT",
      "LOCATE , , 1, 0, 7",
      "LOCATE , , 0",
      "VIEW PRINT 4 TO 24\r\nVIEW PRINT",
      "k$ = INKEY$: IF k$ = CHR$(0) + CHR$(71) THEN GOTO start",
      "LINE INPUT x$",
      "IF LOF(2) > 0 THEN GET #2, 1, printer",
  };
  // Each case gets a program of its own, so it cannot lean on a variable, label or open block left
  // by another, and one bad form does not hide the rest. The case text doubles as the failure
  // label.
  for (const char* c : cases) ExpectLoads(Program(c), c);
}

// The form generator's blocks in their order, instantiated for the example data base
// (key name, tel with a mask, amount with a range), with one field per check code.
TEST(GeneratedLines, FormProgramBlocks) {
  // Unlike the single forms, these lines share one program, so labels, loops and blocks must fit
  // together over the whole length. The jumps to start, add, fin and io10 are met by the common
  // ending, the other targets by labels in the text. Some arithmetic to keep when editing: a zip
  // of "123" has l = 3 and becomes two spaces plus "123", filling 5 places. With 50 records
  // tenpercent is 5, so at x = 5 y becomes 3 and three characters go to column 25; the tenth step,
  // at x = 50, writes at column 52 and ends the 30-column bar at 54.
  const std::string blocks =
      "new:\r\n"
      "LOCATE  5,  29\r\n"
      "newkey$ = getinput$(phone.name, 25, \"L\", 0, 0, \"\", act$, mode$)\r\n"
      "newkey$ = UCASE$(newkey$): LOCATE  5,  29: PRINT newkey$\r\n"
      "IF newkey$ = \"                         \" GOTO fin\r\n"
      "IF UCASE$(newkey$) = \"N                        \" THEN\r\n"
      "END IF\r\n"
      "SELECT CASE fld$\r\n"
      "   CASE \"2\"\r\n"
      "      GOTO fld20                               'Telephone                     \r\n"
      "   CASE \"3\"\r\n"
      "      GOTO fld30                               'Amount                        \r\n"
      "END SELECT\r\n"
      "      phone.sts = \"D\"\r\n"
      "      KILL \"phone.exp\"\r\n"
      "      GET #1, recnum, phone\r\n"
      "fld20:                                       'Telephone                     \r\n"
      "tracfld = 2\r\n"
      "LOCATE  6,  29\r\n"
      "phone.tel = getinput$(phone.tel, 8 , \"L\", 0, 0, \"\", act$, mode$)\r\n"
      "LOCATE 25, 1\r\n"
      "PRINT STRING$(80, \" \");\r\n"
      "IF phone.tel = \"        \" AND mode$ <> \"C\" THEN\r\n"
      "   GOTO start\r\n"
      "END IF\r\n"
      "mask phone.tel, \"###-####\"\r\n"
      "LOCATE  6,  29: PRINT phone.tel\r\n"
      "IF mode$ = \"C\" OR act$ <> \"\" GOTO add\r\n"
      "\r\n"
      "fld30:                                       'Amount                        \r\n"
      "tracfld = 3\r\n"
      "LOCATE  7,  29\r\n"
      "IF mode$ = \"N\" THEN\r\n"
      "amount$ = STRING$( 11, \" \")\r\n"
      "ELSE\r\n"
      "amount$ = STR$(phone.amount) + STRING$( 11, \" \")\r\n"
      "END IF\r\n"
      "phone.amount = VAL(getinput$(amount$, 11, \"N\", 7, 2, f7.2$, act$, mode$))\r\n"
      "IF phone.amount < 1 OR phone.amount > 500 THEN sound 37,1: GOTO fld30\r\n"
      "IF mode$ = \"C\" OR act$ <> \"\" GOTO add\r\n"
      "\r\n"
      "fld40:\r\n"
      "phone.city = LCASE$(phone.city): LOCATE  8,  29: PRINT phone.city\r\n"
      "l = LEN(RTRIM$(phone.zip)): phone.zip = SPACE$(5  - l) + MID$(phone.zip,1,l)\r\n"
      "LOCATE  9,  29: PRINT phone.zip\r\n"
      "if INSTR(\"M,F\", RTRIM$(phone.sex)) = 0 THEN sound 37,1: GOTO fld40\r\n"
      "IF phone.state < \"AA\" OR phone.state > \"ZZ\" THEN sound 37,1: GOTO fld40\r\n"
      "date phone.bday, \"MM-DD-YY\"\r\n"
      "IF invalid = TRUE THEN GOTO fld40\r\n"
      "LOCATE 10,  29: PRINT phone.bday\r\n"
      "wstring$ = \" \" + LCASE$(LTRIM$(RTRIM$(phone.spouse))) + \" \"\r\n"
      "place = INSTR(wstring$, \" \")\r\n"
      "DO UNTIL place = LEN(wstring$)\r\n"
      "   MID$(wstring$, place + 1, 1) = UCASE$(MID$(wstring$, place + 1, 1))\r\n"
      "   place = place + INSTR(MID$(wstring$, place + 1), \" \")\r\n"
      "LOOP\r\n"
      "phone.spouse = LTRIM$(RTRIM$(wstring$))\r\n"
      "LOCATE 11,  29: PRINT phone.spouse\r\n"
      "   IF tracfld + 1 > 3 THEN\r\n"
      "   END IF\r\n"
      "tracfld = 2\r\n"
      "PUT #1, index(recnum).recnum, phone\r\n"
      "phone.sts = \"\"\r\n"
      "   IF index(recnum).name = newkey$ THEN GOTO io10\r\n"
      "   phone.name = newkey$\r\n"
      "GET #1, index(recnum).recnum, phone\r\n"
      "IF phone.sts = \"D\" THEN\r\n"
      "      phone.sts = \"\"\r\n"
      "      PUT #1, index(recnum).recnum, phone\r\n"
      "END IF\r\n"
      "RUN \"menu\"\r\n"
      "LOCATE  5, 29\r\n"
      "PRINT STRING$(25, \" \")\r\n"
      "LOCATE 5, 29: PRINT phone.name    \r\n"
      "LOCATE 7, 29: PRINT USING f7.2$; phone.amount  \r\n"
      "OPEN \"phone.exp\" FOR OUTPUT AS #2\r\n"
      "FOR i = 1 TO numofrec\r\n"
      "GET #1, i, phone\r\n"
      "if phone.sts = \"D\" THEN GOTO nexexp\r\n"
      "data$ = q$ + phone.name + q$ + \",\"\r\n"
      "data$ = data$ + q$ + phone.tel + q$ + \",\"\r\n"
      "data$ = data$ + STR$(phone.amount) \r\n"
      "PRINT #2, data$\r\n"
      "nexexp:\r\n"
      "NEXT i\r\n"
      "PUT #1, numofrec, phone\r\n"
      "   index(numofrec).name = newkey$\r\n"
      "   PUT #1, index(recnum).recnum, phone\r\n"
      "get #1, index(recnum).recnum, phone\r\n"
      "IF phone.sts = \"D\" THEN\r\n"
      "      phone.sts = \"\"\r\n"
      "      PUT #1, index(recnum).recnum, phone\r\n"
      "END IF\r\n"
      "LPRINT TAB(1);\"Name                          \";phone.name    \r\n"
      "OPEN \"phone.tmp\" FOR RANDOM AS #3 LEN = LEN(phone)\r\n"
      "\r\n"
      "CLS\r\n"
      "COLOR 1, 1\r\n"
      "LOCATE 12, 19: PRINT SPACE$(42)\r\n"
      "LOCATE 13, 19: PRINT SPACE$(42)\r\n"
      "LOCATE 14, 19: PRINT SPACE$(42)\r\n"
      "LOCATE 15, 19: PRINT SPACE$(42)\r\n"
      "LOCATE 16, 19: PRINT SPACE$(42)\r\n"
      "LOCATE 12, 34\r\n"
      "COLOR 7, 1\r\n"
      "PRINT \"PLEASE WAIT\"\r\n"
      "LOCATE 13, 22\r\n"
      "PRINT \"Resorting File and Purging Deletions\"\r\n"
      "\r\n"
      "tenpercent = numofrec \\ 10\r\n"
      "percomplete = tenpercent\r\n"
      "char$ = CHR$(177) + CHR$(177) + CHR$(177)\r\n"
      "LOCATE 14, 25\r\n"
      "IF numofrec > 9 THEN PRINT STRING$(30, 177)\r\n"
      "FOR x = 1 TO numofrec\r\n"
      "   GET #1, index(x).recnum, phone\r\n"
      "      IF numofrec > 9 and x >= percomplete THEN\r\n"
      "         IF completed > 100 THEN GOTO nogas\r\n"
      "         COLOR 14, 0\r\n"
      "         completed = completed + 10\r\n"
      "         y = y + 3\r\n"
      "         percomplete = percomplete + tenpercent\r\n"
      "         LOCATE 14, y + 22: PRINT char$\r\n"
      "         COLOR 7, 1\r\n"
      "         LOCATE 15, 29: PRINT completed; \"Percent Completed\";\r\n"
      "       END IF\r\n"
      "nogas:\r\n"
      "   IF phone.sts = \"D\" GOTO next1\r\n"
      "   xxcnt = xxcnt + 1\r\n"
      "   PUT #3, xxcnt, phone\r\n"
      "next1:\r\n"
      "NEXT x\r\n"
      "LOCATE 15, 30: PRINT \" Finishing Processing      \";\r\n"
      "CLOSE\r\n"
      "KILL \"phone.dat\"\r\n"
      "SHELL \"rename phone.tmp phone.dat > NUL\"\r\n"
      "COLOR 7, 0\r\n"
      "FOR k = 1 TO numofrec - 1\r\n"
      "         IF index(I).name > index(I + offset).name THEN\r\n"
      "            SWAP index(I), index(I + offset)\r\n"
      "         END IF\r\n"
      "NEXT k\r\n";
  // The labels this sequence defines itself are left out of the common ending.
  std::string source = std::string(kPrelude) + blocks;
  // A std::string copy is needed because the loop below cuts labels out of it; kPostlude itself
  // stays whole for the other tests.
  std::string post = kPostlude;
  // This list has to match the labels that both `blocks` and kPostlude define. A label left in
  // both places would be defined twice in one module, while one removed here but not defined in
  // `blocks` would leave its GOTOs without a target. After the loop start, add, fin, io10, nex and
  // fld50 remain in the ending. A label added to `blocks` needs an entry here if kPostlude has it
  // as well.
  for (const char* own : {"new:\r\n", "nexexp:\r\n", "next1:\r\n", "nogas:\r\n", "fld20:\r\n",
                          "fld30:\r\n", "fld40:\r\n"}) {
    // The search is for plain text and takes the first match, so an entry that is also the tail of
    // a longer label would cut into that label: "in:\r\n" would hit the end of "fin:\r\n". None of
    // the seven entries does so with the present ending.
    size_t at = post.find(own);
    // An entry that is not found is skipped, as erase with npos as its position would throw. The
    // length counts the line break as well, 6 characters for "new:\r\n", so the whole line goes
    // and the next label still starts its own line.
    if (at != std::string::npos) post.erase(at, std::string(own).size());
  }
  // No separator is needed at the join, because the last line of `blocks` already ends in "\r\n".
  ExpectLoads(source + post, "form blocks");
}

// A report program as the report generator lays it out (mode "S", one break field,
// one total field, a numeric and a text sort field) with the skeleton's frame.
TEST(GeneratedLines, ReportProgramBlocks) {
  // The loop over i builds a sort key whose text order follows the number: 13 characters with the
  // point in column 10. For 12.5, STR$ gives " 12.5", so l = 5, dot = 4 and adjdot = 3 + 4 - 5 =
  // 2; six spaces go in front and two zeros behind, which makes 13. For 12 there is no point,
  // adjdot is 4, and the first of the four zeros is then overwritten by ".". The key plus the
  // 25-character name is 38 long, the size of indextype.sort, so a change to plen, slen or the
  // name field must change that size too.
  const std::string source =
      "'                 CREATED BY JEX                 '\r\n"
      "DEFINT A-Z\r\n"
      "DECLARE SUB subtotal ()\r\n"
      "DECLARE SUB total ()\r\n"
      "DECLARE SUB header ()\r\n"
      "TYPE rectype\r\n"
      "   name AS STRING * 25\r\n"
      "   city AS STRING * 15\r\n"
      "   amount AS SINGLE\r\n"
      "   sts AS STRING * 1\r\n"
      "END TYPE\r\n"
      "TYPE indextype\r\n"
      "   recnum AS INTEGER\r\n"
      "   sort AS STRING * 38\r\n"
      "END TYPE\r\n"
      "TYPE printertype\r\n"
      "   compress AS STRING * 54\r\n"
      "   normal AS STRING * 54\r\n"
      "   a AS STRING * 54\r\n"
      "   b AS STRING * 54\r\n"
      "END TYPE\r\n"
      "DIM SHARED printer AS printertype\r\n"
      "DIM SHARED page, pline, page$\r\n"
      "DIM hd$(1 TO 9)\r\n"
      "DIM SHARED sorn$(1 TO 3)\r\n"
      "DIM SHARED f7.2$\r\n"
      "DIM SHARED f9.2$\r\n"
      "DIM SHARED phone AS rectype\r\n"
      "hd$(1) = \"Name   \"\r\n"
      "hd$(2) = \"City   \"\r\n"
      "hd$(3) = \"Amount \"\r\n"
      "sorn$(1) = \"S\"\r\n"
      "sorn$(2) = \"S\"\r\n"
      "sorn$(3) = \"N\"\r\n"
      "f7.2$ = \"########.##\"\r\n"
      "f9.2$ = \"##########.##\"\r\n"
      "DIM SHARED Samount#\r\n"
      "DIM SHARED Tamount#\r\n"
      "page$ = \"####\"\r\n"
      "OPEN \"PRINTER.DAT\" FOR RANDOM AS #2 LEN = LEN(printer)\r\n"
      "IF LOF(2) > 0 THEN GET #2, 1, printer\r\n"
      "CLOSE #2\r\n"
      "OPEN \"PHONE.DAT\" FOR RANDOM AS #1 LEN = LEN(phone)\r\n"
      "numofrec = LOF(1) \\ LEN(phone)\r\n"
      "IF numofrec = 0 THEN END\r\n"
      "DIM SHARED index(1 TO numofrec) AS indextype\r\n"
      "FOR i = 1 TO numofrec\r\n"
      "   GET #1, i, phone\r\n"
      "   index(i).recnum = i\r\n"
      "   dot = INSTR(STR$(phone.amount), \".\")\r\n"
      "   plen = 3: slen = 13\r\n"
      "   IF dot <> 0 THEN\r\n"
      "      wk1$ = MID$(STR$(phone.amount), 1, dot - 1)\r\n"
      "      wk2$ = MID$(STR$(phone.amount), dot + 1, plen)\r\n"
      "      wk$ = wk1$ + \".\" + wk2$\r\n"
      "   ELSE\r\n"
      "      wk$ = STR$(phone.amount)\r\n"
      "   END IF\r\n"
      "   l = len(wk$)\r\n"
      "   dot = INSTR(wk$, \".\")\r\n"
      "   adjdot = plen + dot - l\r\n"
      "   IF dot = 0 THEN adjdot = plen + 1\r\n"
      "   amount$ = STRING$(slen - l - adjdot, \" \") + wk$\r\n"
      "   amount$ = amount$ + STRING$(adjdot, \"0\") \r\n"
      "   IF dot = 0 THEN MID$(amount$, slen - plen) = \".\"\r\n"
      "   IF phone.amount < 0 THEN\r\n"
      "      amount$ = STR$(10000000 + phone.amount)\r\n"
      "      MID$(amount$, 1) = CHR$(0)\r\n"
      "   END IF\r\n"
      "   IF MID$(amount$, slen - plen - 1, 1) = \" \" THEN\r\n"
      "      MID$(amount$, slen - plen - 1) = \"0\"\r\n"
      "   END IF\r\n"
      "   index(i).sort = amount$ + UCASE$(phone.name)\r\n"
      "NEXT i\r\n"
      "CLS\r\n"
      "LOCATE 2, 32\r\n"
      "COLOR 0, 3: PRINT \"Phone Book Report\"\r\n"
      "COLOR 7, 1\r\n"
      "PRINT \"Program name:       \"; \"PHBKR1  \"\r\n"
      "PRINT \"Data file name:     \"; \"PHONE.DAT\"\r\n"
      "' arg$ = COMMAND$                             'Feature not available in QBasic\r\n"
      "bfirst$ = \"Y\"\r\n"
      "FOR i = 1 TO numofrec\r\n"
      "   GET #1, index(i).recnum, phone\r\n"
      "   IF phone.sts = \"D\" THEN GOTO nex\r\n"
      "   IF pline <= 0 THEN header\r\n"
      "IF bfirst$ = \"\" THEN\r\n"
      "IF broke$ <> \"B\" THEN\r\n"
      "   IF UCASE$(phone.city) <> UCASE$(city$) THEN\r\n"
      "      subtotal\r\n"
      "      broke$ = \"B\"\r\n"
      "      Samount# = 0\r\n"
      "   END IF\r\n"
      "END IF\r\n"
      "broke$ = \"\"\r\n"
      "END IF\r\n"
      "IF bfirst$ = \"\" THEN\r\n"
      "   IF UCASE$(phone.city) <> UCASE$(city$) THEN\r\n"
      "      LPRINT \"\"\r\n"
      "      pline = pline - 1\r\n"
      "   END IF\r\n"
      "END IF\r\n"
      "LPRINT \"\"\r\n"
      "LPRINT TAB(1); phone.name;\r\n"
      "LPRINT TAB(28); phone.city;\r\n"
      "LPRINT USING f7.2$; TAB(42); phone.amount;\r\n"
      "LPRINT TAB(1); phone.name; \" \"; phone.city\r\n"
      "LPRINT TAB(1); RTRIM$(phone.city); \" \";  RTRIM$(phone.name)\r\n"
      "IF RTRIM$(phone.city) <> \"\" THEN LPRINT TAB(1); phone.city\r\n"
      "IF RTRIM$(phone.city) = \"\" THEN LPRINT TAB(1) \"\"\r\n"
      "pline = pline - 1\r\n"
      "Samount# = Samount# + phone.amount\r\n"
      "Tamount# = Tamount# + phone.amount\r\n"
      "city$ = UCASE$(phone.city)\r\n"
      "bfirst$ = \"\"\r\n"
      "nex:\r\n"
      "   IF INKEY$ = CHR$(27) THEN EXIT FOR\r\n"
      "NEXT i\r\n"
      "subtotal\r\n"
      "total\r\n"
      "LPRINT CHR$(12);\r\n"
      "   LPRINT RTRIM$(printer.normal);                'Reset from condensed\r\n"
      "CLOSE\r\n"
      "RUN \"menu\"\r\n"
      "END\r\n"
      "\r\n"
      "SUB header\r\n"
      "   SHARED first$\r\n"
      "   IF first$ <> \"\" THEN LPRINT CHR$(12);\r\n"
      "   page = page + 1\r\n"
      "   LOCATE 12, 32: PRINT \"Printing Page:\"; page\r\n"
      "   IF first$ = \"\" THEN\r\n"
      "   LPRINT RTRIM$(printer.compress);              'Set to compressed print\r\n"
      "   WIDTH LPRINT 133\r\n"
      "      first$ = \"N\"\r\n"
      "   END IF\r\n"
      "LPRINT TAB(1); \"Run Date: \"; DATE$; \" \"; TIME$;\r\n"
      "LPRINT TAB(71); \"Page: \"; USING page$; page;\r\n"
      "LPRINT TAB(1); \"Program name: PHBKR1\"\r\n"
      "LPRINT TAB(32); \"Phone Book Report\"\r\n"
      "LPRINT TAB(1); \"Name\"; TAB(28); \"City\"; TAB(42); \"  Amount\"\r\n"
      "LPRINT TAB(1);  STRING$(80, \"=\")\r\n"
      "   pline = 50\r\n"
      "END SUB\r\n"
      "\r\n"
      "SUB TestSelection (value$(), op$(), fld%(), conn$(), count)\r\n"
      "DIM fld$(1 TO 3)\r\n"
      "DIM fldnum#(1 TO 3)\r\n"
      "fld$(1) = UCASE$(RTRIM$(phone.name))\r\n"
      "fld$(2) = UCASE$(RTRIM$(phone.city))\r\n"
      "fldnum#(3) = phone.amount\r\n"
      "FOR k = 1 TO count\r\n"
      "   SELECT CASE op$(k)\r\n"
      "      CASE \"=\", \"EQ\"\r\n"
      "         IF sorn$(fld%(k)) = \"N\" THEN ok = fldnum#(fld%(k)) = VAL(value$(k))\r\n"
      "      CASE \"IN\", \"I\"\r\n"
      "         ok = INSTR(fld$(fld%(k)), value$(k)) > 0\r\n"
      "      CASE ELSE\r\n"
      "         EXIT SUB\r\n"
      "   END SELECT\r\n"
      "NEXT k\r\n"
      "END SUB\r\n"
      "\r\n"
      "DEFINT A-Z\r\n"
      "SUB subtotal\r\n"
      "LPRINT TAB(42); \"----------\"\r\n"
      "LPRINT TAB(40); USING f9.2$; Samount#\r\n"
      "LPRINT \"\"\r\n"
      "pline = pline - 4\r\n"
      "END SUB\r\n"
      "\r\n"
      "DEFINT A-Z\r\n"
      "SUB total\r\n"
      "LPRINT TAB(40); STRING$(13, 45)\r\n"
      "LPRINT TAB(40); USING f9.2$; Tamount#\r\n"
      "END SUB\r\n";
  // The source goes in without Program, since it brings its own declarations, labels and
  // procedures; the common frame would define phone, printertype, nex, subtotal and others a
  // second time. The break logic it loads compares each city with city$, kept from the record
  // before, and bfirst$ holds the test back for the first record. With cities A, A, B and amounts
  // 10, 20, 5, subtotal prints 30 before the third record, Samount# restarts at 0, the call after
  // the loop prints 5, and total prints 35.
  ExpectLoads(source, "report blocks");
}

// The inquiry generator's grid lines inside a paged loop on a text window.
TEST(GeneratedLines, InquiryProgramBlocks) {
  // The loop pages by assigning its own counter, so FOR must accept changes to i in the body.
  // Setting i = 0 makes NEXT go on with record 1; with 100 records, i = numofrec - 20 gives 80 and
  // NEXT goes on with 81. In that second line the inner IF after the colon belongs to the outer
  // THEN, so both run only for that key. The nex label stands before NEXT, so a record marked "D"
  // is skipped and the counter still moves on. STRING$(0, 196) checks that a repeat count of zero
  // is accepted.
  const std::string lines =
      "VIEW PRINT 4 TO 24\r\n"
      "FOR i = 1 TO numofrec\r\n"
      "   GET #1, index(i).recnum, phone\r\n"
      "   IF phone.sts = \"D\" THEN GOTO nex\r\n"
      "IF first$ = \"\" THEN\r\n"
      "   IF UCASE$(phone.city) <> UCASE$(city$) THEN\r\n"
      "      subtotal\r\n"
      "      broke$ = \"B\"\r\n"
      "   END IF\r\n"
      "END IF\r\n"
      "PRINT CHR$(179); phone.name;\r\n"
      "PRINT CHR$(179); phone.tel;\r\n"
      "PRINT CHR$(179); USING f7.2$; phone.amount;\r\n"
      "PRINT CHR$(179);\r\n"
      "pline = pline - 3\r\n"
      "      PRINT \"\"\r\n"
      "   IF pline <= 0 THEN\r\n"
      "      k$ = INKEY$\r\n"
      "      IF k$ = CHR$(0) + CHR$(71) THEN i = 0\r\n"
      "      IF k$ = CHR$(0) + CHR$(79) THEN i = numofrec - 20: IF i < 1 THEN i = 1\r\n"
      "   END IF\r\n"
      "nex:\r\n"
      "NEXT i\r\n"
      "VIEW PRINT\r\n"
      "LOCATE 25, 1\r\n"
      "PRINT CHR$(192); STRING$(25, 196); CHR$(193); STRING$(15, 196); CHR$(193);\r\n"
      "PRINT CHR$(194); STRING$(0, 196);\r\n";
  // The prelude supplies what the grid lines use without declaring it: the phone record, the index
  // array, f7.2$ and the DECLARE for subtotal.
  std::string source = std::string(kPrelude) + lines;
  // As in the form test, the ending is copied so that one label can be cut from it.
  std::string post = kPostlude;
  // The lines above define nex themselves, so the ending must not define it too. The colon in the
  // search text keeps it from matching nexexp, which stands earlier in the ending and begins with
  // the same letters.
  size_t at = post.find("nex:\r\n");
  // The 6 is the length of "nex:" plus the two line break characters. There is no npos check here,
  // so kPostlude has to keep this label: without it erase would throw std::out_of_range and the
  // test would fail.
  post.erase(at, 6);
  // The lines end in a line break of their own, so the ending can follow them directly.
  ExpectLoads(source + post, "inquiry blocks");
}

// Lines generated inside SUBs (the report's TestSelection head, the inquiry's subtotal).
TEST(GeneratedLines, ProcedureLevelForms) {
  // These bodies are read against the parameter list of TestSelection, where names overlap on
  // purpose of the form: the local array fld$ stands beside the parameter fld%(), told apart by
  // its type suffix, and the plain variable op$ in the SELECT CASE stands beside the array
  // parameter op$(). The phone record is reachable inside the SUB because the prelude declares it
  // with DIM SHARED. A new case may use k and count without declaring them, k as a local integer
  // through DEFINT and count as a parameter.
  const char* const cases[] = {
      "DIM fld$(1 TO 4)\r\nDIM fldnum#(1 TO 4)",
      "DIM fld$(1 TO 4)\r\nfld$(1) = UCASE$(RTRIM$(phone.name))",
      "DIM fldnum#(1 TO 4)\r\nfldnum#(k) = phone.amount",
      "EXIT SUB",
      "SELECT CASE op$\r\nCASE \"=\", \"EQ\"\r\nCASE \"IN\", \"I\"\r\nCASE ELSE\r\nEND SELECT",
      "PRINT \"\"",
  };
  for (const char* c : cases) {
    // The SUB is put after the complete program, behind the END FUNCTION that closes kPostlude,
    // because a procedure cannot stand inside another one. Building the text anew for each case
    // keeps TestSelection defined once per program. Program returns a std::string, which makes the
    // chain of + legal; two bare literals could not be added. The "\r\n" before END SUB closes the
    // last line of the case, which has no line break of its own.
    std::string source = Program("") + "\r\nDEFINT A-Z\r\nSUB TestSelection (value$(), op$(), fld%(), conn$(), count)\r\n" +
                         c + "\r\nEND SUB\r\n";
    // Only the body is used as the label, since the text around it is the same for each case.
    ExpectLoads(source, c);
  }
}

// The report program's declarations use its own record type name.
TEST(GeneratedLines, ReportDeclarations) {
  // The program is complete in itself and differs from the prelude in ways the loader must take:
  // phone has the type rectype, amount is a DOUBLE, Samount# is declared after statements that
  // already run, and subtotal names it again with SHARED. The order of the file lines matters, as
  // numofrec must be set before it bounds the index array. A record is 25 + 8 + 1 = 34 bytes, so a
  // file of 340 bytes gives 10 records, and the integer division drops an incomplete last one.
  // With slen = 13 and plen = 3 the point goes to column 10.
  const std::string source =
      "DEFINT A-Z\r\n"
      "DECLARE SUB subtotal ()\r\n"
      "TYPE rectype\r\n"
      "   name AS STRING * 25\r\n"
      "   amount AS DOUBLE\r\n"
      "   sts AS STRING * 1\r\n"
      "END TYPE\r\n"
      "TYPE indextype\r\n"
      "   recnum AS INTEGER\r\n"
      "   sort AS STRING * 25\r\n"
      "END TYPE\r\n"
      "DIM SHARED phone AS rectype\r\n"
      "DIM SHARED f4.0$\r\n"
      "f4.0$ = \"#####\"\r\n"
      "OPEN \"PHONE.DAT\" FOR RANDOM AS #1 LEN = LEN(phone)\r\n"
      "numofrec = LOF(1) \\ LEN(phone)\r\n"
      "DIM SHARED index(1 TO numofrec) AS indextype\r\n"
      "FOR i = 1 TO numofrec\r\n"
      "   GET #1, i, phone\r\n"
      "   index(i).recnum = i\r\n"
      "   wk$ = STR$(phone.amount)\r\n"
      "   dot = INSTR(STR$(phone.amount), \".\")\r\n"
      "   plen = 3: slen = 13\r\n"
      "   IF dot = 0 THEN adjdot = plen + 1\r\n"
      "   amount$ = STRING$(slen, \" \")\r\n"
      "   IF dot = 0 THEN MID$(amount$, slen - plen) = \".\"\r\n"
      "      MID$(amount$, 1) = CHR$(0)\r\n"
      "   index(i).sort = amount$\r\n"
      "NEXT i\r\n"
      "DIM SHARED Samount#\r\n"
      "FOR i = 1 TO numofrec\r\n"
      "   GET #1, index(i).recnum, phone\r\n"
      "   IF phone.sts = \"D\" THEN GOTO nex\r\n"
      "   Samount# = Samount# + phone.amount\r\n"
      "   LPRINT TAB(40); USING \"##########.##\"; Samount#\r\n"
      "nex:\r\n"
      "NEXT i\r\n"
      "subtotal\r\n"
      "END\r\n"
      "\r\n"
      "DEFINT A-Z\r\n"
      "SUB subtotal\r\n"
      "   SHARED Samount#\r\n"
      "   PRINT Samount#\r\n"
      "END SUB\r\n";
  // Passed on as it stands, because kPrelude declares phone with another type and kPostlude has
  // its own subtotal and nex.
  ExpectLoads(source, "report declarations");
}

}  // namespace
}  // namespace qbasic::front
