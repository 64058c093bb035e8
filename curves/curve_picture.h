#pragma once

#include "curves/curve_model.h"
#include "curves/drawn_plot.h"

#include <cstdint>
#include <span>

namespace kurvalon {

// Where a plot's pixels lie on the window, as the trace places them: its part of the area is the
// columns 0 .. min(W, width - 1) and the rows 0 .. min(height - 1, 2 cy). The description of a
// curve asks it where the abscissas and values it names lie, and whether the curve has a pixel
// there at all; the answers come from the plotter's own sampleAbscissa and placeSample.
class CurvePicture
{
public:
    CurvePicture(const DrawnPlot &plot, PixelArea area);

    std::int32_t faktor() const { return m_faktor; }
    // The last column of the picture; -1 or less when it has none.
    std::int64_t lastColumn() const { return m_lastColumn; }
    // The last row of the picture; -1 or less when it has none.
    std::int64_t lastRow() const { return m_lastRow; }

    // The abscissa the trace samples at the column, for 0 <= column <= lastColumn().
    long double xAt(std::int64_t column) const;

    enum class Side { above, on, below };
    // Where a value of the curve lies: the row the trace gives the sample value * faktor.
    Side sideOf(long double value) const;
    // Whether the trace puts the value on the axes' row.
    bool onAxis(long double value) const;
    // Where the trace puts a sample, the value times faktor as the trace has it.
    Side sideOfSample(long double scaled) const;
    // The row the trace gives that sample (placeSample), on the picture or not.
    std::int32_t rowOfSample(long double scaled) const;
    // The column nearest to the abscissa, within the picture's.
    std::int64_t columnOf(long double x) const;

    // Whether the plot has a pixel in the area. Cheaply, if the trace draws to a sample of a
    // column next to one of the abscissas inside the picture; else exactly, by tracing the plot
    // again and clipping its lines as the drawing window does (the cost of one trace of W + 1
    // columns, some 20 microseconds at full screen). For a plot without a pixel, also where it
    // went: above or below when the sample of every column of the picture lies on that side (it
    // passes the picture by), on otherwise. The trace that proves there is no pixel finds that too.
    struct Presence
    {
        bool pixel;
        Side side;
    };
    Presence presence(std::span<const long double> nearAbscissas) const;

private:
    // Whether the trace draws a line to the sample of this column that leaves a pixel on the
    // picture.
    bool drawsInsideAt(const CurveSampler &sampler, std::int64_t column) const;

    DrawnPlot m_plot;
    PixelArea m_area;
    std::int32_t m_faktor;
    std::int32_t m_cx;
    std::int32_t m_cy;
    std::int64_t m_lastColumn;
    std::int64_t m_lastRow;
};

} // namespace kurvalon
