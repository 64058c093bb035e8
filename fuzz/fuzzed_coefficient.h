// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cmath>
#include <cstdint>

namespace kurvalon::fuzz {

// A coefficient: raw bit patterns reach the extremes, small dyadic values keep curves inside the
// band.
inline double coefficient(FuzzedDataProvider &input)
{
    const std::uint8_t mode = input.ConsumeIntegral<std::uint8_t>();
    if (mode & 1) {
        const double bits = std::bit_cast<double>(input.ConsumeIntegral<std::uint64_t>());
        return std::isfinite(bits) ? bits : 0.0;
    }
    return std::ldexp(static_cast<double>(input.ConsumeIntegral<std::int16_t>()), -(mode >> 4));
}

} // namespace kurvalon::fuzz
