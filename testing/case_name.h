// Readable names for parameterised test cases made from the text a case is about (a key
// script, a typed value): letters and digits stay, {Key} items become the key's name, and
// other characters their names, so each CTest line names its case in a few characters.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace jex_test {

inline std::string CaseName(std::string_view text) {
  std::string name;
  for (char ch : text) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
      name += ch;
      continue;
    }
    switch (ch) {
      case '{': case '}': break;
      case ' ': name += "Blank"; break;
      case '.': name += "Dot"; break;
      case '-': name += "Dash"; break;
      case '/': name += "Slash"; break;
      case '\\': name += "Backslash"; break;
      case '*': name += "Star"; break;
      case '?': name += "Question"; break;
      case '"': name += "Quote"; break;
      case '\'': name += "Apostrophe"; break;
      case ':': name += "Colon"; break;
      case '#': name += "Hash"; break;
      default: {
        char hex[8];
        std::snprintf(hex, sizeof hex, "X%02X", c);
        name += hex;
      }
    }
  }
  return name.empty() ? "Empty" : name;
}

}  // namespace jex_test
