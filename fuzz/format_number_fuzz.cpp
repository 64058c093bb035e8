// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

// formatNumber on every value the formula texts can show: a finite double times one of the
// power-rule factors, exact in long double. Checked: the alphabet and the digit count, the read
// back through strtold and parseCoefficient, and the exact text against the reference of the
// core tests (glibc's exact %Le digits put through the same rounding and layout rules).

#include "fuzz/fuzz_check.h"
#include "numbers/errors.h"
#include "numbers/number_format.h"
#include "numbers/number_syntax.h"
#include "tests/numbers/number_format_reference.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using kurvalon::fuzz::escaped;
using kurvalon::fuzz::fail;

constexpr std::array<int, 10> factors {1, 2, 3, 4, 5, 6, 12, 20, 24, 60};

std::string hex(long double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%La", value);
    return buffer;
}

// The significant digits of the mantissa part: digits before any 'E', leading zeros left out.
int significantDigits(const std::string &text)
{
    int count = 0;
    bool leading = true;
    for (const char c : text) {
        if (c == 'E')
            break;
        if (c < '0' || c > '9')
            continue;
        if (c != '0')
            leading = false;
        if (!leading)
            ++count;
    }
    return count;
}

bool withinRelative(long double read, long double value, long double tolerance)
{
    return std::fabs(read - value) <= tolerance * std::fabs(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const double base = std::bit_cast<double>(input.ConsumeIntegral<std::uint64_t>());
    const int factor = factors[input.ConsumeIntegralInRange<std::size_t>(0, factors.size() - 1)];
    const char separator = input.ConsumeBool() ? '.' : ',';
    if (!std::isfinite(base))
        return 0;
    const long double value = static_cast<long double>(base) * factor;

    const std::string text = kurvalon::formatNumber(value, separator);
    const std::string where = hex(value) + " (" + hex(base) + " * " + std::to_string(factor)
        + ") with separator '" + separator + "' gave " + escaped(text);

    for (const char c : text) {
        if (!((c >= '0' && c <= '9') || c == separator || c == '-' || c == 'E'))
            fail("only digits, the separator, '-' and 'E'", where);
    }
    if (value != 0 && significantDigits(text) > 15)
        fail("at most 15 significant digits", where);

    // The text in the "C" locale's syntax, for strtold.
    std::string cText = text;
    for (char &c : cText) {
        if (c == separator)
            c = '.';
    }
    const long double readBack = std::strtold(cText.c_str(), nullptr);
    // Rounding to 15 digits is off by at most half a unit in the 15th digit, 5e-15 relative.
    if (!withinRelative(readBack, value, 1e-14L))
        fail("reads back within 1e-14 relative", where + ", read back " + hex(readBack));

    if (std::fabs(value) <= DBL_MAX) {
        try {
            const double parsed = kurvalon::parseCoefficient(text, separator);
            if (!withinRelative(parsed, value, 1e-14L))
                fail("parseCoefficient reads it back within 1e-14 relative",
                     where + ", parsed " + hex(parsed));
        } catch (const kurvalon::OverflowError &) {
            // The largest doubles round up to 15 digits beyond the double range.
            if (!std::isinf(std::strtod(cText.c_str(), nullptr)))
                fail("parseCoefficient reads back a text within the double range", where);
        } catch (const std::exception &error) {
            fail("parseCoefficient reads back every formatted number", where + ": " + error.what());
        }
    }

    const std::string expected = kurvalon::referenceFormat(value, separator);
    if (text != expected)
        fail("the 15-digit general format", where + ", expected " + escaped(expected));
    return 0;
}
