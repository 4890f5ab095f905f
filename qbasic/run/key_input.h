// The keyboard as the program reads it: INKEY$ (never blocks; once a headless key script
// is over it keeps answering "" for a while, then stops the run), whole keys for INPUT$
// and SLEEP, and the line editor of LINE INPUT and INPUT (echo, Backspace, Enter).
#pragma once

#include <string>

namespace dos {
class Machine;
}

namespace qbasic::run {

class Events;

class KeyInput {
 public:
  // Empty polls answered after the key script is over before the run is stopped.
  static constexpr int kExhaustedPolls = 10000;

  // `events`: keys that an ON KEY trap watches go to the trap, not to the program.
  explicit KeyInput(dos::Machine& m, Events* events = nullptr) : m_(m), events_(events) {}

  // INKEY$: "", one byte, or CHR$(0) + scan code.
  std::string inkey();
  // Waits for one key (the headless machine stops the run when none will come).
  std::string wait_key();
  // A key the event traps took from the keyboard but did not want: INKEY$ sees it next.
  void unread(const std::string& key) { held_.insert(0, key); }
  bool holding() const { return !held_.empty(); }

  // Reads a line at the cursor with echo, up to 255 characters; Enter ends it and, unless
  // `stay`, moves to the next line.
  std::string read_line(bool stay);

  // True when an armed key trap takes `key` (it is then pending).
  bool trapped(const std::string& key);

 private:
  dos::Machine& m_;
  Events* events_;
  std::string take_held();
  std::string held_;  // keys taken from the keyboard but not yet read, in order
  int empty_polls_ = 0;
};

}  // namespace qbasic::run
