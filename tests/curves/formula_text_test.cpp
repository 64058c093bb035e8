// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "curves/formula_text.h"

#include <gtest/gtest.h>

#include <cfloat>

namespace kurvalon {
namespace {

struct FormulaCase
{
    const char *name;
    CurveKind kind;
    CoefficientSet coefficients; // a5, a4, a3, a2, a1, a0
    char separator;
    const char *expected;
};

const CoefficientSet startUpFields {1, 1, 1, 1, 2, 1};
const CoefficientSet mixedSigns {0.1, -1, 0, 1, 2, 99};

// The prime is U+00B4, written as its UTF-8 bytes so that no editor can turn it into an apostrophe.
const FormulaCase formulaCases[] = {
    {"FirstDerivativeOfStartUpFields", CurveKind::F1, startUpFields, ',',
     "f\xc2\xb4 (x)= 5*x^4+4*x^3+3*x^2+2*x+2"},
    {"SecondDerivativeOfStartUpFields", CurveKind::F2, startUpFields, ',',
     "f\xc2\xb4\xc2\xb4 (x)= 20*x^3+12*x^2+6*x+2"},
    {"ThirdDerivativeOfStartUpFields", CurveKind::F3, startUpFields, ',',
     "f\xc2\xb4\xc2\xb4\xc2\xb4 (x)= 60*x^2+24*x+6"},
    // A negative coefficient follows the "+" of the piece before it; zero terms stay.
    {"NegativeAndZeroTermsWithComma", CurveKind::F1, mixedSigns, ',',
     "f\xc2\xb4 (x)= 0,5*x^4+-4*x^3+0*x^2+2*x+2"},
    {"NegativeAndZeroTermsWithPoint", CurveKind::F1, mixedSigns, '.',
     "f\xc2\xb4 (x)= 0.5*x^4+-4*x^3+0*x^2+2*x+2"},
    {"SecondDerivativeWithFractions",
     CurveKind::F2,
     {0.15, -0.25, 1.5, -0.5, 7, 7},
     ',',
     "f\xc2\xb4\xc2\xb4 (x)= 3*x^3+-3*x^2+9*x+-1"},
    {"SecondDerivativeWithPoint",
     CurveKind::F2,
     {0.15, -0.25, 1.5, -0.5, 7, 7},
     '.',
     "f\xc2\xb4\xc2\xb4 (x)= 3*x^3+-3*x^2+9*x+-1"},
    // 60 x 1e308 lies beyond the double range and is still written from the exact product.
    {"ThirdDerivativeBeyondTheDoubleRange",
     CurveKind::F3,
     {1e308, 0, 0, 0, 0, 0},
     ',',
     "f\xc2\xb4\xc2\xb4\xc2\xb4 (x)= 6E309*x^2+0*x+0"},
    {"ThirdDerivativeOfLargestDoubles",
     CurveKind::F3,
     {DBL_MAX, -DBL_MAX, 0.25, 0, 0, 0},
     '.',
     "f\xc2\xb4\xc2\xb4\xc2\xb4 (x)= 1.07861588091739E310*x^2+-4.31446352366956E309*x+1.5"},
    // Sixteen threes: 3 x a3 has sixteen nines and rounds to 1.
    {"ThirdTimesThreeIsOne",
     CurveKind::F1,
     {0, 0, 0.3333333333333333, 0, 0, 0},
     ',',
     "f\xc2\xb4 (x)= 0*x^4+0*x^3+1*x^2+0*x+0"},
    // a1 is the constant of f' as stored; a0 is never shown.
    {"ConstantOfFirstDerivativeIsA1",
     CurveKind::F1,
     {0, 0, 0, 0, 1e-5, 123},
     ',',
     "f\xc2\xb4 (x)= 0*x^4+0*x^3+0*x^2+0*x+1E-5"},
};

TEST(FormulaText, WritesEveryTermOfTheDerivative)
{
    for (const FormulaCase &c : formulaCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(formulaText(c.kind, c.coefficients, c.separator), c.expected);
    }
}

TEST(FormulaText, FHasNoFormulaLine)
{
    EXPECT_EQ(formulaText(CurveKind::F0, startUpFields, ','), "");
}

} // namespace
} // namespace kurvalon
