// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "curves/curve_picture.h"

#include "curves/drawing_surface.h"
#include "curves/line_raster.h"
#include "curves/plotter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace kurvalon {

namespace {

// Traces the plot again and notes whether any pixel of its lines falls into the area, clipped
// exactly as the drawing window clips them.
class PixelProbe : public DrawingPen
{
public:
    PixelProbe(PixelArea area, std::int64_t lastColumn)
        : clip(area)
        , lastColumn(lastColumn)
    {
    }

    void setPenColor(TColor) override { }
    void moveTo(std::int32_t x, std::int32_t y) override
    {
        note(x, y);
        penX = x;
        penY = y;
    }
    void lineTo(std::int32_t x, std::int32_t y) override
    {
        note(x, y);
        if (!seen)
            rasterLine(penX, penY, x, y, clip.width, clip.height,
                       [this](std::int32_t, std::int32_t) { seen = true; });
        penX = x;
        penY = y;
    }

    bool seen = false;
    // The highest and lowest row of the samples in the picture's columns (each call of the trace
    // goes to one sample).
    std::int64_t topRow = std::numeric_limits<std::int64_t>::max();
    std::int64_t bottomRow = std::numeric_limits<std::int64_t>::min();

private:
    void note(std::int32_t x, std::int32_t y)
    {
        if (x > lastColumn)
            return;
        topRow = std::min<std::int64_t>(topRow, y);
        bottomRow = std::max<std::int64_t>(bottomRow, y);
    }

    PixelArea clip;
    std::int64_t lastColumn;
    std::int32_t penX = 0;
    std::int32_t penY = 0;
};

} // namespace

int pictureDecimals(std::int32_t faktor)
{
    const std::int64_t pixels = std::llabs(std::int64_t {faktor});
    int decimals = 0;
    for (std::int64_t power = 1; power < pixels; power *= 10)
        ++decimals;
    return decimals;
}

CurvePicture::CurvePicture(const DrawnPlot &plot, PixelArea area)
    : drawn(plot)
    , area(area)
    , sampler(plot.kind, plot.coefficients, plot.faktor)
    , cx(plot.outerWidth / 2)
    , cy(plot.outerHeight / 2)
    , finalColumn(std::min<std::int64_t>(plot.outerWidth, std::int64_t {area.width} - 1))
    , finalRow(std::min<std::int64_t>(std::int64_t {area.height} - 1, 2 * std::int64_t {cy}))
{
}

long double CurvePicture::xAt(std::int64_t column) const
{
    // A column of the picture lies in 0 .. W: i - cx is a 32-bit value, as in the trace.
    return sampleAbscissa(static_cast<std::int32_t>(column - cx), drawn.faktor);
}

CurvePicture::Side CurvePicture::sideOf(long double value) const
{
    return sideOfSample(value * static_cast<long double>(drawn.faktor));
}

bool CurvePicture::onAxis(long double value) const
{
    return placeSample(value * static_cast<long double>(drawn.faktor), cy).row == cy;
}

CurvePicture::Side CurvePicture::sideOfSample(long double scaled) const
{
    const std::int32_t row = placeSample(scaled, cy).row;
    if (row < 0)
        return Side::above;
    if (row > finalRow)
        return Side::below;
    return Side::on;
}

// A column from 1 on whose sample is drawn to in the rows 1 .. lastRow - 1: the line comes from
// the column before, and whatever its slope, its pixel next to the end is on the picture.
bool CurvePicture::drawsInsideAt(std::int64_t column) const
{
    if (column < 1 || column > finalColumn)
        return false;
    const SamplePlace sample = placeSample(sampler.at(static_cast<double>(xAt(column))), cy);
    return sample.inBand && sample.row >= 1 && sample.row <= finalRow - 1;
}

CurvePicture::Sample CurvePicture::sampleAt(std::int64_t column) const
{
    const long double x = xAt(column);
    const long double scaled = sampler.at(static_cast<double>(x));
    return {x, scaled, placeSample(scaled, cy).row, sideOfSample(scaled)};
}

std::optional<std::int64_t> CurvePicture::rowDistance(std::int64_t column, std::int64_t row) const
{
    std::optional<std::int64_t> nearest;
    const auto note = [&](std::int32_t x, std::int32_t y) {
        if (x != column)
            return;
        const std::int64_t distance = std::llabs(std::int64_t {y} - row);
        if (!nearest || distance < *nearest)
            nearest = distance;
    };
    // The trace draws a line to each sample of the columns 1 .. W in the band, from the row the
    // column before left the pen at.
    for (const std::int64_t end : {column, column + 1}) {
        if (end < 1 || end > drawn.outerWidth || column < 0 || column > finalColumn)
            continue;
        const SamplePlace to = placeSample(sampler.at(static_cast<double>(xAt(end))), cy);
        if (!to.inBand)
            continue;
        const SamplePlace from = placeSample(sampler.at(static_cast<double>(xAt(end - 1))), cy);
        rasterLine(static_cast<std::int32_t>(end - 1), from.row, static_cast<std::int32_t>(end),
                   to.row, area.width, area.height, note);
    }
    return nearest;
}

std::int64_t CurvePicture::columnOf(long double x) const
{
    const long double column = std::nearbyint(cx + x * static_cast<long double>(drawn.faktor));
    return static_cast<std::int64_t>(
        std::clamp(column, 0.0L, static_cast<long double>(std::max<std::int64_t>(finalColumn, 0))));
}

CurvePicture::Presence CurvePicture::presence(std::span<const std::int64_t> nearColumns) const
{
    for (const std::int64_t column : nearColumns)
        for (const std::int64_t near : {column - 1, column, column + 1})
            if (drawsInsideAt(near))
                return {true, Side::on};

    PixelProbe probe(area, finalColumn);
    PlotState state;
    state.coefficients = drawn.coefficients;
    state.faktor = drawn.faktor;
    traceCurve(drawn.kind, probe, drawn.outerWidth, drawn.outerHeight, state);
    if (probe.seen)
        return {true, Side::on};
    if (finalColumn >= 0 && probe.bottomRow < 0)
        return {false, Side::above};
    if (finalColumn >= 0 && probe.topRow > finalRow)
        return {false, Side::below};
    return {false, Side::on};
}

} // namespace kurvalon
