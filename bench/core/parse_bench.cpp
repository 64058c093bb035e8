// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "numbers/number_syntax.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

namespace {

// Texts as users type them into the coefficient fields.
constexpr std::array<std::string_view, 4> kShortTexts = {"-2,5e3", "1", " 0,125", "42,75"};

// Each iteration parses one text, so the reported time is a mean over the four, not the cost of a
// single one.
void BM_ParseCoefficientShort(benchmark::State &state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(kurvalon::parseCoefficient(kShortTexts[i], ','));
        // Wraps after the last text: from index 3, (3 + 1) % 4 gives 0, so the index stays in
        // range for any iteration count.
        i = (i + 1) % kShortTexts.size();
    }
}
BENCHMARK(BM_ParseCoefficientShort);

void BM_ParseCoefficient40Digits(benchmark::State &state)
{
    // One digit before the comma and 39 after it, far more than the 17 that identify a double.
    constexpr std::string_view text = "-3,141592653589793238462643383279502884197e-12";
    for (auto _ : state)
        benchmark::DoNotOptimize(kurvalon::parseCoefficient(text, ','));
}
BENCHMARK(BM_ParseCoefficient40Digits);

void BM_ParseFactor(benchmark::State &state)
{
    // The result goes to DoNotOptimize, or the compiler could drop the unused parse.
    for (auto _ : state)
        benchmark::DoNotOptimize(kurvalon::parseFactor("10"));
}
BENCHMARK(BM_ParseFactor);

} // namespace
