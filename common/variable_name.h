// The variable name of a field becomes an identifier of the generated QuickBASIC
// programs (a record member, a work variable, name$ ...): it must be a valid identifier,
// not a reserved word, and unique among the form's live fields. The field definitions
// editor checks a name as it is typed, the form generator every kept field of a form
// (which another tool may have written) before it writes anything.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace jex {

// A reserved word of QuickBASIC 4.5, compared without regard to case.
bool IsBasicKeyword(std::string_view word);

// A letter, then letters and digits (trailing blanks ignored); not a reserved word and
// not starting with "FN" (which names a DEF FN function).
bool IsVariableIdentifier(std::string_view name);

// True when `name` (trailing blanks ignored, case ignored) equals one of `others`.
bool VariableNameTaken(std::string_view name, std::span<const std::string> others);

inline constexpr std::string_view kBadVariableNameMessage =
    "Variable name must be a QuickBASIC name, not a keyword - Press any key";
inline constexpr std::string_view kTakenVariableNameMessage =
    "Variable name is used by another field - Press any key";

}  // namespace jex
