// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "reading/curve_reading.h"
#include "reading/curve_sound.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace kurvalon;

// x^5 - 5x^3 + 4x at 50 in the full-screen picture (1025 columns), with its three derivatives:
// tone, rustle where it is below 0, both sides off the picture, the cues of its named points and
// the y-axis' tick.
CurveReading fullScreenReading()
{
    std::vector<ReadableCurve> curves;
    for (const CurveKind kind : {CurveKind::F0, CurveKind::F1, CurveKind::F2, CurveKind::F3})
        curves.push_back({{kind, {1, 0, -5, 0, 4, 0}, 50, 1032, 795, true}, {1024, 768}});
    return CurveReading(std::move(curves), ',');
}

SweepPlan planOf(std::int64_t seconds)
{
    return {seconds * soundRate, 1, 0, false};
}

// The sweep of 48 kHz stereo that H plays, at each length the digits choose (the argument, in
// seconds), of f (a pure tone) and of f''' (five harmonics).
void BM_SweepSound(benchmark::State &state)
{
    CurveReading reading = fullScreenReading();
    const SoundInput input = reading.soundInput(static_cast<std::size_t>(state.range(1)));
    for (auto _ : state)
        benchmark::DoNotOptimize(sweepSound(input, planOf(state.range(0))));
}
BENCHMARK(BM_SweepSound)
    ->ArgsProduct({benchmark::CreateDenseRange(shortestSweep, longestSweep, 1), {0, 3}})
    ->Unit(benchmark::kMillisecond);

// All four curves one after another, as A plays them, at each length: each curve is rendered in
// a thread of its own, so the time is the wall clock's.
void BM_AllCurvesSound(benchmark::State &state)
{
    CurveReading reading = fullScreenReading();
    std::vector<SoundInput> inputs;
    for (std::size_t curve = 0; curve < reading.curveCount(); ++curve)
        inputs.push_back(reading.soundInput(curve));
    for (auto _ : state)
        benchmark::DoNotOptimize(curvesSound(inputs, planOf(state.range(0))));
}
BENCHMARK(BM_AllCurvesSound)
    ->DenseRange(shortestSweep, longestSweep, 2)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The columns of the curve for the ear, as each sound key and step asks for them.
void BM_SoundInput(benchmark::State &state)
{
    CurveReading reading = fullScreenReading();
    for (auto _ : state)
        benchmark::DoNotOptimize(reading.soundInput());
}
BENCHMARK(BM_SoundInput)->Unit(benchmark::kMicrosecond);

// One step's 80 ms tone.
void BM_StepSound(benchmark::State &state)
{
    CurveReading reading = fullScreenReading();
    const SoundInput input = reading.soundInput();
    for (auto _ : state)
        benchmark::DoNotOptimize(stepSound(input, 516));
}
BENCHMARK(BM_StepSound)->Unit(benchmark::kMicrosecond);

} // namespace
