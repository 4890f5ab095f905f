// The headless machine's clock: starts at a given date and time and moves only when told,
// by one timer tick per empty key poll, by waits, and with the statements a program runs.
#pragma once

#include <cstdint>
#include <string_view>

#include "dos/services.h"

namespace dos {

class VirtualClock : public Clock {
 public:
  static constexpr double kTick = 1 / 18.2;  // one PC timer tick in seconds
  // The work of a tick: a program's statements move the clock on one tick per this many,
  // about 75,000 statements a second, the pace of QuickBASIC on a PC of its day.
  static constexpr uint64_t kStatementsPerTick = 4096;

  // "YYYY-MM-DD HH:MM:SS"; throws std::invalid_argument on anything else.
  explicit VirtualClock(std::string_view start);

  DateTime now() const override;
  void wait(double seconds) override { advance(seconds); }
  void advance(double seconds) {
    if (seconds > 0) elapsed_ += seconds;
  }
  double elapsed() const { return elapsed_; }
  void worked(uint64_t statements) {
    work_ += statements;
    if (work_ < kStatementsPerTick) return;
    advance(static_cast<double>(work_ / kStatementsPerTick) * kTick);
    work_ %= kStatementsPerTick;
  }

 private:
  long long start_days_ = 0;   // days since 1970-01-01
  double start_seconds_ = 0;   // seconds since midnight at the start
  double elapsed_ = 0;
  uint64_t work_ = 0;  // statements not yet making up a tick
};

}  // namespace dos
