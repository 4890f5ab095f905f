// Reads and writes the report and inquiry definition records byte by byte.
#include "common/definitions/definition_record.h"

#include <algorithm>

namespace jex::definitions {

namespace {

// The fields follow one another without a gap, so each offset is the previous offset plus its
// width: 13 + 50 = 63 for the sort list. The two reserved widths differ because a report's 48
// bytes end at 311, where its two margin bytes begin, while an inquiry's 50 bytes run on to the
// deleted flag at 313.
constexpr size_t kProgramNameOffset = 4, kProgramNameWidth = 8;
constexpr size_t kStyleOffset = 12;
constexpr size_t kPrintOffset = 13, kSortOffset = 63, kBreakOffset = 113, kTotalOffset = 163;
constexpr size_t kTitleOffset = 213;
constexpr size_t kReservedOffset = 263;
constexpr size_t kReportReservedWidth = 48, kInquiryReservedWidth = 50;
constexpr size_t kMarginOffset = 311;

// The record's bytes, a short buffer padded with blanks.
DefinitionRecordBytes Padded(std::span<const uint8_t> bytes) {
  DefinitionRecordBytes out;
  out.fill(' ');
  // A buffer longer than a record is cut here; bytes past the 314th are ignored.
  std::copy_n(bytes.begin(), std::min(bytes.size(), out.size()), out.begin());
  return out;
}

// Blanks are kept, so a field that is read and written back unchanged gives the same bytes.
std::string Text(const DefinitionRecordBytes& b, size_t offset, size_t width) {
  return std::string(b.begin() + offset, b.begin() + offset + width);
}

void Put(DefinitionRecordBytes& b, size_t offset, std::string_view text, size_t width) {
  // FixedWidth gives exactly `width` characters, so a long value cannot run into the next field.
  const std::string fixed = FixedWidth(text, width);
  std::copy(fixed.begin(), fixed.end(), b.begin() + offset);
}

// The fields both kinds share, at their places.
template <typename Record>
void ReadShared(const DefinitionRecordBytes& b, Record& r) {
  r.key = Text(b, kKeyOffset, kKeyWidth);
  r.program_name = Text(b, kProgramNameOffset, kProgramNameWidth);
  r.print_list = Text(b, kPrintOffset, kListWidth);
  r.sort_list = Text(b, kSortOffset, kListWidth);
  r.break_list = Text(b, kBreakOffset, kListWidth);
  r.total_list = Text(b, kTotalOffset, kListWidth);
  r.title = Text(b, kTitleOffset, kListWidth);
  r.deleted_flag = static_cast<char>(b[kDeletedOffset]);
}

// Leaves the style, the reserved bytes and a report's margin blank; each ToBytes must fill them in
// afterwards.
template <typename Record>
DefinitionRecordBytes WriteShared(const Record& r) {
  DefinitionRecordBytes b;
  b.fill(' ');
  Put(b, kKeyOffset, r.key, kKeyWidth);
  Put(b, kProgramNameOffset, r.program_name, kProgramNameWidth);
  Put(b, kPrintOffset, r.print_list, kListWidth);
  Put(b, kSortOffset, r.sort_list, kListWidth);
  Put(b, kBreakOffset, r.break_list, kListWidth);
  Put(b, kTotalOffset, r.total_list, kListWidth);
  Put(b, kTitleOffset, r.title, kListWidth);
  b[kDeletedOffset] = static_cast<uint8_t>(r.deleted_flag);
  return b;
}

int LineWidthOf(std::string_view flag) {
  return !flag.empty() && (flag[0] == 'Y' || flag[0] == 'y') ? 132 : 80;
}

}  // namespace

std::string FixedWidth(std::string_view text, size_t width) {
  std::string out(text.substr(0, std::min(text.size(), width)));
  out.resize(width, ' ');
  return out;
}

std::string_view TrimRight(std::string_view text) {
  const size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

// Only trailing blanks are dropped, so "7", "7  " and "  7" all become "   7", and a blank text
// gives four blanks. "12345" is cut to "1234".
std::string DefinitionKey(std::string_view typed) {
  std::string_view t = TrimRight(typed);
  if (t.size() >= kKeyWidth) return std::string(t.substr(0, kKeyWidth));
  return std::string(kKeyWidth - t.size(), ' ') + std::string(t);
}

ReportDefinitionRecord ReportDefinitionRecord::FromBytes(std::span<const uint8_t> bytes) {
  const DefinitionRecordBytes b = Padded(bytes);
  ReportDefinitionRecord r;
  ReadShared(b, r);
  r.print_style = Text(b, kStyleOffset, 1);
  r.reserved = Text(b, kReservedOffset, kReportReservedWidth);
  // The test looks at the caller's buffer, not the padded copy: two padding blanks would read as
  // 0x2020, a margin of 8224.
  r.margin = bytes.size() >= kMarginOffset + 2
                 ? static_cast<int16_t>(b[kMarginOffset] | (b[kMarginOffset + 1] << 8))
                 : int16_t{0};
  return r;
}

DefinitionRecordBytes ReportDefinitionRecord::ToBytes() const {
  DefinitionRecordBytes b = WriteShared(*this);
  Put(b, kStyleOffset, print_style, 1);
  Put(b, kReservedOffset, reserved, kReportReservedWidth);
  // Going through the unsigned type keeps the bit pattern of a negative margin: -1 is stored as FF
  // FF, and the cast in FromBytes turns it back into -1.
  const auto m = static_cast<uint16_t>(margin);
  b[kMarginOffset] = static_cast<uint8_t>(m & 0xFF);
  b[kMarginOffset + 1] = static_cast<uint8_t>(m >> 8);
  return b;
}

char ReportDefinitionRecord::style() const {
  // Zero stands for a blank or missing style, so it never equals a style letter.
  if (print_style.empty() || print_style[0] == ' ') return '\0';
  const char c = print_style[0];
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

int ReportDefinitionRecord::line_width() const { return LineWidthOf(print_style); }

InquiryDefinitionRecord InquiryDefinitionRecord::FromBytes(std::span<const uint8_t> bytes) {
  const DefinitionRecordBytes b = Padded(bytes);
  InquiryDefinitionRecord r;
  ReadShared(b, r);
  r.wide_line_flag = Text(b, kStyleOffset, 1);
  // These 50 bytes include the two that a report reads as its margin, so whatever the file holds
  // there survives a rewrite.
  r.reserved = Text(b, kReservedOffset, kInquiryReservedWidth);
  return r;
}

DefinitionRecordBytes InquiryDefinitionRecord::ToBytes() const {
  DefinitionRecordBytes b = WriteShared(*this);
  Put(b, kStyleOffset, wide_line_flag, 1);
  Put(b, kReservedOffset, reserved, kInquiryReservedWidth);
  return b;
}

int InquiryDefinitionRecord::line_width() const { return LineWidthOf(wide_line_flag); }

}  // namespace jex::definitions
