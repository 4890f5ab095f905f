// VAL rounded halves to even, with overflow as no number.
#include "common/rounded_number.h"

#include "basic/numbers.h"
#include "dos/error.h"

namespace jex {

std::optional<double> RoundedVal(std::string_view text) {
  try {
    return basic::RoundHalfEven(basic::Val(text));
  } catch (const dos::Error&) {
    return std::nullopt;
  }
}

std::optional<int16_t> RoundedVal16(std::string_view text) {
  const std::optional<double> v = RoundedVal(text);
  if (!v || !(*v >= -32768 && *v <= 32767)) return std::nullopt;
  return static_cast<int16_t>(*v);
}

}  // namespace jex
