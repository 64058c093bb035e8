// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "curves/line_raster.h"

#include <algorithm>

namespace kurvalon {

namespace {

// 32-bit end points give a minor offset of k * d with k and d up to 2^32: beyond 64 bits.
__extension__ using Int128 = __int128;

Int128 floorDivide(Int128 numerator, Int128 positiveDenominator)
{
    Int128 quotient = numerator / positiveDenominator;
    if (numerator % positiveDenominator != 0 && numerator < 0) {
        --quotient;
    }
    return quotient;
}

struct AxisLine
{
    std::int64_t majorStart;
    std::int64_t minorStart;
    std::int64_t majorDelta; // nonzero
    std::int64_t minorDelta; // |minorDelta| <= |majorDelta|
    std::int64_t majorLimit;
    std::int64_t minorLimit;
    bool majorIsY;
};

// Step k (0 <= k < n, n = |majorDelta|) is the pixel at major = majorStart + k * sign and
// minor = minorStart + floor(k * minorDelta / n + 1/2). Only the steps whose major coordinate
// lies in the clip box are visited, and the minor one is tracked by an exact remainder, so the
// work is at most majorLimit steps whatever the line's length.
void rasterAlongMajor(const AxisLine &line,
                      const std::function<void(std::int32_t x, std::int32_t y)> &plot)
{
    const std::int64_t steps = line.majorDelta > 0 ? line.majorDelta : -line.majorDelta;
    const std::int64_t direction = line.majorDelta > 0 ? 1 : -1;

    std::int64_t firstStep = 0;
    std::int64_t lastStep = steps - 1;
    if (direction > 0) {
        firstStep = std::max(firstStep, -line.majorStart);
        lastStep = std::min(lastStep, line.majorLimit - 1 - line.majorStart);
    } else {
        firstStep = std::max(firstStep, line.majorStart - (line.majorLimit - 1));
        lastStep = std::min(lastStep, line.majorStart);
    }
    if (firstStep > lastStep) {
        return;
    }

    // minor offset = floor((2 k d + n) / 2n); remainder in [0, 2n).
    const std::int64_t denominator = 2 * steps;
    const std::int64_t remainderStep = 2 * line.minorDelta;
    const Int128 numerator = Int128 {2} * firstStep * line.minorDelta + steps;
    const Int128 firstOffset = floorDivide(numerator, denominator);
    auto offset = static_cast<std::int64_t>(firstOffset);
    auto remainder = static_cast<std::int64_t>(numerator - firstOffset * denominator);

    std::int64_t major = line.majorStart + direction * firstStep;
    for (std::int64_t step = firstStep; step <= lastStep; ++step) {
        const std::int64_t minor = line.minorStart + offset;
        if (minor >= 0 && minor < line.minorLimit) {
            const auto majorPixel = static_cast<std::int32_t>(major);
            const auto minorPixel = static_cast<std::int32_t>(minor);
            if (line.majorIsY) {
                plot(minorPixel, majorPixel);
            } else {
                plot(majorPixel, minorPixel);
            }
        } else if ((line.minorDelta > 0 && minor >= line.minorLimit)
                   || (line.minorDelta < 0 && minor < 0)) {
            return; // the minor coordinate only moves further away
        }
        major += direction;
        remainder += remainderStep;
        if (remainder >= denominator) {
            remainder -= denominator;
            ++offset;
        } else if (remainder < 0) {
            remainder += denominator;
            --offset;
        }
    }
}

} // namespace

void rasterLine(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
                std::int32_t width, std::int32_t height,
                const std::function<void(std::int32_t x, std::int32_t y)> &plot)
{
    if (width <= 0 || height <= 0) {
        return;
    }
    if (std::max(x0, x1) < 0 || std::min(x0, x1) >= width || std::max(y0, y1) < 0
        || std::min(y0, y1) >= height) {
        return;
    }
    const std::int64_t dx = std::int64_t {x1} - x0;
    const std::int64_t dy = std::int64_t {y1} - y0;
    if (dx == 0 && dy == 0) {
        return;
    }
    // Diagonals count as x-major; both rules give the same pixels for them.
    if ((dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy)) {
        rasterAlongMajor({x0, y0, dx, dy, width, height, false}, plot);
    } else {
        rasterAlongMajor({y0, x0, dy, dx, height, width, true}, plot);
    }
}

} // namespace kurvalon
