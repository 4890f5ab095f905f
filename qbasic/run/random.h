// RND and RANDOMIZE: QuickBASIC's 24-bit linear congruential generator, so a program
// sees the same sequence it would see there (first RND after start: .7055475).
#pragma once

#include <cstdint>

namespace qbasic::run {

class Random {
 public:
  // RND(x): x > 0 (or no argument) the next number; x = 0 the last one again; x < 0 seeds
  // from x's bits and then gives the next number.
  double rnd(double x = 1);
  // RANDOMIZE n: the seed's middle 16 bits come from n's double-precision bits.
  void randomize(double n);
  uint32_t seed() const { return seed_; }

 private:
  uint32_t seed_ = 0x50000;
};

}  // namespace qbasic::run
