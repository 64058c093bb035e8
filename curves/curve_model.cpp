#include "curves/curve_model.h"

#include "curves/number_syntax.h"

namespace kurvalon {

namespace {

// The coefficients in field order: Edit1 feeds a5, Edit6 feeds a0.
constexpr std::array<double CoefficientSet::*, 6> coefficientsInFieldOrder {
    &CoefficientSet::a5, &CoefficientSet::a4, &CoefficientSet::a3,
    &CoefficientSet::a2, &CoefficientSet::a1, &CoefficientSet::a0,
};

} // namespace

CurvePolynomial curveCoefficients(CurveKind kind, const CoefficientSet &coefficients)
{
    CurvePolynomial polynomial;
    polynomial.count = static_cast<std::size_t>(fieldCount(kind));
    for (std::size_t j = 0; j < polynomial.count; ++j) {
        // A 53-bit significand times at most 60 (6 bits) fits the 64-bit significand exactly.
        polynomial.entries[j] = static_cast<long double>(coefficients.*coefficientsInFieldOrder[j])
            * static_cast<long double>(powerRuleMultiplier(kind, j));
    }
    return polynomial;
}

CurveSampler::CurveSampler(CurveKind kind, const CoefficientSet &coefficients, std::int32_t faktor)
    : m_count(static_cast<std::size_t>(fieldCount(kind)))
    , m_faktor(faktor)
{
    for (std::size_t j = 0; j < m_count; ++j) {
        m_coefficients[j] = coefficients.*coefficientsInFieldOrder[j];
        m_multipliers[j] = static_cast<float>(powerRuleMultiplier(kind, j));
    }
}

long double evaluateCurve(CurveKind kind, const CoefficientSet &coefficients, double x,
                          std::int32_t faktor)
{
    return CurveSampler(kind, coefficients, faktor).at(x);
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
