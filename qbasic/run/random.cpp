// QuickBASIC's RND generator.
#include "qbasic/run/random.h"

#include <cstring>

namespace qbasic::run {

double Random::rnd(double x) {
  if (x < 0) {
    float f = static_cast<float>(x);
    uint32_t bits;
    std::memcpy(&bits, &f, 4);
    seed_ = (bits + (bits >> 24)) & 0xFFFFFF;
  }
  if (x != 0) seed_ = (seed_ * 0xFD43FDu + 0xC39EC3u) & 0xFFFFFF;
  return static_cast<double>(static_cast<float>(seed_ / 16777216.0));
}

void Random::randomize(double n) {
  uint64_t bits;
  std::memcpy(&bits, &n, 8);
  uint32_t high = static_cast<uint32_t>(bits >> 32);
  uint32_t mixed = (high ^ (high >> 16)) & 0xFFFF;
  seed_ = (seed_ & 0xFF) | (mixed << 8);
}

}  // namespace qbasic::run
