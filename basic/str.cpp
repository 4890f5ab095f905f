// STR$ and printed numbers: a sign place, then the digits in fixed or exponent form.
#include <cmath>
#include <string>

#include "basic/decimal_digits.h"
#include "basic/numbers.h"
#include "dos/error.h"

namespace basic {

namespace {


std::string WholeText(double value) {
  double rounded = RoundHalfEven(value);
  if (!(std::fabs(rounded) < 1e18)) throw dos::Error(dos::kOverflow);
  long long whole = static_cast<long long>(rounded);
  std::string digits = std::to_string(whole < 0 ? -whole : whole);
  return (whole < 0 ? "-" : " ") + digits;
}

// `significant` digits; fixed form while it has at most that many integer digits and
// at most significant + 1 places after the point (SINGLE: .0000001 fixed, 1E-08 not).
std::string FloatText(double value, int significant, char exponent_letter) {
  if (!std::isfinite(value)) throw dos::Error(dos::kOverflow);
  DecimalDigits number = ToDecimal(value, significant);
  if (number.zero()) return " 0";
  std::string text = value < 0 ? "-" : " ";
  const std::string& d = number.digits;
  int count = static_cast<int>(d.size());
  int e = number.exponent;
  if (e <= significant - 1 && e - count >= -(significant + 1)) {
    if (e >= 0) {
      size_t whole = static_cast<size_t>(e) + 1;
      if (d.size() >= whole) {
        text += d.substr(0, whole);
        if (d.size() > whole) text += "." + d.substr(whole);
      } else {
        text += d + std::string(whole - d.size(), '0');
      }
    } else {
      text += "." + std::string(static_cast<size_t>(-e - 1), '0') + d;
    }
    return text;
  }
  text += d.substr(0, 1);
  if (count > 1) text += "." + d.substr(1);
  std::string power = std::to_string(e < 0 ? -e : e);
  if (power.size() < 2) power.insert(power.begin(), '0');
  text += exponent_letter;
  text += e < 0 ? '-' : '+';
  return text + power;
}

}  // namespace

std::string StrS(double value, NumKind kind) {
  switch (kind) {
    case NumKind::Integer:
    case NumKind::Long:
      return WholeText(value);
    case NumKind::Single:
      return FloatText(ToSingle(value), 7, 'E');
    case NumKind::Double:
      break;
  }
  return FloatText(value, 16, 'D');
}

std::string PrintedNumber(double value, NumKind kind) { return StrS(value, kind) + " "; }

}  // namespace basic
