#pragma once

#include "curves/extended.h"

#include <string>

namespace kurvalon {

// The general format with 15 significant digits, derived from the exact value: round the
// magnitude to 18 significant digits (to nearest, ties to even), then to 15 by the 16th digit
// (5 or more rounds up), drop trailing zeros. Fixed form for decimal exponents E (0.d1d2.. x 10^E)
// from -3 to 15, otherwise d1[sep d2..]E[-]n without "+" or padding. Either zero is "0".
//   5 -> "5"   13.2 -> "13,2"   1e15 -> "1E15"   0.0001 -> "0,0001"   0.00001 -> "1E-5"
// Every finite long double is written exactly so; the exact products of doubles with 1 .. 60
// (up to 60 x DBL_MAX, exponent 310) take well under a microsecond on the common paths. Only
// ASCII digits, "-", "E" and the separator appear. A non-finite value, which no product of finite
// doubles is, gives the empty text.
std::string formatNumber(long double value, char decimalSeparator);

} // namespace kurvalon
