// The curses session: starting and ending curses, the drawing of changed cells, key
// polling, lending the terminal to a child, and giving it back on a fatal signal.
#include "dos/terminal_session.h"

#include <curses.h>
#include <langinfo.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "dos/cp437.h"
#include "dos/host_services.h"
#include "dos/screen_text.h"
#include "dos/terminal_keys.h"

namespace dos {

namespace {

// What a signal handler needs to give the terminal back: the shell's terminal modes and
// the bytes that leave the full-screen mode. The only state outside a machine.
struct SignalRestore {
  volatile sig_atomic_t armed = 0;
  termios shell{};
  char text[256] = {};
  size_t length = 0;
};
SignalRestore g_restore;

void OnFatalSignal(int sig) {
  if (g_restore.armed) {
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &g_restore.shell);
    ssize_t ignored = ::write(STDOUT_FILENO, g_restore.text, g_restore.length);
    (void)ignored;
  }
  signal(sig, SIG_DFL);
  raise(sig);
}

void InstallSignalHandlers() {
  struct sigaction sa {};
  sa.sa_handler = OnFatalSignal;
  sigemptyset(&sa.sa_mask);
  for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGABRT}) sigaction(sig, &sa, nullptr);
  // A crash gives the terminal back too, unless a checker (the sanitizers) watches for it.
  for (int sig : {SIGSEGV, SIGBUS, SIGFPE}) {
    struct sigaction old {};
    if (sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_DFL && !(old.sa_flags & SA_SIGINFO))
      sigaction(sig, &sa, nullptr);
  }
}

// Set while a program lends the terminal to a child: the child's end leaves no text.
constexpr const char* kLentVariable = "JEXFORGE_LENT";

const char* Cap(const char* name) {
  char* cap = tigetstr(name);
  return !cap || cap == reinterpret_cast<char*>(-1) ? nullptr : cap;
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

void AppendRestore(std::string_view bytes) {
  size_t n = bytes.size();
  if (g_restore.length + n >= sizeof g_restore.text) return;
  std::memcpy(g_restore.text + g_restore.length, bytes.data(), n);
  g_restore.length += n;
}

void AppendCap(const char* name) {
  const char* cap = Cap(name);
  if (!cap) return;
  size_t n = std::strlen(cap);
  if (g_restore.length + n >= sizeof g_restore.text) return;
  std::memcpy(g_restore.text + g_restore.length, cap, n);
  g_restore.length += n;
}

// Curses needs a UTF-8 character type for the box characters; numbers stay in the C locale.
void UseUtf8() {
  std::setlocale(LC_CTYPE, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

}  // namespace

CursorShapes CursorShapesFor(const char* term, const char* ss, const char* se) {
  // Blinking underline and blinking block, as the PC shows them.
  constexpr int kUnderline = 3, kBlock = 1;
  CursorShapes shapes;
  if (ss) {
    const char* underline = tiparm(ss, kUnderline);
    if (underline) shapes.underline = underline;
    const char* block = tiparm(ss, kBlock);
    if (block) shapes.block = block;
    shapes.restore = se ? se : "\x1b[0 q";
    if (!shapes.block.empty()) return shapes;
    shapes = {};
  }
  const std::string_view name = term ? term : "";
  if (name == "linux" || StartsWith(name, "linux-")) return {"\x1b[?2c", "\x1b[?6c", "\x1b[?0c"};
  for (std::string_view family : {"xterm", "tmux", "screen", "rxvt", "vte", "gnome", "konsole", "alacritty",
                                  "foot", "kitty", "st-", "wezterm", "contour"})
    if (StartsWith(name, family))
      return {"\x1b[" + std::to_string(kUnderline) + " q", "\x1b[" + std::to_string(kBlock) + " q", "\x1b[0 q"};
  return shapes;
}

TerminalSession::TerminalSession() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
    throw std::runtime_error("Jexforge needs a terminal to run in.");
  UseUtf8();
  tcgetattr(STDIN_FILENO, &g_restore.shell);
  InstallSignalHandlers();
  std::string handed;
  if (const char* h = std::getenv("JEXFORGE_HANDOVER")) handed = h;
  unsetenv("JEXFORGE_HANDOVER");

  const char* term = std::getenv("TERM");
  const std::string unusable =
      std::string("Jexforge cannot use this terminal (TERM=") + (term ? term : "") + ").";
  if (!newterm(nullptr, stdout, stdin)) throw std::runtime_error(unusable);
  active_ = true;
  // A terminal that cannot place the cursor (TERM=dumb) would run blind: nothing shows.
  char* cup = tigetstr("cup");
  if (!cup || cup == reinterpret_cast<char*>(-1)) {
    end();
    throw std::runtime_error(unusable);
  }
  if (LINES < Screen::kRows || COLS < Screen::kCols) {
    std::string msg = "Jexforge needs a terminal of at least 80 x 25 characters; this one is " +
                      std::to_string(COLS) + " x " + std::to_string(LINES) + ".";
    end();
    throw std::runtime_error(msg);
  }
  lent_ = std::getenv(kLentVariable) != nullptr;
  shapes_ = CursorShapesFor(term, Cap("Ss"), Cap("Se"));
  AppendCap("sgr0");
  AppendCap("cnorm");
  AppendRestore(shapes_.restore);
  AppendCap("rmcup");
  g_restore.armed = 1;

  cbreak();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  set_escdelay(25);
  if (has_colors()) {
    start_color();
    colors_ = COLORS;
    pairs16_ = COLORS >= 16 && COLOR_PAIRS > 128;
    for (int fg = 0; fg < (pairs16_ ? 16 : 8); ++fg)
      for (int bg = 0; bg < 8; ++bg) {
        int pair = pairs16_ ? 1 + fg * 8 + bg : fg * 8 + bg;
        if (pair > 0 && pair < COLOR_PAIRS)
          init_pair(static_cast<short>(pair), static_cast<short>(CursesColor(fg, colors_)),
                    static_cast<short>(CursesColor(bg, colors_)));
      }
  }
  // Coming from a hand-over: curses takes the screen the last program left as it is, so
  // the terminal is not cleared between programs.
  // Only a screen file the suite wrote in its own runtime directory is read and deleted.
  if (!handed.empty() && IsHandOverScreenFile(handed)) {
    if (scr_init(handed.c_str()) == OK) {
      clearok(stdscr, FALSE);
      clearok(newscr, FALSE);
      clearok(curscr, FALSE);
    }
    ::unlink(handed.c_str());
  }
}

TerminalSession::~TerminalSession() { end(); }

void TerminalSession::attach(Screen& screen) {
  screen_ = &screen;
  screen.set_display_rows(std::clamp(LINES, Screen::kRows, Screen::kMaxRows));
}

void TerminalSession::draw_cell(int row, int col, const Cell& cell) {
  attr_t attrs = A_NORMAL;
  int fg = cell.attr & 15, bg = (cell.attr >> 4) & 7;
  uint8_t ch = cell.ch;
  // Pair 0 is the terminal's own colours, so an 8-colour terminal has no black on black:
  // a glyph in its own background colour shows nothing, and a blank shows just that (the
  // shadows are blocks in black on black); dark grey on black shows as grey. Without
  // colours the same holds for every glyph in its background's colour.
  if (fg == bg && (colors_ == 0 || (!pairs16_ && bg == 0))) {
    ch = ' ';
    fg = 7;
  }
  if (colors_ > 0 && !pairs16_ && fg == 8 && bg == 0) fg = 7;
  short pair = 0;
  if (colors_ > 0) {
    pair = static_cast<short>(pairs16_ ? 1 + fg * 8 + bg : (fg & 7) * 8 + bg);
    if (!pairs16_ && (fg & 8)) attrs |= A_BOLD;
    if (pair >= COLOR_PAIRS) pair = 0;
  } else {
    if (bg != 0) attrs |= A_REVERSE;
    if (fg & 8) attrs |= A_BOLD;
  }
  if (cell.attr & 0x80) attrs |= A_BLINK;
  wchar_t text[2] = {static_cast<wchar_t>(Cp437ToUnicode(ch)), 0};
  cchar_t cc;
  setcchar(&cc, text, attrs, pair, nullptr);
  mvwadd_wch(stdscr, row, col, &cc);  // the bottom-right cell reports ERR but is drawn
}

void TerminalSession::present() {
  if (!active_ || !screen_) return;
  const Screen& screen = *screen_;
  if (!all_dirty_ && screen.version() == drawn_version_) return;
  if (screen.rows() != drawn_rows_ || screen.cols() != drawn_cols_) {
    // A new text mode: everything is drawn afresh, in the new cell width.
    drawn_rows_ = screen.rows();
    drawn_cols_ = screen.cols();
    werase(stdscr);
    all_dirty_ = true;
  }
  // 40-column text shows each cell two terminal columns wide.
  const int wide = screen.cols() == 40 ? 2 : 1;
  for (int r = 0; r < screen.rows(); ++r)
    for (int c = 0; c < screen.cols(); ++c) {
      const Cell& cell = screen.cell(r + 1, c + 1);
      if (all_dirty_ || cell != drawn_[r][c]) {
        draw_cell(r, c * wide, cell);
        if (wide == 2) draw_cell(r, c * wide + 1, Cell{' ', cell.attr});
        drawn_[r][c] = cell;
      }
    }
  // A tall cursor (insert mode's block) shows as a block, a short one as an underline; a
  // terminal that cannot set the shape shows the block as its very visible cursor.
  const bool block = screen.cursor_stop() - screen.cursor_start() >= 3;
  int mode = !screen.cursor_visible() ? 0 : block && !shapes_.known() ? 2 : 1;
  if (mode != cursor_mode_) {
    curs_set(mode);
    cursor_mode_ = mode;
  }
  const auto [cursor_row, cursor_col] = screen.cursor_of(screen.visual_page());
  wmove(stdscr, cursor_row - 1, (cursor_col - 1) * wide);
  wnoutrefresh(stdscr);
  doupdate();
  if (mode != 0) set_cursor_shape(block);
  all_dirty_ = false;
  drawn_version_ = screen.version();
}

std::string TerminalSession::poll() {
  if (!active_ || !screen_) return "";
  present();
  // A program that drew nothing since its last empty poll is waiting: let it sleep.
  bool idle = screen_->version() == idle_version_;
  wtimeout(stdscr, idle ? 10 : 0);
  wint_t ch = 0;
  int rc = wget_wch(stdscr, &ch);
  if (rc == ERR) {
    idle_version_ = screen_->version();
    return "";
  }
  idle_version_ = ~0ull;
  if (rc == KEY_CODE_YES && ch == KEY_RESIZE) {
    all_dirty_ = true;
    clearok(curscr, TRUE);
    return "";
  }
  if (rc != KEY_CODE_YES && ch == 27) return after_escape();
  return InkeyFromCurses(rc == KEY_CODE_YES, static_cast<unsigned>(ch));
}

std::string TerminalSession::after_escape() {
  // Curses gives a key sequence its terminal description lacks as Esc and the bytes after
  // it, all waiting at once; a lone Esc has nothing behind it.
  wtimeout(stdscr, 0);
  wint_t ch = 0;
  int rc = wget_wch(stdscr, &ch);
  if (rc == ERR) return "\x1b";
  if (rc == KEY_CODE_YES || (ch != '[' && ch != 'O')) {
    rc == KEY_CODE_YES ? ungetch(static_cast<int>(ch)) : unget_wch(static_cast<wchar_t>(ch));
    return "\x1b";
  }
  std::string sequence(1, static_cast<char>(ch));
  while (!EscapeSequenceComplete(sequence)) {
    rc = wget_wch(stdscr, &ch);
    // A cut or overlong sequence is dropped: its bytes are no keys the user typed.
    if (rc != OK || ch < 0x20 || ch > 0x7E || sequence.size() >= 16) return "";
    sequence += static_cast<char>(ch);
  }
  return InkeyFromEscape(sequence);
}

void TerminalSession::set_cursor_shape(bool block) {
  if (!shapes_.known() || shape_ == (block ? 1 : 0)) return;
  // putp writes through stdio, not through the buffer doupdate() flushes.
  putp((block ? shapes_.block : shapes_.underline).c_str());
  std::fflush(stdout);
  shape_ = block ? 1 : 0;
}

void TerminalSession::restore_cursor_shape() {
  if (shape_ < 0) return;
  putp(shapes_.restore.c_str());
  std::fflush(stdout);
  shape_ = -1;
}

void TerminalSession::beep() {
  if (active_) ::beep();
}

void TerminalSession::suspend() {
  if (!active_) return;
  present();
  restore_cursor_shape();
  def_prog_mode();
  endwin();
  g_restore.armed = 0;
}

void TerminalSession::resume() {
  if (!active_) return;
  reset_prog_mode();
  g_restore.armed = 1;
  all_dirty_ = true;
  cursor_mode_ = -1;
  clearok(curscr, TRUE);
  present();
}

void TerminalSession::lend(const std::function<void()>& child) {
  suspend();
  struct sigaction ignore {}, old_int {}, old_quit {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGINT, &ignore, &old_int);
  sigaction(SIGQUIT, &ignore, &old_quit);
  if (!lent_) setenv(kLentVariable, "1", 1);
  child();
  if (!lent_) unsetenv(kLentVariable);
  sigaction(SIGINT, &old_int, nullptr);
  sigaction(SIGQUIT, &old_quit, nullptr);
  resume();
}

void TerminalSession::prepare_exec() {
  if (!active_) return;
  present();
  std::string dump = "-";
  auto dir = RuntimeDirectory();
  if (EnsureRuntimeDirectory(dir)) {
    dump_ = dir / ("screen-" + std::to_string(getpid()));
    if (scr_dump(dump_.c_str()) == OK) dump = dump_.string();
  }
  setenv("JEXFORGE_HANDOVER", dump.c_str(), 1);
  // The next program sets its own shape when it shows the cursor; one that never does
  // would leave this one's behind at the end.
  restore_cursor_shape();
  reset_shell_mode();
  std::fflush(stdout);
  g_restore.armed = 0;
}

void TerminalSession::cancel_exec() {
  if (!active_) return;
  unsetenv("JEXFORGE_HANDOVER");
  if (!dump_.empty()) ::unlink(dump_.c_str());
  reset_prog_mode();
  g_restore.armed = 1;
}

void TerminalSession::end(bool keep_screen) {
  if (!active_) return;
  restore_cursor_shape();
  endwin();
  active_ = false;
  g_restore.armed = 0;
  if (keep_screen && screen_ && !lent_) {
    const std::string text = ScreenText(*screen_);
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
  }
}

}  // namespace dos
