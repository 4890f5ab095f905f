// PRINT USING: a format string applied to a list of values, as QuickBASIC formats them.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "basic/numbers.h"

namespace basic {

using UsingValue = std::variant<double, std::string>;

// Formats the values with the format, reusing the format for every value and copying the
// literal text between fields. A string under a numeric field (or the reverse) raises
// dos::Error(dos::kTypeMismatch); a format with no field raises
// dos::Error(dos::kIllegalFunctionCall). Numbers are formatted as DOUBLE (16 significant
// digits, exact for every INTEGER and LONG).
std::string PrintUsing(std::string_view format, const std::vector<UsingValue>& values);

// Incremental form for PRINT USING lists with TAB between items: formats one value,
// carrying the position in the format from call to call.
class UsingFormatter {
 public:
  explicit UsingFormatter(std::string format);
  // The text for one value: literal text up to the field, then the field. A number is
  // formatted as DOUBLE.
  std::string next(const UsingValue& value);
  // The same for a number of the given kind: a SINGLE shows 7 significant digits and
  // "E" in exponent form, a DOUBLE 16 and "D".
  std::string next(const UsingValue& value, NumKind kind);
  // Literal text after the last field used, when the list ends (up to the next field).
  std::string finish();

 private:
  std::string format_;
  size_t pos_ = 0;
};

}  // namespace basic
