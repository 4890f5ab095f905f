// What the form chain's programs take from the settings file "JEXS.DAT": the prefix of
// the programs they start, and the author and exit program that a new header defaults to.
#pragma once

#include <string>

#include "dos/machine.h"

namespace jex {

struct SuiteSettings {
  // The program directory of the settings record, trailing blanks removed; when the file
  // holds no settings record or names no directory, the running suite's own directory.
  std::string program_dir;
  std::string author;        // 25 characters, blank when there is no settings record
  std::string exit_program;  // 8 characters
};

// Opens the settings file as `file_number` (creating it empty when missing, as DOS does),
// reads record 1 when the file is not empty, and closes it again.
SuiteSettings ReadSuiteSettings(dos::Machine& m, int file_number);

}  // namespace jex
