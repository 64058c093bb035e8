#include "curves/formula_text.h"

namespace kurvalon {

std::string formulaText(CurveKind kind, const CoefficientSet &coefficients, char decimalSeparator)
{
    (void)kind;
    (void)coefficients;
    (void)decimalSeparator;
    return {};
}

} // namespace kurvalon
