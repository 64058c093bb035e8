// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "reading/curve_reading.h"

#include <benchmark/benchmark.h>

namespace {

using namespace kurvalon;

// x^5 - 5x^3 + 4x at 50 in the full-screen picture: five zeros, four extrema, three inflection
// points, the most named columns a curve has.
constexpr CoefficientSet fiveZeros {1, 0, -5, 0, 4, 0};

std::vector<ReadableCurve> fullScreenPicture()
{
    std::vector<ReadableCurve> curves;
    for (const CurveKind kind : {CurveKind::F3, CurveKind::F2, CurveKind::F1, CurveKind::F0})
        curves.push_back({{kind, fiveZeros, 50, 1032, 795, true}, {1024, 768}});
    return curves;
}

// One step of the reading point, a column to the right, back and forth across the picture; the
// named points are found at the first step and kept.
void BM_ReadingStep(benchmark::State &state)
{
    CurveReading reading(fullScreenPicture(), ',');
    reading.step(ReadingStep::firstColumn);
    int steps = 0;
    for (auto _ : state) {
        const ReadingStep step = (steps++ / 1000) % 2 == 0 ? ReadingStep::right : ReadingStep::left;
        benchmark::DoNotOptimize(reading.step(step));
    }
}
BENCHMARK(BM_ReadingStep)->Unit(benchmark::kMicrosecond);

// The first step after a plot: the reading of the latest curve starts and finds its named points.
void BM_ReadingFirstStep(benchmark::State &state)
{
    const std::vector<ReadableCurve> curves = fullScreenPicture();
    for (auto _ : state) {
        CurveReading reading(curves, ',');
        benchmark::DoNotOptimize(reading.step(ReadingStep::right));
    }
}
BENCHMARK(BM_ReadingFirstStep)->Unit(benchmark::kMicrosecond);

// A jump to the next named point, and a switch of the curve, which finds that curve's points.
void BM_ReadingJumpAndSwitch(benchmark::State &state)
{
    const std::vector<ReadableCurve> curves = fullScreenPicture();
    for (auto _ : state) {
        CurveReading reading(curves, ',');
        reading.step(ReadingStep::firstColumn);
        benchmark::DoNotOptimize(reading.step(ReadingStep::nextPoint));
        benchmark::DoNotOptimize(reading.step(ReadingStep::previousCurve));
    }
}
BENCHMARK(BM_ReadingJumpAndSwitch)->Unit(benchmark::kMicrosecond);

} // namespace
