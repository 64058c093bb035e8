// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "curves/drawn_plot.h"

#include <algorithm>

namespace kurvalon {

bool DrawnPlot::operator==(const DrawnPlot &other) const
{
    if (kind != other.kind || faktor != other.faktor || outerWidth != other.outerWidth
        || outerHeight != other.outerHeight || traced != other.traced)
        return false;
    // The entries are exact multiples of the coefficients: equal exactly when those are.
    const CurvePolynomial mine = curveCoefficients(kind, coefficients);
    const CurvePolynomial theirs = curveCoefficients(kind, other.coefficients);
    return std::ranges::equal(mine.highestFirst(), theirs.highestFirst());
}

} // namespace kurvalon
