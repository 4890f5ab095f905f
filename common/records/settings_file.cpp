// Reading the settings the form chain's programs need.
#include "common/records/settings_file.h"

#include "basic/text.h"
#include "common/records/setup_record.h"

namespace jex {

SuiteSettings ReadSuiteSettings(dos::Machine& m, int file_number) {
  SuiteSettings settings;
  SetupRecord setup;
  m.files.open("jexs.dat", dos::FileMode::Random, file_number, kSettingsRecordLength);
  if (m.files.lof(file_number) > 0) {
    SettingsBytes bytes{};
    m.files.get(file_number, 1, bytes);
    setup = SetupRecord::FromBytes(bytes);
  }
  m.files.close(file_number);
  const bool settings_record = setup.IsSettingsRecord();
  settings.program_dir = SuiteProgramDirectory(settings_record ? setup.ProgramDirectory() : "", m.fs.program_dir());
  if (settings_record) {
    settings.author = basic::FixedWidth(setup.author, 25);
    settings.exit_program = basic::FixedWidth(setup.exit_program, 8);
  } else {
    settings.author = std::string(25, ' ');
    settings.exit_program = std::string(8, ' ');
  }
  return settings;
}

}  // namespace jex
