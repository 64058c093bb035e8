// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "reading/picture_points.h"

#include "reading/curve_points.h"
#include "reading/exact_ties.h"

#include <algorithm>

namespace kurvalon {

namespace {

// Sorts a polynomial's points into pixel columns, so that points the picture cannot separate share
// one group. picturePoints settles constants and pictures without columns first, then collects
// each point as a Found with its column, orders them as seen, and lets add open a group with its
// first point and count the rest. Once the groups are complete, decide turns each group's raw x
// into the spoken x, value and side. The order matters: add relies on sorted input for the first
// point, and the binary search in at relies on ascending columns.
struct Found
{
    long double x;
    PointKind kind;
    std::int64_t column;
};

// The derivative whose zero the point is.
int orderOf(PointKind kind)
{
    switch (kind) {
    case PointKind::zero:
        return 0;
    case PointKind::maximum:
    case PointKind::minimum:
        return 1;
    case PointKind::inflection:
        return 2;
    }
    return 0;
}

std::optional<PointGroup> &groupOf(NamedColumn &column, PointKind kind)
{
    switch (kind) {
    case PointKind::zero:
        return column.zeros;
    case PointKind::maximum:
    case PointKind::minimum:
        return column.extrema;
    case PointKind::inflection:
        break;
    }
    return column.inflections;
}

// Adds a point to its group, the first of the column's points of that group coming first.
void add(NamedColumn &column, const Found &point)
{
    std::optional<PointGroup> &group = groupOf(column, point.kind);
    if (!group) {
        group.emplace();
        // Still the raw x: decide evaluates the polynomial there before replacing it with the
        // spoken one.
        group->x = point.x;
    }
    const std::span<const PointKind> seen = group->kindsSeen();
    // A high, a low and another high point in one column give two kinds but a count of 3. The size
    // check keeps the index inside the array.
    if (std::find(seen.begin(), seen.end(), point.kind) == seen.end()
        && group->kindCount < group->kinds.size())
        group->kinds[group->kindCount++] = point.kind;
    ++group->count;
}

// The group's first point as it is spoken: its x and value decided at the picture's decimals.
void decide(PointGroup &group, const CurvePicture &picture, std::span<const long double> p)
{
    const int decimals = pictureDecimals(picture.faktor());
    const int order = orderOf(group.kinds[0]);
    const long double x = group.x;
    // Evaluated before group.x is overwritten below. A zero takes 0, not the small remainder an
    // evaluation could leave.
    const long double value = order == 0 ? 0 : discussionValue(p, x);
    group.x = spokenRoot(p, order, x, decimals);
    group.y = order == 0 ? 0 : spokenValueAtRoot(p, order, x, value, decimals);
    // The side follows the unrounded value, so rounding for speech cannot move a point across the
    // picture's edge.
    group.side = picture.sideOf(value);
}

} // namespace

bool NamedColumn::tooClose() const
{
    return (zeros && zeros->tooClose()) || (extrema && extrema->tooClose())
        || (inflections && inflections->tooClose());
}

const NamedColumn *PicturePoints::at(std::int64_t column) const
{
    const auto found = std::lower_bound(
        columns.begin(), columns.end(), column,
        [](const NamedColumn &named, std::int64_t wanted) { return named.column < wanted; });
    // lower_bound may stop at a later column: with 251, 301 and 351, asking for 300 finds 301, and
    // the equality test makes that null.
    return found != columns.end() && found->column == column ? &*found : nullptr;
}

PicturePoints picturePoints(const CurvePicture &picture, std::span<const long double> highestFirst)
{
    PicturePoints result;
    if (highestFirst.empty()) {
        result.constant = 0;
        return result;
    }
    // {0, 0, 0.25} is the constant 0.25. A single coefficient leaves an empty range, for which
    // all_of is true. The empty case has returned above, so end() - 1 is valid.
    if (std::all_of(highestFirst.begin(), highestFirst.end() - 1,
                    [](long double c) { return c == 0; })) {
        result.constant = highestFirst.back();
        return result;
    }
    if (picture.lastColumn() < 0)
        return result;

    const long double left = picture.xAt(0);
    const long double right = picture.xAt(picture.lastColumn());
    const CurvePoints points
        = curvePoints(highestFirst, std::min(left, right), std::max(left, right));
    result.moreZeros = points.zeros.more;
    result.moreExtrema = points.maxima.more || points.minima.more;
    result.moreInflections = points.inflections.more;

    std::vector<Found> found;
    for (const auto &[list, kind] : {std::pair {&points.zeros, PointKind::zero},
                                     std::pair {&points.maxima, PointKind::maximum},
                                     std::pair {&points.minima, PointKind::minimum},
                                     std::pair {&points.inflections, PointKind::inflection}})
        for (const long double x : list->points())
            found.push_back({x, kind, picture.columnOf(x)});
    // Left to right as seen: by column, and in a column by x, falling where the picture is
    // turned.
    const bool ascending = picture.faktor() > 0;
    std::stable_sort(found.begin(), found.end(), [ascending](const Found &a, const Found &b) {
        if (a.column != b.column)
            return a.column < b.column;
        return ascending ? a.x < b.x : a.x > b.x;
    });

    for (const Found &point : found) {
        // Sorting has put equal columns side by side, so comparing with the last one is enough.
        if (result.columns.empty() || result.columns.back().column != point.column)
            result.columns.push_back({point.column, {}, {}, {}});
        add(result.columns.back(), point);
    }
    for (NamedColumn &column : result.columns)
        for (std::optional<PointGroup> *group :
             {&column.zeros, &column.extrema, &column.inflections})
            if (*group)
                decide(**group, picture, highestFirst);
    return result;
}

} // namespace kurvalon
