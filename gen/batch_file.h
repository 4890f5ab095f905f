// The batch file a source generator writes beside the program: with a compiler directory
// in the settings it compiles and links the program and runs it, else it runs the source
// under QBasic.
#pragma once

#include <string>
#include <vector>

#include "dos/machine.h"
#include "gen/generator_settings.h"
#include "gen/output_set.h"

namespace jex::gen {

struct BatchNames {
  std::string source;  // the source file, e.g. "PHONE.Q&Z"
  std::string DB;      // the data base name in upper case: the program file's stem
  std::string db;      // in lower case: the command that runs the linked program
};

std::vector<std::string> BatchFileLines(const GeneratorSettings& settings, const BatchNames& names);

// Writes the batch file `name` through the run's outputs (as `file_number`), each line
// ended by CR LF; with a compiler directory the compile line is shown on the screen first.
void WriteBatchFile(dos::Machine& m, OutputSet& outputs, std::string_view name, int file_number,
                    const GeneratorSettings& settings, const BatchNames& names);

}  // namespace jex::gen
