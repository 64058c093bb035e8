// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

namespace kurvalon {

struct DrawnPlot; // curves/drawn_plot.h

// What the drawing window is told of a plot command's course, beside the surface it draws on:
// where a geometry preset begins and ends, and what a plot drew, for its accessible description.
// Nothing of it draws.
class PlotListener
{
public:
    virtual ~PlotListener() = default;

    // The steps of a geometry preset come between these two calls. A window that a window manager
    // places may ask for the preset's place and size as one change when it ends, so that no size
    // between the old and the new one reaches the window manager; each step still reads as done
    // at once.
    virtual void beginPreset() = 0;
    virtual void endPreset() = 0;

    // What a plot put on the surface. Once per plot: after its trace, or after its axes when the
    // trace fails (plot.traced tells which). The description writes numbers with the separator
    // the plot read the fields with.
    virtual void plotDrawn(const DrawnPlot &plot, char decimalSeparator) = 0;
};

} // namespace kurvalon
