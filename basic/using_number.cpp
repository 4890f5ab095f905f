// Numeric PRINT USING fields: fixed and exponent forms, signs, "$", "*" fill, commas and
// the "%" that marks a number too wide for its field.
#include <algorithm>
#include <cmath>
#include <string>

#include "basic/decimal_digits.h"
#include "basic/using_field.h"
#include "dos/error.h"

namespace basic {

namespace {

constexpr int kMostPlaces = 24;

std::string Group(const std::string& digits) {
  std::string text;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return text;
}

// The digits before the point of a rounded number; "0" below one.
std::string WholeDigits(const DecimalDigits& number) {
  if (number.zero() || number.exponent < 0) return "0";
  size_t whole = static_cast<size_t>(number.exponent) + 1;
  std::string digits = number.digits.substr(0, whole);
  digits.resize(whole, '0');
  return digits;
}

std::string FractionDigits(const DecimalDigits& number, int places) {
  std::string digits;
  for (int k = 1; k <= places; ++k) {
    long i = static_cast<long>(number.exponent) + k;  // the digit worth 10^-k
    bool present = !number.zero() && i >= 0 && i < static_cast<long>(number.digits.size());
    digits += present ? number.digits[i] : '0';
  }
  return digits;
}

struct Signs {
  std::string lead;   // sign and "$" before the digits
  std::string trail;  // sign after the digits
};

// Fixed form, rounded half away from zero at the last place; the 0 before the point
// goes when the field has no room for it.
std::string FixedText(const UsingField& field, DecimalDigits number, const Signs& signs) {
  RoundAtPlace(number, -field.after);
  std::string whole = WholeDigits(number);
  std::string fraction = field.point ? "." + FractionDigits(number, field.after) : "";
  std::string text = signs.lead + (field.commas ? Group(whole) : whole) + fraction + signs.trail;
  if (text.size() > field.length && whole == "0" && field.after > 0) {
    text = signs.lead + fraction + signs.trail;
  }
  return text;
}

// Exponent form: the digit places filled from the first significant digit, the exponent
// adjusted; without a sign character in the field one place before the point is the sign's.
std::string ExponentText(const UsingField& field, DecimalDigits number, const Signs& signs,
                         int significant, char letter) {
  int before = field.before;
  if (!field.leading_plus && field.trailing_sign == 0 && !field.dollar) before = std::max(0, before - 1);
  int places = before + field.after;
  int work = std::min(significant, places);
  int exponent = 0;
  std::string digits;
  if (!number.zero()) {
    // No digit place at all still rounds the value to one digit for its exponent.
    RoundToDigits(number, std::max(work, 1));
    digits = work > 0 ? number.digits : "";
    exponent = work > 0 ? number.exponent - before + 1 : number.exponent + 1;
  }
  digits.resize(static_cast<size_t>(places), '0');
  std::string whole = digits.substr(0, static_cast<size_t>(before));
  std::string mantissa = field.commas ? Group(whole) : whole;
  if (field.point) mantissa += "." + digits.substr(static_cast<size_t>(before));
  std::string power = std::to_string(exponent < 0 ? -exponent : exponent);
  size_t width = field.carets == 5 ? 3 : 2;
  if (power.size() < width) power.insert(0, width - power.size(), '0');
  std::string tail = std::string(1, letter) + (exponent < 0 ? "-" : "+") + power + signs.trail;
  std::string text = signs.lead + mantissa + tail;
  if (whole.empty() && field.point && text.size() < field.length) text = signs.lead + "0" + mantissa + tail;
  return text;
}

}  // namespace

std::string FormatUsingNumber(const UsingField& field, double value, NumKind kind) {
  int places = (field.leading_plus ? 1 : 0) + field.before + (field.point ? 1 : 0) + field.after;
  if (places > kMostPlaces) throw dos::Error(dos::kIllegalFunctionCall);
  if (kind == NumKind::Single) value = ToSingle(value);
  if (!std::isfinite(value)) throw dos::Error(dos::kOverflow);
  int significant = kind == NumKind::Single ? 7 : 16;

  // The sign is the value's own: a small negative number rounded to zero shows "-0.00".
  bool negative = value < 0;
  Signs signs;
  if (field.leading_plus) {
    signs.lead = negative ? "-" : "+";
  } else if (field.trailing_sign == '+') {
    signs.trail = negative ? "-" : "+";
  } else if (field.trailing_sign == '-') {
    signs.trail = negative ? "-" : " ";
  } else if (negative) {
    signs.lead = "-";
  }
  if (field.dollar) signs.lead += "$";

  DecimalDigits number = ToDecimal(value, significant);
  std::string text = field.carets == 0
                         ? FixedText(field, number, signs)
                         : ExponentText(field, number, signs, significant, kind == NumKind::Double ? 'D' : 'E');
  if (text.size() > field.length) return "%" + text;
  return std::string(field.length - text.size(), field.asterisks ? '*' : ' ') + text;
}

}  // namespace basic
