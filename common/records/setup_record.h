// The two records of the settings file "JEXS.DAT" (253-byte random-access records):
// record 1 `SetupRecord`, the suite's settings, and record 2 `LastMenuOption`, the main
// menu's remembered option. Each reads and writes its exact bytes.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace jex {

inline constexpr int kSettingsRecordLength = 253;
inline constexpr std::string_view kSettingsFileName = "JEXS.DAT";
inline constexpr std::string_view kSetupRecordKey = "*   ";

using SettingsBytes = std::array<uint8_t, kSettingsRecordLength>;

// Record 1. Every field is text of its exact width, blank-padded on the right.
struct SetupRecord {
  std::string key;                 //   0, 4: "*   "
  std::string qbasic_dir;          //   4, 25
  std::string quickbasic_dir;      //  29, 25
  std::string exit_program;        //  54, 8
  std::string author;              //  62, 25
  std::string source_ext;          //  87, 3
  std::string data_ext;            //  90, 3
  std::string printer_on;          //  93, 54
  std::string printer_off;         // 147, 54
  std::string merge_flag;          // 201, 1
  std::string program_dir;         // 202, 50
  std::string deleted;             // 252, 1: "D" deleted, blank live

  // All fields blank (the widths kept).
  SetupRecord();
  // The record system setup writes when every default is accepted: key "*   ", QBasic
  // directory "C:\DOS\", extensions "Q&Z" and "DAT", blanks elsewhere.
  static SetupRecord Defaults();

  // Reads a record; a shorter buffer reads as if zero bytes followed.
  static SetupRecord FromBytes(std::span<const uint8_t> bytes);
  // The 253 bytes; every field cut or blank-padded to its width.
  SettingsBytes ToBytes() const;

  // Record 1 holds a settings record (its key is "*   ").
  bool IsSettingsRecord() const;
  // The program directory with trailing blanks (and the zero bytes of a short file) removed.
  std::string ProgramDirectory() const;
};

// The directory the suite's programs are started from: `recorded` (a settings record's
// program directory) when it is not empty, else `running_dir`, the running suite's own
// directory, ending in a separator.
std::string SuiteProgramDirectory(std::string_view recorded, const std::filesystem::path& running_dir);

// Record 2: a single-precision number, little-endian, in the first 4 bytes; the other
// bytes carry nothing and are written as zero bytes.
struct LastMenuOption {
  float option = 1;

  static LastMenuOption FromBytes(std::span<const uint8_t> bytes);
  SettingsBytes ToBytes() const;
};

}  // namespace jex
