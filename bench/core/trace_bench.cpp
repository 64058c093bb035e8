// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "curves/line_raster.h"
#include "curves/plotter.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

using namespace kurvalon;

// The full-screen preset's outer size: 1033 columns.
constexpr std::int32_t fullScreenWidth = 1032;
constexpr std::int32_t fullScreenHeight = 795;

// Only counts, so the figure is the trace's own cost plus one virtual call per column.
class CountingPen : public DrawingPen
{
public:
    std::int64_t moves = 0;
    std::int64_t lines = 0;

    void setPenColor(TColor) override { }
    void moveTo(std::int32_t, std::int32_t) override { ++moves; }
    void lineTo(std::int32_t, std::int32_t) override { ++lines; }
};

// Turns every lineTo into pixels the way the drawing window does, counting them.
class RasterizingPen : public CountingPen
{
public:
    std::int64_t pixels = 0;

    void moveTo(std::int32_t x, std::int32_t y) override
    {
        penX = x;
        penY = y;
    }
    void lineTo(std::int32_t x, std::int32_t y) override
    {
        rasterLine(penX, penY, x, y, 1024, 768, [this](std::int32_t, std::int32_t) { ++pixels; });
        penX = x;
        penY = y;
    }

private:
    std::int32_t penX = 0;
    std::int32_t penY = 0;
};

PlotState initialState()
{
    PlotState state;
    state.coefficients = {1, 1, 1, 1, 2, 1};
    state.faktor = 10;
    return state;
}

void BM_Trace(benchmark::State &benchState, CurveKind kind)
{
    CountingPen pen;
    PlotState state = initialState();
    for (auto _ : benchState) {
        traceCurve(kind, pen, fullScreenWidth, fullScreenHeight, state);
        benchmark::DoNotOptimize(state.y);
    }
    benchState.counters["lines"]
        = static_cast<double>(pen.lines) / static_cast<double>(benchState.iterations());
}
BENCHMARK_CAPTURE(BM_Trace, F0, CurveKind::F0);
BENCHMARK_CAPTURE(BM_Trace, F1, CurveKind::F1);
BENCHMARK_CAPTURE(BM_Trace, F2, CurveKind::F2);
BENCHMARK_CAPTURE(BM_Trace, F3, CurveKind::F3);

// Typical plot segments: one column across, zero to three rows up or down.
void BM_RasterLineShortSegment(benchmark::State &benchState)
{
    std::int64_t pixels = 0;
    std::int32_t step = 0;
    for (auto _ : benchState) {
        const std::int32_t x = 100 + (step & 511);
        const std::int32_t y = 300 + (step & 63);
        rasterLine(x, y, x + 1, y + (step & 3) - 1, 1024, 768,
                   [&](std::int32_t, std::int32_t) { ++pixels; });
        ++step;
    }
    benchmark::DoNotOptimize(pixels);
}
BENCHMARK(BM_RasterLineShortSegment);

// A line from far outside into the window, as a curve entering the band draws it.
void BM_RasterLineFromFarAway(benchmark::State &benchState)
{
    std::int64_t pixels = 0;
    for (auto _ : benchState) {
        rasterLine(499, -2'000'000'000, 500, 400, 1024, 768,
                   [&](std::int32_t, std::int32_t) { ++pixels; });
    }
    benchmark::DoNotOptimize(pixels);
}
BENCHMARK(BM_RasterLineFromFarAway);

// The four traces of "FullScreen" with every segment rasterized.
void BM_RasterFullScreenPlot(benchmark::State &benchState)
{
    RasterizingPen pen;
    PlotState state = initialState();
    for (auto _ : benchState) {
        for (const CurveKind kind : {CurveKind::F3, CurveKind::F2, CurveKind::F1, CurveKind::F0}) {
            traceCurve(kind, pen, fullScreenWidth, fullScreenHeight, state);
        }
    }
    benchState.counters["pixels"]
        = static_cast<double>(pen.pixels) / static_cast<double>(benchState.iterations());
}
BENCHMARK(BM_RasterFullScreenPlot);

} // namespace
