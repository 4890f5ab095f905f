// Small fixed-length record files for the index, stepping and saving tests: 10-byte records
// of a 4-character key, five bytes of data and the deleted flag in the last byte.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "common/record_file.h"
#include "testing/harness.h"

namespace jex_test {

inline constexpr jex::RecordLayout kTenByteLayout{10, 0, 4, 9};

// One record: key and data blank-padded to 4 and 5, then the flag.
inline std::string Record(const std::string& key, const std::string& data = "", char flag = ' ') {
  std::string r = (key + "    ").substr(0, 4) + (data + "     ").substr(0, 5);
  r.push_back(flag);
  return r;
}

// Records keyed "1", "2", ... "n".
inline std::vector<std::string> NumberedRecords(int n) {
  std::vector<std::string> records;
  for (int i = 1; i <= n; ++i) records.push_back(Record(std::to_string(i)));
  return records;
}

class RecordFixture {
 public:
  explicit RecordFixture(const std::vector<std::string>& records, const std::string& keys = "",
                         const std::string& tail = "")
      : harness_(keys) {
    std::ofstream out(harness_.dir() / "T.DAT", std::ios::binary);
    for (const std::string& r : records) out << r;
    out << tail;  // a short, damaged last record
    out.close();
    harness_.m().files.open("T.DAT", dos::FileMode::Random, 1, kTenByteLayout.record_length);
    file.file_number = 1;
    file.layout = kTenByteLayout;
    file.display = [this] { shown.push_back(std::string(file.buffer.begin(), file.buffer.end())); };
  }

  Harness& h() { return harness_; }
  dos::HeadlessMachine& m() { return harness_.m(); }

  // The file's bytes as they are now.
  std::string bytes() {
    m().files.close(1);
    std::ifstream in(harness_.dir() / "T.DAT", std::ios::binary);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    m().files.open("T.DAT", dos::FileMode::Random, 1, kTenByteLayout.record_length);
    return all;
  }

  jex::RecordFile file;
  std::vector<std::string> shown;  // what the display routine was given

 private:
  Harness harness_;
};

}  // namespace jex_test
