// Byte layouts of the form header, stamp and field definition records.
#include "common/records/form_records.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "basic/text.h"

namespace jex {
namespace {

// Reads `width` bytes at `offset`; bytes beyond a short buffer read as zero.
std::string Take(std::span<const uint8_t> bytes, size_t offset, size_t width) {
  std::string out(width, '\0');
  for (size_t i = 0; i < width && offset + i < bytes.size(); ++i) out[i] = static_cast<char>(bytes[offset + i]);
  return out;
}

uint8_t ByteAt(std::span<const uint8_t> bytes, size_t offset) {
  return offset < bytes.size() ? bytes[offset] : 0;
}

int16_t Int16At(std::span<const uint8_t> bytes, size_t offset) {
  return static_cast<int16_t>(ByteAt(bytes, offset) | (ByteAt(bytes, offset + 1) << 8));
}

void PutText(FormRecordBytes& out, size_t offset, size_t width, std::string_view text) {
  std::string fixed = basic::FixedWidth(text, width);
  std::memcpy(out.data() + offset, fixed.data(), width);
}

void PutInt16(FormRecordBytes& out, size_t offset, int16_t value) {
  auto v = static_cast<uint16_t>(value);
  out[offset] = static_cast<uint8_t>(v & 0xFF);
  out[offset + 1] = static_cast<uint8_t>(v >> 8);
}

// One text field of a record's layout: the member, its offset and its width. Each record's
// table names its layout once for reading, writing and blanking.
template <typename Record>
struct TextAt {
  std::string Record::*member;
  size_t offset;
  size_t width;
};

template <typename Record, size_t N>
void TakeText(Record& r, std::span<const uint8_t> bytes, const std::array<TextAt<Record>, N>& layout) {
  for (const TextAt<Record>& f : layout) r.*f.member = Take(bytes, f.offset, f.width);
}

template <typename Record, size_t N>
void PutText(FormRecordBytes& out, const Record& r, const std::array<TextAt<Record>, N>& layout) {
  for (const TextAt<Record>& f : layout) PutText(out, f.offset, f.width, r.*f.member);
}

constexpr std::array<TextAt<FormHeaderRecord>, 7> kHeaderText{{
    {&FormHeaderRecord::key, 0, 4},
    {&FormHeaderRecord::program_name, 4, 8},
    {&FormHeaderRecord::data_file_name, 12, 8},
    {&FormHeaderRecord::title, 20, 25},
    {&FormHeaderRecord::sub_title, 45, 25},
    {&FormHeaderRecord::author, 70, 25},
    {&FormHeaderRecord::exit_program, 95, 8},
}};
constexpr size_t kHeaderNotUsedOffset = 103;
constexpr size_t kHeaderDeletedOffset = 117;
constexpr size_t kHeaderResortOffset = 118;

constexpr std::array<TextAt<FieldDefinitionRecord>, 9> kFieldText{{
    {&FieldDefinitionRecord::key, 0, 4},
    {&FieldDefinitionRecord::prompt, 10, 30},
    {&FieldDefinitionRecord::variable_name, 40, 8},
    {&FieldDefinitionRecord::type, 48, 1},
    {&FieldDefinitionRecord::length, 49, 2},
    {&FieldDefinitionRecord::decimals, 51, 2},
    {&FieldDefinitionRecord::not_used, 53, 15},
    {&FieldDefinitionRecord::report_title, 68, 25},
    {&FieldDefinitionRecord::attributes, 93, 25},
}};
// The row, column and prompt width: 16-bit integers.
struct IntAt {
  int16_t FieldDefinitionRecord::*member;
  size_t offset;
};
constexpr std::array<IntAt, 3> kFieldInts{{
    {&FieldDefinitionRecord::row, 4},
    {&FieldDefinitionRecord::column, 6},
    {&FieldDefinitionRecord::prompt_width, 8},
}};
constexpr size_t kFieldDeletedOffset = 118;

}  // namespace

std::string RecordKey(std::span<const uint8_t> bytes) {
  std::string key(4, ' ');
  for (size_t i = 0; i < 4 && i < bytes.size(); ++i) key[i] = static_cast<char>(bytes[i]);
  return key;
}

FormHeaderRecord FormHeaderRecord::FromBytes(std::span<const uint8_t> bytes) {
  FormHeaderRecord r;
  TakeText(r, bytes, kHeaderText);
  for (size_t i = 0; i < r.not_used.size(); ++i) r.not_used[i] = ByteAt(bytes, kHeaderNotUsedOffset + i);
  r.deleted_flag = static_cast<char>(ByteAt(bytes, kHeaderDeletedOffset));
  r.resort_flag = static_cast<char>(ByteAt(bytes, kHeaderResortOffset));
  return r;
}

FormRecordBytes FormHeaderRecord::ToBytes() const {
  FormRecordBytes out{};
  PutText(out, *this, kHeaderText);
  std::copy(not_used.begin(), not_used.end(), out.begin() + kHeaderNotUsedOffset);
  out[kHeaderDeletedOffset] = static_cast<uint8_t>(deleted_flag);
  out[kHeaderResortOffset] = static_cast<uint8_t>(resort_flag);
  return out;
}

std::string FormStamp(std::string_view time_text, std::string_view date_text) {
  return basic::FixedWidth(basic::FixedWidth(time_text, 8) + basic::FixedWidth(date_text, 10), 25);
}

std::string StampTime(std::string_view stamp) { return basic::FixedWidth(stamp.substr(0, std::min<size_t>(8, stamp.size())), 8); }

std::string StampDate(std::string_view stamp) {
  return basic::FixedWidth(stamp.size() > 8 ? stamp.substr(8, 10) : std::string_view{}, 10);
}

FormStampRecord FormStampRecord::ForNewHeader(const FormHeaderRecord& header, std::string_view time_text,
                                              std::string_view date_text) {
  FormStampRecord s;
  s.bytes = header.ToBytes();
  PutText(s.bytes, 0, 4, kStampKey);
  PutText(s.bytes, kCreatedOffset, kStampWidth, FormStamp(time_text, date_text));
  PutText(s.bytes, kChangedOffset, kStampWidth, "");
  return s;
}

FormStampRecord FormStampRecord::FromBytes(std::span<const uint8_t> bytes) {
  FormStampRecord s;
  for (size_t i = 0; i < s.bytes.size(); ++i) s.bytes[i] = ByteAt(bytes, i);
  return s;
}

std::string FormStampRecord::key() const { return Take(bytes, 0, 4); }
std::string FormStampRecord::created() const { return Take(bytes, kCreatedOffset, kStampWidth); }
std::string FormStampRecord::changed() const { return Take(bytes, kChangedOffset, kStampWidth); }

void FormStampRecord::set_changed(std::string_view time_text, std::string_view date_text) {
  PutText(bytes, kChangedOffset, kStampWidth, FormStamp(time_text, date_text));
}

FieldDefinitionRecord FieldDefinitionRecord::Blank() {
  FieldDefinitionRecord r;
  for (const TextAt<FieldDefinitionRecord>& f : kFieldText) r.*f.member = std::string(f.width, ' ');
  return r;
}

FieldDefinitionRecord FieldDefinitionRecord::FromBytes(std::span<const uint8_t> bytes) {
  FieldDefinitionRecord r;
  TakeText(r, bytes, kFieldText);
  for (const IntAt& f : kFieldInts) r.*f.member = Int16At(bytes, f.offset);
  r.deleted_flag = static_cast<char>(ByteAt(bytes, kFieldDeletedOffset));
  return r;
}

FormRecordBytes FieldDefinitionRecord::ToBytes() const {
  FormRecordBytes out{};
  PutText(out, *this, kFieldText);
  for (const IntAt& f : kFieldInts) PutInt16(out, f.offset, this->*f.member);
  out[kFieldDeletedOffset] = static_cast<uint8_t>(deleted_flag);
  return out;
}

}  // namespace jex
