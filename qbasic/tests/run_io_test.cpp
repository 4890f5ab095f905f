// PRINT list semantics on the devices, INPUT field splitting, INPUT # reading and the
// keyboard once a key script is over.
#include <gtest/gtest.h>

#include "dos/error.h"
#include "dos/files.h"
#include "qbasic/run/input_fields.h"
#include "qbasic/run/key_input.h"
#include "qbasic/run/output_device.h"
#include "qbasic/run/print_writer.h"
#include "run_support.h"

namespace {

using namespace qbasic::run;

// A printer that keeps what it gets.
class Paper : public dos::Printer {
 public:
  // Throws before anything is appended, so a refused write leaves no part of its bytes in text.
  void write(std::string_view bytes) override {
    if (fail > 0) {
      --fail;
      throw dos::Error(25);
    }
    text += bytes;
  }
  std::string text;
  // How many of the next writes are refused; at 1 the first write throws and the second goes
  // through.
  int fail = 0;
};

// Each row gets a new printer, head and device, so the column starts fresh and no row depends on
// the one before.
TEST(PrinterDevice, HeadColumnWidthAndControlCodes) {
  struct Case {
    const char* what;
    int width;
    std::function<void(PrintWriter&)> items;
    const char* printed;
  };
  // Control codes don't move the head: after "\x0F" it is still in column 1, so TAB(1) adds
  // nothing. The byte after an escape isn't counted either; its literal is split because E is a
  // hex digit and would join the escape. A comma moves to column 15, hence 13 blanks after "a".
  // "abc" and "def" need 6 columns of 5, so the second item starts a new line whole, while
  // "abcdefg" alone is longer than a line and is cut.
  const Case cases[] = {
      {"tab after control codes", 80, [](PrintWriter& w) { w.string("\x0F"); w.tab(1); w.string("x"); }, "\x0Fx\r\n"},
      {"escape command byte", 80, [](PrintWriter& w) { w.string("\x1B" "E"); w.tab(1); w.string("x"); }, "\x1B" "Ex\r\n"},
      {"wrap at the width", 5, [](PrintWriter& w) { w.string("abcdefg"); }, "abcde\r\nfg\r\n"},
      {"item moves to the next line", 5, [](PrintWriter& w) { w.string("abc"); w.string("def"); }, "abc\r\ndef\r\n"},
      {"exact width has no extra line", 5, [](PrintWriter& w) { w.string("abcde"); }, "abcde\r\n"},
      {"zones", 80, [](PrintWriter& w) { w.string("a"); w.comma(); w.string("b"); }, "a             b\r\n"},
      {"numbers", 80, [](PrintWriter& w) { w.number(5, basic::NumKind::Integer); w.number(-2.5, basic::NumKind::Single); }, " 5 -2.5 \r\n"},
      {"tab backwards", 80, [](PrintWriter& w) { w.string("abcdef"); w.tab(3); w.string("x"); }, "abcdef\r\n  x\r\n"},
      {"spc", 80, [](PrintWriter& w) { w.string("a"); w.spc(2); w.string("b"); }, "a  b\r\n"},
      {"using then tab", 80, [](PrintWriter& w) { w.using_format("##"); w.number(1, basic::NumKind::Integer); w.tab(6); w.number(2, basic::NumKind::Integer); }, " 1    2\r\n"},
      {"unlimited width", 255, [](PrintWriter& w) { w.string(std::string(100, 'x')); w.string("y"); }, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Paper p;
    PrinterHead head;
    head.width = c.width;
    PrinterDevice d(p, head);
    PrintWriter w(d);
    c.items(w);
    w.finish(true);
    // The device holds its text until it is flushed, so the paper can't be compared before this.
    d.flush();
    // A null expectation marks the long row, whose 101 characters must come out as one line.
    std::string want = c.printed ? c.printed : std::string(100, 'x') + "y\r\n";
    EXPECT_EQ(p.text, want);
    EXPECT_EQ(head.column, 1);
  }
}

// The head outlives the device, which is how a column carries over from one device to the next.
TEST(PrinterDevice, FailedWriteKeepsTheHead) {
  Paper p;
  p.fail = 1;
  PrinterHead head;
  {
    PrinterDevice d(p, head);
    d.text("abc");
    EXPECT_THROW(d.flush(), dos::Error);
  }
  // The failed flush printed nothing, so the head must not have moved.
  EXPECT_EQ(head.column, 1);
  PrinterDevice d(p, head);
  d.text("abc");
  d.flush();
  EXPECT_EQ(head.column, 4);
  // Just one "abc": the first device must not print its held text when it is destroyed, since by
  // then the printer would accept it.
  EXPECT_EQ(p.text, "abc");
}

// The flags say, variable by variable, whether a number is wanted; an answer that doesn't fit all
// of them gives no value at all rather than a partial list.
TEST(InputAnswer, SplitsAndRefuses) {
  struct Case {
    const char* line;
    std::vector<bool> numeric;
    bool ok;
    std::vector<std::string> fields;
  };
  // The field count must match exactly, so one or three values for two variables are refused.
  // Outer blanks go, a comma inside quotes belongs to the text, and anything after the closing
  // quote spoils the answer. An empty answer is accepted even for a number and comes back as an
  // empty field.
  const Case cases[] = {
      {"42, 7.5", {true, true}, true, {"42", "7.5"}},
      {"  x  ", {false}, true, {"x"}},
      {"\"a, b\"", {false}, true, {"a, b"}},
      {"\"a\" x", {false}, false, {}},
      {"1", {true, true}, false, {}},
      {"1,2,3", {true, true}, false, {}},
      {"abc", {true}, false, {}},
      {"", {true}, true, {""}},
      {"&H1F", {true}, true, {"&H1F"}},
      {"1e3", {true}, true, {"1e3"}},
      {"1.2.3", {true}, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    auto f = SplitInputAnswer(c.line, c.numeric);
    ASSERT_EQ(f.has_value(), c.ok);
    if (f) {
      EXPECT_EQ(*f, c.fields);
    }
  }
  EXPECT_EQ(ParseInputNumber(" -1.5 "), -1.5);
  EXPECT_EQ(ParseInputNumber("&HFF"), 255);
  EXPECT_FALSE(ParseInputNumber("12a"));
}

TEST(FileFields, InputHashReadsFieldsAndStopsAtTheEnd) {
  qbasic::test_support::TempDir dir;
  // Fields end at commas and at line ends alike, so reads run on from one line to the next. The
  // 0x1A byte ends the data: 42 is the last field and the text behind it is never seen.
  dir.Write("IN.TXT", "\"x, y\",12, -3.5\r\nplain text  ,7\r\n42\x1A" "ignored");
  dos::FileSystem fs(dir.path());
  dos::FileTable files(fs);
  // The file was written as IN.TXT; opening it in lower case also relies on names matching without
  // regard to case.
  files.open("in.txt", dos::FileMode::Input, 1);
  EXPECT_EQ(ReadFileField(files, 1, false), "x, y");
  EXPECT_EQ(ReadFileField(files, 1, true), "12");
  EXPECT_EQ(ReadFileField(files, 1, true), "-3.5");
  EXPECT_EQ(ReadFileField(files, 1, false), "plain text");
  EXPECT_EQ(ReadFileField(files, 1, true), "7");
  EXPECT_EQ(ReadFileField(files, 1, true), "42");
  // Caught by hand because the code matters too: EXPECT_THROW would accept a dos::Error with
  // another number.
  try {
    ReadFileField(files, 1, true);
    ADD_FAILURE() << "no error past the end";
  } catch (const dos::Error& e) {
    EXPECT_EQ(e.code, 62);
  }
}

TEST(KeyInput, ExhaustedScriptAnswersEmptyThenStops) {
  qbasic::test_support::TempDir dir;
  auto m = qbasic::test_support::MakeMachine(dir, "a");
  KeyInput k(*m);
  EXPECT_EQ(k.inkey(), "a");
  int empty = 0;
  try {
    // Left only by the exception or by a failed assertion, so the count is the number of empty
    // answers given before polling stops. The limit lets a program that loops on INKEY$ end once
    // its script is used up.
    for (;;) {
      ASSERT_EQ(k.inkey(), "");
      ++empty;
    }
  } catch (const dos::KeysExhausted&) {
  }
  EXPECT_EQ(empty, KeyInput::kExhaustedPolls);
  EXPECT_THROW(k.wait_key(), dos::KeysExhausted);
}

TEST(KeyInput, HeldKeysComeBackInOrder) {
  qbasic::test_support::TempDir dir;
  auto m = qbasic::test_support::MakeMachine(dir, "z");
  KeyInput k(*m);
  // The explicit length keeps the leading zero byte, at which a plain literal would end. The two
  // bytes are one key and come back in one call, and held keys go ahead of the script's "z".
  k.unread(std::string("\0H", 2) + "q");
  EXPECT_EQ(k.inkey(), std::string("\0H", 2));
  EXPECT_EQ(k.inkey(), "q");
  EXPECT_EQ(k.inkey(), "z");
}

TEST(KeyInput, LineEditorEchoesAndEdits) {
  qbasic::test_support::TempDir dir;
  // Backspace removes the b. The Left key doesn't change where typing goes on: d still lands
  // behind c, which gives "acd".
  auto m = qbasic::test_support::MakeMachine(dir, "ab{Bksp}c{Left}d{Enter}");
  KeyInput k(*m);
  // Starting two columns before the right edge makes the echo wrap: "ac" fills columns 79 and 80
  // of row 3, d goes to row 4, and Enter moves on to row 5.
  m->screen.locate(3, 79);
  EXPECT_EQ(k.read_line(false), "acd");
  EXPECT_EQ(m->row_text(3).substr(78), "ac");
  EXPECT_EQ(m->row_text(4).substr(0, 2), "d ");
  EXPECT_EQ(m->screen.row(), 5);
}

}  // namespace

// ENVIRON$ reads the machine's environment strings, by name without regard to case or by
// position.
TEST(Environment, ByNameAndByPosition) {
  qbasic::test_support::TempDir dir;
  auto m = qbasic::test_support::MakeMachine(dir);
  // By name the program gets the value alone; by position it gets the entire entry, with the name
  // in its stored case. A name that isn't there and position 3 of 2 both give an empty string,
  // which the brackets make visible.
  m->environment = {"PATH=C:\\DOS", "Comspec=C:\\COMMAND.COM"};
  qbasic::test_support::RunSource(*m, dir,
                    "PRINT ENVIRON$(\"path\")\r\nPRINT ENVIRON$(\"COMSPEC\")\r\n"
                    "PRINT ENVIRON$(2)\r\nPRINT \"[\"; ENVIRON$(\"NONE\"); ENVIRON$(3); \"]\"\r\n");
  EXPECT_EQ(qbasic::test_support::ScreenText(*m), "C:\\DOS\nC:\\COMMAND.COM\nComspec=C:\\COMMAND.COM\n[]");
}

// Sequential output still held when the files close meets a full disk: CLOSE without
// numbers raises "Disk full" for the trap (with every file closed), and a program that
// ends without CLOSE ends with the error shown instead of as a success.
TEST(FullDisk, CloseAndEndReportTheLostWrite) {
  // On Linux, writes to this device fail as on a full disk; systems without it skip the test.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  struct Case {
    const char* source;
    int status;
    const char* screen;
  } cases[] = {
      {"ON ERROR GOTO h\r\nOPEN \"FULL.TXT\" FOR OUTPUT AS #1\r\nPRINT #1, \"x\"\r\nCLOSE\r\n"
       "PRINT \"open:\"; FREEFILE\r\nEND\r\nh: PRINT \"error\"; ERR\r\nRESUME NEXT\r\n",
       0, "error 61\nopen: 1"},
      {"OPEN \"FULL.TXT\" FOR OUTPUT AS #1\r\nPRINT #1, \"x\"\r\nEND\r\n", 1, "Disk full"},
      {"OPEN \"FULL.TXT\" FOR APPEND AS #1\r\nPRINT #1, \"x\"\r\n", 1, "Disk full"},
  };
  for (const Case& c : cases) {
    qbasic::test_support::TempDir dir;
    // The link gives the full device an ordinary file name in the program's directory. FREEFILE
    // answering 1 in the first case then shows that file 1 was closed although its write failed.
    std::filesystem::create_symlink("/dev/full", dir.path() / "FULL.TXT");
    auto m = qbasic::test_support::MakeMachine(dir);
    qbasic::test_support::RunOutcome r = qbasic::test_support::RunSource(*m, dir, c.source);
    EXPECT_EQ(r.status, c.status) << c.source;
    EXPECT_NE(qbasic::test_support::ScreenText(*m).find(c.screen), std::string::npos)
        << qbasic::test_support::ScreenText(*m);
  }
}
