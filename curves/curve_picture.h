// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include "curves/curve_model.h"
#include "curves/drawn_plot.h"

#include <cstdint>
#include <optional>
#include <span>

namespace kurvalon {

// The fewest decimals that resolve one pixel, 1 / |faktor| units: 1 -> 0, 3 and 10 -> 1, 50 and
// 100 -> 2. The picture's numbers are spoken to them.
int pictureDecimals(std::int32_t faktor);

// Where a plot's pixels lie on the window, as the trace places them: its part of the area is the
// columns 0 .. min(W, width - 1) and the rows 0 .. min(height - 1, 2 cy). The description of a
// curve and its reading ask it where the abscissas and values they name lie, what the sample of a
// column is, and whether the curve has a pixel there at all; the answers come from the plotter's
// own sampleAbscissa and placeSample.
class CurvePicture
{
public:
    CurvePicture(const DrawnPlot &plot, PixelArea area);

    std::int32_t faktor() const { return drawn.faktor; }
    // The plot's curve, what the picture shows.
    const DrawnPlot &plot() const { return drawn; }
    // The last column of the picture; -1 or less when it has none.
    std::int64_t lastColumn() const { return finalColumn; }
    // The last row of the picture; -1 or less when it has none.
    std::int64_t lastRow() const { return finalRow; }

    // The abscissa the trace samples at the column, for 0 <= column <= lastColumn().
    long double xAt(std::int64_t column) const;

    enum class Side { above, on, below };
    // Where a value of the curve lies: the row the trace gives the sample value * faktor.
    Side sideOf(long double value) const;
    // Whether the trace puts the value on the axes' row.
    bool onAxis(long double value) const;
    // Where the trace puts a sample, the value times faktor as the trace has it.
    Side sideOfSample(long double scaled) const;
    // The column nearest to the abscissa, within the picture's.
    std::int64_t columnOf(long double x) const;

    // What the trace samples at a column of the picture: its x, the curve's value there times
    // faktor (unrounded), and where it puts the sample. The value said of the column is
    // scaled / faktor; the row is placeSample's, clamped into 32 bits, and side says whether it
    // lies on the picture (rows 0 .. lastRow()) or above or below it.
    struct Sample
    {
        long double x;
        long double scaled;
        std::int32_t row;
        Side side;
    };
    Sample sampleAt(std::int64_t column) const;
    // How many rows the row lies from the nearest pixel that the trace's lines leave in the
    // column (the line into the column's sample and the one out of it, clipped to the area);
    // nothing where the column holds none of the curve's pixels.
    std::optional<std::int64_t> rowDistance(std::int64_t column, std::int64_t row) const;

    // Whether the plot has a pixel in the area, and for a plot without one, where it went: above
    // or below when the sample of every column of the picture lies on that side (it passes the
    // picture by), on otherwise. Cheaply, if the trace draws to a sample inside the picture next
    // to one of the columns given (where the curve most likely is); else exactly, by tracing the
    // plot again and clipping its lines as the drawing window does (the cost of one trace of
    // W + 1 columns, some 20 microseconds at full screen), which also finds where it went.
    struct Presence
    {
        bool pixel;
        Side side;
    };
    Presence presence(std::span<const std::int64_t> nearColumns) const;

private:
    // Whether the trace draws a line to the sample of this column that leaves a pixel on the
    // picture.
    bool drawsInsideAt(std::int64_t column) const;

    DrawnPlot drawn;
    PixelArea area;
    CurveSampler sampler;
    std::int32_t cx;
    std::int32_t cy;
    std::int64_t finalColumn;
    std::int64_t finalRow;
};

} // namespace kurvalon
