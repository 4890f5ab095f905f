// What the source generators take from the settings file "JEXS.DAT": the extensions of
// the source and data files, the merge-file flag, the program directory and the
// directories of the compiler and of QBasic that the batch file names.
#pragma once

#include <string>

#include "dos/machine.h"

namespace jex::gen {

struct GeneratorSettings {
  std::string source_ext = "Q&Z";  // upper-cased, trailing blanks removed; "Q&Z" when blank
  std::string data_ext = "DAT";    // the same; "DAT" when blank
  bool merge = false;              // the merge-file flag is "Y" in either case
  std::string program_dir;         // prefix of the skeleton and of the programs started
  std::string compiler_dir;        // blank: the batch file runs the program under QBasic
  std::string qbasic_dir = "c:\\dos\\";
};

// Reads record 1 of the settings file when the file is not empty; an empty file leaves
// the presets. A settings file that names no program directory gives the directory of
// the running suite.
GeneratorSettings ReadGeneratorSettings(dos::Machine& m, int file_number);

}  // namespace jex::gen
