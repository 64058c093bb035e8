#include "curves/curve_model.h"

#include "curves/number_syntax.h"

namespace kurvalon {

namespace {

// The coefficients in field order: Edit1 feeds a5, Edit6 feeds a0.
constexpr std::array<double CoefficientSet::*, 6> coefficientsInFieldOrder {
    &CoefficientSet::a5, &CoefficientSet::a4, &CoefficientSet::a3,
    &CoefficientSet::a2, &CoefficientSet::a1, &CoefficientSet::a0,
};

// The power-rule multiplier of a5 .. a0 (by field order) in each kind's polynomial; a 0 marks a
// coefficient the kind does not use.
constexpr std::array<std::array<int, 6>, 4> powerRuleMultipliers {{
    {1, 1, 1, 1, 1, 1},
    {5, 4, 3, 2, 1, 0},
    {20, 12, 6, 2, 0, 0},
    {60, 24, 6, 0, 0, 0},
}};

} // namespace

CurvePolynomial curveCoefficients(CurveKind kind, const CoefficientSet &coefficients)
{
    const auto &multipliers = powerRuleMultipliers[static_cast<std::size_t>(derivativeOrder(kind))];
    CurvePolynomial polynomial;
    polynomial.count = static_cast<std::size_t>(fieldCount(kind));
    for (std::size_t j = 0; j < polynomial.count; ++j) {
        // A 53-bit significand times at most 60 (6 bits) fits the 64-bit significand exactly.
        polynomial.entries[j] = static_cast<long double>(coefficients.*coefficientsInFieldOrder[j])
            * static_cast<long double>(multipliers[j]);
    }
    return polynomial;
}

long double evaluatePolynomial(const CurvePolynomial &polynomial, double x, std::int32_t faktor)
{
    const auto entries = polynomial.highestFirst();
    if (entries.empty()) {
        return 0;
    }
    const long double abscissa = x;
    const std::size_t degree = entries.size() - 1;
    long double sum = 0;
    for (std::size_t j = 0; j < degree; ++j) {
        long double term = entries[j];
        for (std::size_t power = degree - j; power > 0; --power) {
            term *= abscissa;
        }
        sum = j == 0 ? term : sum + term;
    }
    sum = degree == 0 ? entries[degree] : sum + entries[degree];
    return sum * static_cast<long double>(faktor);
}

long double evaluateCurve(CurveKind kind, const CoefficientSet &coefficients, double x,
                          std::int32_t faktor)
{
    return evaluatePolynomial(curveCoefficients(kind, coefficients), x, faktor);
}

void readCoefficients(PlotState &state, int count, bool withFactor, const FieldReader &fields,
                      char decimalSeparator)
{
    for (int field = 1; field <= count && field <= 6; ++field) {
        const double value = parseCoefficient(fields(field), decimalSeparator);
        state.coefficients.*coefficientsInFieldOrder[static_cast<std::size_t>(field - 1)] = value;
    }
    if (withFactor) {
        state.faktor = parseFactor(fields(factorField));
    }
}

} // namespace kurvalon
