// Reading record 1 of the settings file, and the form chain's view of it.
#include "common/records/settings_file.h"

#include "basic/text.h"

namespace jex {

std::optional<SetupRecord> ReadSettingsRecord(dos::Machine& m, int file_number) {
  m.files.open(kSettingsOpenName, dos::FileMode::Random, file_number, kSettingsRecordLength);
  std::optional<SetupRecord> record;
  if (m.files.lof(file_number) > 0) {
    SettingsBytes bytes{};
    m.files.get(file_number, 1, bytes);
    record = SetupRecord::FromBytes(bytes);
  }
  m.files.close(file_number);
  return record;
}

SuiteSettings ReadSuiteSettings(dos::Machine& m, int file_number) {
  SuiteSettings settings;
  const SetupRecord setup = ReadSettingsRecord(m, file_number).value_or(SetupRecord());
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
