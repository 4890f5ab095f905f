// The terminal machine's host services: the mailbox file, the printer device, the clock,
// and the key and colour tables of the terminal.
#include <gtest/gtest.h>

#include <curses.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "dos/error.h"
#include "dos/host_services.h"
#include "dos/terminal_keys.h"
#include "error_code.h"
#include "testing/temp_dir.h"

namespace {

using dos_test::ErrorCode;
using jex_test::TempDir;

TEST(FileMailbox, ZerosUntilWrittenThenA0600File) {
  TempDir t;
  auto dir = t.path() / "jexforge";
  dos::FileMailbox box(dir);
  EXPECT_EQ(box.read(), (std::array<uint8_t, 16>{}));
  std::array<uint8_t, 16> bytes{};
  for (int i = 0; i < 16; ++i) bytes[i] = static_cast<uint8_t>(i * 17);
  box.write(bytes);
  EXPECT_EQ(dos::FileMailbox(dir).read(), bytes);
  struct stat st {};
  ASSERT_EQ(stat((dir / "mailbox").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(st.st_size, 16);
  ASSERT_EQ(stat(dir.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);

  // A short file reads as its bytes and zeros.
  t.Write("jexforge/mailbox", "AB");
  auto got = box.read();
  EXPECT_EQ(got[0], 'A');
  EXPECT_EQ(got[2], 0);

  // A directory others may write to is not trusted.
  chmod(dir.c_str(), 0777);
  EXPECT_EQ(ErrorCode([&] { box.write(bytes); }), 75);
}

TEST(RuntimeDirectory, FromXdgOrTmp) {
  const char* old = getenv("XDG_RUNTIME_DIR");
  std::string saved = old ? old : "";
  const std::string tmp = "/tmp/jexforge-" + std::to_string(getuid());
  TempDir t;
  setenv("XDG_RUNTIME_DIR", t.path().c_str(), 1);
  EXPECT_EQ(dos::RuntimeDirectory(), t.path() / "jexforge");
  // Named but missing, relative, or empty: the mailbox still has a home.
  for (const char* unusable : {"/nonexistent/run/user/77", "run/user", ""}) {
    SCOPED_TRACE(unusable);
    setenv("XDG_RUNTIME_DIR", unusable, 1);
    EXPECT_EQ(dos::RuntimeDirectory(), tmp);
  }
  unsetenv("XDG_RUNTIME_DIR");
  EXPECT_EQ(dos::RuntimeDirectory(), tmp);
  if (old) setenv("XDG_RUNTIME_DIR", saved.c_str(), 1);
}

// Sets XDG_RUNTIME_DIR for one test and puts the old value back.
class RuntimeDirFor {
 public:
  explicit RuntimeDirFor(const std::filesystem::path& dir) {
    if (const char* old = getenv("XDG_RUNTIME_DIR")) old_ = old;
    had_ = getenv("XDG_RUNTIME_DIR") != nullptr;
    setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
  }
  ~RuntimeDirFor() {
    if (had_) setenv("XDG_RUNTIME_DIR", old_.c_str(), 1);
    else unsetenv("XDG_RUNTIME_DIR");
  }

 private:
  std::string old_;
  bool had_ = false;
};

// Two working directories keep two active names: one shared mailbox let the suite in one
// directory change the name under the suite in the other.
TEST(FileMailbox, OnePerWorkingDirectory) {
  TempDir t;
  auto runtime = t.path() / "jexforge";
  const std::string here = dos::MailboxFileName(t.path() / "phone");
  const std::string there = dos::MailboxFileName(t.path() / "sales");
  EXPECT_NE(here, there);
  EXPECT_EQ(here, dos::MailboxFileName(t.path() / "phone"));
  EXPECT_EQ(here.rfind("mailbox-", 0), 0u);
  dos::FileMailbox a(runtime, here), b(runtime, there);
  std::array<uint8_t, 16> phone{'P', 0, 'H', 0}, sales{'S', 0, 'A', 0};
  a.write(phone);
  b.write(sales);
  EXPECT_EQ(dos::FileMailbox(runtime, here).read(), phone);
  EXPECT_EQ(dos::FileMailbox(runtime, there).read(), sales);
}

// A runtime directory another user owns or may change is refused, and the message says why.
TEST(RuntimeDirectory, AnotherUsersDirectoryIsRefused) {
  TempDir t;
  auto dir = t.path() / "jexforge";
  EXPECT_EQ(dos::RuntimeDirectoryProblem(dir), "");  // not there yet: it will be made
  ASSERT_TRUE(dos::EnsureRuntimeDirectory(dir));
  EXPECT_EQ(dos::RuntimeDirectoryProblem(dir), "");
  chmod(dir.c_str(), 0777);
  EXPECT_NE(dos::RuntimeDirectoryProblem(dir).find("can be changed by other users"), std::string::npos);
  chmod(dir.c_str(), 0700);
  if (chown(dir.c_str(), getuid() + 4242, getgid()) == 0) {
    EXPECT_EQ(dos::RuntimeDirectoryProblem(dir), "The mailbox directory " + dir.string() + " belongs to another user.");
    EXPECT_FALSE(dos::EnsureRuntimeDirectory(dir));
    EXPECT_EQ(ErrorCode([&] { dos::FileMailbox(dir).write({}); }), 75);
  }
  auto file = t.Write("plain", "x");
  EXPECT_NE(dos::RuntimeDirectoryProblem(file), "");
}

// JEXFORGE_HANDOVER names the screen file to read and delete: only a screen file of the
// suite's own runtime directory is taken; any other file it names is left alone.
TEST(HandOverScreen, OnlyTheSuitesOwnScreenFile) {
  TempDir t;
  RuntimeDirFor env(t.path());
  auto runtime = t.path() / "jexforge";
  ASSERT_TRUE(dos::EnsureRuntimeDirectory(runtime));
  auto own = t.Write("jexforge/screen-1234", "dump");
  auto outside = t.Write("screen-1234", "precious");
  auto other_name = t.Write("jexforge/notes", "precious");
  auto link = runtime / "screen-99";
  symlink(outside.c_str(), link.c_str());
  EXPECT_TRUE(dos::IsHandOverScreenFile(own));
  for (const auto& p : {outside, other_name, link, runtime / "screen-", runtime / "screen-12x",
                        runtime / "missing" / ".." / "screen-1234", std::filesystem::path("/etc/passwd")}) {
    SCOPED_TRACE(p.string());
    EXPECT_FALSE(dos::IsHandOverScreenFile(p));
  }
}

TEST(DevicePrinter, AppendsAndFailsAsDeviceFault) {
  TempDir t;
  t.Write("LPT1.PRN", "old\r\n");
  {
    dos::DevicePrinter p(dos::PrinterPath(t.path()));
    p.write("new\r\n");
    p.write("\x0c");
  }
  EXPECT_EQ(t.Read("LPT1.PRN"), "old\r\nnew\r\n\x0c");

  dos::DevicePrinter missing(t.path() / "no-dir" / "lpt");
  EXPECT_EQ(ErrorCode([&] { missing.write("x"); }), 25);

  // A pipe nobody reads is a printer that is not ready, not a hang or a crash.
  auto fifo = t.path() / "lpt.fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  dos::DevicePrinter pipe(fifo);
  EXPECT_EQ(ErrorCode([&] { pipe.write("x"); }), 25);
  int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  pipe.write("page");
  char buf[8] = {};
  EXPECT_EQ(read(reader, buf, sizeof buf), 4);
  close(reader);
  EXPECT_EQ(ErrorCode([&] { pipe.write("more"); }), 25);  // the reader went away

  setenv("JEXFORGE_PRINTER", "/dev/null", 1);
  EXPECT_EQ(dos::PrinterPath(t.path()), "/dev/null");
  setenv("JEXFORGE_PRINTER", "|lp -o raw", 1);
  EXPECT_EQ(dos::PrinterPath(t.path()), "|lp -o raw");
  unsetenv("JEXFORGE_PRINTER");
}

// "|command": one command per job gets the job's bytes on its input; a command that cannot
// start, fails at once or stops reading is a printer that is not ready, and the next
// write (the program's retry) starts the command again.
TEST(DevicePrinter, PipesEachJobToTheCommand) {
  TempDir t;
  const std::string jobs = (t.path() / "jobs").string();
  dos::DevicePrinter p("|(echo JOB; cat) >> '" + jobs + "'");
  p.write("line 1\r\n");
  p.write("\x0c");
  p.end_job();
  p.write("second");
  p.end_job();
  p.end_job();  // a job without bytes starts nothing
  EXPECT_EQ(t.Read("jobs"), "JOB\nline 1\r\n\x0cJOB\nsecond");

  for (const char* failing : {"|exit 3", "|/nonexistent/lp", "|"}) {
    dos::DevicePrinter bad(failing);
    EXPECT_EQ(ErrorCode([&] { bad.write("x"); }), 25) << failing;
    EXPECT_EQ(ErrorCode([&] { bad.write("x"); }), 25) << failing;
  }

  // A command that takes a little and leaves: the bytes after it are refused.
  dos::DevicePrinter short_reader("|head -c 2 > '" + (t.path() / "head").string() + "'");
  short_reader.write("ab");
  int code = 0;
  for (int i = 0; i < 200 && code == 0; ++i) {
    code = ErrorCode([&] { short_reader.write(std::string(1024, 'x')); });
    if (code == 0) usleep(10000);
  }
  EXPECT_EQ(code, 25);
  EXPECT_EQ(t.Read("head"), "ab");
}

TEST(RealClock, GivesATimeOfDay) {
  dos::RealClock c;
  auto now = c.now();
  EXPECT_GE(now.year, 2020);
  EXPECT_GE(c.timer(), 0);
  EXPECT_LT(c.timer(), 86400);
  EXPECT_EQ(c.date_text().size(), 10u);
}

TEST(TerminalKeys, CursesKeysAsInkeyStrings) {
  auto ext = [](int scan) { return std::string(1, '\0') + static_cast<char>(scan); };
  struct Case {
    bool function_key;
    unsigned code;
    std::string key;
  };
  const Case cases[] = {
      {true, KEY_UP, ext(72)},      {true, KEY_DOWN, ext(80)},   {true, KEY_LEFT, ext(75)},
      {true, KEY_RIGHT, ext(77)},   {true, KEY_HOME, ext(71)},   {true, KEY_END, ext(79)},
      {true, KEY_PPAGE, ext(73)},   {true, KEY_NPAGE, ext(81)},  {true, KEY_IC, ext(82)},
      {true, KEY_DC, ext(83)},      {true, KEY_F(1), ext(59)},   {true, KEY_F(10), ext(68)},
      {true, KEY_BACKSPACE, "\b"},  {true, KEY_ENTER, "\r"},     {true, KEY_F(11), ""},
      {false, '\r', "\r"},          {false, '\n', "\r"},         {false, 127, "\b"},
      {false, 27, "\x1b"},          {false, '\t', "\t"},         {false, 'a', "a"},
      {false, 0x00E9, "\x82"},      {false, 0x4E2D, ""},         {true, KEY_A1, ext(71)},
      {true, KEY_A3, ext(73)},      {true, KEY_C1, ext(79)},     {true, KEY_C3, ext(81)},
      {true, KEY_FIND, ext(71)},    {true, KEY_SELECT, ext(79)},
  };
  for (const auto& c : cases) EXPECT_EQ(dos::InkeyFromCurses(c.function_key, c.code), c.key) << c.code;
}

// Sequences the terminal description lacks come as Esc and what follows; they are keys,
// or dropped, but never typed as text.
TEST(TerminalKeys, EscapeSequencesAsInkeyStrings) {
  auto ext = [](int scan) { return std::string(1, '\0') + static_cast<char>(scan); };
  const struct {
    std::string after_escape;
    std::string key;
  } cases[] = {
      {"[A", ext(72)},  {"[B", ext(80)},  {"[C", ext(77)},   {"[D", ext(75)},  {"OA", ext(72)},
      {"OD", ext(75)},  {"[H", ext(71)},  {"[F", ext(79)},   {"OH", ext(71)},  {"OF", ext(79)},
      {"[1~", ext(71)}, {"[4~", ext(79)}, {"[7~", ext(71)},  {"[8~", ext(79)}, {"[2~", ext(82)},
      {"[3~", ext(83)}, {"[5~", ext(73)}, {"[6~", ext(81)},  {"OP", ext(59)},  {"OS", ext(62)},
      {"[11~", ext(59)}, {"[15~", ext(63)}, {"[17~", ext(64)}, {"[21~", ext(68)}, {"[[A", ext(59)},
      {"[[E", ext(63)}, {"Op", "0"},      {"Oy", "9"},       {"OM", "\r"},     {"Ok", "+"},
      {"Oo", "/"},      {"[1;5A", ""},    {"[23~", ""},      {"[9~", ""},      {"OZ", ""},
      {"[200~", ""},    {"[M", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.after_escape);
    EXPECT_TRUE(dos::EscapeSequenceComplete(c.after_escape));
    EXPECT_EQ(dos::InkeyFromEscape(c.after_escape), c.key);
  }
  for (const std::string part : {"", "[", "O", "[1", "[15", "[[", "[1;5"}) {
    SCOPED_TRACE(part);
    EXPECT_FALSE(dos::EscapeSequenceComplete(part));
  }
}

TEST(TerminalColours, DosOrderToCursesOrder) {
  EXPECT_EQ(dos::CursesColor(1, 256), COLOR_BLUE);
  EXPECT_EQ(dos::CursesColor(4, 256), COLOR_RED);
  EXPECT_EQ(dos::CursesColor(3, 256), COLOR_CYAN);
  EXPECT_EQ(dos::CursesColor(6, 256), COLOR_YELLOW);
  EXPECT_EQ(dos::CursesColor(9, 256), COLOR_BLUE + 8);
  EXPECT_EQ(dos::CursesColor(15, 16), COLOR_WHITE + 8);
  EXPECT_EQ(dos::CursesColor(9, 8), COLOR_BLUE);
}

}  // namespace
