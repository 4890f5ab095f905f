// QuickBASIC number semantics shared by the suite and the interpreter: number to text as
// STR$ and PRINT give it, text to number as VAL reads it, rounding halves to even.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace basic {

enum class NumKind { Integer, Long, Single, Double };

// STR$: a blank (or "-") then the digits; no leading 0 before the point (" .25");
// SINGLE to 7 significant digits, DOUBLE to 16, with the E / D exponent forms QuickBASIC
// uses ("1E+07", "1.5D-20"): fixed while the number has at most 7 (16) integer digits and
// at most 7 (16) places after the point, so .0000001 is fixed and 1E-08 is not.
std::string StrS(double value, NumKind kind);
// A printed number: STR$ followed by one blank (" 5 ", "-3 ").
std::string PrintedNumber(double value, NumKind kind);

// VAL: blanks, tabs and line feeds ignored anywhere; reads sign, digits, point, exponent
// (E or D), &H / &O prefixes; stops at the first character that cannot continue a number;
// no number gives 0. &H / &O numbers up to FFFF are INTEGERs, larger ones LONGs (&HFFFF is
// -1); a number beyond DOUBLE (or &H beyond 32 bits) raises dos::Error(dos::kOverflow).
double Val(std::string_view text);

// Rounds to the nearest whole number, halves to even (2.5 -> 2, 3.5 -> 4).
double RoundHalfEven(double value);
// CINT / CLNG: rounded halves to even; Error(6) (overflow) outside the type's range.
int16_t CInt(double value);
int32_t CLng(double value);
// Rounds a double to single precision (what storing into a SINGLE does); Error(6) when it
// is beyond the SINGLE range.
double ToSingle(double value);

}  // namespace basic
