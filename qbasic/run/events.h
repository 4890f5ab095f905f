// Event traps: ON TIMER(n) GOSUB and ON KEY(n) GOSUB with their ON / OFF / STOP states.
// The run loop asks between statements whether a trap is due; a trap that fires is
// stopped while its handler runs and turned back on by the handler's RETURN.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace qbasic::run {

enum class TrapState : uint8_t { Off, On, Stopped };

struct Trap {
  int32_t target = -1;          // module pc of the handler; -1 when no ON ... GOSUB
  TrapState state = TrapState::Off;
  bool pending = false;         // the event happened while stopped
  bool in_handler = false;      // stopped by its own handler
};

class Events {
 public:
  static constexpr int kTimer = 0;   // trap index of ON TIMER; ON KEY(n) uses n
  static constexpr int kTraps = 32;

  Trap& trap(int i) { return traps_[static_cast<size_t>(i)]; }
  // True when some trap can fire, so the run loop must look between statements.
  bool armed() const { return armed_; }
  void update_armed();

  // ON TIMER interval in seconds and the TIMER value the next event is due at.
  double interval = 0;
  double due = 0;
  // KEY n, CHR$(flags) + CHR$(scan) for the user keys 15..25: the scan code.
  std::array<int, kTraps> user_scan{};

  // The trap index a key (INKEY$ form) fires, or -1.
  int key_trap(const std::string& key) const;

 private:
  std::array<Trap, kTraps> traps_{};
  bool armed_ = false;
};

}  // namespace qbasic::run
