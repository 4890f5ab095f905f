// The form generator's file names and the check of their extensions.
#include "formgen/file_names.h"

#include <utility>

#include "basic/text.h"

namespace jex::formgen {

FileNames NamesFor(std::string_view active_name, const gen::GeneratorSettings& settings) {
  FileNames n;
  n.db = basic::LCase(basic::RTrim(active_name));
  n.DB = basic::UCase(n.db);
  n.form = n.DB + ".USE";
  n.source = n.DB + "." + settings.source_ext;
  n.batch = n.DB + ".BAT";
  n.include = n.DB + ".INC";
  n.merge = n.DB + ".MRG";
  n.rejected = n.DB + ".ERR";
  n.data = n.DB + "." + settings.data_ext;
  n.skeleton = settings.program_dir + "maint.skl";
  return n;
}

std::optional<std::string> ExtensionProblem(const gen::GeneratorSettings& settings, std::string_view DB) {
  static constexpr std::string_view kTaken[] = {"USE", "US1", "US2", "BAT", "INC", "MRG", "ERR", "EXP", "TMP", "OBJ", "EXE"};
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
