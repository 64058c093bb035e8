// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "reading/picture_points.h"

#include "numbers/number_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace kurvalon {
namespace {

using enum PointKind;

// A group as a row of a table: its kinds in order, its count and its first point's x to six
// decimals (a point is found to the last bit, not to the decimal).
struct Group
{
    // Each kind stands here once even when several points share it: three zeros in one column are
    // {zero} with a count of 3.
    std::vector<PointKind> kinds;
    std::size_t count;
    const char *x;
};

void expectGroup(const std::optional<PointGroup> &actual, const std::optional<Group> &expected)
{
    // A mismatch leaves only this helper, so the caller still checks its other groups. Past this
    // line both are set or both are empty, which is why testing actual alone is enough before
    // expected is dereferenced.
    ASSERT_EQ(actual.has_value(), expected.has_value());
    if (!actual)
        return;
    const std::span<const PointKind> kinds = actual->kindsSeen();
    EXPECT_EQ(std::vector<PointKind>(kinds.begin(), kinds.end()), expected->kinds);
    EXPECT_EQ(actual->count, expected->count);
    EXPECT_EQ(formatFixed(actual->x, 6, '.'), expected->x);
    // Closeness follows from the number of points, not of kinds: three zeros in one column are too
    // close although only one kind is listed.
    EXPECT_EQ(actual->tooClose(), expected->count > 1);
}

PicturePoints pointsOf(CoefficientSet coefficients, std::int32_t faktor)
{
    const DrawnPlot plot {CurveKind::F0, coefficients, faktor, 603, 391, true};
    return picturePoints(CurvePicture(plot, {595, 364}),
                         curveCoefficients(CurveKind::F0, coefficients).highestFirst());
}

TEST(PicturePoints, GroupsThePointsByColumnLeftToRightAsSeen)
{
    // An empty optional is an expectation too: expectGroup then demands that the column has no
    // group of that sort.
    struct Column
    {
        std::int64_t column;
        std::optional<Group> zeros, extrema, inflections;
    };
    struct Case
    {
        const char *name;
        CoefficientSet coefficients;
        std::int32_t faktor;
        std::vector<Column> columns;
    };
    // The column is 301 + x * faktor, rounded. At 50 the zeros at -1 and 1 land on 251 and 351; at
    // -10 the zero at 0.01 gives 300.9, so it shares column 301 with the five other points.
    const std::vector<Case> cases = {
        {"x^2 - 1 at 50",
         {0, 0, 0, 1, 0, -1},
         50,
         {{251, Group {{zero}, 1, "-1"}, {}, {}},
          {301, {}, Group {{minimum}, 1, "0"}, {}},
          {351, Group {{zero}, 1, "1"}, {}, {}}}},
        // Turned: the column of x = 0.01 comes first, so does the low point at +0.0058.
        {"x^3 - 0.0001x at -10: six points in one column",
         {0, 0, 1, 0, -0.0001, 0},
         -10,
         {{301, Group {{zero}, 3, "0.01"}, Group {{minimum, maximum}, 2, "0.005774"},
           Group {{inflection}, 1, "0"}}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const PicturePoints points = pointsOf(c.coefficients, c.faktor);
        EXPECT_FALSE(points.constant);
        // Has to stop the test on a mismatch, since the loop below indexes points.columns by the
        // expected table's length.
        ASSERT_EQ(points.columns.size(), c.columns.size());
        for (std::size_t i = 0; i < c.columns.size(); ++i) {
            SCOPED_TRACE("column " + std::to_string(c.columns[i].column));
            EXPECT_EQ(points.columns[i].column, c.columns[i].column);
            // Compares addresses: at() must point into columns itself, not at an equal copy.
            EXPECT_EQ(points.at(c.columns[i].column), &points.columns[i]);
            expectGroup(points.columns[i].zeros, c.columns[i].zeros);
            expectGroup(points.columns[i].extrema, c.columns[i].extrema);
            expectGroup(points.columns[i].inflections, c.columns[i].inflections);
        }
    }
    // Column 300 lies right beside the low point's column 301, so a lookup that took the nearest
    // column would fail here.
    EXPECT_EQ(pointsOf({0, 0, 0, 1, 0, -1}, 50).at(300), nullptr);
}

TEST(PicturePoints, AConstantHasAValueAndNoPoints)
{
    // 0.25 is exact in binary, so the comparison with the long double needs no tolerance.
    const PicturePoints points = pointsOf({0, 0, 0, 0, 0, 0.25}, 10);
    EXPECT_EQ(points.constant, 0.25L);
    EXPECT_TRUE(points.columns.empty());
}

} // namespace
} // namespace kurvalon
