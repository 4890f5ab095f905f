// Event trap states and the keys ON KEY(n) watches.
#include "qbasic/run/events.h"

#include "dos/extended_keys.h"

namespace qbasic::run {

void Events::update_armed() {
  armed_ = false;
  for (const Trap& t : traps_)
    if (t.target >= 0 && t.state != TrapState::Off) armed_ = true;
}

int Events::key_trap(const std::string& key) const {
  if (!dos::IsExtendedKey(key)) return -1;
  const int scan = dos::ScanCode(key);
  auto wants = [&](int n) {
    const Trap& t = traps_[static_cast<size_t>(n)];
    return t.target >= 0 && t.state != TrapState::Off;
  };
  // F1..F10 are traps 1..10, the cursor keys 11..14, F11 and F12 30 and 31.
  int n = -1;
  if (scan >= dos::kScanF1 && scan <= dos::kScanF10) n = scan - dos::kScanF1 + 1;
  if (scan == dos::kScanUp) n = 11;
  if (scan == dos::kScanLeft) n = 12;
  if (scan == dos::kScanRight) n = 13;
  if (scan == dos::kScanDown) n = 14;
  if (scan == dos::kScanF11) n = 30;
  if (scan == dos::kScanF12) n = 31;
  if (n >= 0 && wants(n)) return n;
  for (int u = 15; u <= 25; ++u)
    if (user_scan[static_cast<size_t>(u)] == scan && wants(u)) return u;
  return -1;
}

}  // namespace qbasic::run
