// The 314-byte definition record of <db>.US1 (reports) and <db>.US2 (inquiries): one frame,
// two readings. Each kind reads and writes its exact bytes; text fields hold their stored
// bytes, and ToBytes cuts or blank-pads each value to its width.
//
// Frame (offsets from 0):  0 key (4)  4 program name (8)  12 print style / wide-line flag (1)
//   13 print list (50)  63 sort list (50)  113 break list (50)  163 total list (50)
//   213 title (50)  263 reserved (48 report, 50 inquiry)  311 margin (report: 16-bit signed,
//   little-endian)  313 deleted flag ("D" or blank)
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace jex::definitions {

inline constexpr int kDefinitionRecordLength = 314;
inline constexpr int kListWidth = 50;
using DefinitionRecordBytes = std::array<uint8_t, kDefinitionRecordLength>;

// Where the shared fields sit; the index and saving routines need the key and the flag.
inline constexpr int kKeyOffset = 0;
inline constexpr int kKeyWidth = 4;
inline constexpr int kDeletedOffset = 313;

// The key as the editors store it: trailing blanks removed, right-justified in 4 (7 is
// "   7"); a longer text keeps its first 4 characters.
std::string DefinitionKey(std::string_view typed);

// A record of <db>.US1. A new record is all blanks with margin 0.
struct ReportDefinitionRecord {
  std::string key = "    ";    //   0, 4
  std::string program_name;    //   4, 8
  std::string print_style;     //  12, 1: "Y" compressed (132), "L" labels, "N" normal (80)
  std::string print_list;      //  13, 50
  std::string sort_list;       //  63, 50
  std::string break_list;      // 113, 50
  std::string total_list;      // 163, 50
  std::string title;           // 213, 50
  std::string reserved;        // 263, 48: kept as read, blanks in a new record
  int16_t margin = 0;          // 311: blank columns before every printed line
  char deleted_flag = ' ';     // 313

  // A short buffer reads as if blank-padded (the margin then 0).
  static ReportDefinitionRecord FromBytes(std::span<const uint8_t> bytes);
  DefinitionRecordBytes ToBytes() const;

  bool deleted() const { return deleted_flag == 'D'; }
  // The style letter upper-cased ("" when blank).
  char style() const;
  bool label_style() const { return style() == 'L'; }
  // 132 for compressed print ("Y"), otherwise 80.
  int line_width() const;
  // The margin that screens and layouts use: a negative stored margin counts as 0.
  int layout_margin() const { return margin < 0 ? 0 : margin; }
};

// A record of <db>.US2. Bytes 12, 113-212 and 263-312 are not edited by the inquiry editor:
// they keep what the file holds (blanks in a new record), and no margin is ever written.
struct InquiryDefinitionRecord {
  std::string key = "    ";    //   0, 4
  std::string program_name;    //   4, 8
  std::string wide_line_flag;  //  12, 1: "Y" (either case) previews 132 columns
  std::string print_list;      //  13, 50
  std::string sort_list;       //  63, 50
  std::string break_list;      // 113, 50: kept as read
  std::string total_list;      // 163, 50: kept as read
  std::string title;           // 213, 50
  std::string reserved;        // 263, 50: kept as read
  char deleted_flag = ' ';     // 313

  static InquiryDefinitionRecord FromBytes(std::span<const uint8_t> bytes);
  DefinitionRecordBytes ToBytes() const;

  bool deleted() const { return deleted_flag == 'D'; }
  int line_width() const;  // 132 when the wide-line flag is "Y" or "y", otherwise 80
};

// Text of a fixed-width field: cut or blank-padded to `width`.
std::string FixedWidth(std::string_view text, size_t width);
// Text without trailing blanks.
std::string_view TrimRight(std::string_view text);

}  // namespace jex::definitions
