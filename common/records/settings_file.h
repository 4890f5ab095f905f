// Reading the settings file "JEXS.DAT": the one reader of its record 1, and the view the
// form chain's programs take from it (the prefix of the programs they start, and the
// author and exit program that a new header defaults to). The generators' view is
// gen/generator_settings.h.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/records/setup_record.h"
#include "dos/machine.h"

namespace jex {

// The spelling the programs that only read the settings (and the main menu) open the file
// by; a missing file is created under it.
inline constexpr std::string_view kSettingsOpenName = "jexs.dat";

// Opens the settings file as `file_number` (creating it empty when missing, as DOS does),
// reads record 1 when the file is not empty (a short file reads as if zero bytes
// followed), and closes it again. Nothing when the file is empty.
std::optional<SetupRecord> ReadSettingsRecord(dos::Machine& m, int file_number);

struct SuiteSettings {
  // The program directory of the settings record, trailing blanks removed; when the file
  // holds no settings record or names no directory, the running suite's own directory.
  std::string program_dir;
  std::string author;        // 25 characters, blank when there is no settings record
  std::string exit_program;  // 8 characters
};

SuiteSettings ReadSuiteSettings(dos::Machine& m, int file_number);

}  // namespace jex
