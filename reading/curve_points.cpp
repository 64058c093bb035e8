// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "reading/curve_points.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace kurvalon {

namespace {

constexpr int maxDegree = 5;

// Coefficients highest power first, c[0] that of x^degree; degree -1 is the zero polynomial.
struct Polynomial
{
    std::array<long double, maxDegree + 1> c {};
    int degree = -1;

    std::span<const long double> highestFirst() const
    {
        return {c.data(), static_cast<std::size_t>(degree + 1)};
    }

    long double at(long double x) const { return discussionValue(highestFirst(), x); }

    // The sum of the terms' magnitudes: the scale against which a value counts as zero.
    long double magnitudeAt(long double x) const
    {
        const long double ax = std::fabs(x);
        long double sum = 0;
        for (const long double entry : highestFirst())
            sum = sum * ax + std::fabs(entry);
        return sum;
    }

    Polynomial derivative() const
    {
        Polynomial d;
        d.degree = degree - 1 < 0 ? -1 : degree - 1;
        for (int i = 0; i < degree; ++i)
            d.c[static_cast<std::size_t>(i)]
                = c[static_cast<std::size_t>(i)] * static_cast<long double>(degree - i);
        return d;
    }
};

// The entries from the first that is not zero; at most six, the lowest powers.
Polynomial fromHighestFirst(std::span<const long double> highestFirst)
{
    const std::span<const long double> entries
        = highestFirst.last(std::min<std::size_t>(highestFirst.size(), maxDegree + 1));
    std::size_t lead = 0;
    while (lead < entries.size() && entries[lead] == 0)
        ++lead;
    Polynomial p;
    p.degree = static_cast<int>(entries.size() - lead) - 1;
    std::copy(entries.begin() + static_cast<std::ptrdiff_t>(lead), entries.end(), p.c.begin());
    return p;
}

// -1, 0 or +1; 0 also for a value within the coefficients' precision of zero. The coefficients are
// doubles typed in decimals, each up to 2^-53 off the typed value, so a smaller value could be
// zero for the polynomial the user meant.
int signAt(const Polynomial &p, long double x)
{
    const long double value = p.at(x);
    if (std::fabs(value) <= 0x1p-52L * p.magnitudeAt(x))
        return 0;
    return value > 0 ? 1 : -1;
}

// The one zero between a and b, where p has the signs sa and -sa (both nonzero), to the last bit:
// Newton steps with the derivative dp while they stay inside the bracket and at least halve the
// step before, bisection otherwise (a zero of odd multiplicity, or a flat start). Each round
// shrinks the bracket; it ends when a Newton step moves only the last bits, or when the bracket
// holds no point between its ends.
long double refine(const Polynomial &p, const Polynomial &dp, long double a, long double b, int sa)
{
    long double x = a / 2 + b / 2;
    long double previousStep = b - a;
    for (int round = 0; round < 160; ++round) {
        const long double value = p.at(x);
        if (value == 0)
            return x;
        if ((value > 0) == (sa > 0))
            a = x;
        else
            b = x;
        const long double slope = dp.at(x);
        long double next = a / 2 + b / 2;
        if (slope != 0) {
            const long double newton = x - value / slope;
            // A Newton step within the last bits: there is nothing left to find.
            if (std::fabs(newton - x) <= 0x1p-63L * std::fabs(x))
                return x;
            if (newton > a && newton < b && 2 * std::fabs(newton - x) <= std::fabs(previousStep))
                next = newton;
        }
        if (!(next > a && next < b))
            return x;
        previousStep = next - x;
        x = next;
    }
    return x;
}

// The zeros of one polynomial in the chain, ascending and distinct. A polynomial of degree 5 has
// at most five; the room beyond is for zeros at tolerance, and anything past it is dropped.
struct RootList
{
    std::array<long double, 2 * maxDegree + 2> x {};
    std::size_t count = 0;

    void add(long double value)
    {
        if (count < x.size() && (count == 0 || value > x[count - 1]))
            x[count++] = value;
    }
};

// The distinct zeros of p in [lo, hi], ascending, given its derivative and the derivative's zeros
// there.
RootList zerosBetween(const Polynomial &p, const Polynomial &dp, const RootList &critical,
                      long double lo, long double hi)
{
    RootList zeros;
    if (p.degree <= 0)
        return zeros;
    if (p.degree == 1) {
        const long double x = -p.c[1] / p.c[0];
        if (x >= lo && x <= hi)
            zeros.add(x);
        return zeros;
    }
    // The pieces' ends: p is monotone between two neighbours.
    RootList ends;
    ends.add(lo);
    for (std::size_t i = 0; i < critical.count; ++i)
        if (critical.x[i] > lo && critical.x[i] < hi)
            ends.add(critical.x[i]);
    ends.add(hi);

    int previousSign = 0;
    for (std::size_t i = 0; i < ends.count; ++i) {
        const int sign = signAt(p, ends.x[i]);
        if (i > 0 && sign != 0 && previousSign == -sign)
            zeros.add(refine(p, dp, ends.x[i - 1], ends.x[i], previousSign));
        if (sign == 0)
            zeros.add(ends.x[i]);
        previousSign = sign;
    }
    return zeros;
}

enum class Change { none, rising, falling };

// Whether q changes sign at its zero number i, and how. The sign between two neighbouring zeros is
// that of their midpoint; the zeros span more than the interval asked for, so that one on its
// edge has a neighbourhood on both sides.
Change changeAt(const Polynomial &q, const RootList &zeros, std::size_t i, long double lo,
                long double hi)
{
    const long double x = zeros.x[i];
    const long double left = i > 0 ? zeros.x[i - 1] : lo;
    const long double right = i + 1 < zeros.count ? zeros.x[i + 1] : hi;
    const int before = left < x ? signAt(q, left / 2 + x / 2) : 0;
    const int after = right > x ? signAt(q, x / 2 + right / 2) : 0;
    if (before < 0 && after > 0)
        return Change::rising;
    if (before > 0 && after < 0)
        return Change::falling;
    return Change::none;
}

} // namespace

CurvePoints curvePoints(std::span<const long double> highestFirst, long double from, long double to)
{
    CurvePoints points;
    std::array<Polynomial, maxDegree + 1> chain;
    chain[0] = fromHighestFirst(highestFirst);
    const int degree = chain[0].degree;
    if (degree < 0) {
        points.vanishes = true;
        return points;
    }
    for (const long double entry : chain[0].c)
        if (!std::isfinite(entry))
            return points;
    for (std::size_t k = 0; k < static_cast<std::size_t>(degree); ++k)
        chain[k + 1] = chain[k].derivative();

    // A margin beyond [from, to] on both sides for the signs around a zero on its edge; small, as
    // the zeros in it cost as much as those inside, but wider than the last bit of either end.
    const long double margin = (to - from) / 64 + 0x1p-32L * (1 + std::fabs(from) + std::fabs(to));
    const long double lo = from - margin;
    const long double hi = to + margin;

    // The zeros of each derivative, from the constant one down to p itself.
    std::array<RootList, maxDegree + 1> zeros;
    for (int k = degree - 1; k >= 0; --k) {
        const auto index = static_cast<std::size_t>(k);
        zeros[index] = zerosBetween(chain[index], chain[index + 1], zeros[index + 1], lo, hi);
    }

    auto inside = [from, to](long double x) { return x >= from && x <= to; };
    for (std::size_t i = 0; i < zeros[0].count; ++i)
        if (inside(zeros[0].x[i]))
            points.zeros.add(zeros[0].x[i]);
    for (std::size_t i = 0; i < zeros[1].count; ++i) {
        if (!inside(zeros[1].x[i]))
            continue;
        const Change change = changeAt(chain[1], zeros[1], i, lo, hi);
        if (change == Change::falling)
            points.maxima.add(zeros[1].x[i]);
        else if (change == Change::rising)
            points.minima.add(zeros[1].x[i]);
    }
    for (std::size_t i = 0; i < zeros[2].count; ++i)
        if (inside(zeros[2].x[i]) && changeAt(chain[2], zeros[2], i, lo, hi) != Change::none)
            points.inflections.add(zeros[2].x[i]);
    return points;
}

} // namespace kurvalon
