// The selection routines that every report and inquiry program carries, run in the
// interpreter: a driver program built around the skeletons' own parts parses job streams
// and runs the "Select if field #" dialog, then tests four records against the criteria.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "testing/temp_dir.h"
#include "dos/error.h"
#include "dos/headless.h"
#include "qbasic/run/interpreter.h"

namespace {

std::string Part(const std::string& name) {
  std::ifstream in(std::string(JEX_SOURCE_DIR) + "/skeletons/parts/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Fields 1 and 2 are text, field 3 a number. The driver either reads job streams from
// CASES.TXT or, with the command line "DIALOG", takes one dialog; for each it writes the
// selection flag, then the problem or the test result of the four records, to OUT.TXT.
std::string Driver() {
  return "DEFINT A-Z\n" + Part("declares.bas") +
         "TYPE rectype\n a AS STRING * 10\n b AS STRING * 14\n c AS DOUBLE\n sts AS STRING * 1\nEND TYPE\n"
         "TYPE indextype\n recnum AS INTEGER\n sort AS STRING * 10\nEND TYPE\n"
         "DIM SHARED rec AS rectype, sorn$(1 TO 3), index(1 TO 2) AS indextype\n" +
         Part("tables.bas") +
         "sorn$(1) = \"S\": sorn$(2) = \"S\": sorn$(3) = \"N\"\n"
         "OPEN \"OUT.TXT\" FOR OUTPUT AS #3\n"
         "IF COMMAND$ = \"DIALOG\" THEN\n"
         "   SelectDialog selval$(), selop$(), selfld(), selcon$(), selcount\n"
         "   FOR k = 1 TO selcount\n"
         "      PRINT #3, selcon$(k); \"|\"; selfld(k); \"|\"; selop$(k); \"|\"; selval$(k)\n"
         "   NEXT k\n"
         "   GOSUB testrecords\n"
         "   CLOSE\n"
         "   END\n"
         "END IF\n"
         "OPEN \"CASES.TXT\" FOR INPUT AS #4\n"
         "DO WHILE NOT EOF(4)\n"
         "   LINE INPUT #4, job$\n"
         "   selcount = 0: selflag$ = \"\"\n"
         "   ParseJobStream job$, selflag$, selval$(), selop$(), selfld(), selcon$(), selcount, problem$\n"
         "   PRINT #3, selflag$; \":\"; problem$;\n"
         "   IF problem$ = \"\" THEN GOSUB testrecords ELSE PRINT #3,\n"
         "LOOP\n"
         "CLOSE\n"
         "END\n"
         "testrecords:\n"
         "RESTORE records\n"
         "FOR r = 1 TO 4\n"
         "   READ rec.a, rec.b, rec.c\n"
         "   TestSelection res$, selop$(), selval$(), selnum#(), selcon$(), selfld(), sorn$(), selcount\n"
         "   PRINT #3, res$;\n"
         "NEXT r\n"
         "PRINT #3,\n"
         "RETURN\n"
         "records:\n"
         "DATA SMITH, Primrose Lane, 5, Jones, Oak Road, -2, smith, Elm Street, 0, Adams, Primrose, 12.5\n" +
         Part("test_head.bas") +
         "DIM fld$(1 TO 3)\nDIM fldnum#(1 TO 3)\n"
         "fld$(1) = UCASE$(RTRIM$(rec.a))\nfld$(2) = UCASE$(RTRIM$(rec.b))\nfldnum#(3) = rec.c\n" +
         Part("routines.bas");
}

struct DriverRun {
  std::string out, screen;
  std::vector<std::string> events;
};

// Runs the driver; `waits` when the keys are meant to run out inside the dialog.
DriverRun RunDriver(const std::string& cases, const std::string& command_line, const std::string& keys = "",
                    bool waits = false) {
  jex_test::TempDir dir;
  dir.Write("DRIVER.BAS", Driver());
  dir.Write("CASES.TXT", cases);
  dos::HeadlessConfig config;
  config.cwd = dir.path();
  config.keys = keys;
  dos::HeadlessMachine m(config);
  try {
    EXPECT_EQ(qbasic::run::RunProgramFile(m, "DRIVER.BAS", command_line), 0);
    EXPECT_FALSE(waits) << "the dialog ended";
  } catch (const dos::KeysExhausted&) {
    EXPECT_TRUE(waits) << "the driver waited for more keys";
  }
  std::ifstream in(dir.path() / "OUT.TXT", std::ios::binary);
  return {std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), m.screen_text(),
          m.events()};
}

// Records: (SMITH, Primrose Lane, 5), (Jones, Oak Road, -2), (smith, Elm Street, 0),
// (Adams, Primrose, 12.5). A connector joins a criterion to the next; blank is AND; AND
// binds tighter than OR.
TEST(SkeletonSelection, JobStreamTruthTable) {
  struct Case {
    std::string job, expected;
  };
  const Case cases[] = {
      {"", ":YYYY"},
      {"1 = SMITH", "S:YNYN"},
      {"1 = smith", "S:YNYN"},
      {"A 1 = SMITH;2 IN ELM", "S:NNYN"},
      {"1 = SMITH;2 IN ELM", "S:NNYN"},
      {"1 = SMITH; 2 IN ELM", "S:NNYN"},
      {"1 = SMITH;A 2 IN ELM", "S:NNYN"},
      {"1 = JONES;O 1 = ADAMS", "S:NYNY"},
      {"1 = SMITH;2 IN ROSE;O 3 > 10", "S:YNNY"},
      {"1 = JONES;O 3 > 10;1 = ADAMS", "S:NYNY"},
      {"O 1 = NOBODY", "S:NNNN"},
      {"1 = NOBODY;O", "S:Job stream: criterion 2 names no printed field."},
      {"3 IN 5", "S:NNNN"},
      {"3 < 0", "S:NYNN"},
      {"3 >= 0", "S:YNYY"},
      {"3 = 12.5", "S:NNNY"},
      {"3 NE 0", "S:YYNY"},
      {"3 EQ X", "S:NNYN"},
      {"1 LE JONES", "S:NYNY"},
      {"1 GT JONES", "S:YNYN"},
      {"1 <> SMITH", "S:NYNY"},
      {"1 LT SMITHS", "S:YYYY"},
      {"1 XX SMITH", "S:NNNN"},
      {"2 I rose", "S:YNNY"},
      {"2.5 = OAK ROAD", "S:Job stream: criterion 1 has more than four words."},
      {"2.5 IN OAK", "S:NYNN"},
      {"4 = X", "S:Job stream: criterion 1 names no printed field."},
      {"1 = X;0 = Y", "S:Job stream: criterion 2 names no printed field."},
      {"1 IN", "S:Job stream: criterion 1 has IN without a value."},
      {"1  = X", "S:Job stream: criterion 1 has more than four words."},
      {"1=A;1=A;1=A;1=A;1=A;1=A;1=A;1=A;1=A", "S:NNNN"},
      {"1=A;1=A;1=A;1=A;1=A;1=A;1=A;1=A;1=A;1=A", "S:Job stream: more than nine criteria."},
  };
  std::string input, expected;
  for (const Case& c : cases) {
    input += c.job + "\r\n";
    expected += c.expected + "\r\n";
  }
  const DriverRun run = RunDriver(input, "");
  std::istringstream got(run.out), want(expected);
  std::string g, w;
  for (const Case& c : cases) {
    std::getline(got, g);
    std::getline(want, w);
    EXPECT_EQ(g, w) << "job stream \"" << c.job << "\"";
  }
}

TEST(SkeletonSelection, DialogStoresWhatItEchoes) {
  // Criterion 1: field 1 = smith, "x" ignored at the connector, "a" is AND. Criterion 2:
  // F1 and 9 refused at the field number, then field 2, IN refused without a value, then
  // "elm". Then an empty field number ends the dialog.
  const DriverRun run = RunDriver("", "DIALOG",
                            "1{Enter}={Enter}smith{Enter}xa{Enter}"
                            "{F1}9{Enter}2{Enter}in{Enter}{Enter}elm{Enter}{Enter}{Enter}");
  EXPECT_EQ(run.out, "A| 1 |=|smith\r\n| 2 |IN|elm\r\nNNYN\r\n");
  EXPECT_EQ(std::count(run.events.begin(), run.events.end(), "beep"), 2);
}

TEST(SkeletonSelection, DialogEchoLines) {
  const DriverRun run = RunDriver("", "DIALOG",
                            "1{Enter}={Enter}smith{Enter}a{Enter}2{Enter}i{Enter}rose{Enter}o{Enter}"
                            "3{Enter}ge{Enter}10{Enter}{Enter}",
                            true);
  // Still in the dialog: the three echo lines, newest last.
  std::istringstream rows(run.screen);
  std::vector<std::string> lines;
  for (std::string row; std::getline(rows, row);) lines.push_back(row);
  ASSERT_GE(lines.size(), 20u);
  EXPECT_EQ(lines[16].substr(20), "Select if field 1 = smith AND");
  EXPECT_EQ(lines[17].substr(20), "OR select if rose is IN field 2");
  EXPECT_EQ(lines[18].substr(20), "Select if field 3 ge 10");  // the operator as typed
}

TEST(SkeletonSelection, TenthCriterionIsRefusedInTheDialog) {
  std::string keys;
  for (int i = 0; i < 9; ++i) keys += "1{Enter}={Enter}smith{Enter}{Enter}";
  keys += "1{Enter}{Enter}";
  const DriverRun run = RunDriver("", "DIALOG", keys);
  std::istringstream out(run.out);
  int lines = 0;
  for (std::string line; std::getline(out, line);) ++lines;
  EXPECT_EQ(lines, 10);  // nine criteria and the results
  EXPECT_NE(run.out.find("YNYN"), std::string::npos);
}

}  // namespace

namespace {

std::string ProgramDirFile(const std::string& name) {
  std::ifstream in(std::string(JEX_PROGRAM_DIR) + "/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string WithCrLf(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// Both skeletons carry the frame and selection routines, the trap and the exit block as
// the parts hold them, and the marker lines cut them into 30 and 22 chunks.
TEST(Skeletons, ShareTheirRoutinesAndHaveTheirChunks) {
  const std::string report = ProgramDirFile("PRINT.SKL");
  const std::string inquiry = ProgramDirFile("INQ.SKL");
  for (const char* part : {"declares.bas", "tables.bas", "startup.bas", "leave.bas", "trap.bas", "test_head.bas",
                           "routines.bas", "choose_select.bas", "sort_index.bas", "start_screen.bas", "misfit.bas"}) {
    const std::string text = WithCrLf(Part(part));
    EXPECT_NE(report.find(text), std::string::npos) << part;
    EXPECT_NE(inquiry.find(text), std::string::npos) << part;
  }
  auto markers = [](const std::string& s) {
    int n = 0;
    for (size_t at = s.find("\r\nXX"); at != std::string::npos; at = s.find("\r\nXX", at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(markers(report), 29);
  EXPECT_EQ(markers(inquiry), 21);
}

}  // namespace
