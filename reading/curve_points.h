// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include "numbers/extended.h"

#include <array>
#include <cstddef>
#include <span>

namespace kurvalon {

// A polynomial's value at x, its coefficients highest power first, by Horner's rule in long
// double: for the curve discussion and the values it names, where the order of the operations
// moves no pixel. The trace samples in evaluateCurve's order (CurveSampler), which the pixels
// depend on.
//   discussionValue({1, 0, -1}, 3) -> 8
inline long double discussionValue(std::span<const long double> highestFirst, long double x)
{
    long double sum = 0;
    for (const long double entry : highestFirst)
        sum = sum * x + entry;
    return sum;
}

// Up to five abscissas in ascending order, and whether there were more. A polynomial of degree 5
// or less has no more distinct zeros, extrema or inflection points of one kind; more would come
// only from values at the edge of the arithmetic's precision.
struct PointList
{
    std::array<long double, 5> x {};
    std::size_t count = 0;
    bool more = false;

    void add(long double value)
    {
        if (count < x.size())
            x[count++] = value;
        else
            more = true;
    }
    std::span<const long double> points() const { return {x.data(), count}; }
};

// What a curve discussion finds of a polynomial within an interval of x.
struct CurvePoints
{
    // The polynomial is zero everywhere; the lists are empty then.
    bool vanishes = false;
    // Distinct zeros: a double zero that only touches the axis is one of them.
    PointList zeros;
    // Where the derivative changes sign, from + to - (maxima) or from - to + (minima).
    PointList maxima;
    PointList minima;
    // Where the second derivative changes sign.
    PointList inflections;
};

// The points of the polynomial (coefficients highest power first, at most six) with
// from <= x <= to. Everything is long double: the coefficients may be beyond the double range
// (60 times the largest double), and so may their derivatives' (120 times), which long double
// holds with room to spare, as it holds every value at an |x| below 2^64.
//
// The real zeros of each derivative, from the highest down, cut the interval into pieces on
// which the next lower one is monotone; a piece whose ends have opposite signs holds one simple
// zero, found to the last bit (Newton inside the bracket, else bisection), and an end whose value
// lies within the coefficients' own precision (2^-52 of the sum of the terms' magnitudes there) is
// a zero itself, which is how a double zero typed in decimals (x^2 - 0.2x + 0.01) is found although
// its double coefficients miss it by 10^-18. Which zeros are sign changes is decided by the signs
// between them, so x^3 has a zero, no extremum and an inflection point at 0.
//   x^2 - 1 on [-6, 6]   -> zeros -1, 1; minimum 0
//   x^3 - 3x on [-6, 6]  -> zeros -1.73.., 0, 1.73..; maximum -1; minimum 1; inflection 0
//   (x - 1)^2 on [-6, 6] -> zero 1; minimum 1
//   x - 7 on [-6, 6]     -> nothing
// Bounded work: at most 160 steps per zero, a handful for a simple one.
CurvePoints curvePoints(std::span<const long double> highestFirst, long double from,
                        long double to);

} // namespace kurvalon
