// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "reading/exact_ties.h"

#include "numbers/exact_rational.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace kurvalon {

namespace {

using exact::Integer;
using exact::Polynomial;
using exact::Rational;

// Coefficients typed in decimals have some hundred bits as fractions, and their Euclidean
// remainders a few hundred more; doubles at both ends of their range have two thousand bits each,
// and remainders of many times that. Beyond this bound the decision is left to the evaluation, so
// that no input costs more than about a millisecond.
constexpr std::size_t maxBits = 4096;

// A decimal tie, (2k + 1) / (2 * 10^decimals), with the rounded values on either side of it.
struct Tie
{
    Rational at;
    // k and k + 1 units of 10^-decimals: below and above the tie.
    std::int64_t below;
    long double scale;

    long double spoken(int side) const
    {
        // On the tie: away from zero, which is up for a positive tie and down for a negative one.
        const bool up = side > 0 || (side == 0 && at.sign() > 0);
        return static_cast<long double>(up ? below + 1 : below) / scale;
    }
};

// The tie nearest value where value lies within tolerance of it, in the range that the number
// format writes with decimals.
std::optional<Tie> tieNear(long double value, long double tolerance, int decimals)
{
    if (!std::isfinite(value) || decimals < 0 || decimals > 15)
        return std::nullopt;
    long double scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    if (!(std::fabs(value) * scale < 1e15L))
        return std::nullopt;
    const long double scaled = value * scale; // within 2^-64 of its magnitude
    const long double below = std::floor(scaled);
    if (std::fabs(scaled - (below + 0.5L)) > tolerance * scale + 0x1p-62L * std::fabs(scaled))
        return std::nullopt;
    const auto k = static_cast<std::int64_t>(below);
    Integer power = 1;
    for (int i = 0; i < decimals; ++i)
        power = power * 10;
    return Tie {Rational(Integer(2 * k + 1), power * 2), k, scale};
}

Polynomial derivative(const Polynomial &p)
{
    Polynomial d;
    for (std::size_t i = 0; i + 1 < p.size(); ++i)
        d.push_back(p[i] * Rational(static_cast<std::int64_t>(p.size() - 1 - i)));
    return d;
}

Polynomial derivativeOf(std::span<const long double> p, int order)
{
    Polynomial q = exact::polynomialOf(p);
    for (int i = 0; i < order; ++i)
        q = derivative(q);
    return q;
}

// The sum of the terms' magnitudes at x: the scale of Horner's rounding errors there.
long double magnitudeAt(std::span<const long double> p, long double x)
{
    long double sum = 0;
    for (const long double entry : p)
        sum = sum * std::fabs(x) + std::fabs(entry);
    return sum;
}

bool tooLarge(const Polynomial &p)
{
    for (const Rational &entry : p)
        if (entry.bits() > maxBits)
            return true;
    return false;
}

} // namespace

long double spokenRoot(std::span<const long double> p, int order, long double x, int decimals)
{
    // A root found to the last bit lies within a few units of 2^-64 of its magnitude; one found at
    // the coefficients' precision, a touching zero, within about 2^-32.
    const std::optional<Tie> tie = tieNear(x, 0x1p-28L * (std::fabs(x) + 1), decimals);
    if (!tie)
        return x;
    const Polynomial q = derivativeOf(p, order);
    if (q.empty() || tooLarge(q))
        return x;
    return exact::valueAt(q, tie->at).sign() == 0 ? tie->spoken(0) : x;
}

long double spokenValueAtRoot(std::span<const long double> p, int order, long double x,
                              long double value, int decimals)
{
    // Horner's rule in long double errs by a few units of 2^-64 of the terms' magnitude; the x
    // found to the last bit adds as little (at an extremum the slope is zero, at an inflection
    // point the slope is at most the degree times that magnitude over |x|). 2^-56 is well beyond.
    const std::optional<Tie> tie = tieNear(value, 0x1p-56L * magnitudeAt(p, x), decimals);
    if (!tie)
        return value;
    const Polynomial pExact = exact::polynomialOf(p);
    const Polynomial q = derivativeOf(p, order);
    if (q.empty() || tooLarge(pExact))
        return value;
    const Rational at = Rational::of(x);
    // The point itself is x: its value decides, exactly.
    if (exact::valueAt(q, at).sign() == 0)
        return tie->spoken(compare(exact::valueAt(pExact, at), tie->at));

    // Else the point is the zero of q within a few bits of x; its value is the tie exactly when
    // it is a zero of g = gcd(q, p - tie). Its multiplicity in g is odd: that of an odd zero of
    // q (where q changes sign), since p - tie vanishes there at least as often. So g changes sign
    // across every interval around x in which q does, and in no interval without a zero of q.
    Polynomial shifted = pExact;
    // Of degree one at least (q is not zero): the leading entry stays.
    shifted.back() = shifted.back() - tie->at;
    const std::optional<Polynomial> g = exact::greatestCommonDivisor(q, shifted, maxBits);
    if (!g || g->size() <= 1)
        return value;
    const long double unit = std::fabs(x) + 0x1p-64L;
    for (const long double width : {0x1p-60L, 0x1p-50L, 0x1p-40L, 0x1p-30L}) {
        const Rational left = Rational::of(x - width * unit);
        const Rational right = Rational::of(x + width * unit);
        if (exact::valueAt(q, left).sign() * exact::valueAt(q, right).sign() < 0)
            return exact::valueAt(*g, left).sign() * exact::valueAt(*g, right).sign() < 0
                ? tie->spoken(0)
                : value;
    }
    return value;
}

} // namespace kurvalon
