#include "curves/curve_picture.h"

#include "curves/drawing_surface.h"
#include "curves/line_raster.h"
#include "curves/plotter.h"

#include <algorithm>
#include <cmath>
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

    // Any colour counts.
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

CurvePicture::CurvePicture(const DrawnPlot &plot, PixelArea area)
    : m_plot(plot)
    , m_area(area)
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

std::int32_t CurvePicture::rowOfSample(long double scaled) const
{
    return placeSample(scaled, m_cy).row;
}

CurvePicture::Side CurvePicture::sideOfSample(long double scaled) const
{
    const std::int32_t row = rowOfSample(scaled);
    if (row < 0)
        return Side::above;
    if (row > m_lastRow)
        return Side::below;
    return Side::on;
}

// A column from 1 on whose sample is drawn to in the rows 1 .. lastRow - 1: the line comes from
// the column before, and whatever its slope, its pixel next to the end is on the picture.
bool CurvePicture::drawsInsideAt(const CurveSampler &sampler, std::int64_t column) const
{
    if (column < 1 || column > m_lastColumn)
        return false;
    const SamplePlace sample = placeSample(sampler.at(static_cast<double>(xAt(column))), m_cy);
    return sample.inBand && sample.row >= 1 && sample.row <= m_lastRow - 1;
}

std::int64_t CurvePicture::columnOf(long double x) const
{
    const long double column = std::nearbyint(m_cx + x * static_cast<long double>(m_faktor));
    return static_cast<std::int64_t>(std::clamp(
        column, 0.0L, static_cast<long double>(std::max<std::int64_t>(m_lastColumn, 0))));
}

CurvePicture::Presence CurvePicture::presence(std::span<const long double> nearAbscissas) const
{
    const CurveSampler sampler(m_plot.kind, m_plot.coefficients, m_plot.faktor);
    for (const long double x : nearAbscissas) {
        const std::int64_t column = columnOf(x);
        for (const std::int64_t near : {column - 1, column, column + 1})
            if (drawsInsideAt(sampler, near))
                return {true, Side::on};
    }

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
