// The extended keys (arrows, page, edit and function keys): their scan codes, named once,
// and how to tell one from the other keys. The keyboard gives an extended key as two
// bytes, character 0 and the scan code (ExtendedKey in dos/services.h makes one).
#pragma once

#include <cstdint>
#include <string_view>

namespace dos {

inline constexpr uint8_t kScanShiftTab = 15;
inline constexpr uint8_t kScanF1 = 59;
inline constexpr uint8_t kScanF2 = 60;
inline constexpr uint8_t kScanF3 = 61;
inline constexpr uint8_t kScanF4 = 62;
inline constexpr uint8_t kScanF5 = 63;
inline constexpr uint8_t kScanF6 = 64;
inline constexpr uint8_t kScanF7 = 65;
inline constexpr uint8_t kScanF8 = 66;
inline constexpr uint8_t kScanF9 = 67;
inline constexpr uint8_t kScanF10 = 68;
inline constexpr uint8_t kScanHome = 71;
inline constexpr uint8_t kScanUp = 72;
inline constexpr uint8_t kScanPgUp = 73;
inline constexpr uint8_t kScanLeft = 75;
inline constexpr uint8_t kScanRight = 77;
inline constexpr uint8_t kScanEnd = 79;
inline constexpr uint8_t kScanDown = 80;
inline constexpr uint8_t kScanPgDn = 81;
inline constexpr uint8_t kScanIns = 82;
inline constexpr uint8_t kScanDel = 83;
inline constexpr uint8_t kScanF11 = 133;
inline constexpr uint8_t kScanF12 = 134;

// A key of two bytes, character 0 and the scan code.
inline bool IsExtendedKey(std::string_view key) { return key.size() == 2 && key[0] == '\0'; }

// The scan code of an extended key; 0 for any other key.
inline uint8_t ScanCode(std::string_view key) {
  return IsExtendedKey(key) ? static_cast<uint8_t>(key[1]) : uint8_t{0};
}

}  // namespace dos
