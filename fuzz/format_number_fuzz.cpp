// formatNumber on every value the formula texts can show: a finite double times one of the
// power-rule factors, exact in long double. Checked: the alphabet and the digit count, the read
// back through strtold and parseCoefficient, and the exact text against glibc's exact %Le digits
// put through the same rounding and layout rules.

#include "curves/errors.h"
#include "curves/number_format.h"
#include "curves/number_syntax.h"
#include "fuzz/fuzz_check.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

// 18 exact significant digits, rounded to 15 by the 16th (5 or more rounds up), trailing zeros
// dropped; fixed form for E from -3 to 15, else d1[sep d2..]E[-]n.
std::string referenceFormat(long double value, char separator)
{
    if (value == 0)
        return "0";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17Le", std::fabs(value));
    std::string eighteen(1, buffer[0]);
    eighteen.append(buffer + 2, 17);
    int exponent = std::atoi(std::strchr(buffer, 'e') + 1) + 1; // value = 0.d1d2.. x 10^exponent
    std::string digits = eighteen.substr(0, 15);
    if (eighteen[15] >= '5') {
        int k = 14;
        while (k >= 0 && digits[static_cast<std::size_t>(k)] == '9')
            digits[static_cast<std::size_t>(k--)] = '0';
        if (k < 0) {
            digits = "1";
            ++exponent;
        } else {
            ++digits[static_cast<std::size_t>(k)];
        }
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    const auto m = static_cast<int>(digits.size());
    std::string text = value < 0 ? "-" : "";
    if (exponent >= 1 && exponent <= 15) {
        text += digits.substr(0, static_cast<std::size_t>(std::min(exponent, m)));
        if (m < exponent)
            text.append(static_cast<std::size_t>(exponent - m), '0');
        else if (m > exponent)
            text += separator + digits.substr(static_cast<std::size_t>(exponent));
    } else if (exponent >= -3 && exponent <= 0) {
        text += std::string("0") + separator;
        text.append(static_cast<std::size_t>(-exponent), '0');
        text += digits;
    } else {
        text += digits[0];
        if (m > 1)
            text += separator + digits.substr(1);
        text += 'E' + std::to_string(exponent - 1);
    }
    return text;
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

    const std::string expected = referenceFormat(value, separator);
    if (text != expected)
        fail("the 15-digit general format", where + ", expected " + escaped(expected));
    return 0;
}
