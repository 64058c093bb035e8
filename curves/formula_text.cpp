// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "curves/formula_text.h"

#include "numbers/number_format.h"

#include <array>
#include <string_view>

namespace kurvalon {

namespace {

// The prime is the acute accent U+00B4 (UTF-8 C2 B4), once per order of the derivative.
constexpr std::array<std::string_view, 4> heads {
    "",
    "f\u00b4 (x)= ",
    "f\u00b4\u00b4 (x)= ",
    "f\u00b4\u00b4\u00b4 (x)= ",
};

// What follows the coefficient of each power; the constant term is followed by nothing.
constexpr std::array<std::string_view, 5> powerPieces {"", "*x+", "*x^2+", "*x^3+", "*x^4+"};

} // namespace

std::string formulaText(CurveKind kind, const CoefficientSet &coefficients, char decimalSeparator)
{
    if (kind == CurveKind::F0) {
        return {};
    }
    const CurvePolynomial polynomial = curveCoefficients(kind, coefficients);
    const auto entries = polynomial.highestFirst();
    std::string text(heads[static_cast<std::size_t>(derivativeOrder(kind))]);
    for (std::size_t j = 0; j < entries.size(); ++j) {
        text += formatNumber(entries[j], decimalSeparator);
        text += powerPieces[entries.size() - 1 - j];
    }
    return text;
}

} // namespace kurvalon
