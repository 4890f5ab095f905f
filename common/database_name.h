// The check of a data base name as every name prompt and the mailbox reader take it: the
// name becomes file names (<db>.USE, <db>.BAT ...) and the stem of generated identifiers,
// so it is 1 to 8 letters or digits, and not the name of a DOS device or of a file of the
// suite. Letters keep the case typed.
#pragma once

#include <string>
#include <string_view>

namespace jex {

// True for 1 to 8 ASCII letters or digits and nothing else: the shape of every name the
// suite turns into file names (data bases, generated programs).
bool IsLettersOrDigits(std::string_view name);

// True for 1 to 8 ASCII letters or digits and nothing else (no blanks, punctuation,
// path separators, wildcards or quotes) that is not reserved (IsReservedName). Callers
// trim the typed field first.
bool IsDatabaseName(std::string_view name);

// The row-25 message of a refused name (shown with the error tone, waiting for a key).
inline constexpr std::string_view kBadDatabaseNameMessage =
    "Use 1 to 8 letters or digits for the data base name - Press any key";

// The row-25 message for a name IsDatabaseName refuses: kBadDatabaseNameMessage, or for
// a reserved name "<NAME> is reserved for a device or a file of the suite - Press any key".
std::string DatabaseNameMessage(std::string_view name);

}  // namespace jex
