#pragma once

#include "curves/extended.h"

#include <string>

namespace kurvalon {

// The general format with 15 significant digits, derived from the exact value: round the
// magnitude to 18 significant digits (to nearest, ties to even), then to 15 by the 16th digit
// (5 or more rounds up), drop trailing zeros. Fixed form for decimal exponents E (0.d1d2.. x 10^E)
// from -3 to 15, otherwise d1[sep d2..]E[-]n without "+" or padding. Either zero is "0".
//   5 -> "5"   13.2 -> "13,2"   1e15 -> "1E15"   0.0001 -> "0,0001"   0.00001 -> "1E-5"
// value must be finite.
std::string formatNumber(long double value, char decimalSeparator);

} // namespace kurvalon
