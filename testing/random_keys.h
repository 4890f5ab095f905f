// The random-key driver: a fixed pseudo-random stream of keys from a test's own list, the
// same stream on every run for one seed, to drive a program through key sequences nobody
// wrote by hand.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace jex_test {

class RandomKeys {
 public:
  // Keys in the player's script notation ("{Enter}", "a", "{#200}" ...).
  RandomKeys(uint32_t seed, std::vector<std::string> keys) : random_(seed), keys_(std::move(keys)) {}

  // The next number of the stream (for a test's own choices between scripts).
  uint32_t Next() { return static_cast<uint32_t>(random_()); }
  // `count` keys drawn from the list, run together as one script.
  std::string Script(int count) {
    std::string script;
    for (int i = 0; i < count; ++i) script += keys_[Next() % keys_.size()];
    return script;
  }

 private:
  std::mt19937 random_;
  std::vector<std::string> keys_;
};

}  // namespace jex_test
