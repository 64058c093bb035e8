// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include "curves/curve_model.h"

#include <string>

namespace kurvalon {

// The formula line of f', f'' or f''' (F1 .. F3), UTF-8, the prime being "´" (U+00B4):
//   formulaText(F1, {1, 1, 1, 1, 2, 1}, ',') -> "f´ (x)= 5*x^4+4*x^3+3*x^2+2*x+2"
// Every term is written, a negative coefficient right after the "+" ("+-4*x^3"); each number is
// formatNumber of the exact power-rule product from curveCoefficients. f itself (F0) has no
// formula line: its kind gives the empty text.
std::string formulaText(CurveKind kind, const CoefficientSet &coefficients, char decimalSeparator);

} // namespace kurvalon
