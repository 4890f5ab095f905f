// One field of a PRINT USING format: how it is recognised in the format text and how
// it formats its value.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "basic/numbers.h"

namespace basic {

struct UsingField {
  enum class Type { String, Number };
  Type type = Type::Number;
  size_t length = 0;  // characters of the format the field takes

  // String fields: "!" is 1, "\  \" the count of its characters, "&" 0 (the whole string).
  size_t string_width = 0;

  // Numeric fields.
  bool leading_plus = false;   // "+" before the field
  char trailing_sign = 0;      // '+' or '-' after the field, or 0
  bool asterisks = false;      // "**": leading blanks become "*"
  bool dollar = false;         // "$$" or "**$": "$" just before the digits
  bool commas = false;         // "," before the point: digits grouped by three
  bool point = false;
  int before = 0;              // positions before the point ("$$" and "**" count 2, "**$" 3)
  int after = 0;               // "#" after the point
  int carets = 0;              // 4 ("^^^^") or 5 ("^^^^^") for exponent form, else 0
};

// The field that starts at format[pos], or nothing when format[pos] is literal text.
std::optional<UsingField> ParseUsingField(std::string_view format, size_t pos);

// The field filled with a string value.
std::string FormatUsingString(const UsingField& field, std::string_view value);

// The field filled with a number of the given kind. Raises
// dos::Error(dos::kIllegalFunctionCall) for a field of more than 24 digit places.
std::string FormatUsingNumber(const UsingField& field, double value, NumKind kind);

}  // namespace basic
