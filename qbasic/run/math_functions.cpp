// Numeric built-ins.
#include "qbasic/run/math_functions.h"

#include <cmath>

#include "dos/error.h"
#include "qbasic/run/value.h"

namespace qbasic::run {

double Sqr(double v) {
  if (v < 0) throw dos::Error(dos::kIllegalFunctionCall);
  return std::sqrt(v);
}

double Log(double v) {
  if (!(v > 0)) throw dos::Error(dos::kIllegalFunctionCall);
  return std::log(v);
}

double Exp(double v) { return CheckDouble(std::exp(v)); }
double Sin(double v) { return std::sin(v); }
double Cos(double v) { return std::cos(v); }
double Tan(double v) { return CheckDouble(std::tan(v)); }
double Atn(double v) { return std::atan(v); }
double IntFloor(double v) { return std::floor(v); }
double Fix(double v) { return std::trunc(v); }
int32_t Sgn(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

double Power(double x, double y) {
  if (x == 0 && y < 0) throw dos::Error(dos::kDivisionByZero);
  if (x < 0 && y != std::floor(y)) throw dos::Error(dos::kIllegalFunctionCall);
  return CheckDouble(std::pow(x, y));
}

}  // namespace qbasic::run
