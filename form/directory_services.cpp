// The directory services module over the machine's directory search and clock.
#include "form/directory_services.h"

#include <algorithm>
#include <cstring>

#include "basic/text.h"
#include "dos/calendar.h"
#include "dos/error.h"
#include "dos/machine.h"

namespace jex::form {
namespace {

constexpr size_t kAreaAttribute = 21;
constexpr size_t kAreaName = 30;
constexpr int kNoMoreFiles = 18;
constexpr int kFileNotFound = 2;
constexpr int kPathNotFound = 3;
constexpr uint8_t kArchive = 0x20;

// A name DOS could hold: base of 1 to 8 characters, at most one ".", extension up to 3.
bool IsDosShaped(std::string_view name) {
  size_t dot = name.find('.');
  std::string_view base = name.substr(0, dot);
  std::string_view ext = dot == std::string_view::npos ? std::string_view{} : name.substr(dot + 1);
  if (base.empty() || base.size() > 8 || ext.size() > 3) return false;
  if (ext.find('.') != std::string_view::npos) return false;
  return std::none_of(name.begin(), name.end(), [](char c) { return c == ' ' || static_cast<uint8_t>(c) < 32; });
}

// 0 = Sunday (Sakamoto's method).
int Weekday(int year, int month, int day) {
  static constexpr int kOffsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  if (month < 3) year -= 1;
  return (year + year / 4 - year / 100 + year / 400 + kOffsets[month - 1] + day) % 7;
}

}  // namespace

int32_t FindRecord::size() const {
  uint32_t v = static_cast<uint32_t>(bytes[5]) | (static_cast<uint32_t>(bytes[6]) << 8) |
               (static_cast<uint32_t>(bytes[7]) << 16) | (static_cast<uint32_t>(bytes[8]) << 24);
  return static_cast<int32_t>(v);
}

std::string FindRecord::name() const { return std::string(bytes.begin() + 9, bytes.begin() + 21); }

FileTimeParts UnpackFileTime(uint16_t packed) {
  return {static_cast<int16_t>(packed >> 11), static_cast<int16_t>((packed >> 5) & 0x3F),
          static_cast<int16_t>((packed & 0x1F) * 2)};
}

FileDateParts UnpackFileDate(uint16_t packed) {
  return {static_cast<int16_t>((packed >> 5) & 0x0F), static_cast<int16_t>(packed & 0x1F),
          static_cast<int16_t>(packed >> 9)};
}

uint16_t PackFileTime(int hours, int minutes, int seconds) {
  return static_cast<uint16_t>(((hours & 0x1F) << 11) | ((minutes & 0x3F) << 5) | ((seconds / 2) & 0x1F));
}

uint16_t PackFileDate(int month, int day, int year_offset) {
  return static_cast<uint16_t>(((year_offset & 0x7F) << 9) | ((month & 0x0F) << 5) | (day & 0x1F));
}

int ValidateDate(int month, int day, int year) {
  if (year < 1980 || year > 2099 || month < 1 || month > 12) return 255;
  return day >= 1 && day <= dos::DaysInMonth(year, month) ? 0 : 255;
}

int ValidateTime(int hours, int minutes, int seconds) {
  bool ok = hours >= 0 && hours <= 23 && minutes >= 0 && minutes <= 59 && seconds >= 0 && seconds <= 59;
  return ok ? 0 : 255;
}

int SetDate(int, int, int) { return 255; }
int SetTime(int, int, int, int) { return 255; }

DirectoryServices::DirectoryServices(dos::Machine& machine) : machine_(machine) {}

std::string DirectoryServices::FindFile(std::string_view pattern) {
  int r = pattern.empty() ? FindNext(record_) : FindFirst(std::string(pattern) + '\0', 0, record_);
  return r == 0 ? basic::RTrim(record_.name()) : std::string();
}

int DirectoryServices::FindFirst(std::string_view pattern, int attribute, FindRecord& record) {
  if (pattern.empty()) return kFileNotFound;
  std::string_view wanted = pattern.substr(0, pattern.find('\0'));
  matches_.clear();
  next_ = 0;
  int result = kFileNotFound;
  try {
    for (dos::DirEntry& entry : machine_.fs.find(wanted, (attribute & 0x10) != 0)) {
      if ((!entry.directory || (attribute & 0x10)) && IsDosShaped(entry.name)) matches_.push_back(std::move(entry));
    }
    if (!matches_.empty()) {
      Fill(matches_[next_++]);
      result = 0;
    }
  } catch (const dos::Error&) {
    result = kPathNotFound;
  }
  CopyFindRecord(record);
  return result;
}

int DirectoryServices::FindNext(FindRecord& record) {
  int result = kNoMoreFiles;
  if (next_ < matches_.size()) {
    Fill(matches_[next_++]);
    result = 0;
  }
  CopyFindRecord(record);
  return result;
}

void DirectoryServices::Fill(const dos::DirEntry& entry) {
  auto& a = transfer_area_;
  a[kAreaAttribute] = entry.directory ? 0x10 : kArchive;
  a[22] = static_cast<uint8_t>(entry.time & 0xFF);
  a[23] = static_cast<uint8_t>(entry.time >> 8);
  a[24] = static_cast<uint8_t>(entry.date & 0xFF);
  a[25] = static_cast<uint8_t>(entry.date >> 8);
  for (int i = 0; i < 4; ++i) a[26 + i] = static_cast<uint8_t>(entry.size >> (8 * i));
  std::fill(a.begin() + kAreaName, a.end(), 0);
  std::memcpy(a.data() + kAreaName, entry.name.data(), std::min<size_t>(entry.name.size(), 12));
}

void DirectoryServices::CopyFindRecord(FindRecord& record) const {
  std::fill(record.bytes.begin(), record.bytes.begin() + 21, ' ');
  std::copy(transfer_area_.begin() + kAreaAttribute, transfer_area_.begin() + kAreaAttribute + 9, record.bytes.begin());
  for (size_t i = 0; i < 12 && transfer_area_[kAreaName + i] != 0; ++i) {
    record.bytes[9 + i] = transfer_area_[kAreaName + i];
  }
}

int DirectoryServices::GetDrive() const {
  std::string cwd = machine_.fs.dos_cwd();
  if (cwd.size() >= 2 && cwd[1] == ':') return basic::UCase(cwd.substr(0, 1))[0] - 'A';
  return 2;
}

int DirectoryServices::SelectDrive(int) {
  // The machine has the one drive C; selecting another leaves it current.
  return 3;
}

void DirectoryServices::ChangeDrive(std::string_view drive) {
  if (drive.empty()) return;
  SelectDrive(basic::UCase(drive.substr(0, 1))[0] - 'A');
}

int DirectoryServices::GetDirectory(int drive, std::string& buffer) const {
  if (buffer.size() < 64) return -1;
  if (drive != 0 && drive - 1 != GetDrive()) return -15;
  std::string cwd = machine_.fs.dos_cwd();
  size_t root = cwd.find('\\');
  std::string dir = root == std::string::npos ? std::string() : cwd.substr(root + 1);
  dir = dir.substr(0, std::min<size_t>(dir.size(), 63));
  std::fill(buffer.begin(), buffer.end(), '\0');
  std::copy(dir.begin(), dir.end(), buffer.begin());
  return 0;
}

std::string DirectoryServices::CurrentDirectory(std::string_view drive) {
  char given = drive.empty() ? '\0' : basic::UCase(drive.substr(0, 1))[0];
  int number = given >= 'A' && given <= 'Z' ? given - 'A' + 1 : 0;
  char letter = static_cast<char>('A' + (number == 0 ? GetDrive() : number - 1));
  std::string buffer(64, '\0');
  if (GetDirectory(number, buffer) != 0) return std::string(1, letter) + ":\\";
  return std::string(1, letter) + ":\\" + buffer.substr(0, buffer.find('\0'));
}

void DirectoryServices::FullPathName(std::string& path) {
  std::string in = path.substr(0, std::min<size_t>(path.size(), 80));
  try {
    std::string full = machine_.fs.dos_form(machine_.fs.resolve(in));
    path = full.substr(0, std::min<size_t>(full.size(), 80));
  } catch (const dos::Error&) {
    // The true-name service fails on a bad path: the path is left as it was.
  }
}

SystemDate DirectoryServices::GetDate() const {
  dos::DateTime now = machine_.clock.now();
  return {static_cast<int16_t>(now.day), static_cast<int16_t>(now.month), static_cast<int16_t>(now.year),
          static_cast<int16_t>(Weekday(now.year, now.month, now.day))};
}

SystemTime DirectoryServices::GetTime() const {
  dos::DateTime now = machine_.clock.now();
  return {static_cast<int16_t>(now.hour), static_cast<int16_t>(now.minute), static_cast<int16_t>(now.second),
          static_cast<int16_t>(now.hundredths)};
}

}  // namespace jex::form
