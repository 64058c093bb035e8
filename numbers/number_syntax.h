// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string_view>

namespace kurvalon {

// Reads a coefficient field: optional leading blanks (spaces only), an optional sign, digits with
// at most one decimalSeparator (either side may be empty, but not both; a lone separator is 0),
// an optional exponent "E"/"e" [sign] digits (the digits may be empty: "1e" is 1; reading stops
// once the exponent reaches 500, and a digit left after that makes the text invalid), optional
// trailing blanks, nothing else. The result is the double nearest to the decimal value (ties to
// even), whatever the number of digits; values below the smallest subnormal become (signed) zero.
// Independent of the process locale.
//   parseCoefficient(" 2,5 ", ',') -> 2.5     parseCoefficient(",", ',') -> 0.0
//   parseCoefficient("1e400", ',') throws OverflowError (beyond double, within the 80-bit range)
//   parseCoefficient("1e5000", ',') throws ConvertError (beyond even the 80-bit range)
//   parseCoefficient("2.5", ',') throws ConvertError "'2.5' ist kein gültiger Gleitkommawert"
double parseCoefficient(std::string_view text, char decimalSeparator);

// Reads the factor field: optional leading blanks, then either decimal "[+-]digits" within the
// 32-bit signed range, or hexadecimal "$", "x", "X", "0x" or "0X" and up to FFFFFFFF taken as a
// 32-bit pattern ("$FFFFFFFF" is -1); nothing may follow, not even a blank.
// Throws ConvertError "'<text>' ist kein gültiger Integerwert".
std::int32_t parseFactor(std::string_view text);

// The decimal separator for a regional decimal symbol (UTF-8): the symbol itself when it is
// exactly one ASCII character, '.' otherwise (empty, longer, or a character outside ASCII, which
// a single byte of UTF-8 text cannot stand for).
char decimalSeparatorFrom(std::string_view regionalSymbol);

} // namespace kurvalon
