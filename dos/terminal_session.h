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

  // Ends curses and gives the terminal back to the shell; safe to call twice.
  void end();

 private:
  void draw_cell(int row, int col, const Cell& cell);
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
  uint64_t idle_version_ = ~0ull;  // the screen at the last poll that found no key
  std::filesystem::path dump_;  // screen handed to the next program
};

}  // namespace dos
