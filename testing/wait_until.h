// Polling for the tests that drive a real terminal: waits until a condition holds.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace jex_test {

// Asks `done` every 50 ms until it holds (true) or ten seconds pass (false).
inline bool WaitUntil(const std::function<bool()>& done) {
  for (int i = 0; i < 200; ++i) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

}  // namespace jex_test
