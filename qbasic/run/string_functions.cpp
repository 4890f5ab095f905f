// String built-ins.
#include "qbasic/run/string_functions.h"

#include <cmath>

#include "dos/error.h"
#include "qbasic/run/value.h"

namespace qbasic::run {

namespace {

// A position or count argument rounded to a LONG; error 5 when below `minimum`.
int64_t Whole(double v, int64_t minimum) {
  int64_t n;
  try {
    n = RoundToLong(v);
  } catch (const dos::Error&) {
    // RoundToLong reports a value outside the LONG range as Overflow. Here that becomes Illegal
    // function call, so a count of 3E9 gives error 5 and not error 6.
    throw dos::Error(dos::kIllegalFunctionCall);
  }
  if (n < minimum) throw dos::Error(dos::kIllegalFunctionCall);
  return n;
}

}  // namespace

// Both limits apply to the rounded number: -0.5 rounds to 0 and is accepted, while 32767.5 rounds
// to the even 32768 and is refused.
int32_t StringCount(double n) {
  int64_t c = Whole(n, 0);
  if (c > static_cast<int64_t>(kMaxString)) throw dos::Error(dos::kIllegalFunctionCall);
  return static_cast<int32_t>(c);
}

// The result is a view into the caller's bytes, as in Right and Mid, so it is valid only as long
// as they are. A count past the end yields the whole string.
std::string_view Left(std::string_view s, double n) {
  int64_t c = Whole(n, 0);
  return s.substr(0, static_cast<size_t>(c < static_cast<int64_t>(s.size()) ? c : s.size()));
}

std::string_view Right(std::string_view s, double n) {
  int64_t c = Whole(n, 0);
  if (c >= static_cast<int64_t>(s.size())) return s;
  return s.substr(s.size() - static_cast<size_t>(c));
}

std::string_view Mid(std::string_view s, double start, double n, bool has_n) {
  int64_t st = Whole(start, 1);
  int64_t len = has_n ? Whole(n, 0) : static_cast<int64_t>(s.size());
  // This test must come before the subtraction below, since `s.size() - from` is unsigned and
  // would wrap for a start far past the end. With "HELLO", start 4 and length 10, `from` is 3,
  // `rest` is 2 and the result is "LO".
  if (st > static_cast<int64_t>(s.size())) return {};
  size_t from = static_cast<size_t>(st - 1);
  size_t rest = s.size() - from;
  return s.substr(from, static_cast<size_t>(len) < rest ? static_cast<size_t>(len) : rest);
}

void MidAssign(char* target, size_t target_len, double start, double n, bool has_n,
               std::string_view replacement) {
  int64_t st = Whole(start, 1);
  // Unlike Mid, which returns an empty string here, an assignment that starts past the end is an
  // error. An empty target therefore fails for any start.
  if (st > static_cast<int64_t>(target_len)) throw dos::Error(dos::kIllegalFunctionCall);
  size_t count = replacement.size();
  if (has_n) {
    int64_t c = Whole(n, 0);
    if (static_cast<size_t>(c) < count) count = static_cast<size_t>(c);
  }
  size_t from = static_cast<size_t>(st - 1);
  // The smallest of replacement size, given length and room left wins. Writing "abc" into "HELLO"
  // at 4 copies two bytes and gives "HELab".
  if (count > target_len - from) count = target_len - from;
  for (size_t i = 0; i < count; ++i) target[from + i] = replacement[i];
}

int32_t Instr(double start, std::string_view s, std::string_view t) {
  int64_t st = Whole(start, 1);
  if (st > 65535) throw dos::Error(dos::kIllegalFunctionCall);
  // The order of these tests decides the empty cases: an empty `s` gives 0 even when `t` is empty
  // too, and otherwise an empty `t` is found at the start position itself.
  if (st > static_cast<int64_t>(s.size())) return 0;
  if (t.empty()) return static_cast<int32_t>(st);
  size_t p = s.find(t, static_cast<size_t>(st - 1));
  return p == std::string_view::npos ? 0 : static_cast<int32_t>(p + 1);
}

std::string Space(double n) { return std::string(static_cast<size_t>(StringCount(n)), ' '); }

std::string StringOf(double n, int code) {
  if (code < 0 || code > 255) throw dos::Error(dos::kIllegalFunctionCall);
  return std::string(static_cast<size_t>(StringCount(n)), static_cast<char>(code));
}

std::string StringOf(double n, std::string_view first) {
  if (first.empty()) throw dos::Error(dos::kIllegalFunctionCall);
  return std::string(static_cast<size_t>(StringCount(n)), first[0]);
}

// Defined here so that the inline Chr in the header can throw without the header including
// dos/error.h.
void ThrowIllegalCall() { throw dos::Error(dos::kIllegalFunctionCall); }

int32_t Asc(std::string_view s) {
  if (s.empty()) throw dos::Error(dos::kIllegalFunctionCall);
  // Going through uint8_t keeps codes above 127 positive where char is signed: byte 200 gives 200,
  // not -56.
  return static_cast<uint8_t>(s[0]);
}

namespace {

std::string InBase(double v, bool integer_arg, int bits_per_digit) {
  uint32_t u;
  if (integer_arg) {
    // The uint16_t step stops the sign from spreading into the upper half: -1 gives "FFFF" in hex
    // here, but "FFFFFFFF" by the LONG path below.
    u = static_cast<uint16_t>(static_cast<int16_t>(RoundToInteger(v)));
  } else {
    u = static_cast<uint32_t>(RoundToLong(v));
  }
  const char* digits = "0123456789ABCDEF";
  uint32_t mask = (1u << bits_per_digit) - 1;
  std::string out;
  // The loop tests at its end so that zero still yields one digit, "0". Digits come out lowest
  // first, hence the insertion at the front.
  do {
    out.insert(out.begin(), digits[u & mask]);
    u >>= bits_per_digit;
  } while (u != 0);
  return out;
}

}  // namespace

std::string Hex(double v, bool integer_arg) { return InBase(v, integer_arg, 4); }
std::string Oct(double v, bool integer_arg) { return InBase(v, integer_arg, 3); }

std::string Mki(double v) {
  std::string s(2, '\0');
  StoreI16(reinterpret_cast<uint8_t*>(s.data()), static_cast<int16_t>(RoundToInteger(v)));
  return s;
}

std::string Mkl(double v) {
  std::string s(4, '\0');
  StoreI32(reinterpret_cast<uint8_t*>(s.data()), RoundToLong(v));
  return s;
}

std::string Mks(double v) {
  std::string s(4, '\0');
  StoreF32(reinterpret_cast<uint8_t*>(s.data()), static_cast<float>(CheckSingle(v)));
  return s;
}

std::string Mkd(double v) {
  std::string s(8, '\0');
  StoreF64(reinterpret_cast<uint8_t*>(s.data()), v);
  return s;
}

namespace {
// Checks only the lower bound; bytes beyond `need` are ignored by the readers.
const uint8_t* Bytes(std::string_view s, size_t need) {
  if (s.size() < need) throw dos::Error(dos::kIllegalFunctionCall);
  return reinterpret_cast<const uint8_t*>(s.data());
}
}  // namespace

int32_t Cvi(std::string_view s) { return LoadI16(Bytes(s, 2)); }
int32_t Cvl(std::string_view s) { return LoadI32(Bytes(s, 4)); }
double Cvs(std::string_view s) { return LoadF32(Bytes(s, 4)); }
double Cvd(std::string_view s) { return LoadF64(Bytes(s, 8)); }

namespace {

// Microsoft Binary Format: `bytes` - 1 bytes of mantissa (low byte first) whose top bit is
// the sign, the mantissa's leading 1 left out, then the exponent byte: the value is
// 0.1mmm (binary) times 2 ^ (exponent - 128), and exponent 0 is zero.
std::string ToMbf(double v, int bytes) {
  std::string s(static_cast<size_t>(bytes), '\0');
  if (v == 0) return s;
  int e = 0;
  const double f = std::frexp(std::fabs(v), &e);  // 0.5 <= f < 1
  const int exponent = e + 128;
  if (exponent > 255) throw dos::Error(dos::kOverflow);
  if (exponent < 1) return s;  // too small: zero
  const int bits = 8 * (bytes - 1);  // mantissa bits with the sign bit's place
  // The mask drops the leading 1, whose place the sign takes. For -2.5 in four bytes, f is 0.625
  // and e is 2: the scaled mantissa A00000 hex is masked to 200000, the sign makes it A00000
  // again, and the bytes are 00 00 A0 82.
  const auto mantissa = static_cast<uint64_t>(std::ldexp(f, bits)) & ((uint64_t{1} << (bits - 1)) - 1);
  const uint64_t packed = mantissa | (v < 0 ? uint64_t{1} << (bits - 1) : 0);
  for (int i = 0; i < bytes - 1; ++i) s[static_cast<size_t>(i)] = static_cast<char>(packed >> (8 * i));
  s[static_cast<size_t>(bytes - 1)] = static_cast<char>(exponent);
  return s;
}

double FromMbf(std::string_view s, int bytes) {
  const uint8_t* b = Bytes(s, static_cast<size_t>(bytes));
  const int exponent = b[bytes - 1];
  if (exponent == 0) return 0;
  const int bits = 8 * (bytes - 1);
  uint64_t packed = 0;
  for (int i = 0; i < bytes - 1; ++i) packed |= uint64_t{b[i]} << (8 * i);
  const uint64_t sign = uint64_t{1} << (bits - 1);
  // ORing in `sign` restores the leading 1, so the real sign has to be read from `packed`
  // afterwards. An eight-byte number has 56 mantissa bits, more than a double's 53, so the cast
  // can round.
  const double f = std::ldexp(static_cast<double>((packed & (sign - 1)) | sign), -bits);
  const double v = std::ldexp(f, exponent - 128);
  return packed & sign ? -v : v;
}

}  // namespace

// Narrowing to float first rounds the mantissa to 24 bits; ToMbf's own integer cast would simply
// cut the extra bits off.
std::string Mksmbf(double v) { return ToMbf(static_cast<float>(CheckSingle(v)), 4); }
std::string Mkdmbf(double v) { return ToMbf(v, 8); }
double Cvsmbf(std::string_view s) { return FromMbf(s, 4); }
double Cvdmbf(std::string_view s) { return FromMbf(s, 8); }

}  // namespace qbasic::run
