// The runner: hand-over chains in one process, ends, untrapped errors, exhausted scripts.
#include <gtest/gtest.h>

#include "dos/headless.h"
#include "dos/runner.h"
#include "error_code.h"
#include "testing/temp_dir.h"

namespace {

using dos::HeadlessConfig;
using dos::HeadlessMachine;
using dos::Machine;
using jex_test::TempDir;

HeadlessMachine Make(const TempDir& t, std::string keys = "") {
  HeadlessConfig c;
  c.cwd = t.path();
  c.keys = std::move(keys);
  return HeadlessMachine(c);
}

TEST(Runner, FollowsHandOversThroughBothResolvers) {
  TempDir t;
  HeadlessConfig c;
  c.cwd = t.path();
  HeadlessMachine m(c);
  std::vector<std::string> ran;
  auto prog = [&](std::string name, std::string next, std::string args = "") {
    return [&ran, name, next, args](Machine& mm) {
      ran.push_back(name + "(" + mm.command_line + ")");
      mm.files.open("OPEN.TXT", dos::FileMode::Output, 1);
      if (!next.empty()) mm.launcher.hand_over(mm, next, args);
    };
  };
  m.resolver = [&](Machine&, const std::string& path) -> dos::ProgramFn {
    if (path == "C:\\PROG\\JEX2") return prog("JEX2", "jexm", "/x");
    return {};
  };
  dos::ProgramResolver outer = [&](Machine&, const std::string& path) -> dos::ProgramFn {
    if (path == "jexm") return prog("JEXM", "");
    if (path == "C:\\PROG\\JEX2") return prog("wrong", "");
    return {};
  };
  auto r = dos::RunChain(m, prog("JEXM", "C:\\PROG\\JEX2"), outer);
  EXPECT_EQ(ran, (std::vector<std::string>{"JEXM()", "JEX2()", "JEXM(/x)"}));
  EXPECT_EQ(m.events(), (std::vector<std::string>{"start C:\\PROG\\JEX2", "start jexm", "end"}));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.programs, 3);
  EXPECT_FALSE(m.files.is_open(1));
}

// Each program of a chain is one print job: the print command gets the end of its input
// when the program hands over or ends.
TEST(Runner, EachProgramIsOnePrintJob) {
  TempDir t;
  HeadlessConfig c;
  c.cwd = t.path();
  c.printer_file = "|(echo JOB; cat; echo) >> '" + (t.path() / "jobs").string() + "'";
  HeadlessMachine m(c);
  auto printing = [](std::string text, std::string next) {
    return [text, next](Machine& mm) {
      mm.printer.write(text);
      mm.printer.write("!");
      if (!next.empty()) mm.launcher.hand_over(mm, next);
    };
  };
  dos::ProgramResolver resolve = [&](Machine&, const std::string& path) -> dos::ProgramFn {
    return path == "second" ? printing("two", "") : dos::ProgramFn{};
  };
  dos::RunChain(m, printing("one", "second"), resolve);
  EXPECT_EQ(t.Read("jobs"), "JOB\none!\nJOB\ntwo!\n");
}

TEST(Runner, UnknownProgramAndTheLimit) {
  TempDir t;
  HeadlessMachine m = Make(t);
  auto loop = [](Machine& mm) { mm.launcher.hand_over(mm, "SELF"); };
  dos::ProgramResolver self = [&](Machine&, const std::string&) -> dos::ProgramFn { return loop; };
  auto r = dos::RunChain(m, loop, self, 3);
  EXPECT_EQ(r.programs, 3);
  EXPECT_TRUE(r.stopped_at_limit);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(m.events().size(), 3u);

  HeadlessMachine n = Make(t);
  auto gone = dos::RunChain(n, [](Machine& mm) { mm.launcher.hand_over(mm, "C:\\NOWHERE\\JEX7"); }, {});
  EXPECT_EQ(gone.status, 1);
  EXPECT_EQ(gone.error, 53);
  EXPECT_EQ(n.events(), (std::vector<std::string>{"start C:\\NOWHERE\\JEX7", "error 53 File not found"}));
}

// A program handed over to finds the screen the last one left, with its own text window,
// colour and cursor: a band set by the last program does not narrow its CLS.
TEST(Runner, NextProgramGetsTheScreenOnly) {
  TempDir t;
  HeadlessMachine m = Make(t);
  auto first = [](Machine& mm) {
    mm.screen.locate(25, 1);
    mm.screen.print("kept");
    mm.screen.view_print(6, 22);
    mm.screen.locate(10, 30);
    mm.screen.color(30, 4);
    mm.screen.set_cursor_visible(true);
    mm.screen.set_cursor_shape(0, 7);
    mm.launcher.hand_over(mm, "NEXT");
  };
  dos::Screen seen;
  auto next = [&seen](Machine& mm) { seen = mm.screen; };
  dos::RunChain(m, first, [&](Machine&, const std::string&) -> dos::ProgramFn { return next; });
  EXPECT_EQ(seen.cell(25, 1).ch, 'k');
  EXPECT_EQ(seen.row(), 10);
  EXPECT_EQ(seen.col(), 30);
  EXPECT_FALSE(seen.window_set());
  EXPECT_EQ(seen.window_top(), 1);
  EXPECT_EQ(seen.window_bottom(), 24);
  EXPECT_EQ(seen.attribute(), 0x07);
  EXPECT_FALSE(seen.cursor_visible());
  EXPECT_EQ(seen.cursor_start(), 7);
  EXPECT_EQ(seen.cursor_stop(), 7);
}

TEST(Runner, WaysAProgramEnds) {
  struct Case {
    const char* name;
    dos::ProgramFn program;
    int status;
    bool exhausted;
    int error;
    std::string event;
  };
  const Case cases[] = {
      {"return", [](Machine&) {}, 0, false, 0, "end"},
      {"END with a status", [](Machine&) { throw dos::ProgramEnd{3}; }, 3, false, 0, "end"},
      {"keys run out", [](Machine& mm) { mm.keyboard.wait_key(); mm.keyboard.wait_key(); }, 0, true, 0,
       "keys-exhausted"},
      {"untrapped error", [](Machine& mm) { mm.files.open("NONE.TXT", dos::FileMode::Input, 1); }, 1, false,
       53, "error 53 File not found"},
      {"unknown error number", [](Machine&) { throw dos::Error(99); }, 1, false, 99,
       "error 99 Unprintable error"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir t;
    HeadlessMachine m = Make(t, "x");
    auto r = dos::RunChain(m, c.program, {});
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.keys_exhausted, c.exhausted);
    EXPECT_EQ(r.error, c.error);
    EXPECT_EQ(m.events(), std::vector<std::string>{c.event});
  }
}

TEST(Runner, UntrappedErrorIsPrintedOnTheScreen) {
  TempDir t;
  HeadlessMachine m = Make(t);
  auto r = dos::RunOne(m, [](Machine& mm) {
    mm.screen.print("working");
    throw dos::Error(62);
  });
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(m.screen_text().substr(0, 32), "working\n\nInput past end of file\n");
  EXPECT_EQ(m.screen.row(), 4);
  EXPECT_EQ(m.screen.col(), 1);

  // A program handing over from RunOne leaves the hand-over to its caller.
  auto h = dos::RunOne(m, [](Machine& mm) { mm.launcher.hand_over(mm, "JEX1", "args"); });
  ASSERT_TRUE(h.hand_over);
  EXPECT_EQ(h.hand_over->path, "JEX1");
  EXPECT_EQ(h.hand_over->command_line, "args");
}

}  // namespace
