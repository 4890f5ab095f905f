// The tests' one temporary directory: a fresh directory under the system's temporary
// directory, removed with its contents; files are written into it (their directories
// made as needed), some with a fixed last-change time, and read back, by their exact
// name or as DOS finds them, without regard to case.
#pragma once

#include <stdlib.h>
#include <sys/time.h>

#include <cctype>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace jex_test {

class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "jexforge-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // Writes `bytes` to the file `name` (a path relative to the directory, whose
  // directories are made as needed) and returns its host path.
  std::filesystem::path Write(const std::string& name, std::string_view bytes) const {
    const std::filesystem::path file = path_ / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }
  // The same, and the file's last change is then this local time (as a directory search
  // reads it).
  void WriteAt(const std::string& name, std::string_view bytes, int year, int month, int day, int hour,
               int minute, int second = 0) const {
    Write(name, bytes);
    SetTime(name, year, month, day, hour, minute, second);
  }
  // Sets the last change of the file `name` to this local time; false when it cannot.
  bool SetTime(const std::string& name, int year, int month, int day, int hour, int minute, int second = 0) const {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;
    const std::time_t when = std::mktime(&tm);
    const timeval times[2] = {{when, 0}, {when, 0}};
    return ::utimes((path_ / name).c_str(), times) == 0;
  }
  // The file's bytes; "" when it does not exist.
  std::string Read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The same; no value when the file does not exist.
  std::optional<std::string> ReadIfAny(const std::string& name) const {
    if (!Exists(name)) return std::nullopt;
    return Read(name);
  }
  bool Exists(const std::string& name) const { return std::filesystem::exists(path_ / name); }

  // The file of the directory whose name is `name` without regard to case (as a program
  // that spells "jexs.dat" finds "JEXS.DAT"): its name as it stands, or no value.
  std::optional<std::string> FindAnyCase(std::string_view name) const {
    auto upper = [](std::string_view text) {
      std::string out(text);
      for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      return out;
    };
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
      const std::string found = entry.path().filename().string();
      if (upper(found) == upper(name)) return found;
    }
    return std::nullopt;
  }
  // The bytes of that file; "" when there is none.
  std::string ReadAnyCase(std::string_view name) const {
    const std::optional<std::string> found = FindAnyCase(name);
    return found ? Read(*found) : "";
  }
  bool ExistsAnyCase(std::string_view name) const { return FindAnyCase(name).has_value(); }

 private:
  std::filesystem::path path_;
};

}  // namespace jex_test
