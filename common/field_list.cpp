// Parses a comma-separated list of field numbers into the caller's 1-based array.
#include "common/field_list.h"

#include <string>
#include <vector>

#include "common/rounded_number.h"

namespace jex {

namespace {

// The pieces between the commas, from position 1: a leading comma gives an empty first piece.
std::vector<std::string_view> SplitAtCommas(std::string_view list) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  for (;;) {
    const size_t comma = list.find(',', start);
    if (comma == std::string_view::npos) {
      pieces.push_back(list.substr(start));
      return pieces;
    }
    pieces.push_back(list.substr(start, comma - start));
    start = comma + 1;
  }
}

// The item's number rounded halves to even, or 0 when it does not fit 16 bits (a number
// beyond the reader's range included).
int16_t ItemValue(std::string_view piece) { return RoundedVal16(piece).value_or(0); }

}  // namespace

FieldListParse ParseFieldList(std::string_view list, std::span<int16_t> array) {
  FieldListParse result;
  result.valid = true;

  // A comma in position 1 is not counted.
  long n = 1;
  for (size_t i = 1; i < list.size(); ++i) n += list[i] == ',' ? 1 : 0;

  const long last_slot = array.empty() ? 0 : static_cast<long>(array.size()) - 1;
  if (n > last_slot) {
    result.valid = false;
    n = last_slot;
  }

  const std::vector<std::string_view> pieces = SplitAtCommas(list);
  for (long k = 1; k <= n; ++k) {
    const int16_t value = ItemValue(pieces[static_cast<size_t>(k - 1)]);
    array[static_cast<size_t>(k)] = value;
    if (value == 0) result.valid = false;
  }

  result.count = static_cast<int16_t>(n);
  if (list.find(',') == std::string_view::npos && n >= 1 && array[1] == 0) result.count = 0;
  return result;
}

}  // namespace jex
