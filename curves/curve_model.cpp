// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "curves/curve_model.h"

#include "numbers/number_syntax.h"

namespace kurvalon {

namespace {

// The coefficients in field order: Edit1 feeds a5, Edit6 feeds a0.
constexpr std::array<double CoefficientSet::*, 6> coefficientsInFieldOrder {
    &CoefficientSet::a5, &CoefficientSet::a4, &CoefficientSet::a3,
    &CoefficientSet::a2, &CoefficientSet::a1, &CoefficientSet::a0,
};

// The power-rule multiplier of a5 .. a0 (index 0 .. 5) in each kind's polynomial; 0 where the
// kind does not use the coefficient.
constexpr int multiplierTable[4][6] = {
    {1, 1, 1, 1, 1, 1},
    {5, 4, 3, 2, 1, 0},
    {20, 12, 6, 2, 0, 0},
    {60, 24, 6, 0, 0, 0},
};

} // namespace

// The kind's order picks the table row, and the count cuts off the coefficients that
// differentiation removes. For F1 with a5 = 2, term 0 is 2 times 5; slot 5 lies beyond the count
// of 5 and stays zero in both arrays.
PowerRuleTerms powerRuleTerms(CurveKind kind, const CoefficientSet &coefficients)
{
    PowerRuleTerms terms;
    terms.count = static_cast<std::size_t>(fieldCount(kind));
    const auto order = static_cast<std::size_t>(derivativeOrder(kind));
    for (std::size_t j = 0; j < terms.count; ++j) {
        terms.coefficients[j] = coefficients.*coefficientsInFieldOrder[j];
        terms.multipliers[j] = multiplierTable[order][j];
    }
    return terms;
}

CurvePolynomial curveCoefficients(CurveKind kind, const CoefficientSet &coefficients)
{
    const PowerRuleTerms terms = powerRuleTerms(kind, coefficients);
    CurvePolynomial polynomial;
    polynomial.count = terms.count;
    for (std::size_t j = 0; j < terms.count; ++j) {
        // Both factors are widened before the multiplication: a product taken in double could
        // round or overflow before it reached the entry.
        polynomial.entries[j] = static_cast<long double>(terms.coefficients[j])
            * static_cast<long double>(terms.multipliers[j]);
    }
    return polynomial;
}

// Copies the factors, so later changes to the set do not reach the sampler. at() chooses its
// formula by count, which therefore has to belong to the same terms as the two arrays.
CurveSampler::CurveSampler(CurveKind kind, const CoefficientSet &set, std::int32_t faktor)
    : faktor(faktor)
{
    const PowerRuleTerms terms = powerRuleTerms(kind, set);
    count = terms.count;
    coefficients = terms.coefficients;
    for (std::size_t j = 0; j < terms.count; ++j) {
        multipliers[j] = static_cast<float>(terms.multipliers[j]);
    }
}

long double evaluateCurve(CurveKind kind, const CoefficientSet &coefficients, double x,
                          std::int32_t faktor)
{
    // Builds a sampler for a single value; for many abscissas, one CurveSampler kept across the
    // calls saves the repeated set-up.
    return CurveSampler(kind, coefficients, faktor).at(x);
}

void readCoefficients(PlotState &state, int count, bool withFactor, const FieldReader &fields,
                      char decimalSeparator)
{
    // The bound of 6 keeps the index inside coefficientsInFieldOrder. A count of 4 with withFactor
    // reads the fields 1 to 4 and then 7, so a1 and a0 keep their earlier values.
    for (int field = 1; field <= count && field <= 6; ++field) {
        const double value = parseCoefficient(fields(field), decimalSeparator);
        state.coefficients.*coefficientsInFieldOrder[static_cast<std::size_t>(field - 1)] = value;
    }
    if (withFactor) {
        state.faktor = parseFactor(fields(factorField));
    }
}

} // namespace kurvalon
