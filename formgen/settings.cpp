// Reading the generator's settings and deriving its file names.
#include "formgen/settings.h"

#include <utility>

#include "basic/text.h"
#include "common/records/setup_record.h"

namespace jex::formgen {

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
  m.files.open("jexs.dat", dos::FileMode::Random, file_number, kSettingsRecordLength);
  const bool filled = m.files.lof(file_number) > 0;
  SettingsBytes bytes{};
  if (filled) m.files.get(file_number, 1, bytes);
  m.files.close(file_number);
  if (filled) {
    const SetupRecord setup = SetupRecord::FromBytes(bytes);
    settings.source_ext = Extension(setup.source_ext, "Q&Z");
    settings.data_ext = Extension(setup.data_ext, "DAT");
    settings.merge = basic::UCase(setup.merge_flag.substr(0, 1)) == "Y";
    settings.program_dir = setup.ProgramDirectory();
    settings.compiler_dir = Trimmed(setup.quickbasic_dir);
    settings.qbasic_dir = Trimmed(setup.qbasic_dir);
  }
  if (settings.program_dir.empty()) {
    settings.program_dir = m.fs.program_dir().string();
    if (!settings.program_dir.empty() && settings.program_dir.back() != '/') settings.program_dir += '/';
  }
  return settings;
}

FileNames NamesFor(std::string_view active_name, const GeneratorSettings& settings) {
  FileNames n;
  n.db = basic::LCase(basic::RTrim(active_name));
  n.DB = basic::UCase(n.db);
  n.form = n.DB + ".USE";
  n.source = n.DB + "." + settings.source_ext;
  n.batch = n.DB + ".BAT";
  n.include = n.DB + ".INC";
  n.merge = n.DB + ".MRG";
  n.data = n.DB + "." + settings.data_ext;
  n.skeleton = settings.program_dir + "maint.skl";
  return n;
}

std::optional<std::string> ExtensionProblem(const GeneratorSettings& settings, std::string_view DB) {
  static constexpr std::string_view kTaken[] = {"USE", "US1", "US2", "BAT", "INC", "MRG", "EXP", "TMP", "OBJ", "EXE"};
  if (settings.data_ext == settings.source_ext)
    return "The data and the source extensions are both " + settings.data_ext + ".";
  for (const auto& [what, ext] : {std::pair{"data", &settings.data_ext}, std::pair{"source", &settings.source_ext}}) {
    for (std::string_view taken : kTaken)
      if (*ext == taken)
        return "The " + std::string(what) + " extension " + *ext + " belongs to another file of " + std::string(DB) + ".";
  }
  return std::nullopt;
}

}  // namespace jex::formgen
