// Key scripts for the headless machine: plain characters, named keys in braces, {#N} bytes,
// {wait N} pauses and doubled braces for literal ones.
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <stdexcept>

#include "dos/ascii_case.h"
#include "dos/cp437.h"
#include "dos/extended_keys.h"
#include "dos/headless.h"
#include "dos/services.h"

namespace dos {

namespace {

// Keys are in capitals because ParseBraced looks up the upper-cased body, so an entry with small
// letters would never match. The map is built on the first call and shared afterwards.
const std::map<std::string, std::string>& NamedKeys() {
  static const std::map<std::string, std::string> keys = [] {
    std::map<std::string, std::string> k = {
        {"ENTER", "\r"},          {"ESC", "\x1b"},          {"BKSP", "\b"},
        {"TAB", "\t"},            {"UP", ExtendedKey(kScanUp)},     {"DOWN", ExtendedKey(kScanDown)},
        {"LEFT", ExtendedKey(kScanLeft)},   {"RIGHT", ExtendedKey(kScanRight)},  {"PGUP", ExtendedKey(kScanPgUp)},
        {"PGDN", ExtendedKey(kScanPgDn)},   {"HOME", ExtendedKey(kScanHome)},   {"END", ExtendedKey(kScanEnd)},
        {"INS", ExtendedKey(kScanIns)},    {"DEL", ExtendedKey(kScanDel)},
    };
    // Relies on consecutive scan codes: F3 is kScanF1 + 2. A name past F10 is not in the map and
    // ends as a bad item.
    for (int f = 1; f <= 10; ++f) k["F" + std::to_string(f)] = ExtendedKey(kScanF1 + f - 1);
    return k;
  }();
  return keys;
}

bool AllDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

ScriptItem ParseBraced(const std::string& body) {
  std::string upper = UpperLetters(body);
  if (auto it = NamedKeys().find(upper); it != NamedKeys().end()) return ScriptItem{it->second, 0};
  // At most three digits get through, so atoi cannot overflow; {#999} passes this test but fails
  // the 255 limit and reaches the throw.
  if (upper.size() > 1 && upper[0] == '#' && AllDigits(upper.substr(1)) && upper.size() <= 4) {
    int code = std::atoi(upper.c_str() + 1);
    if (code <= 255) return ScriptItem{std::string(1, static_cast<char>(code)), 0};
  }
  if (upper.rfind("WAIT ", 0) == 0) {
    std::string n = body.substr(5);
    char* end = nullptr;
    double seconds = std::strtod(n.c_str(), &end);
    // The leading digit rules out signs, blanks and "inf", which strtod would take; *end rejects
    // trailing text, as in "5s". {wait 0} is valid: its empty key marks it as a wait, which the
    // keyboard passes at once.
    if (!n.empty() && std::isdigit(static_cast<unsigned char>(n[0])) && end && *end == '\0' &&
        std::isfinite(seconds) && seconds <= 86400.0 * 366)
      return ScriptItem{"", seconds};
  }
  throw std::invalid_argument("bad key script item {" + body + "}");
}

// One character of the script: a UTF-8 sequence becomes its CP437 byte, other bytes stay.
size_t TakeChar(std::string_view s, size_t i, std::string& key) {
  auto b = static_cast<uint8_t>(s[i]);
  int len = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 ? 2 : 1;
  if (b >= 0xF8 || len == 1 || i + len > s.size()) {
    key = std::string(1, s[i]);
    return 1;
  }
  // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for lengths 2, 3, 4. Bytes C3 A9
  // give 3, then (3 << 6) | 0x29 = 0xE9.
  char32_t cp = b & (0x7F >> len);
  for (int k = 1; k < len; ++k) {
    auto c = static_cast<uint8_t>(s[i + k]);
    // On a broken sequence only the lead byte is consumed, so the bytes after it are read afresh
    // as characters of their own.
    if ((c & 0xC0) != 0x80) {
      key = std::string(1, s[i]);
      return 1;
    }
    cp = (cp << 6) | (c & 0x3F);
  }
  key = std::string(1, static_cast<char>(UnicodeToCp437(cp)));
  return static_cast<size_t>(len);
}

}  // namespace

std::vector<ScriptItem> ParseKeyScript(std::string_view script) {
  std::vector<ScriptItem> items;
  size_t i = 0;
  while (i < script.size()) {
    char c = script[i];
    if (c == '{' || c == '}') {
      // Doubled braces must be tested before a named item, or "{{" would start one. "{{Enter}"
      // therefore types "{Enter" and then throws at the single "}".
      if (i + 1 < script.size() && script[i + 1] == c) {
        items.push_back(ScriptItem{std::string(1, c), 0});
        i += 2;
        continue;
      }
      if (c == '}') throw std::invalid_argument("unmatched } in key script (write }} for a brace)");
      size_t close = script.find('}', i + 1);
      if (close == std::string_view::npos) throw std::invalid_argument("unclosed { in key script");
      items.push_back(ParseBraced(std::string(script.substr(i + 1, close - i - 1))));
      i = close + 1;
      continue;
    }
    std::string key;
    // TakeChar returns at least 1, so the loop always advances.
    i += TakeChar(script, i, key);
    items.push_back(ScriptItem{key, 0});
  }
  return items;
}

}  // namespace dos
