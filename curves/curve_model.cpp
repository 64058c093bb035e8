#include "curves/curve_model.h"

#include "curves/number_syntax.h"

namespace kurvalon {

CurvePolynomial curveCoefficients(CurveKind kind, const CoefficientSet &coefficients)
{
    (void)kind;
    (void)coefficients;
    return {};
}

long double evaluateCurve(CurveKind kind, const CoefficientSet &coefficients, double x,
                          std::int32_t faktor)
{
    (void)kind;
    (void)coefficients;
    (void)x;
    (void)faktor;
    return 0;
}

void readCoefficients(PlotState &state, int count, bool withFactor, const FieldReader &fields,
                      char decimalSeparator)
{
    (void)state;
    (void)count;
    (void)withFactor;
    (void)fields;
    (void)decimalSeparator;
}

} // namespace kurvalon
