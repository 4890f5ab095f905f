// VAL: the number at the start of a text, read as QuickBASIC reads it.
#include <charconv>
#include <cstdint>
#include <string>
#include <system_error>

#include "basic/numbers.h"
#include "dos/error.h"

namespace basic {

namespace {


// Reads text left to right; blanks, tabs and line feeds are skipped wherever they are.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  // The next character that is not skipped, or 0 at the end.
  char peek() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n')) ++pos_;
    return pos_ < text_.size() ? text_[pos_] : '\0';
  }
  void take() { ++pos_; }

 private:
  std::string_view text_;
  size_t pos_ = 0;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int DigitValue(char c, int radix) {
  int v = -1;
  if (IsDigit(c)) v = c - '0';
  else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
  else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
  return v < radix ? v : -1;
}

// &H and &O (or & alone, octal) numbers: up to FFFF an INTEGER, beyond that a LONG,
// both read as two's complement (&HFFFF is -1).
double ReadRadix(Reader& in) {
  int radix = 8;
  char c = in.peek();
  if (c == 'H' || c == 'h') {
    radix = 16;
    in.take();
  } else if (c == 'O' || c == 'o') {
    in.take();
  }
  uint64_t value = 0;
  for (int digit; (digit = DigitValue(in.peek(), radix)) >= 0; in.take()) {
    value = value * radix + digit;
    if (value > 0xFFFFFFFFu) throw dos::Error(dos::kOverflow);
  }
  if (value <= 0xFFFFu) return static_cast<int16_t>(static_cast<uint16_t>(value));
  return static_cast<int32_t>(static_cast<uint32_t>(value));
}

}  // namespace

double Val(std::string_view text) {
  Reader in(text);
  if (in.peek() == '&') {
    in.take();
    return ReadRadix(in);
  }
  std::string number;
  char c = in.peek();
  if (c == '+' || c == '-') {
    if (c == '-') number += '-';
    in.take();
  }
  bool point = false;
  int digits = 0;
  // Decimal order of the leading digit, to tell overflow from underflow.
  long order = 0;
  bool leading = true;
  for (c = in.peek(); IsDigit(c) || (c == '.' && !point); c = in.peek()) {
    if (c == '.') {
      point = true;
    } else {
      ++digits;
      if (leading && c == '0') {
        if (point) --order;
      } else {
        leading = false;
        if (!point) ++order;
      }
    }
    number += c;
    in.take();
  }
  if (digits == 0) return 0.0;
  if (c == 'E' || c == 'e' || c == 'D' || c == 'd') {
    in.take();
    std::string exponent = "e";
    c = in.peek();
    if (c == '+' || c == '-') {
      exponent += c;
      in.take();
    }
    long power = 0;
    bool any = false;
    for (c = in.peek(); IsDigit(c); c = in.peek()) {
      any = true;
      if (power < 100000) power = power * 10 + (c - '0');
      in.take();
    }
    if (any) {
      number += exponent + std::to_string(power);
      order += exponent.size() > 1 && exponent[1] == '-' ? -power : power;
    }
  }
  double value = 0;
  auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    if (!leading && order > 0) throw dos::Error(dos::kOverflow);
    return 0.0;
  }
  return value == 0 ? 0.0 : value;
}

}  // namespace basic
