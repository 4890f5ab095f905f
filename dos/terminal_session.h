// The curses session of a terminal machine: starts and ends curses, draws the screen
// model (only the cells that changed), reads keys, and lends the terminal to a child
// program or to the next program of a hand-over.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <string>

#include "dos/screen.h"

namespace dos {

// The sequences that set the cursor's shape: terminfo's Ss/Se, else DECSCUSR for the
// terminals that know it, else the Linux console's own; empty when the terminal has none.
struct CursorShapes {
  std::string underline, block, restore;
  bool known() const { return !underline.empty(); }
};
// `ss` and `se` are the terminal description's strings (null when it has none); `ss` is
// given the shape number. `term` is $TERM.
CursorShapes CursorShapesFor(const char* term, const char* ss, const char* se);

class TerminalSession {
 public:
  // Starts curses. Throws std::runtime_error with a message for the user when there is no
  // terminal or it is smaller than 80 x 25.
  TerminalSession();
  ~TerminalSession();
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  // The screen model this session presents.
  // The screen model this session presents; it learns how many rows the terminal has.
  void attach(Screen& screen);
  // Draws what changed in the model since the last call, and the cursor.
  void present();
  // One key as INKEY$ gives it, or "" after waiting about 10 ms for one.
  std::string poll();
  void beep();

  // Hands the terminal to a child and takes it back, redrawing everything.
  void suspend();
  void resume();
  // Runs `child` (which starts a host program and waits for it) with the terminal lent to
  // it; like system(), Ctrl-C and Ctrl-\ go to the child while this program waits.
  void lend(const std::function<void()>& child);

  // Before execv of the next program: the screen is left as it is for it to take over.
  // cancel_exec() takes the terminal back when execv failed.
  void prepare_exec();
  void cancel_exec();

  // Ends curses and gives the terminal back to the shell, with the cursor shape it had;
  // safe to call twice. With `keep_screen`, the screen's text is written below the shell's
  // prompt, as a DOS program leaves its screen, unless this program runs with the terminal
  // lent to it by another (whose screen comes back after it).
  void end(bool keep_screen = false);

 private:
  void draw_cell(int row, int col, const Cell& cell);
  // Sends the cursor shape for overwrite (underline) or insert mode (block), or the
  // terminal's own shape, when the terminal can set it.
  void set_cursor_shape(bool block);
  void restore_cursor_shape();
  // The key an Esc just read starts: Esc itself, or a key sequence curses did not know.
  std::string after_escape();

  const Screen* screen_ = nullptr;
  std::array<std::array<Cell, Screen::kMaxCols>, Screen::kMaxRows> drawn_{};
  int drawn_rows_ = Screen::kRows, drawn_cols_ = Screen::kCols;  // the text mode drawn
  bool all_dirty_ = true;
  uint64_t drawn_version_ = 0;
  bool active_ = false;
  int colors_ = 0;
  bool pairs16_ = false;  // a pair for every foreground 0-15 on every background
  int cursor_mode_ = -1;
  CursorShapes shapes_;
  int shape_ = -1;     // the shape last sent: 0 underline, 1 block, -1 the terminal's own
  bool lent_ = false;  // started by a program that lent it the terminal
  uint64_t idle_version_ = ~0ull;  // the screen at the last poll that found no key
  std::filesystem::path dump_;  // screen handed to the next program
};

}  // namespace dos
