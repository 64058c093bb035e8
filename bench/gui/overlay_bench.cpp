// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "drawing/drawing_window.h"
#include "drawing/reading_overlay.h"
#include "reading/curve_reading.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

// The reading point's overlay painted over the drawing window's picture, as its paint event does
// after the picture: the ring on a sample and the box with a reading of one column, into an image
// of the client size at the window's device pixel ratio. Printed only; it is meant to stay far
// below a millisecond, one frame's share of the work.
void BM_OverlayPaint(benchmark::State &state)
{
    TForm2 window;
    window.show();
    window.activateWindow();
    QApplication::processEvents();
    if (!window.isActiveWindow()) {
        state.SkipWithError("the drawing window did not become active");
        return;
    }
    ReadingOverlay overlay(window, window.picture());
    // x^3 - 3x at 50 in the normal preset, read a few columns right of x = 0.
    const kurvalon::CoefficientSet cubic {0, 0, 1, 0, -3, 0};
    kurvalon::CurveReading reading(
        {{{kurvalon::CurveKind::F0, cubic, 50, 603, 391, true}, {window.width(), window.height()}}},
        ',');
    for (int step = 0; step < 4; ++step)
        reading.step(kurvalon::ReadingStep::right);
    overlay.show(reading.marker());
    QImage target(window.size() * window.devicePixelRatioF(), QImage::Format_RGB32);
    target.setDevicePixelRatio(window.devicePixelRatioF());
    target.fill(Qt::white);
    for (auto _ : state) {
        QPainter painter(&target);
        overlay.paint(painter);
        painter.end();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_OverlayPaint)->Unit(benchmark::kMicrosecond);

} // namespace
