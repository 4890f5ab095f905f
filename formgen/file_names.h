// The names of the files the form source generator reads and writes for the active data
// base, and the check of the extensions the settings give them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "gen/generator_settings.h"

namespace jex::formgen {

struct FileNames {
  std::string db;       // the data base name in lower case: the stem of identifiers
  std::string DB;       // in upper case: the stem of file names
  std::string form;     // DB.USE
  std::string source;   // DB.<source extension>
  std::string batch;    // DB.BAT
  std::string include;  // DB.INC
  std::string merge;    // DB.MRG
  std::string rejected; // DB.ERR: a new source that failed the check, kept for the user
  std::string data;     // DB.<data extension>: named in the program, not opened here
  std::string skeleton; // program directory + "maint.skl"
};

FileNames NamesFor(std::string_view active_name, const gen::GeneratorSettings& settings);

// Why the extensions cannot be used (one line of at most 66 characters), or nothing: the
// source and the data file must not take each other's name, nor that of another file of
// the data base (its definitions, the batch, include, merge and rejected-source files,
// the generated program's export and re-sort files and what the compiler and linker
// write), which the generator or the new program would overwrite.
std::optional<std::string> ExtensionProblem(const gen::GeneratorSettings& settings, std::string_view DB);

}  // namespace jex::formgen
