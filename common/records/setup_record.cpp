// Byte layouts of the settings file's records: each field by its offset and width.
#include "common/records/setup_record.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "basic/text.h"

namespace jex {
namespace {

struct FieldSpan {
  std::string SetupRecord::*field;
  size_t offset;
  size_t width;
};

// The record's fields in byte order; together they cover all 253 bytes.
constexpr FieldSpan kFields[] = {
    {&SetupRecord::key, 0, 4},
    {&SetupRecord::qbasic_dir, 4, 25},
    {&SetupRecord::quickbasic_dir, 29, 25},
    {&SetupRecord::exit_program, 54, 8},
    {&SetupRecord::author, 62, 25},
    {&SetupRecord::source_ext, 87, 3},
    {&SetupRecord::data_ext, 90, 3},
    {&SetupRecord::printer_on, 93, 54},
    {&SetupRecord::printer_off, 147, 54},
    {&SetupRecord::merge_flag, 201, 1},
    {&SetupRecord::program_dir, 202, 50},
    {&SetupRecord::deleted, 252, 1},
};

}  // namespace

SetupRecord::SetupRecord() {
  for (const FieldSpan& f : kFields) this->*f.field = std::string(f.width, ' ');
}

SetupRecord SetupRecord::Defaults() {
  SetupRecord r;
  r.key = basic::FixedWidth(kSetupRecordKey, 4);
  r.qbasic_dir = basic::FixedWidth("C:\\DOS\\", 25);
  r.source_ext = "Q&Z";
  r.data_ext = "DAT";
  return r;
}

SetupRecord SetupRecord::FromBytes(std::span<const uint8_t> bytes) {
  SettingsBytes full{};
  std::copy_n(bytes.begin(), std::min(bytes.size(), full.size()), full.begin());
  SetupRecord r;
  for (const FieldSpan& f : kFields)
    r.*f.field = std::string(reinterpret_cast<const char*>(full.data()) + f.offset, f.width);
  return r;
}

SettingsBytes SetupRecord::ToBytes() const {
  SettingsBytes out{};
  for (const FieldSpan& f : kFields) {
    const std::string text = basic::FixedWidth(this->*f.field, f.width);
    std::memcpy(out.data() + f.offset, text.data(), f.width);
  }
  return out;
}

bool SetupRecord::IsSettingsRecord() const { return basic::FixedWidth(key, 4) == kSetupRecordKey; }

std::string SetupRecord::ProgramDirectory() const {
  std::string dir = program_dir;
  while (!dir.empty() && (dir.back() == ' ' || dir.back() == '\0')) dir.pop_back();
  return dir;
}

std::string SuiteProgramDirectory(std::string_view recorded, const std::filesystem::path& running_dir) {
  if (!recorded.empty()) return std::string(recorded);
  std::string dir = running_dir.string();
  if (!dir.empty() && dir.back() != '/' && dir.back() != '\\') dir += '/';
  return dir;
}

LastMenuOption LastMenuOption::FromBytes(std::span<const uint8_t> bytes) {
  uint8_t raw[4] = {0, 0, 0, 0};
  std::copy_n(bytes.begin(), std::min<size_t>(bytes.size(), 4), raw);
  const uint32_t bits = raw[0] | (raw[1] << 8) | (raw[2] << 16) | (uint32_t{raw[3]} << 24);
  return LastMenuOption{std::bit_cast<float>(bits)};
}

SettingsBytes LastMenuOption::ToBytes() const {
  SettingsBytes out{};
  const uint32_t bits = std::bit_cast<uint32_t>(option);
  for (int i = 0; i < 4; ++i) out[i] = static_cast<uint8_t>(bits >> (8 * i));
  return out;
}

}  // namespace jex
