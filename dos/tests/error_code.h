// The QuickBASIC error number a call raises, for the machine layer's tests.
#pragma once

#include "dos/error.h"

namespace dos_test {

// The QuickBASIC error number a call raises, or 0.
template <typename F>
int ErrorCode(F&& f) {
  try {
    f();
  } catch (const dos::Error& e) {
    return e.code;
  }
  return 0;
}

}  // namespace dos_test
