// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include "numbers/extended.h"

#include <span>

namespace kurvalon {

// Where the points of a curve are spoken to the picture's decimals, ties rounded away from zero
// (spokenNumber), a point's x or value that lies on a decimal tie must round away from zero
// although its long double evaluation may land a few bits below the tie: x^4 - x^2 + 1/8 has its
// low points at x = +-1/sqrt 2 with the value -1/8 exactly, which two decimals say -0,13, while
// Horner's rule in long double gives -0.12499999999999999997 there. So where an evaluation lies
// within its error of a tie, the tie is decided exactly, in rational arithmetic on the
// coefficients (each long double is a fraction with a power of two below it).
//
// Each function returns the value to be spoken: the value itself where no tie is near or the
// exact decision says it is no tie, else the rounded value, units / 10^decimals, which
// spokenNumber writes as it is. Magnitudes from 10^(15 - decimals) on, which the number format
// writes in 15 significant digits, are returned as they are. The work is bounded: coefficients of
// several thousand bits end the exact decision, and the value is returned as it is.

// p (highest power first) has a zero of its derivative of this order (0: p itself, 1: p', 2: p'')
// at about x. Spoken as the tie where the derivative is exactly zero at the tie.
//   20x - 3 at 0.15 (0.1499999999999999999946 in long double), 1 decimal -> 0.2
long double spokenRoot(std::span<const long double> p, int order, long double x, int decimals);

// p's value at its extremum (order 1) or inflection point (order 2) near x, evaluated there as
// value. Spoken as the tie where the exact point's value is the tie: the point is a common zero
// of the derivative and of p minus the tie, that is a zero of their greatest common divisor.
//   x^4 - x^2 + 0.125 at 0.70710678118654752, value -0.12499999999999999997, 2 decimals -> -0.13
long double spokenValueAtRoot(std::span<const long double> p, int order, long double x,
                              long double value, int decimals);

} // namespace kurvalon
