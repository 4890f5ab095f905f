// INKEY$, key waits and the keyboard line editor.
#include "qbasic/run/key_input.h"

#include <utility>

#include "dos/error.h"
#include "dos/machine.h"
#include "qbasic/run/events.h"

namespace qbasic::run {

// Takes one whole key off the front. An extended key is a zero byte plus a scan code and must
// leave as a pair, or its second byte would be read as an ordinary character.
std::string KeyInput::take_held() {
  size_t n = held_[0] == '\0' && held_.size() >= 2 ? 2 : 1;
  std::string k = held_.substr(0, n);
  held_.erase(0, n);
  return k;
}

std::string KeyInput::inkey() {
  if (!held_.empty()) return take_held();
  if (m_.keyboard.exhausted()) {
    // The script is over: let waiting loops see time pass, then end the run.
    if (++empty_polls_ > kExhaustedPolls) throw dos::KeysExhausted{};
    // Each empty poll lets one clock tick pass, so the 10000 allowed polls cover about 549
    // seconds.
    m_.clock.wait(1.0 / 18.2);
    return {};
  }
  std::string k = m_.keyboard.inkey();
  if (!k.empty()) empty_polls_ = 0;
  if (trapped(k)) return {};
  return k;
}

bool KeyInput::trapped(const std::string& key) {
  if (!events_ || key.empty()) return false;
  int t = events_->key_trap(key);
  if (t < 0) return false;
  events_->trap(t).pending = true;
  return true;
}

// Held keys are returned without a trap test; a trapped key is marked pending and the wait goes
// on.
std::string KeyInput::wait_key() {
  if (!held_.empty()) return take_held();
  for (;;) {
    std::string k = m_.keyboard.inkey();
    if (!k.empty() && !trapped(k)) return k;
    m_.present();
  }
}

std::string KeyInput::read_line(bool stay) {
  dos::Screen& s = m_.screen;
  bool was_visible = s.cursor_visible();
  s.set_cursor_visible(true);
  std::string line;
  for (;;) {
    m_.present();
    std::string k = wait_key();
    if (k.size() != 1) continue;  // extended keys do nothing here
    auto c = static_cast<unsigned char>(k[0]);
    if (c == 13) break;
    if (c == 8) {
      if (line.empty()) continue;
      line.pop_back();
      int row = s.row(), col = s.col();
      // With a wrap pending the cursor still stands on the character just typed, so it is erased
      // in place. In column 1 that character is at the end of the row above.
      if (s.wrap_pending()) {
        s.locate(row, col);
      } else if (col > 1) {
        s.locate(row, col - 1);
      } else if (row > 1) {
        s.locate(row - 1, s.cols());
      }
      s.put(s.row(), s.col(), ' ', s.attribute());
      continue;
    }
    // Enter and Backspace are handled earlier, so both still work at 255 characters.
    if (c < 32 || line.size() >= 255) continue;
    line += static_cast<char>(c);
    s.print_char(c);
  }
  if (!stay) s.newline();
  s.set_cursor_visible(was_visible);
  return line;
}

}  // namespace qbasic::run
