// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "reading/curve_description.h"
#include "reading/drawing_description.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

using namespace kurvalon;

// The normal preset (outer 603 x 391, client 595 x 364) and the full-screen one (1032 x 795,
// 1024 x 768): the trace that checks for pixels runs over 604 or 1033 columns.
constexpr PixelArea normalClient {595, 364};
constexpr PixelArea fullScreenClient {1024, 768};

DrawnPlot plotOf(CurveKind kind, CoefficientSet coefficients, std::int32_t faktor, bool fullScreen)
{
    return {kind, coefficients, faktor, fullScreen ? 1032 : 603, fullScreen ? 795 : 391, true};
}

// x^5 - 5x^3 + 4x: five zeros, four extrema, three inflection points, the most a curve has.
constexpr CoefficientSet fiveZeros {1, 0, -5, 0, 4, 0};
// The fields at start-up: one zero and one inflection point.
constexpr CoefficientSet startUp {1, 1, 1, 1, 2, 1};

void BM_DescribeCurve(benchmark::State &state, CurveKind kind, CoefficientSet coefficients,
                      std::int32_t faktor, bool fullScreen)
{
    const DrawnPlot plot = plotOf(kind, coefficients, faktor, fullScreen);
    const PixelArea area = fullScreen ? fullScreenClient : normalClient;
    for (auto _ : state)
        benchmark::DoNotOptimize(describeCurve(plot, area, ','));
}
BENCHMARK_CAPTURE(BM_DescribeCurve, FiveZerosNormal, CurveKind::F0, fiveZeros, 50, false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DescribeCurve, FiveZerosFullScreen, CurveKind::F0, fiveZeros, 50, true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DescribeCurve, StartUpFieldsNormal, CurveKind::F0, startUp, 10, false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DescribeCurve, StartUpFieldsFThreeFullScreen, CurveKind::F3, startUp, 10, true)
    ->Unit(benchmark::kMicrosecond);
// No pixel on the window: the points are sought, then the whole trace runs.
BENCHMARK_CAPTURE(BM_DescribeCurve, InvisibleFullScreen, CurveKind::F0,
                  CoefficientSet {0, 0, 0, 1, 0, 100}, 10, true)
    ->Unit(benchmark::kMicrosecond);

// The full-screen picture of x^2 - 1 after the normal preset cut it to 595 x 364: every point
// lies below what is left, so only tracing the plot again finds its pixels.
void BM_DescribeCutFullScreenPicture(benchmark::State &state)
{
    const DrawnPlot plot = plotOf(CurveKind::F0, CoefficientSet {0, 0, 0, 1, 0, -1}, 10, true);
    for (auto _ : state)
        benchmark::DoNotOptimize(describeCurve(plot, normalClient, ','));
}
BENCHMARK(BM_DescribeCutFullScreenPicture)->Unit(benchmark::kMicrosecond);

// "FullScreen" as the drawing window's record sees it: erase, four plots, the text after each.
void BM_RecordFullScreen(benchmark::State &state)
{
    DrawingRecord record;
    record.clientResized(fullScreenClient.width, fullScreenClient.height);
    for (auto _ : state) {
        record.erase();
        for (const CurveKind kind : {CurveKind::F3, CurveKind::F2, CurveKind::F1, CurveKind::F0}) {
            record.plotDrawn(plotOf(kind, startUp, 10, true), ',');
            benchmark::DoNotOptimize(record.text());
        }
    }
}
BENCHMARK(BM_RecordFullScreen)->Unit(benchmark::kMicrosecond);

} // namespace
