// The fields of an INPUT answer and of INPUT # data: commas between fields, strings
// optionally in double quotes, numbers as numeric constants.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dos {
class FileTable;
}

namespace qbasic::run {

// Splits a keyboard INPUT answer into exactly `numeric.size()` fields; numeric[i] tells
// whether field i must be a number. nullopt means "Redo from start" (wrong count, a bad
// number, text after a closing quote).
std::optional<std::vector<std::string>> SplitInputAnswer(std::string_view line,
                                                         const std::vector<bool>& numeric);

// A numeric constant as INPUT accepts it (blanks around it allowed); nullopt when not one.
std::optional<double> ParseInputNumber(std::string_view text);

// INPUT #n: reads the next field from an open file. Strings may be quoted; an unquoted
// string ends at a comma or line end (trailing blanks dropped); a number ends at a blank,
// comma or line end. Error 62 when the file has nothing left.
std::string ReadFileField(dos::FileTable& files, int number, bool numeric);

}  // namespace qbasic::run
