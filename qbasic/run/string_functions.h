// The string built-ins with QuickBASIC's edge rules (error 5 for bad counts and positions).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qbasic::run {

std::string_view Left(std::string_view s, double n);
std::string_view Right(std::string_view s, double n);
// MID$(s, start) when n < 0 is passed as "no length".
std::string_view Mid(std::string_view s, double start, double n, bool has_n);
// MID$(target, start[, n]) = replacement, in place; never changes the length.
void MidAssign(char* target, size_t target_len, double start, double n, bool has_n,
               std::string_view replacement);
// INSTR([start,] s, t): 1-based position or 0.
int32_t Instr(double start, std::string_view s, std::string_view t);
std::string Space(double n);
std::string StringOf(double n, int code);
std::string StringOf(double n, std::string_view first);
// CHR$: the character of a code 0..255 (error 5 for others).
[[noreturn]] void ThrowIllegalCall();
inline char Chr(int32_t code) {
  if (code < 0 || code > 255) ThrowIllegalCall();
  return static_cast<char>(code);
}
int32_t Asc(std::string_view s);
// HEX$ / OCT$: an INTEGER argument gives 16-bit two's complement, others 32-bit.
std::string Hex(double v, bool integer_arg);
std::string Oct(double v, bool integer_arg);
// MKI$ MKL$ MKS$ MKD$ and CVI CVL CVS CVD (error 5 when the string is too short).
std::string Mki(double v);
std::string Mkl(double v);
std::string Mks(double v);
std::string Mkd(double v);
int32_t Cvi(std::string_view s);
int32_t Cvl(std::string_view s);
double Cvs(std::string_view s);
double Cvd(std::string_view s);
// MKSMBF$ MKDMBF$ and CVSMBF CVDMBF: numbers in the older Microsoft Binary Format (the
// exponent byte last; error 6 for a number that format cannot hold).
std::string Mksmbf(double v);
std::string Mkdmbf(double v);
double Cvsmbf(std::string_view s);
double Cvdmbf(std::string_view s);
// A count argument of a string function: rounded, error 5 when negative or over 32767.
int32_t StringCount(double n);

}  // namespace qbasic::run
