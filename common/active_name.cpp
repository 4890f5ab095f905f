// Reads and writes the active data base name in the machine's mailbox.
#include "common/active_name.h"

#include <array>
#include <cstdint>

#include "basic/text.h"
#include "common/database_name.h"

namespace jex {

namespace {
constexpr size_t kWords = 8;
}

std::string ReadActiveName(dos::Machine& m) {
  const std::array<uint8_t, 16> bytes = m.mailbox.read();
  std::string name;
  for (size_t j = 0; j < kWords; ++j) {
    const uint8_t low = bytes[2 * j];
    const uint8_t high = bytes[2 * j + 1];
    if (high == 0 && low != 0) name.push_back(static_cast<char>(low));
  }
  name = basic::RTrim(name);
  return IsDatabaseName(name) ? name : std::string();
}

void WriteActiveName(dos::Machine& m, std::string_view name) {
  const std::string kept = basic::RTrim(name);
  std::array<uint8_t, 16> bytes{};
  for (size_t j = 0; j < kept.size() && j < kWords; ++j) bytes[2 * j] = static_cast<uint8_t>(kept[j]);
  m.mailbox.write(bytes);
}

}  // namespace jex
