// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include "curves/curve_model.h"

#include <cstdint>

namespace kurvalon {

// One plot as the plotter reports it to the surface: the curve, its scale and the geometry it was
// drawn with, enough to say later what it shows.
struct DrawnPlot
{
    CurveKind kind = CurveKind::F0;
    // The kind's polynomial uses only those of its fields.
    CoefficientSet coefficients;
    std::int32_t faktor = 0;
    // The outer size the plot read (W, H): the axes cross at (W / 2, H / 2).
    std::int32_t outerWidth = 0;
    std::int32_t outerHeight = 0;
    // The trace followed the axes; with faktor 0 it fails, and the axes stand alone.
    bool traced = false;

    // Plots of one curve are equal, whatever the fields that the kind does not read hold.
    bool operator==(const DrawnPlot &other) const;
};

// A rectangle of client pixels from (0, 0): what of a plot is still on the window. It starts as the
// client area at the plot; a smaller client area cuts it for good, a larger one adds background.
struct PixelArea
{
    std::int32_t width = 0;
    std::int32_t height = 0;

    bool operator==(const PixelArea &) const = default;
};

} // namespace kurvalon
