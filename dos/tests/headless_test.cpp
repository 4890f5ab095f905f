// The headless machine: the virtual clock and key polls, exhaustion, events, printer,
// mailbox and the in-process command hook.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <stdexcept>

#include "dos/headless.h"
#include "dos/virtual_clock.h"
#include "error_code.h"
#include "testing/temp_dir.h"

namespace {

using dos::HeadlessConfig;
using dos::HeadlessMachine;
using dos_test::ErrorCode;
using jex_test::TempDir;

// The temporary directory becomes the working directory, which is also where the printer file and
// the program directory default to. The clock keeps its default start.
HeadlessConfig Config(const TempDir& t, std::string keys) {
  HeadlessConfig c;
  c.cwd = t.path();
  c.keys = std::move(keys);
  return c;
}

TEST(VirtualClock, CalendarAndBadStarts) {
  dos::VirtualClock c("1999-12-31 23:59:58");
  EXPECT_EQ(c.date_text(), "12-31-1999");
  EXPECT_EQ(c.time_text(), "23:59:58");
  // 23:59:58 plus 3.25 seconds passes midnight to 00:00:01.25. The text drops the fraction, but
  // timer keeps it.
  c.wait(3.25);
  EXPECT_EQ(c.date_text(), "01-01-2000");
  EXPECT_EQ(c.time_text(), "00:00:01");
  EXPECT_DOUBLE_EQ(c.timer(), 1.25);
  dos::VirtualClock leap("2000-02-28 12:00:00");
  leap.wait(86400);
  EXPECT_EQ(leap.date_text(), "02-29-2000");
  // The date must exist in the calendar, so February 29 fails in 1995, and nothing may follow the
  // seconds.
  for (const char* bad : {"", "1995-07-03", "1995-13-01 00:00:00", "1995-02-29 00:00:00",
                          "1995-07-03 24:00:00", "1995-07-03 14:05:09x", "junk"})
    EXPECT_THROW(dos::VirtualClock{bad}, std::invalid_argument) << bad;
}

TEST(HeadlessKeyboard, KeysWaitsAndExhaustion) {
  TempDir t;
  HeadlessMachine m(Config(t, "a{wait 1}{Enter}"));
  EXPECT_EQ(m.clock.time_text(), "14:05:09");
  EXPECT_FALSE(m.keyboard.exhausted());
  EXPECT_EQ(m.keyboard.inkey(), "a");
  double start = m.clock.timer();
  int empty = 0;
  std::string key;
  while ((key = m.keyboard.inkey()).empty()) ++empty;
  EXPECT_EQ(key, "\r");
  // Each empty poll moves the clock one tick, so 18.2 ticks take 19 polls, or about 1.04 seconds.
  EXPECT_EQ(empty, 19);  // 1 second is 18.2 ticks
  EXPECT_GE(m.clock.timer() - start, 1.0);
  EXPECT_TRUE(m.keyboard.exhausted());
  // Taking the last key raises nothing; the next poll does. Keys added afterwards make the
  // keyboard usable again.
  EXPECT_THROW(m.keyboard.inkey(), dos::KeysExhausted);
  m.add_keys("{F1}");
  EXPECT_EQ(m.keyboard.wait_key(), std::string("\0;", 2));
}

TEST(HeadlessKeyboard, EmptyPollsAdvanceTheClockOnlyInWaits) {
  TempDir t;
  HeadlessMachine m(Config(t, "xy"));
  double start = m.clock.timer();
  m.keyboard.inkey();
  m.keyboard.inkey();
  // Exact equality holds because a poll that returns a key leaves the clock alone.
  EXPECT_EQ(m.clock.timer(), start);
  EXPECT_THROW(m.keyboard.inkey(), dos::KeysExhausted);

  // A ten-second wait lets a program polling for the Hints timeout see it pass.
  HeadlessMachine w(Config(t, "{wait 10}"));
  double t0 = w.clock.timer();
  bool saw_ten = false;
  try {
    for (;;) {
      w.keyboard.inkey();
      // No key follows the wait, so the loop ends by the exception and the time has to be noted
      // inside it.
      if (w.clock.timer() - t0 >= 10) saw_ten = true;
    }
  } catch (const dos::KeysExhausted&) {
  }
  EXPECT_TRUE(saw_ten);

  // A wait of a year ends within a few thousand polls, the clock a year on.
  HeadlessMachine y(Config(t, "{wait 31622400}q"));
  double y0 = y.clock.timer();
  const std::string y_date = y.clock.date_text();
  int polls = 0;
  while (y.keyboard.inkey().empty()) ++polls;
  // At one tick a poll this wait would take about 575 million polls, so long waits must move the
  // clock in larger steps.
  EXPECT_LT(polls, 2100);
  EXPECT_NE(y.clock.date_text(), y_date);
  EXPECT_NEAR(y.clock.timer(), y0, 1);  // 366 whole days later: the same time of day
}

TEST(HeadlessEvents, SoundsCommandsAndTheLog) {
  TempDir t;
  std::vector<std::string> seen;
  HeadlessConfig c = Config(t, "");
  // The callback holds a reference to seen, which is declared before the machine and so outlives
  // it.
  c.on_event = [&](const std::string& e) { seen.push_back(e); };
  HeadlessMachine m(c);
  m.speaker.tone(37, 1);
  m.speaker.tone(37, 0);
  m.speaker.tone(440.5, 2.5);
  m.speaker.beep();
  // Until a hook is set, a command prints the DOS message and returns 1, yet it is logged like any
  // other.
  EXPECT_EQ(m.launcher.shell(m, "dir *.use > jex.dir"), 1);
  EXPECT_EQ(m.row_text(1).substr(0, 24), "Bad command or file name");
  m.set_shell([](dos::Machine& mm, const std::string& cmd) {
    mm.screen.print("ran " + cmd);
    return 7;
  });
  EXPECT_EQ(m.launcher.shell(m, "X.BAT"), 7);
  const std::vector<std::string> want = {"tone 37 1", "tone 37 0", "tone 440.5 2.5", "beep",
                                         "shell dir *.use > jex.dir", "shell X.BAT"};
  EXPECT_EQ(m.events(), want);
  EXPECT_EQ(seen, want);
  // Trailing blanks are cut from each row: 24 characters and a newline, then 9 and a newline, make
  // 35.
  EXPECT_EQ(m.screen_text().substr(0, 35), "Bad command or file name\nran X.BAT\n");
}

TEST(HeadlessPrinterAndMailbox, Basics) {
  TempDir t;
  HeadlessConfig c = Config(t, "");
  c.printer_failures = 1;
  HeadlessMachine m(c);
  // Each refused write uses up one failure and leaves no bytes behind, so "lost" is missing from
  // the file below.
  EXPECT_EQ(ErrorCode([&] { m.printer.write("lost"); }), 25);
  m.printer.write("line\r\n");
  m.printer.write("\x0c");
  EXPECT_EQ(t.Read("LPT1.PRN"), "line\r\n\x0c");
  m.set_printer_failures(2);
  EXPECT_EQ(ErrorCode([&] { m.printer.write("x"); }), 25);
  EXPECT_EQ(ErrorCode([&] { m.printer.write("x"); }), 25);
  m.printer.write("ok");
  EXPECT_EQ(t.Read("LPT1.PRN"), "line\r\n\x0cok");

  HeadlessConfig nowhere = Config(t, "");
  // The bad path does not stop the machine from being built; the error comes with the first write.
  nowhere.printer_file = t.path() / "no-such-dir" / "out.prn";
  HeadlessMachine n(nowhere);
  EXPECT_EQ(ErrorCode([&] { n.printer.write("x"); }), 25);

  // A named pipe nobody reads: error 25 at once, not a wait for ever.
  HeadlessConfig piped = Config(t, "");
  piped.printer_file = t.path() / "lpt.fifo";
  ASSERT_EQ(mkfifo(piped.printer_file.c_str(), 0600), 0);
  HeadlessMachine p(piped);
  EXPECT_EQ(ErrorCode([&] { p.printer.write("x"); }), 25);

  EXPECT_EQ(m.mailbox.read(), (std::array<uint8_t, 16>{}));
  std::array<uint8_t, 16> box{};
  box[0] = 'P';
  box[15] = 0xFF;
  m.mailbox.write(box);
  EXPECT_EQ(m.mailbox.read(), box);
}

TEST(HeadlessScreen, TextAndAttributes) {
  TempDir t;
  HeadlessMachine m(Config(t, ""));
  m.screen.color(15, 1);
  m.screen.locate(2, 3);
  m.screen.print("\xda\xc4\xbf ");
  std::string text = m.screen_text();
  // Row 1 is just a newline, and column 3 leaves two spaces. Each box character takes three bytes
  // in UTF-8, so the length is 1 + 2 + 9 + 1 = 13.
  EXPECT_EQ(text.substr(0, 13), "\n  \u250c\u2500\u2510\n");
  // row_text keeps the trailing blanks and one byte per cell; in UTF-8 this row would have 86
  // bytes.
  EXPECT_EQ(m.row_text(2).size(), 80u);
  std::string attrs = m.screen_attrs();
  // A row is 80 cells of two hex digits and a newline, 161 characters, so offset 161 starts row 2.
  EXPECT_EQ(attrs.size(), 25u * 161u);
  // The two cells before column 3 keep the default 07. Colour 15 on 1 gives 1 * 16 + 15 = 31, or
  // 1F.
  EXPECT_EQ(attrs.substr(161, 10), "07071F1F1F");
}

TEST(HeadlessMachineSetup, DirectoriesAndBadConfig) {
  TempDir t;
  HeadlessConfig c = Config(t, "");
  EXPECT_EQ(HeadlessMachine(c).fs.program_dir(), t.path());
  c.program_dir = t.path() / "prog";
  HeadlessMachine m(c);
  EXPECT_EQ(m.fs.program_dir(), t.path() / "prog");
  EXPECT_EQ(m.fs.cwd(), t.path());
  c.keys = "{Bogus}";
  EXPECT_THROW(HeadlessMachine{c}, std::invalid_argument);
  // The keys are made valid again so that only the clock can cause the second exception.
  c.keys = "";
  c.clock = "yesterday";
  EXPECT_THROW(HeadlessMachine{c}, std::invalid_argument);
}

}  // namespace
