// A record's bytes as text, for any record type with ToBytes() (settings, form and
// definition records), and a file of several records run together.
#pragma once

#include <string>
#include <vector>

namespace jex_test {

template <class Record>
std::string RecordText(const Record& record) {
  const auto bytes = record.ToBytes();
  return std::string(bytes.begin(), bytes.end());
}

template <class Record>
std::string RecordsText(const std::vector<Record>& records) {
  std::string out;
  for (const Record& r : records) out += RecordText(r);
  return out;
}

}  // namespace jex_test
