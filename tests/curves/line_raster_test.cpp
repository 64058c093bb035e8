// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "curves/line_raster.h"

#include <gtest/gtest.h>

#include <ostream>

#include <chrono>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace kurvalon {
namespace {

using Pixels = std::vector<std::pair<std::int32_t, std::int32_t>>;

constexpr std::int32_t int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t int32Max = std::numeric_limits<std::int32_t>::max();

Pixels raster(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
              std::int32_t width = 100, std::int32_t height = 100)
{
    Pixels pixels;
    rasterLine(x0, y0, x1, y1, width, height,
               [&](std::int32_t x, std::int32_t y) { pixels.emplace_back(x, y); });
    return pixels;
}

struct LineCase
{
    const char *name;
    std::int32_t x0, y0, x1, y1;
    Pixels expected;
};

// Names the row in CTest and in failure messages instead of dumping its bytes.
void PrintTo(const LineCase &row, std::ostream *os)
{
    *os << row.name;
}

class RasterLineShapes : public testing::TestWithParam<LineCase>
{
};

TEST_P(RasterLineShapes, GivesThePixelsFromTheStartWithoutTheEnd)
{
    const LineCase &line = GetParam();
    EXPECT_EQ(raster(line.x0, line.y0, line.x1, line.y1), line.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, RasterLineShapes,
    testing::Values(
        LineCase {"ZeroLength", 5, 5, 5, 5, {}}, LineCase {"OnePixelRight", 5, 5, 6, 5, {{5, 5}}},
        LineCase {"HorizontalLeft", 5, 5, 2, 5, {{5, 5}, {4, 5}, {3, 5}}},
        LineCase {"VerticalUp", 5, 5, 5, 2, {{5, 5}, {5, 4}, {5, 3}}},
        LineCase {"DiagonalDownRight", 1, 1, 4, 4, {{1, 1}, {2, 2}, {3, 3}}},
        LineCase {"DiagonalUpLeft", 4, 4, 1, 1, {{4, 4}, {3, 3}, {2, 2}}},
        LineCase {"DiagonalUpRight", 0, 3, 3, 0, {{0, 3}, {1, 2}, {2, 1}}},
        // Minor coordinate exactly halfway at step 1 and 3: rounds down the screen (toward +y).
        LineCase {"FlatHalvesRoundDown", 0, 0, 4, 2, {{0, 0}, {1, 1}, {2, 1}, {3, 2}}},
        LineCase {"FlatUpwardHalvesRoundDown", 0, 2, 4, 0, {{0, 2}, {1, 2}, {2, 1}, {3, 1}}},
        LineCase {"SteepHalvesRoundRight", 0, 0, 1, 4, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
        LineCase {"SteepUpLeft", 1, 4, 0, 0, {{1, 4}, {1, 3}, {1, 2}, {0, 1}}},
        LineCase {"FlatNoTies", 0, 0, 3, 1, {{0, 0}, {1, 0}, {2, 1}}}),
    [](const testing::TestParamInfo<LineCase> &info) { return info.param.name; });

// Clipping never moves a pixel: a line's clipped pixels are exactly its unclipped pixels that lie
// inside the box. The big box holds every line here whole.
TEST(RasterLineClipping, KeepsThePixelsOfTheWholeLine)
{
    const std::vector<
        std::pair<std::pair<std::int32_t, std::int32_t>, std::pair<std::int32_t, std::int32_t>>>
        lines {
            {{-7, -3}, {25, 12}}, {{25, 12}, {-7, -3}},  {{3, -40}, {9, 30}},
            {{-30, 17}, {40, 2}}, {{-5, 20}, {13, -13}}, {{12, 12}, {-20, 0}},
        };
    constexpr std::int32_t offset = 100;
    for (const auto &[start, end] : lines) {
        Pixels whole;
        rasterLine(start.first + offset, start.second + offset, end.first + offset,
                   end.second + offset, 1000, 1000, [&](std::int32_t x, std::int32_t y) {
                       const std::int32_t cx = x - offset;
                       const std::int32_t cy = y - offset;
                       if (cx >= 0 && cx < 10 && cy >= 0 && cy < 8) {
                           whole.emplace_back(cx, cy);
                       }
                   });
        EXPECT_EQ(raster(start.first, start.second, end.first, end.second, 10, 8), whole)
            << "line (" << start.first << ", " << start.second << ") to (" << end.first << ", "
            << end.second << ")";
    }
}

TEST(RasterLineClipping, EmptyOrNegativeBoxDrawsNothing)
{
    EXPECT_EQ(raster(0, 0, 5, 5, 0, 10), Pixels {});
    EXPECT_EQ(raster(0, 0, 5, 5, 10, -1), Pixels {});
    EXPECT_EQ(raster(-5, 3, -1, 3), Pixels {});
}

// The plotter hands over samples far outside the window; such lines must be exact and cheap.
TEST(RasterLineFarEnds, AreExactAndReturnQuickly)
{
    const auto started = std::chrono::steady_clock::now();

    // A steep line from far below to (10, 0): its pixels in the box are those of the exact line.
    const Pixels steep = raster(11, 2'000'000'000, 10, 0, 100, 100);
    ASSERT_EQ(steep.size(), 99u);
    EXPECT_EQ(steep.front(), (std::pair<std::int32_t, std::int32_t> {10, 99}));
    EXPECT_EQ(steep.back(), (std::pair<std::int32_t, std::int32_t> {10, 1}));

    // From (i, -2e9) up to (i + 1, 50): the exact line passes x = i + 1/2 a billion rows above
    // the box, so the rows 0 .. 49 lie in column i + 1.
    const Pixels entering = raster(20, -2'000'000'000, 21, 50, 100, 100);
    ASSERT_EQ(entering.size(), 50u);
    EXPECT_EQ(entering.front(), (std::pair<std::int32_t, std::int32_t> {21, 0}));
    EXPECT_EQ(entering.back(), (std::pair<std::int32_t, std::int32_t> {21, 49}));

    // Corner to corner of the 32-bit plane through the box's diagonal.
    const Pixels diagonal = raster(int32Min, int32Min, int32Max, int32Max, 100, 100);
    ASSERT_EQ(diagonal.size(), 100u);
    EXPECT_EQ(diagonal.front(), (std::pair<std::int32_t, std::int32_t> {0, 0}));
    EXPECT_EQ(diagonal.back(), (std::pair<std::int32_t, std::int32_t> {99, 99}));

    // The other extreme directions: along the edges, and passing by outside.
    EXPECT_EQ(raster(int32Max, 0, int32Min, 0, 3, 3), (Pixels {{2, 0}, {1, 0}, {0, 0}}));
    EXPECT_EQ(raster(0, int32Max, 0, int32Min, 3, 3), (Pixels {{0, 2}, {0, 1}, {0, 0}}));
    EXPECT_EQ(raster(int32Min, -1, int32Max, -1), Pixels {});
    EXPECT_EQ(raster(int32Min, int32Max, int32Max, int32Min, 3, 3), Pixels {});

    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
}

} // namespace
} // namespace kurvalon
