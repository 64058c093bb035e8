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
    : m_plot(plot)
    , m_area(area)
    , m_sampler(plot.kind, plot.coefficients, plot.faktor)
    , m_faktor(plot.faktor)
    , m_cx(plot.outerWidth / 2)
    , m_cy(plot.outerHeight / 2)
    , m_lastColumn(std::min<std::int64_t>(plot.outerWidth, std::int64_t {area.width} - 1))
    , m_lastRow(std::min<std::int64_t>(std::int64_t {area.height} - 1, 2 * std::int64_t {m_cy}))
{
}

long double CurvePicture::xAt(std::int64_t column) const
{
    // A column of the picture lies in 0 .. W: i - cx is a 32-bit value, as in the trace.
    return sampleAbscissa(static_cast<std::int32_t>(column - m_cx), m_faktor);
}

CurvePicture::Side CurvePicture::sideOf(long double value) const
{
    return sideOfSample(value * static_cast<long double>(m_faktor));
}

bool CurvePicture::onAxis(long double value) const
{
    return placeSample(value * static_cast<long double>(m_faktor), m_cy).row == m_cy;
}

CurvePicture::Side CurvePicture::sideOfSample(long double scaled) const
{
    const std::int32_t row = placeSample(scaled, m_cy).row;
    if (row < 0)
        return Side::above;
    if (row > m_lastRow)
        return Side::below;
    return Side::on;
}

// A column from 1 on whose sample is drawn to in the rows 1 .. lastRow - 1: the line comes from
// the column before, and whatever its slope, its pixel next to the end is on the picture.
bool CurvePicture::drawsInsideAt(std::int64_t column) const
{
    if (column < 1 || column > m_lastColumn)
        return false;
    const SamplePlace sample = placeSample(m_sampler.at(static_cast<double>(xAt(column))), m_cy);
    return sample.inBand && sample.row >= 1 && sample.row <= m_lastRow - 1;
}

CurvePicture::Sample CurvePicture::sampleAt(std::int64_t column) const
{
    const long double x = xAt(column);
    const long double scaled = m_sampler.at(static_cast<double>(x));
    return {x, scaled, placeSample(scaled, m_cy).row, sideOfSample(scaled)};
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
        if (end < 1 || end > m_plot.outerWidth || column < 0 || column > m_lastColumn)
            continue;
        const SamplePlace to = placeSample(m_sampler.at(static_cast<double>(xAt(end))), m_cy);
        if (!to.inBand)
            continue;
        const SamplePlace from = placeSample(m_sampler.at(static_cast<double>(xAt(end - 1))), m_cy);
        rasterLine(static_cast<std::int32_t>(end - 1), from.row, static_cast<std::int32_t>(end),
                   to.row, m_area.width, m_area.height, note);
    }
    return nearest;
}

std::int64_t CurvePicture::columnOf(long double x) const
{
    const long double column = std::nearbyint(m_cx + x * static_cast<long double>(m_faktor));
    return static_cast<std::int64_t>(std::clamp(
        column, 0.0L, static_cast<long double>(std::max<std::int64_t>(m_lastColumn, 0))));
}

CurvePicture::Presence CurvePicture::presence(std::span<const std::int64_t> nearColumns) const
{
    for (const std::int64_t column : nearColumns)
        for (const std::int64_t near : {column - 1, column, column + 1})
            if (drawsInsideAt(near))
                return {true, Side::on};

    PixelProbe probe(m_area, m_lastColumn);
    PlotState state;
    state.coefficients = m_plot.coefficients;
    state.faktor = m_plot.faktor;
    traceCurve(m_plot.kind, probe, m_plot.outerWidth, m_plot.outerHeight, state);
    if (probe.seen)
        return {true, Side::on};
    if (m_lastColumn >= 0 && probe.bottomRow < 0)
        return {false, Side::above};
    if (m_lastColumn >= 0 && probe.topRow > m_lastRow)
        return {false, Side::below};
    return {false, Side::on};
}

} // namespace kurvalon
