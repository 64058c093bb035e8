// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "curves/formula_text.h"
#include "numbers/number_format.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cfloat>

namespace {

// Values of the kind a user types, as the exact power-rule products they reach the format as.
const std::array<long double, 6> typicalValues {
    5.0L,   13.2L,
    -2.25L, static_cast<long double>(0.1) * 5,
    1e15L,  static_cast<long double>(0.001) * 24,
};

// The slow paths: far beyond the double range and deep in the subnormals.
const std::array<long double, 4> extremeValues {
    static_cast<long double>(DBL_MAX) * 60,
    static_cast<long double>(1e308) * 60,
    static_cast<long double>(0x1p-1074) * 60,
    static_cast<long double>(DBL_MIN) * 3,
};

template<std::size_t N>
void formatEach(benchmark::State &state, const std::array<long double, N> &values)
{
    for (auto _ : state) {
        for (const long double value : values) {
            benchmark::DoNotOptimize(kurvalon::formatNumber(value, ','));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(N));
}

void BM_FormatNumberTypical(benchmark::State &state)
{
    formatEach(state, typicalValues);
}
BENCHMARK(BM_FormatNumberTypical);

void BM_FormatNumberExtreme(benchmark::State &state)
{
    formatEach(state, extremeValues);
}
BENCHMARK(BM_FormatNumberExtreme);

void BM_FormulaTextThirdDerivative(benchmark::State &state)
{
    const kurvalon::CoefficientSet coefficients {1.5, -0.1, 1e308, 0, 0, 0};
    for (auto _ : state) {
        benchmark::DoNotOptimize(kurvalon::formulaText(kurvalon::CurveKind::F3, coefficients, ','));
    }
}
BENCHMARK(BM_FormulaTextThirdDerivative);

} // namespace
