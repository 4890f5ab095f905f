// The whole number a definitions text holds.
#include "common/definitions/stored_number.h"

#include "basic/numbers.h"
#include "dos/error.h"

namespace jex::definitions {

double StoredNumber(std::string_view text) {
  double v = 0;
  try {
    v = basic::Val(text);
  } catch (const dos::Error&) {
    return 0;
  }
  return basic::RoundHalfEven(v);
}

}  // namespace jex::definitions
