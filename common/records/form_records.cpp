// Byte layouts of the form header, stamp and field definition records.
#include "common/records/form_records.h"

#include <algorithm>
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

}  // namespace

std::string RecordKey(std::span<const uint8_t> bytes) {
  std::string key(4, ' ');
  for (size_t i = 0; i < 4 && i < bytes.size(); ++i) key[i] = static_cast<char>(bytes[i]);
  return key;
}

FormHeaderRecord FormHeaderRecord::FromBytes(std::span<const uint8_t> bytes) {
  FormHeaderRecord r;
  r.key = Take(bytes, 0, 4);
  r.program_name = Take(bytes, 4, 8);
  r.data_file_name = Take(bytes, 12, 8);
  r.title = Take(bytes, 20, 25);
  r.sub_title = Take(bytes, 45, 25);
  r.author = Take(bytes, 70, 25);
  r.exit_program = Take(bytes, 95, 8);
  for (size_t i = 0; i < r.not_used.size(); ++i) r.not_used[i] = ByteAt(bytes, 103 + i);
  r.deleted_flag = static_cast<char>(ByteAt(bytes, 117));
  r.resort_flag = static_cast<char>(ByteAt(bytes, 118));
  return r;
}

FormRecordBytes FormHeaderRecord::ToBytes() const {
  FormRecordBytes out{};
  PutText(out, 0, 4, key);
  PutText(out, 4, 8, program_name);
  PutText(out, 12, 8, data_file_name);
  PutText(out, 20, 25, title);
  PutText(out, 45, 25, sub_title);
  PutText(out, 70, 25, author);
  PutText(out, 95, 8, exit_program);
  std::copy(not_used.begin(), not_used.end(), out.begin() + 103);
  out[117] = static_cast<uint8_t>(deleted_flag);
  out[118] = static_cast<uint8_t>(resort_flag);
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
  r.key = std::string(4, ' ');
  r.prompt = std::string(30, ' ');
  r.variable_name = std::string(8, ' ');
  r.type = " ";
  r.length = "  ";
  r.decimals = "  ";
  r.not_used = std::string(15, ' ');
  r.report_title = std::string(25, ' ');
  r.attributes = std::string(25, ' ');
  return r;
}

FieldDefinitionRecord FieldDefinitionRecord::FromBytes(std::span<const uint8_t> bytes) {
  FieldDefinitionRecord r;
  r.key = Take(bytes, 0, 4);
  r.row = Int16At(bytes, 4);
  r.column = Int16At(bytes, 6);
  r.prompt_width = Int16At(bytes, 8);
  r.prompt = Take(bytes, 10, 30);
  r.variable_name = Take(bytes, 40, 8);
  r.type = Take(bytes, 48, 1);
  r.length = Take(bytes, 49, 2);
  r.decimals = Take(bytes, 51, 2);
  r.not_used = Take(bytes, 53, 15);
  r.report_title = Take(bytes, 68, 25);
  r.attributes = Take(bytes, 93, 25);
  r.deleted_flag = static_cast<char>(ByteAt(bytes, 118));
  return r;
}

FormRecordBytes FieldDefinitionRecord::ToBytes() const {
  FormRecordBytes out{};
  PutText(out, 0, 4, key);
  PutInt16(out, 4, row);
  PutInt16(out, 6, column);
  PutInt16(out, 8, prompt_width);
  PutText(out, 10, 30, prompt);
  PutText(out, 40, 8, variable_name);
  PutText(out, 48, 1, type);
  PutText(out, 49, 2, length);
  PutText(out, 51, 2, decimals);
  PutText(out, 53, 15, not_used);
  PutText(out, 68, 25, report_title);
  PutText(out, 93, 25, attributes);
  out[118] = static_cast<uint8_t>(deleted_flag);
  return out;
}

}  // namespace jex
