#include "reading/curve_reading.h"
#include "reading/curve_sound.h"

#include <benchmark/benchmark.h>

namespace {

using namespace kurvalon;

// x^5 - 5x^3 + 4x at 50 in the full-screen picture (1025 columns): tone, rustle where it is
// below 0, both sides off the picture and a click at each of its twelve named points.
CurveReading fullScreenReading()
{
    return CurveReading({{{CurveKind::F0, {1, 0, -5, 0, 4, 0}, 50, 1032, 795, true}, {1024, 768}}},
                        ',');
}

// The 3-second sweep of 48 kHz stereo that H plays.
void BM_SweepSound(benchmark::State &state)
{
    CurveReading reading = fullScreenReading();
    const SoundInput input = reading.soundInput();
    for (auto _ : state)
        benchmark::DoNotOptimize(sweepSound(input));
}
BENCHMARK(BM_SweepSound)->Unit(benchmark::kMillisecond);

// The columns of the curve for the ear, as each H and step asks for them.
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
