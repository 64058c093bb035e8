// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "curves/plotter.h"

#include "curves/drawn_plot.h"
#include "numbers/errors.h"

#include <cmath>
#include <limits>

namespace kurvalon {

namespace {

constexpr std::int32_t int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t int32Max = std::numeric_limits<std::int32_t>::max();

std::int32_t clampToInt32(std::int64_t value)
{
    if (value < int32Min) {
        return int32Min;
    }
    if (value > int32Max) {
        return int32Max;
    }
    return static_cast<std::int32_t>(value);
}

// s rounded half to even into int64, for -2^63 <= s < 2^63 - 1/2 (2^63 - 1/2 itself would round
// up to 2^63). The x87 store rounds by the current mode, nearest-even by default, so it gives
// llrintl's result; it is written out because the trace rounds once per pixel column, and both
// the library call and the compiler's own inlined llrint make the whole trace markedly slower.
std::int64_t roundHalfToEven(long double scaled)
{
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
    std::int64_t rounded = 0;
    asm("fistpll %0" : "=m"(rounded) : "t"(scaled) : "st");
    return rounded;
#else
    return std::llrint(scaled);
#endif
}

// placeSample's work, inlined into the trace's loop, where a call per column would cost it a third.
inline SamplePlace place(long double scaled, std::int32_t cy)
{
    if (!(scaled >= -0x1p63L && scaled < 0x1p63L - 0.5L)) {
        // Infinite, NaN or beyond int64: outside the band on its side (NaN counts as above).
        const bool below = scaled < 0;
        return {below ? int32Min : int32Max, below ? int32Max : int32Min, false};
    }
    const std::int64_t r = roundHalfToEven(scaled);
    // Row cy - r without overflow: any |r| above 2^40 lies far beyond the clamp anyway.
    constexpr std::int64_t farAway = std::int64_t {1} << 40;
    const std::int64_t row = r > farAway ? -farAway : r < -farAway ? farAway : cy - r;
    // y keeps the low 32 bits of r, as the stored sample always has.
    const auto y = static_cast<std::int32_t>(static_cast<std::uint32_t>(r));
    return {y, clampToInt32(row), -std::int64_t {cy} <= r && r <= cy};
}

} // namespace

SamplePlace placeSample(long double scaled, std::int32_t cy)
{
    return place(scaled, cy);
}

TColor curveColor(CurveKind kind)
{
    switch (kind) {
    case CurveKind::F0:
        return clBlack;
    case CurveKind::F1:
        return clRed;
    case CurveKind::F2:
        return clAqua;
    case CurveKind::F3:
        return clGreen;
    }
    return clBlack;
}

void applyNormalPreset(DrawingSurface &surface, PlotListener &listener)
{
    listener.beginPreset();
    surface.setClientHeight(364);
    surface.setClientWidth(595);
    surface.setLeft(193);
    surface.setTop(349);
    listener.endPreset();
}

void applyFullScreenPreset(DrawingSurface &surface, PlotListener &listener)
{
    listener.beginPreset();
    surface.setLeft(0);
    surface.setTop(0);
    surface.setClientHeight(768);
    surface.setClientWidth(1024);
    listener.endPreset();
}

void drawAxes(DrawingSurface &surface)
{
    const std::int32_t width = surface.outerWidth();
    const std::int32_t height = surface.outerHeight();
    const std::int32_t cx = width / 2;
    const std::int32_t cy = height / 2;
    surface.moveTo(0, cy);
    surface.lineTo(width, cy);
    surface.moveTo(cx, height);
    surface.lineTo(cx, 0);
}

void traceCurve(CurveKind kind, DrawingPen &pen, std::int32_t outerWidth, std::int32_t outerHeight,
                PlotState &state)
{
    const std::int32_t width = outerWidth;
    const std::int32_t cx = width / 2;
    const std::int32_t cy = outerHeight / 2;
    const std::int32_t faktor = state.faktor;
    // The coefficients cannot change during the trace.
    const CurveSampler curve(kind, state.coefficients, faktor);

    // Column 0 divides first; with faktor 0 it fails there, 0 / 0 being the invalid operation.
    if (width >= 0 && faktor == 0) {
        if (cx == 0) {
            throw InvalidOpError();
        }
        throw ZeroDivideError();
    }

    // 64-bit counter: the loop runs up to W inclusive, and W may be INT32_MAX.
    for (std::int64_t column = 0; column <= width; ++column) {
        // i - cx lies in [-W/2, W - W/2]: always a 32-bit value.
        const auto offset = static_cast<std::int32_t>(column - cx);
        state.x = sampleAbscissa(offset, faktor);
        const SamplePlace sample = place(curve.at(state.x), cy);
        state.y = sample.y;
        const auto i = static_cast<std::int32_t>(column);
        if (column != 0 && sample.inBand) {
            pen.lineTo(i, sample.row);
        } else {
            pen.moveTo(i, sample.row);
        }
    }
}

void traceCurve(CurveKind kind, DrawingSurface &surface, PlotState &state)
{
    traceCurve(kind, surface, surface.outerWidth(), surface.outerHeight(), state);
}

void plotCurve(CurveKind kind, DrawingSurface &surface, PlotListener &listener, PlotState &state,
               const FieldReader &fields, char decimalSeparator)
{
    readCoefficients(state, fieldCount(kind), true, fields, decimalSeparator);
    surface.show();
    surface.setPenColor(clBlack);
    drawAxes(surface);
    DrawnPlot plot {
        kind, state.coefficients, state.faktor, surface.outerWidth(), surface.outerHeight(), false};
    surface.setPenColor(curveColor(kind));
    try {
        traceCurve(kind, surface, state);
    } catch (const Error &) {
        listener.plotDrawn(plot, decimalSeparator);
        throw;
    }
    plot.traced = true;
    listener.plotDrawn(plot, decimalSeparator);
}

void plotSingleCurve(CurveKind kind, DrawingSurface &surface, PlotListener &listener,
                     PlotState &state, const FieldReader &fields, char decimalSeparator)
{
    applyNormalPreset(surface, listener);
    plotCurve(kind, surface, listener, state, fields, decimalSeparator);
}

void plotFullScreen(DrawingSurface &surface, PlotListener &listener, PlotState &state,
                    const FieldReader &fields, char decimalSeparator)
{
    surface.repaint();
    applyFullScreenPreset(surface, listener);
    for (const CurveKind kind : {CurveKind::F3, CurveKind::F2, CurveKind::F1, CurveKind::F0}) {
        plotCurve(kind, surface, listener, state, fields, decimalSeparator);
    }
}

void clearDrawing(DrawingSurface &surface)
{
    surface.repaint();
}

} // namespace kurvalon
