#include "curves/number_syntax.h"

#include <benchmark/benchmark.h>

static void BM_ParseCoefficientShort(benchmark::State &state)
{
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(kurvalon::parseCoefficient("-2,5e3", ','));
        } catch (...) {
        }
    }
}
BENCHMARK(BM_ParseCoefficientShort);
