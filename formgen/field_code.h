// The per-field text of the generated input code: the position of a field's value on
// the screen, the argument list of the generated input call, and the check code that a
// field's attribute asks for, for letters and numeric fields alike.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "formgen/kept_fields.h"

namespace jex::formgen {

// A whole number as STR$ writes it (" 5", "-5") and without the sign blank ("5").
std::string Signed(double value);
std::string Bare(double value);
// A text with every blank removed (the length "7 " gives "7").
std::string WithoutBlanks(std::string_view text);

// The column where a field's value stands: prompt width + column + 4.
int ValueColumn(const FieldDefinitionRecord& field);
// "LOCATE " + row + ", " + ValueColumn, both with a leading blank.
std::string PositionLine(const FieldDefinitionRecord& field);

// The text after "getinput$(", closing parentheses included.
std::string GetInputArguments(const KeptField& field, std::string_view db);

// The attribute codes that have check code.
bool HasCheckCode(std::string_view code);

// The check code of the field's attribute. `value` is the value expression ("newkey$" or
// db + "." + var) and `label` the label the checks jump back to, with its colon. Where
// an attribute's line could not compile (a text-only attribute on a numeric field, a
// RANGE bound that is not a number, a list or bound left out) the nearest working line is
// written, or the check is left out.
std::vector<std::string> FieldCheckCode(const KeptField& field, std::string_view position, std::string_view value,
                                        std::string_view label);

}  // namespace jex::formgen
