// The text lines of a file with CR LF line ends, as generated sources and listings hold them.
#pragma once

#include <string>
#include <vector>

namespace jex_test {

// The lines without their CR LF; a last line without one counts too.
inline std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find("\r\n", start);
    if (end == std::string::npos) end = text.size();
    out.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return out;
}

}  // namespace jex_test
