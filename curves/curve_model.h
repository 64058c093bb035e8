// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include "numbers/extended.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace kurvalon {

// f, f', f'', f'''.
enum class CurveKind { F0, F1, F2, F3 };

constexpr int derivativeOrder(CurveKind kind)
{
    return static_cast<int>(kind);
}

// The coefficients of x^5 down to the constant term, as read from Edit1 .. Edit6.
struct CoefficientSet
{
    double a5 = 0;
    double a4 = 0;
    double a3 = 0;
    double a2 = 0;
    double a1 = 0;
    double a0 = 0;
};

// The one record the curve commands share. All zero at start-up and never reset: each command
// overwrites exactly what it reads, and the plotter writes x and y for every column.
struct PlotState
{
    CoefficientSet coefficients;
    std::int32_t faktor = 0;
    double x = 0;
    std::int32_t y = 0;
};

// A kind's polynomial by the power rule as its factors, highest power first: 6 - k terms for
// kind Fk, term j being coefficients[j] (a5, a4, ..., in field order) times multipliers[j] (1, 2,
// 3, 4, 5, 6, 12, 20, 24 or 60). It alone reads the table of the power rule: the exact entries
// (curveCoefficients) and the trace's sampler (CurveSampler) are both built from it.
//   powerRuleTerms(F2, {a5, a4, a3, a2, ...}) -> {a5, a4, a3, a2} times {20, 12, 6, 2}
struct PowerRuleTerms
{
    std::array<double, 6> coefficients {};
    std::array<int, 6> multipliers {};
    std::size_t count = 0;
};

PowerRuleTerms powerRuleTerms(CurveKind kind, const CoefficientSet &coefficients);

// A kind's polynomial by the power rule, highest power first: each term of powerRuleTerms
// multiplied out. A 53-bit significand times at most 60 (6 bits) fits the 64-bit significand, so
// long double holds every entry exactly, also beyond the double range.
struct CurvePolynomial
{
    std::array<long double, 6> entries {};
    std::size_t count = 0;

    std::span<const long double> highestFirst() const { return {entries.data(), count}; }
};

CurvePolynomial curveCoefficients(CurveKind kind, const CoefficientSet &coefficients);

// The kind's polynomial at x times faktor, unrounded. Each term of power j is its coefficient
// multiplied by x j times from the left; the terms are summed highest power first, the constant
// last, and the sum is multiplied by faktor. Every intermediate is long double: with doubles,
// terms that cancel can move a sample by dozens of rows.
long double evaluateCurve(CurveKind kind, const CoefficientSet &coefficients, double x,
                          std::int32_t faktor);

// evaluateCurve for one kind, coefficient set and faktor at many abscissas, bit for bit. It keeps
// the power-rule terms factored and multiplies each out again at every sample (exact in long
// double, so the same entry as curveCoefficients gives): loading a double and multiplying is much
// cheaper on x87 than loading an 80-bit value, and the trace samples every pixel column.
class CurveSampler
{
public:
    CurveSampler(CurveKind kind, const CoefficientSet &coefficients, std::int32_t faktor);

    long double at(double x) const
    {
        const double *a = coefficients.data();
        const float *m = multipliers.data();
        const long double v = x;
        // Each term multiplies its entry by x from the left; the terms are summed highest power
        // first and the constant comes last.
        long double sum = 0;
        switch (count) {
        case 6:
            sum = (((((a[0] * static_cast<long double>(m[0])) * v) * v) * v) * v) * v
                + ((((a[1] * static_cast<long double>(m[1])) * v) * v) * v) * v
                + (((a[2] * static_cast<long double>(m[2])) * v) * v) * v
                + ((a[3] * static_cast<long double>(m[3])) * v) * v
                + (a[4] * static_cast<long double>(m[4])) * v
                + a[5] * static_cast<long double>(m[5]);
            break;
        case 5:
            sum = ((((a[0] * static_cast<long double>(m[0])) * v) * v) * v) * v
                + (((a[1] * static_cast<long double>(m[1])) * v) * v) * v
                + ((a[2] * static_cast<long double>(m[2])) * v) * v
                + (a[3] * static_cast<long double>(m[3])) * v
                + a[4] * static_cast<long double>(m[4]);
            break;
        case 4:
            sum = (((a[0] * static_cast<long double>(m[0])) * v) * v) * v
                + ((a[1] * static_cast<long double>(m[1])) * v) * v
                + (a[2] * static_cast<long double>(m[2])) * v
                + a[3] * static_cast<long double>(m[3]);
            break;
        case 3:
            sum = ((a[0] * static_cast<long double>(m[0])) * v) * v
                + (a[1] * static_cast<long double>(m[1])) * v
                + a[2] * static_cast<long double>(m[2]);
            break;
        default:
            return 0;
        }
        return sum * static_cast<long double>(faktor);
    }

private:
    std::array<double, 6> coefficients {};
    std::array<float, 6> multipliers {}; // small integers, exact in float
    std::size_t count = 0;
    std::int32_t faktor = 0;
};

// The entry fields by number: 1 .. 6 are Edit1 .. Edit6 (a5 .. a0), 7 is Edit7 (faktor).
using FieldReader = std::function<std::string(int fieldNumber)>;
constexpr int factorField = 7;

// Converts the fields 1 .. count (3 to 6) in order into a5, a4, ..., storing each value as soon
// as its own conversion succeeds; then, withFactor, field 7 into faktor. The first failed
// conversion throws (ConvertError, OverflowError) and leaves it and every later field unstored.
void readCoefficients(PlotState &state, int count, bool withFactor, const FieldReader &fields,
                      char decimalSeparator);

// How many coefficient fields the kind needs: 6 for f down to 3 for f'''.
constexpr int fieldCount(CurveKind kind)
{
    return 6 - derivativeOrder(kind);
}

} // namespace kurvalon
