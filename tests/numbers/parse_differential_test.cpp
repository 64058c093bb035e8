// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "numbers/number_syntax.h"

#include "numbers/errors.h"

#include <gtest/gtest.h>

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <locale.h>
#include <random>
#include <string>

namespace kurvalon {
namespace {

// Random valid coefficient texts: up to 60 mantissa digits with the separator anywhere (or
// nowhere), and exponents that put the value near the top of the double range, in and below the
// subnormals, or anywhere between.
class DecimalTextGenerator
{
public:
    explicit DecimalTextGenerator(std::uint64_t seed)
        : random(seed)
    {
    }

    // The text for parseCoefficient with ',' and the same number for strtod with '.'.
    std::pair<std::string, std::string> next()
    {
        std::string digits;
        const int count = pick(1, 60);
        for (int i = 0; i < count; ++i)
            digits += static_cast<char>('0' + pick(0, 9));
        // Long runs of zeros or nines make the value sit close to a halfway point.
        if (pick(0, 3) == 0)
            digits.insert(
                static_cast<std::size_t>(pick(0, count)),
                std::string(static_cast<std::size_t>(pick(1, 30)), pick(0, 1) ? '0' : '9'));
        const int separatorAt = pick(-1, static_cast<int>(digits.size()));
        std::string mantissa = digits;
        if (separatorAt >= 0)
            mantissa.insert(static_cast<std::size_t>(separatorAt), 1, ',');
        const int fractionDigits
            = separatorAt >= 0 ? static_cast<int>(digits.size()) - separatorAt : 0;
        // Aim the value's decimal magnitude at one of the interesting regions.
        const int targets[] = {308, 309, -307, -323, -324, -320, pick(-330, 330)};
        const int target = targets[pick(0, 6)] + pick(-2, 1);
        const int exponent = target - (static_cast<int>(digits.size()) - fractionDigits);
        const std::string sign = pick(0, 1) ? "-" : (pick(0, 1) ? "+" : "");
        const std::string suffix = "e" + std::to_string(exponent);
        std::string text = sign + mantissa + suffix;
        std::string reference = text;
        if (separatorAt >= 0)
            reference[sign.size() + static_cast<std::size_t>(separatorAt)] = '.';
        return {text, reference};
    }

private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

    std::mt19937_64 random;
};

std::string describe(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%a", value);
    return text;
}

TEST(ParseCoefficientDifferential, AgreesWithGlibcUnderTheCLocale)
{
    // glibc's strtod_l is correctly rounded; under a "C" locale of its own it reads the point.
    const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    ASSERT_NE(cLocale, static_cast<locale_t>(nullptr));
    // A fixed seed keeps a failure reproducible; change it to explore other texts.
    const std::uint64_t seed = 20240613;
    SCOPED_TRACE("seed " + std::to_string(seed));
    DecimalTextGenerator generator(seed);
    int failures = 0;
    for (int i = 0; i < 5000 && failures < 10; ++i) {
        const auto [text, reference] = generator.next();
        errno = 0;
        const double expected = strtod_l(reference.c_str(), nullptr, cLocale);
        const bool expectOverflow = std::isinf(expected);
        std::string outcome;
        try {
            outcome = describe(parseCoefficient(text, ','));
        } catch (const OverflowError &) {
            outcome = "overflow";
        } catch (const ConvertError &e) {
            outcome = e.what();
        }
        const std::string wanted = expectOverflow ? "overflow" : describe(expected);
        if (outcome != wanted) {
            ++failures;
            ADD_FAILURE() << "text " << text << ": got " << outcome << ", strtod_l gives "
                          << wanted;
        }
    }
    freelocale(cLocale);
}

} // namespace
} // namespace kurvalon
