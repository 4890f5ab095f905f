// Rounding and conversion to the narrower QuickBASIC types: CINT, CLNG and storing into a SINGLE.
#include <cmath>

#include "basic/numbers.h"
#include "dos/error.h"

namespace basic {

namespace {


// Values below this (in magnitude) round to a finite single: FLT_MAX plus half its spacing,
// 2^128 - 2^103.
constexpr double kSingleLimit = 0x1.ffffffp+127;

}  // namespace

double RoundHalfEven(double value) {
  if (!std::isfinite(value)) return value;
  double below = std::floor(value);
  double fraction = value - below;  // exact: both lie within one unit
  double result = below;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0)) result = below + 1;
  return result == 0 ? 0.0 : result;
}

int16_t CInt(double value) {
  double rounded = RoundHalfEven(value);
  if (!(rounded >= -32768.0 && rounded <= 32767.0)) throw dos::Error(dos::kOverflow);
  return static_cast<int16_t>(rounded);
}

int32_t CLng(double value) {
  double rounded = RoundHalfEven(value);
  if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0)) throw dos::Error(dos::kOverflow);
  return static_cast<int32_t>(rounded);
}

double ToSingle(double value) {
  if (!(std::fabs(value) < kSingleLimit)) throw dos::Error(dos::kOverflow);
  return static_cast<float>(value);
}

}  // namespace basic
