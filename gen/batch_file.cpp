// Writing a generated program's batch file.
#include "gen/batch_file.h"

namespace jex::gen {

namespace {
std::string CompileLine(const GeneratorSettings& settings, const BatchNames& names) {
  // The directory is joined to BC as it stands, so it must end with its own separator. The closing
  // semicolon makes BC take its defaults instead of prompting.
  return settings.compiler_dir + "BC " + names.source + " /E/X/O/T/C:512;";
}
}  // namespace

std::vector<std::string> BatchFileLines(const GeneratorSettings& settings, const BatchNames& names) {
  const std::string& c = settings.compiler_dir;
  if (c.empty()) return {"CLS", settings.qbasic_dir + "QBASIC /RUN " + names.source, "CLS", "exit"};
  // LINK takes object, program, map and library in that order; the empty place between the two
  // commas leaves the map file at its default. The line with names.db then runs the linked
  // program.
  return {"@echo off", "CLS", CompileLine(settings, names),
          c + "LINK /EX " + names.DB + "," + names.DB + ",," + c + "BCOM45", names.db, "exit"};
}

void WriteBatchFile(dos::Machine& m, OutputSet& outputs, std::string_view name, int file_number,
                    const GeneratorSettings& settings, const BatchNames& names) {
  outputs.Open(name, file_number);
  if (!settings.compiler_dir.empty()) {
    m.screen.print(CompileLine(settings, names));
    m.screen.newline();
  }
  for (const std::string& line : BatchFileLines(settings, names)) m.files.write(file_number, line + "\r\n");
}

}  // namespace jex::gen
