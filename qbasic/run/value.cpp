// Numeric conversions and byte storage of run-time values.
#include "qbasic/run/value.h"

#include <cmath>
#include <limits>

#include "basic/numbers.h"
#include "dos/error.h"

namespace qbasic::run {

// Converts numbers, which pass through here as doubles, to the numeric kinds and to and from their
// stored bytes. Ranges are checked before a value is narrowed, and a failure leaves as a
// dos::Error, so StoreNumber writes nothing for a number its kind cannot hold. LoadNumber needs no
// checks, because each numeric kind fits a double exactly. Fixed-length text is padded or cut
// instead of refused.
int NumberSize(Kind k) {
  switch (k) {
    case Kind::Integer: return 2;
    case Kind::Long: return 4;
    case Kind::Single: return 4;
    case Kind::Double: return 8;
    default: return 0;
  }
}

const char* KindName(Kind k) {
  switch (k) {
    case Kind::Integer: return "INTEGER";
    case Kind::Long: return "LONG";
    case Kind::Single: return "SINGLE";
    case Kind::Double: return "DOUBLE";
    case Kind::String: return "STRING";
    case Kind::Fixed: return "STRING * n";
    case Kind::Record: return "TYPE";
  }
  return "?";
}

void ThrowOverflow() { throw dos::Error(dos::kOverflow); }

// Inside the ranges checked below a whole value converts exactly; only a fraction needs
// the rounding.
int32_t RoundToInteger(double v) {
  // Written as a negated "in range" so that NaN, which fails both comparisons, also overflows.
  // 32767.4 passes and becomes 32767; 32767.5 would round to 32768 and is refused.
  if (!(v > -32768.5 && v < 32767.5)) ThrowOverflow();
  int32_t whole = static_cast<int32_t>(v);
  // 2.5 is cut to 2, differs from it and rounds to the even 2; 3.5 becomes 4.
  return whole == v ? whole : static_cast<int32_t>(basic::RoundHalfEven(v));
}

int32_t RoundToLong(double v) {
  if (!(v > -2147483648.5 && v < 2147483647.5)) ThrowOverflow();
  int32_t whole = static_cast<int32_t>(v);
  return whole == v ? whole : static_cast<int32_t>(basic::RoundHalfEven(v));
}

double CheckSingle(double v) {
  // NaN needs its own test because it compares false with the maximum; infinity is caught by the
  // comparison.
  if (std::isnan(v) || std::fabs(v) > std::numeric_limits<float>::max()) throw dos::Error(dos::kOverflow);
  return static_cast<double>(static_cast<float>(v));
}

double CheckDouble(double v) {
  if (!std::isfinite(v)) throw dos::Error(dos::kOverflow);
  return v;
}

double ConvertNumber(double v, Kind k) {
  switch (k) {
    case Kind::Integer: return RoundToInteger(v);
    case Kind::Long: return RoundToLong(v);
    case Kind::Single: return CheckSingle(v);
    default: return CheckDouble(v);
  }
}

double LoadNumber(const uint8_t* p, Kind k) {
  switch (k) {
    case Kind::Integer: return LoadI16(p);
    case Kind::Long: return LoadI32(p);
    case Kind::Single: return LoadF32(p);
    default: return LoadF64(p);
  }
}

void StoreNumber(uint8_t* p, Kind k, double v) {
  switch (k) {
    case Kind::Integer: StoreI16(p, static_cast<int16_t>(RoundToInteger(v))); break;
    case Kind::Long: StoreI32(p, RoundToLong(v)); break;
    case Kind::Single: StoreF32(p, static_cast<float>(CheckSingle(v))); break;
    default: StoreF64(p, CheckDouble(v)); break;
  }
}

void AssignFixed(uint8_t* dst, size_t len, std::string_view src) {
  size_t n = src.size() < len ? src.size() : len;
  // memmove allows `src` to overlap `dst`, and the test skips the call for an empty view, whose
  // pointer may be null.
  if (n) std::memmove(dst, src.data(), n);
  if (n < len) std::memset(dst + n, ' ', len - n);
}

void ThrowStringTooLong() { throw dos::Error(dos::kOutOfStringSpace); }

}  // namespace qbasic::run
