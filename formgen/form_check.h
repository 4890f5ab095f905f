// The checks that a form must pass before any file is written: what the generated program
// needs of its fields so that it is one valid QuickBASIC program.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "formgen/kept_fields.h"

namespace jex::formgen {

// Why the form cannot become a program (one line of at most 66 characters), or nothing:
// the data base name must be a name (it stems the record's identifiers), the first kept
// field (the key) must be a letters field, every kept field must have the type L or N, a
// variable name of letters and digits that no other kept field has and the program does
// not use for itself, a length of digits
// from 1 to 99, for numbers, decimals of digits, and a value that ends by column 80 of the
// prompt's row.
std::optional<std::string> FormProblem(std::string_view db, const KeptFields& kept);

}  // namespace jex::formgen
