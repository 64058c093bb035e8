// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include "curves/curve_model.h"
#include "curves/drawing_surface.h"
#include "curves/plot_listener.h"

namespace kurvalon {

// The pen colour of each kind: f black, f' red, f'' aqua, f''' green.
TColor curveColor(CurveKind kind);

// Client 595 x 364 at (193, 349): height, width, left, top, in that order, between the listener's
// beginPreset and endPreset.
void applyNormalPreset(DrawingSurface &surface, PlotListener &listener);
// Client 1024 x 768 at (0, 0): left, top, height, width, in that order, as the normal preset.
void applyFullScreenPreset(DrawingSurface &surface, PlotListener &listener);

// The horizontal axis from (0, cy) to (W, cy), then the vertical one from (cx, H) up to (cx, 0),
// in the current pen colour; W, H are the outer size, cx = W / 2, cy = H / 2.
void drawAxes(DrawingSurface &surface);

// The abscissa that the trace samples at the column i, given i - cx: the quotient divided in long
// double and rounded to a double, the value stored in PlotState::x.
inline double sampleAbscissa(std::int32_t offset, std::int32_t faktor)
{
    return static_cast<double>(static_cast<long double>(offset) / static_cast<long double>(faktor));
}

// Where the trace puts a sample of the scaled value s (the curve's value times faktor, unrounded)
// when the axes cross at row cy. r is s rounded half to even: row = cy - r, clamped into the
// 32-bit range, and the sample is drawn to when -cy <= r <= cy (inBand). y is the low 32 bits of r
// (2^32 + 100 gives 100). A scaled value that is not finite or whose r does not fit int64 lies
// outside the band on its own side (NaN above): y and row INT32_MAX and INT32_MIN above, the other
// way round below. The drawing window's description places the values it names with it, so that
// what it says lies above or below the picture is where the trace draws it.
//   cy 195: s 195.4 -> row 0, in the band; 195.5 -> r 196, row -1, outside; -194.5 -> r -194
struct SamplePlace
{
    std::int32_t y;
    std::int32_t row;
    bool inBand;
};

SamplePlace placeSample(long double scaled, std::int32_t cy);

// One sample per column i = 0 .. W: x = (i - cx) / faktor in long double rounded to a double
// (stored in state.x), s = evaluateCurve(...), r = s rounded half to even. Samples with
// -cy <= r <= cy are drawn to at row cy - r (column 0 only moves there); any other sample only
// moves the pen, to that row clamped into the 32-bit range, whatever its size. A scaled value
// that is not finite or whose r does not fit int64 is such a sample too, on its own side (NaN
// above): no error. state.y is the low 32 bits of r (2^32 + 100 gives 100), or INT32_MAX /
// INT32_MIN when r does not fit int64. faktor 0 throws ZeroDivideError at the first column, or
// InvalidOpError when that column is 0 / 0 (cx = 0); a negative W has no columns and no error.
// W and H are the outer size of the window the pen draws on.
void traceCurve(CurveKind kind, DrawingPen &pen, std::int32_t outerWidth, std::int32_t outerHeight,
                PlotState &state);
// The same on the surface at its outer size.
void traceCurve(CurveKind kind, DrawingSurface &surface, PlotState &state);

// Reads the kind's fields and the factor, shows the surface, draws the axes in black and traces
// the curve in its colour; then tells the listener of the plot (plotDrawn), also when the trace
// fails.
void plotCurve(CurveKind kind, DrawingSurface &surface, PlotListener &listener, PlotState &state,
               const FieldReader &fields, char decimalSeparator);

// "f zeichnen" .. "f''' zeichnen": the normal preset, then plotCurve.
void plotSingleCurve(CurveKind kind, DrawingSurface &surface, PlotListener &listener,
                     PlotState &state, const FieldReader &fields, char decimalSeparator);
// "FullScreen": repaint, the full-screen preset, then f''', f'', f' and f, each read afresh.
void plotFullScreen(DrawingSurface &surface, PlotListener &listener, PlotState &state,
                    const FieldReader &fields, char decimalSeparator);
// "Clear": repaint.
void clearDrawing(DrawingSurface &surface);

} // namespace kurvalon
