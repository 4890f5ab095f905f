// Value kinds of the run time and the conversions between them with QuickBASIC's rules:
// rounding halves to even, INTEGER/LONG overflow as error 6, little-endian byte storage
// for numbers inside records, arrays and frames.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace qbasic::run {

static_assert(std::endian::native == std::endian::little, "records are little-endian bytes");

// What a storage place holds. Integer..Double are numbers, String a variable-length
// string, Fixed a STRING * n, Record a TYPE variable (a byte buffer in file layout).
enum class Kind : uint8_t { Integer, Long, Single, Double, String, Fixed, Record };

inline bool IsNumeric(Kind k) { return k <= Kind::Double; }
inline bool IsIntegral(Kind k) { return k == Kind::Integer || k == Kind::Long; }
inline bool IsStringy(Kind k) { return k == Kind::String || k == Kind::Fixed; }
// Bytes a number of the kind takes (2, 4, 4, 8); 0 for the others.
int NumberSize(Kind k);
const char* KindName(Kind k);

// The longest string QuickBASIC holds.
constexpr size_t kMaxString = 32767;

// Error 6, Overflow.
[[noreturn]] void ThrowOverflow();
// Integer results: error 6 outside the type's range.
inline int32_t CheckInteger(int64_t v) {
  if (v < -32768 || v > 32767) ThrowOverflow();
  return static_cast<int32_t>(v);
}
inline int32_t CheckLong(int64_t v) {
  if (v < INT32_MIN || v > INT32_MAX) ThrowOverflow();
  return static_cast<int32_t>(v);
}
// Floats to whole numbers, rounded halves to even; error 6 outside the range.
int32_t RoundToInteger(double v);
int32_t RoundToLong(double v);
// Floats stored as SINGLE / checked as DOUBLE: error 6 on overflow (infinite or too big).
double CheckSingle(double v);
double CheckDouble(double v);
// A number converted to the numeric kind `k` as assignment does it (rounding, overflow).
double ConvertNumber(double v, Kind k);

// Numbers in byte storage (unaligned, little-endian).
inline int16_t LoadI16(const uint8_t* p) { int16_t v; std::memcpy(&v, p, 2); return v; }
inline int32_t LoadI32(const uint8_t* p) { int32_t v; std::memcpy(&v, p, 4); return v; }
inline float LoadF32(const uint8_t* p) { float v; std::memcpy(&v, p, 4); return v; }
inline double LoadF64(const uint8_t* p) { double v; std::memcpy(&v, p, 8); return v; }
inline void StoreI16(uint8_t* p, int16_t v) { std::memcpy(p, &v, 2); }
inline void StoreI32(uint8_t* p, int32_t v) { std::memcpy(p, &v, 4); }
inline void StoreF32(uint8_t* p, float v) { std::memcpy(p, &v, 4); }
inline void StoreF64(uint8_t* p, double v) { std::memcpy(p, &v, 8); }

// Any number of kind `k` at `p`, as a double; and a double stored as kind `k`
// (converted with ConvertNumber first).
double LoadNumber(const uint8_t* p, Kind k);
void StoreNumber(uint8_t* p, Kind k, double v);

// STRING * n assignment: blank-padded on the right or cut to `len` bytes.
void AssignFixed(uint8_t* dst, size_t len, std::string_view src);
inline std::string_view FixedView(const uint8_t* p, size_t len) {
  return {reinterpret_cast<const char*>(p), len};
}

// Error 14 when a string would pass the longest length.
[[noreturn]] void ThrowStringTooLong();
inline void CheckStringLength(size_t len) {
  if (len > kMaxString) ThrowStringTooLong();
}

// Byte-wise comparison of CP437 text (unsigned); a leading part of a longer string is less.
// Keys of sorts differ early: eight bytes at a time are compared as big-endian words
// before the rest goes to memcmp.
inline int CompareText(std::string_view a, std::string_view b) {
  size_t n = a.size() < b.size() ? a.size() : b.size();
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t x, y;
    std::memcpy(&x, a.data() + i, 8);
    std::memcpy(&y, b.data() + i, 8);
    if (x != y) return __builtin_bswap64(x) < __builtin_bswap64(y) ? -1 : 1;
  }
  int c = i < n ? std::memcmp(a.data() + i, b.data() + i, n - i) : 0;
  if (c != 0) return c;
  return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

}  // namespace qbasic::run
