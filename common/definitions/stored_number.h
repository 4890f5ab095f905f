// The number a stored or typed text of the definitions holds: VAL of the text rounded to
// a whole number, halves to even; 0 when VAL overflows. Callers bound it to their range.
#pragma once

#include <string_view>

namespace jex::definitions {

double StoredNumber(std::string_view text);

}  // namespace jex::definitions
