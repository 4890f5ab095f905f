// The whole number a typed or stored text holds, as the editors and definitions read
// lengths, margins and list items: VAL of the text rounded halves to even.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace jex {

// None when VAL overflows.
std::optional<double> RoundedVal(std::string_view text);
// None when VAL overflows or the number does not fit 16 bits.
std::optional<int16_t> RoundedVal16(std::string_view text);

}  // namespace jex
