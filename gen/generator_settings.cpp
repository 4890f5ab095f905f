// The source generators' view of the settings record.
#include "gen/generator_settings.h"

#include "basic/text.h"
#include "common/records/settings_file.h"

namespace jex::gen {

namespace {

// A field of the settings record without trailing blanks or the zero bytes of a short file.
std::string Trimmed(std::string_view field) {
  size_t end = field.size();
  while (end > 0 && (field[end - 1] == ' ' || field[end - 1] == '\0')) --end;
  return std::string(field.substr(0, end));
}

std::string Extension(std::string_view field, std::string_view fallback) {
  const std::string ext = basic::UCase(Trimmed(field));
  return ext.empty() ? std::string(fallback) : ext;
}

}  // namespace

GeneratorSettings ReadGeneratorSettings(dos::Machine& m, int file_number) {
  GeneratorSettings settings;
  if (const std::optional<SetupRecord> setup = ReadSettingsRecord(m, file_number)) {
    settings.source_ext = Extension(setup->source_ext, "Q&Z");
    settings.data_ext = Extension(setup->data_ext, "DAT");
    settings.merge = basic::UCase(setup->merge_flag.substr(0, 1)) == "Y";
    settings.program_dir = setup->ProgramDirectory();
    settings.compiler_dir = Trimmed(setup->quickbasic_dir);
    settings.qbasic_dir = Trimmed(setup->qbasic_dir);
  }
  if (settings.program_dir.empty()) {
    settings.program_dir = m.fs.program_dir().string();
    if (!settings.program_dir.empty() && settings.program_dir.back() != '/') settings.program_dir += '/';
  }
  return settings;
}

}  // namespace jex::gen
