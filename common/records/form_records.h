// The three record kinds of the form definition file <db>.USE: the form header (record 1),
// the created/changed stamp (record 2) and the field definitions (records 3 and up). Each
// kind reads and writes its exact 119 bytes; text fields hold their stored bytes.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace jex {

inline constexpr int kFormRecordLength = 119;
inline constexpr std::string_view kHeaderKey = "*   ";
inline constexpr std::string_view kStampKey = "**  ";

using FormRecordBytes = std::array<uint8_t, kFormRecordLength>;

// The key (first 4 bytes) of any record of the file; a short buffer is padded with blanks.
std::string RecordKey(std::span<const uint8_t> bytes);

// Record 1. Text fields are kept at their stored width; ToBytes cuts or blank-pads each
// value to its width, so callers may assign shorter or longer texts.
struct FormHeaderRecord {
  std::string key{kHeaderKey};   //   0, 4
  std::string program_name;      //   4, 8
  std::string data_file_name;    //  12, 8
  std::string title;             //  20, 25
  std::string sub_title;         //  45, 25
  std::string author;            //  70, 25
  std::string exit_program;      //  95, 8
  std::array<uint8_t, 14> not_used{};  // 103: zero bytes in a header created in an empty file
  char deleted_flag = '\0';      // 117: "D" deleted, blank after a restore, 0 when created
  char resort_flag = ' ';        // 118: "Y" re-sorts the data file when the program ends

  static FormHeaderRecord FromBytes(std::span<const uint8_t> bytes);
  FormRecordBytes ToBytes() const;
  bool deleted() const { return deleted_flag == 'D'; }
};

// Record 2: a copy of the new header's bytes with its own key and the two stamps.
struct FormStampRecord {
  static constexpr size_t kCreatedOffset = 20;
  static constexpr size_t kChangedOffset = 45;
  static constexpr size_t kStampWidth = 25;

  FormRecordBytes bytes{};

  // The stamp of a header created now: key "**  ", created stamp set, changed stamp blank.
  static FormStampRecord ForNewHeader(const FormHeaderRecord& header, std::string_view time_text,
                                      std::string_view date_text);
  static FormStampRecord FromBytes(std::span<const uint8_t> bytes);
  const FormRecordBytes& ToBytes() const { return bytes; }

  std::string key() const;
  std::string created() const;   // 25 characters
  std::string changed() const;   // 25 characters
  void set_changed(std::string_view time_text, std::string_view date_text);
};

// "hh:mm:ss" followed at once by "mm-dd-yyyy", blank-padded to 25 characters.
std::string FormStamp(std::string_view time_text, std::string_view date_text);
// Characters 1-8 (the time) and 9-18 (the date) of a stamp, as the source headers take them.
std::string StampTime(std::string_view stamp);
std::string StampDate(std::string_view stamp);

// Records 3 and up. Text fields are kept at their stored width.
struct FieldDefinitionRecord {
  std::string key = "    ";      //   0, 4: the prompt number, right-justified
  int16_t row = 0;               //   4
  int16_t column = 0;            //   6
  int16_t prompt_width = 0;      //   8
  std::string prompt;            //  10, 30
  std::string variable_name;     //  40, 8
  std::string type;              //  48, 1: "L" or "N" in either case
  std::string length;            //  49, 2: typed digits
  std::string decimals;          //  51, 2: typed digits, "0 " for a numeric field left blank
  std::string not_used;          //  53, 15: blanks
  std::string report_title;      //  68, 25: "^" splits two heading lines
  std::string attributes;        //  93, 25: PromptAttributes
  char deleted_flag = ' ';       // 118: "D" deleted

  // A record with every text blank, the integers 0 and the deleted flag blank.
  static FieldDefinitionRecord Blank();
  static FieldDefinitionRecord FromBytes(std::span<const uint8_t> bytes);
  FormRecordBytes ToBytes() const;

  bool deleted() const { return deleted_flag == 'D'; }
  bool numeric() const { return !type.empty() && (type[0] == 'N' || type[0] == 'n'); }
};

}  // namespace jex
