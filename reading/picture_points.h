// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include "curves/curve_picture.h"
#include "numbers/extended.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace kurvalon {

// The points a curve discussion names: zeros, high and low points, inflection points.
enum class PointKind { zero, maximum, minimum, inflection };

// The points of one group that fall into one pixel column: its zeros, its high and low points,
// or its inflection points. The picture cannot tell them apart, so they are named once, by the
// first of them as the picture shows them (left to right as seen), and said to be too close.
struct PointGroup
{
    // The kinds among them in picture order, each once: one, or a high and a low point.
    std::array<PointKind, 2> kinds {};
    std::size_t kindCount = 0;
    // How many points.
    std::size_t count = 0;
    // The first point's x and value as they are spoken, a tie decided exactly (exact_ties.h; a
    // zero's value is 0), and where the trace puts that value.
    long double x = 0;
    long double y = 0;
    CurvePicture::Side side = CurvePicture::Side::on;

    bool tooClose() const { return count > 1; }
    std::span<const PointKind> kindsSeen() const { return {kinds.data(), kindCount}; }
};

// A pixel column with named points.
struct NamedColumn
{
    std::int64_t column = 0;
    std::optional<PointGroup> zeros;
    std::optional<PointGroup> extrema;
    std::optional<PointGroup> inflections;

    // Some group holds several points.
    bool tooClose() const;
};

// What the picture shows of a curve's points: the one model that the description, the reading
// point, the overlay and the sound share. Data only.
struct PicturePoints
{
    // A constant has no points: its value. Unset for any other curve.
    std::optional<long double> constant;
    // The columns with points, left to right as seen (with a negative faktor, x falls).
    std::vector<NamedColumn> columns;
    // A kind had more points than a degree-5 polynomial can have (from values at the edge of the
    // arithmetic's precision): lists of them end in "und weitere".
    bool moreZeros = false;
    bool moreExtrema = false;
    bool moreInflections = false;

    // The column's named points, if it has any.
    const NamedColumn *at(std::int64_t column) const;
};

// The points of the curve the picture shows (its polynomial highest power first, from
// curveCoefficients) with x from the first to the last column's x, both included (curvePoints),
// each in the column nearest it. A picture without columns has no points.
//   x^2 - 1 at 50, normal preset -> columns 251 (zero at -1), 301 (low point at 0, value -1),
//                                   351 (zero at 1)
//   x^2 - 0.01 at 3              -> column 301: 2 zeros (at -0.1 first), 1 low point
//   x^3 - 0.0001x at 10          -> column 301: 3 zeros, a high and a low point, an inflection
//   0.25                         -> constant 0.25, no columns
PicturePoints picturePoints(const CurvePicture &picture, std::span<const long double> highestFirst);

} // namespace kurvalon
