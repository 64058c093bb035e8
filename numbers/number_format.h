// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include "numbers/extended.h"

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

// How formatFixed rounds a value that lies exactly halfway: to the even neighbour, as the
// arithmetic does, or away from zero, as taught in school and as the spoken texts say it.
enum class Ties { toEven, awayFromZero };

// Whether formatFixed drops the trailing zeros of the fraction, or keeps every decimal, as a
// column of a table does (and as a reading says x, so that each step is heard).
enum class Zeros { dropped, kept };

// The value rounded to a number of decimal places (0 to 15), to nearest with ties as asked (to
// even unless told otherwise) on the exact value; trailing zeros of the fraction and a fraction of
// zeros are dropped unless kept, and a value that rounds to zero is "0" (or "0,00" with the zeros
// kept), without a sign. No digit beyond the 15th significant one is made up: a magnitude from
// 10^(15 - decimals) on is written by formatNumber instead, zeros kept or not.
//   (2.25, 1) -> "2,2"   (2.35, 1) -> "2,4"   (-0.04, 1) -> "0"   (3, 2) -> "3"
//   (-6.02, 2) -> "-6,02"   (123456.789, 10) -> "123456,789"   (1e20, 0) -> "1E20"
//   away from zero: (2.25, 1) -> "2,3"   (-2.5, 0) -> "-3"   (2.35, 1) -> "2,4"
//   zeros kept: (1.5, 2) -> "1,50"   (3, 2) -> "3,00"   (-0.001, 2) -> "0,00"   (3, 0) -> "3"
// A non-finite value gives the empty text, as formatNumber does.
std::string formatFixed(long double value, int decimals, char decimalSeparator,
                        Ties ties = Ties::toEven, Zeros zeros = Zeros::dropped);

} // namespace kurvalon
