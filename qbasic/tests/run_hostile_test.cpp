// Programs that misuse the run time: each ends with its QuickBASIC error (or runs on),
// never with a crash. Run under the sanitizers these also catch memory faults.
#include <gtest/gtest.h>

#include <cctype>

#include "run_support.h"

namespace {

// Runs a table of short BASIC programs, one test per row, and compares how the run ended with the
// expected error. The parameterised test writes the row's source into a fresh directory, runs it
// on a headless machine and reads the outcome from two places: the machine's event list for the
// error number and the returned status for success or failure. Both must agree with the row, so an
// error that is logged but ends as a success still fails. The row's name becomes the test's name.
struct Case {
  const char* name;
  const char* source;
  int error;  // the untrapped error the program ends with; 0: it ends normally
};

// A row expecting 0 may still raise errors if the program's own handler deals with them, as RESUME
// NEXT does after 1 / 0. Where the handler itself fails, the row names the second error: ERROR 6
// inside h ends with 6, not 5. The FOR row sits on a limit: to pass 32767 the counter would have
// to become 32768, which i% can't hold, so it ends with 6.
const Case kCases[] = {
    {"redim while an element is lent", "DIM SHARED a(5)\nS a(1)\nSUB S (x)\nREDIM a(10)\nEND SUB\n", 10},
    {"erase while an element is lent", "DIM SHARED a$(5)\nS a$(1)\nSUB S (x$)\nERASE a$\nx$ = \"y\"\nEND SUB\n", 10},
    {"redim of an array parameter", "DIM a(5)\nS a()\nPRINT UBOUND(a)\nSUB S (b())\nREDIM b(20)\nb(20) = 1\nEND SUB\n", 0},
    {"gosub for ever", "10 GOSUB 10\n", 28},
    {"return without gosub", "RETURN\n", 3},
    {"resume without error", "RESUME NEXT\n", 20},
    {"huge array", "DIM a#(1 TO 30000, 1 TO 30000)\n", 7},
    {"recursion for ever", "DECLARE FUNCTION F (n)\nPRINT F(1)\nFUNCTION F (n)\nF = F(n + 1)\nEND FUNCTION\n", 28},
    {"string grows too long", "a$ = \"x\"\nDO\na$ = a$ + a$\nLOOP\n", 14},
    {"negative subscript", "DIM a(5)\ni = -1\na(i) = 1\n", 9},
    {"integer division by zero", "a% = 0\nPRINT 5 \\ a%\n", 11},
    {"error number out of range", "ERROR 300\n", 5},
    {"file number zero", "OPEN \"x\" FOR OUTPUT AS #0\n", 52},
    {"get from a closed file", "DIM r AS STRING * 4\nGET #1, 1, r\n", 52},
    {"print to an input file", "OPEN \"in.txt\" FOR OUTPUT AS #1\nCLOSE\nOPEN \"in.txt\" FOR INPUT AS #1\nPRINT #1, \"x\"\n", 54},
    {"record number zero", "OPEN \"r.dat\" FOR RANDOM AS #1 LEN = 4\nDIM r AS STRING * 4\nGET #1, 0, r\n", 63},
    {"variable longer than the record", "OPEN \"r.dat\" FOR RANDOM AS #1 LEN = 2\nDIM r AS STRING * 4\nPUT #1, 1, r\n", 59},
    {"input past the end", "OPEN \"e.txt\" FOR OUTPUT AS #1\nCLOSE\nOPEN \"e.txt\" FOR INPUT AS #1\nLINE INPUT #1, a$\n", 62},
    {"locate off the screen", "LOCATE 30, 1\n", 5},
    {"locate outside the window", "VIEW PRINT 5 TO 10\nLOCATE 2, 1\n", 5},
    {"colour out of range", "COLOR 40\n", 5},
    {"chr$ out of range", "PRINT CHR$(300)\n", 5},
    {"mid$ statement past the end", "a$ = \"\"\nMID$(a$, 1) = \"x\"\n", 5},
    {"width lprint zero", "WIDTH LPRINT 0\n", 5},
    {"kill with no match", "KILL \"*.zzz\"\n", 53},
    {"run of an empty name", "RUN \"\"\n", 64},
    {"run of itself for ever", "RUN\n", 7},
    {"sound too low", "SOUND 20, 1\n", 5},
    {"field past the record", "OPEN \"f.dat\" FOR RANDOM AS #1 LEN = 4\nFIELD #1, 5 AS a$\n", 50},
    {"field variable of an ended call",
     "OPEN \"f.dat\" FOR RANDOM AS #1 LEN = 4\nS\nGET #1, 1\nPUT #1, 1\nSUB S\nFIELD #1, 4 AS a$\nEND SUB\n", 0},
    {"swap with itself", "DIM a(3)\na(1) = 5\nSWAP a(1), a(1)\nIF a(1) <> 5 THEN ERROR 99\n", 0},
    {"error inside the handler", "ON ERROR GOTO h\nERROR 5\nh:\nERROR 6\n", 6},
    {"no handler left", "ON ERROR GOTO h\nERROR 5\nEND\nh:\nON ERROR GOTO 0\n", 5},
    {"lbound of an erased array", "DIM a(5)\nREDIM b(3)\nERASE b\nPRINT LBOUND(b)\n", 9},
    {"for counter overflow", "FOR i% = 32760 TO 32767\nNEXT\n", 6},
    {"input$ of nothing", "a$ = INPUT$(0)\n", 5},
    {"val of junk", "PRINT VAL(\"--1\"); VAL(\".\"); VAL(\"&HZZ\")\n", 0},
    {"val too big", "PRINT VAL(\"1e999\")\n", 6},
    {"play is ignored", "PLAY \"cde\"\nPLAY \"\"\n", 0},
    {"handler runs off the end", "ON ERROR GOTO h\nERROR 5\nEND\nh:\nPRINT ERR\n", 19},
    {"handler ends the program", "ON ERROR GOTO h\nERROR 5\nh:\nEND\n", 0},
    {"resume next skips the whole if",
     "ON ERROR GOTO h\nIF 1 / 0 THEN ERROR 99 ELSE ERROR 98\nEND\nh:\nRESUME NEXT\n", 0},
};

class Hostile : public ::testing::TestWithParam<Case> {};

TEST_P(Hostile, Ends) {
  const Case& c = GetParam();
  // A directory of its own for each case keeps files apart: two rows open r.dat, with record
  // lengths 4 and 2.
  qbasic::test_support::TempDir dir;
  auto m = qbasic::test_support::MakeMachine(dir);
  qbasic::test_support::RunOutcome r = qbasic::test_support::RunSource(*m, dir, c.source);
  int error = 0;
  // The prefix test picks lines such as "error 10" and substr(6) leaves the "10"; the last match
  // wins. Trapped errors must not be logged this way, or the rows that handle an error and expect
  // 0 would fail.
  for (const std::string& e : m->events())
    if (e.rfind("error ", 0) == 0) error = std::stoi(e.substr(6));
  EXPECT_EQ(error, c.error) << m->screen_text();
  EXPECT_EQ(r.status, c.error ? 1 : 0) << m->screen_text();
}

INSTANTIATE_TEST_SUITE_P(Programs, Hostile, ::testing::ValuesIn(kCases), [](const ::testing::TestParamInfo<Case>& i) {
  std::string n;
  // Test names may hold just letters, digits and underscores, so "chr$ out of range" becomes
  // chr__out_of_range. Rows that differ in punctuation alone would collide. The cast keeps a
  // negative char away from isalnum.
  for (const char* p = i.param.name; *p; ++p) n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return n;
});

}  // namespace
