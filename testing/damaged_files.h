// Damaged copies of a record file for the robustness tests: empty, short, with a partial
// last record, full of NUL or 0xFF bytes, with a Ctrl-Z in it, and pseudo-random bytes; each
// named for its damage, so a failing round says which file it ran on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace jex_test {

struct DamagedFile {
  std::string name;
  std::string bytes;
};

// Bytes from a fixed linear congruential stream: the same for one seed on every run.
inline std::string NoiseBytes(uint32_t seed, size_t n) {
  std::string out;
  for (size_t i = 0; i < n; ++i) {
    seed = seed * 1103515245u + 12345u;
    out += static_cast<char>(seed >> 16);
  }
  return out;
}

// Damaged versions of `good`, a file of records `record` bytes long.
inline std::vector<DamagedFile> DamagedCopies(const std::string& good, size_t record) {
  std::string ctrl_z = good;
  if (!ctrl_z.empty()) ctrl_z[ctrl_z.size() / 3] = '\x1a';
  return {{"empty", ""},
          {"short", good.substr(0, record / 2)},
          {"partial last record", good + good.substr(0, record / 3)},
          {"NULs", std::string(record * 2, '\0')},
          {"0xFF bytes", std::string(record * 2 + 7, '\xff')},
          {"a Ctrl-Z", ctrl_z},
          {"noise", NoiseBytes(7, record * 3 + 11)}};
}

}  // namespace jex_test
