// The numeric built-ins with QuickBASIC's errors: SQR and LOG of bad arguments are error 5,
// results too big for the type error 6.
#pragma once

#include <cstdint>

namespace qbasic::run {

double Sqr(double v);
double Log(double v);
double Exp(double v);
double Sin(double v);
double Cos(double v);
double Tan(double v);
double Atn(double v);
double IntFloor(double v);   // INT
double Fix(double v);        // FIX
int32_t Sgn(double v);
// x ^ y (error 5 for a negative base with a fractional exponent, 11 for 0 ^ negative).
double Power(double x, double y);

}  // namespace qbasic::run
