// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "numbers/number_format.h"
#include "tests/numbers/number_format_reference.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace kurvalon {
namespace {

struct FormatCase
{
    const char *name;
    long double value;
    const char *withComma;
    const char *withPoint;
};

// Products are formed in long double, as curveCoefficients forms them: exact.
constexpr long double times(double value, int multiplier)
{
    return static_cast<long double>(value) * multiplier;
}

const FormatCase formatCases[] = {
    {"SmallInteger", 5, "5", "5"},
    {"DecimalFraction", 13.2, "13,2", "13.2"},
    {"NegativeFraction", -2.25, "-2,25", "-2.25"},
    {"IntegerWithTrailingZeros", 100, "100", "100"},
    {"PositiveZero", 0.0L, "0", "0"},
    {"NegativeZero", -0.0L, "0", "0"},
    {"Half", 0.5, "0,5", "0.5"},
    // 0.1 is 0.1000000000000000055..., times 5 is 0.50000000000000002775...: rounded away.
    {"TenthTimesFive", times(0.1, 5), "0,5", "0.5"},
    {"FifteenDigitIntegerInFull", 123456789012345, "123456789012345", "123456789012345"},
    {"FifteenNinesInFull", 999999999999999, "999999999999999", "999999999999999"},
    {"SixteenDigitIntegerRoundsItsFifteenth", 1234567890123456, "1,23456789012346E15",
     "1.23456789012346E15"},
    {"SixteenDigitIntegerCutsItsFifteenth", 1000000000000001, "1E15", "1E15"},
    {"SixteenDigitNinesCarryIntoSeventeenthDigit", 9999999999999998, "1E16", "1E16"},
    {"TenToTheFifteenIsScientific", 1e15, "1E15", "1E15"},
    {"TenToTheTwenty", 1e20, "1E20", "1E20"},
    // 999999999999999.5: the 16th digit 5 carries through all fifteen nines.
    {"FifteenNinesAndAHalfCarry", 1e15 - 0.5, "1E15", "1E15"},
    {"LargestDoubleBelowOne", 0x1.fffffffffffffp-1, "1", "1"},
    {"LargestLongDoubleBelowOne", 0xf.fffffffffffffffp-4L, "1", "1"},
    {"SmallestFixedMagnitude", 0.0001, "0,0001", "0.0001"},
    {"FixedWithLeadingZeros", 0.000123, "0,000123", "0.000123"},
    {"TenToTheMinusFiveIsScientific", 0.00001, "1E-5", "1E-5"},
    {"SixTimesTenToTheMinusFive", 0.00006, "6E-5", "6E-5"},
    {"NegativeTenToTheMinusFive", -0.00001, "-1E-5", "-1E-5"},
    {"ScientificWithFraction", 1.5e-7, "1,5E-7", "1.5E-7"},
    {"NinesBelowTheFixedRangeCarryIntoIt", 0.000099999999999999999L, "0,0001", "0.0001"},
    // A third typed with sixteen threes is the double 0.33333333333333331483; times 3 has
    // sixteen nines.
    {"ThirdTimesThree", times(0.3333333333333333, 3), "1", "1"},
    {"SixtyTimesLargestDouble", times(DBL_MAX, 60), "1,07861588091739E310", "1.07861588091739E310"},
    {"NegativeSixtyTimesLargestDouble", times(-DBL_MAX, 60), "-1,07861588091739E310",
     "-1.07861588091739E310"},
    {"SixtyTimesTenToThe308", times(1e308, 60), "6E309", "6E309"},
    {"SmallestSubnormalDouble", 0x1p-1074, "4,94065645841247E-324", "4.94065645841247E-324"},
    {"SixtyTimesSmallestSubnormal", times(0x1p-1074, 60), "2,96439387504748E-322",
     "2.96439387504748E-322"},
    {"ThreeTimesSmallestNormal", times(DBL_MIN, 3), "6,6752215755216E-308", "6.6752215755216E-308"},
    {"NineteenDigitIntegerWithBinaryFraction", 1234567890123456789.0L, "1,23456789012346E18",
     "1.23456789012346E18"},
    {"TwentyDigitDouble", 15e18, "1,5E19", "1.5E19"},
    // Beyond what a product of doubles reaches, the whole long double range is still exact.
    {"LargestLongDouble", LDBL_MAX, "1,18973149535723E4932", "1.18973149535723E4932"},
    {"SmallestSubnormalLongDouble", LDBL_TRUE_MIN, "3,64519953188247E-4951",
     "3.64519953188247E-4951"},
};

TEST(FormatNumber, WritesTheGeneralFormat)
{
    for (const FormatCase &c : formatCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(formatNumber(c.value, ','), c.withComma);
        EXPECT_EQ(formatNumber(c.value, '.'), c.withPoint);
    }
}

// The 16th digit is read after rounding to 18 digits, so digits 16..19 of 4995..4999 make it a 5
// and round the 15th up, where one rounding to 15 digits would cut. The expected texts were
// checked against exact rational arithmetic.
const FormatCase eighteenDigitsFirstCases[] = {
    // 1.2345678901239049983...
    {"UnitMagnitude", 0x1.3c0ca428c61dep+0, "1,23456789012391", "1.23456789012391"},
    // 123.45678901234749951...
    {"HundredsMagnitude", 0x1.edd3c07fb4d19p+6, "123,456789012348", "123.456789012348"},
    // 0.0012345678901201949995...
    {"ThousandthsMagnitude", 0x1.43a272d9dd38fp-10, "0,0012345678901202", "0.0012345678901202"},
    // 0.50000000000006949998...
    {"NearAHalf", 0x1.0000000000272p-1, "0,50000000000007", "0.50000000000007"},
    // 0.99999999999999949969...: fifteen nines, then 4997 rounds to 500 and carries out.
    {"FifteenNinesCarryOut", 0xf.fffffffffffdbf3p-4L, "1", "1"},
    // An exact tie at the 18th digit, ...499.5, goes to the even ...500: the 15th rounds up.
    {"ExactTieAtTheEighteenthDigit", 123456789012345499.5L, "1,23456789012346E17",
     "1.23456789012346E17"},
    {"ExactTieAtTheEighteenthDigitAboveTwoToThe60", 1234567890123454995.0L, "1,23456789012346E18",
     "1.23456789012346E18"},
    {"BelowTheTieStays", 1234567890123454994.0L, "1,23456789012345E18", "1.23456789012345E18"},
};

TEST(FormatNumber, RoundsToEighteenDigitsBeforeTheSixteenthDecides)
{
    for (const FormatCase &c : eighteenDigitsFirstCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(formatNumber(c.value, ','), c.withComma);
        EXPECT_EQ(formatNumber(c.value, '.'), c.withPoint);
    }
}

TEST(FormatNumber, NonFiniteValuesGiveTheEmptyText)
{
    EXPECT_EQ(formatNumber(INFINITY, ','), "");
    EXPECT_EQ(formatNumber(-INFINITY, ','), "");
    EXPECT_EQ(formatNumber(NAN, ','), "");
}

// Seeded doubles of every exponent (random bit patterns, subnormals included) and decimal-looking
// ones (an integer over a power of ten, as typed), times every power-rule multiplier.
std::vector<double> sampleDoubles()
{
    std::mt19937_64 random(20240611);
    std::vector<double> samples;
    for (int i = 0; i < 1500; ++i) {
        const std::uint64_t bits = random();
        const double value = std::bit_cast<double>(bits);
        if (std::isfinite(value)) {
            samples.push_back(value);
        }
    }
    std::uniform_int_distribution<std::int64_t> mantissa(-9'999'999'999'999'999,
                                                         9'999'999'999'999'999);
    std::uniform_int_distribution<int> decimals(0, 22);
    for (int i = 0; i < 1500; ++i) {
        const std::int64_t typed = mantissa(random)
            / static_cast<std::int64_t>(std::pow(
                10.0, std::uniform_int_distribution<int>(0, 15)(random)));
        samples.push_back(static_cast<double>(typed) / std::pow(10.0, decimals(random)));
    }
    return samples;
}

TEST(FormatNumber, AgreesWithExactlyRoundedPrintfDigits)
{
    const int multipliers[] = {1, 2, 3, 4, 5, 6, 12, 20, 24, 60};
    for (const double sample : sampleDoubles()) {
        for (const int multiplier : multipliers) {
            const long double product = times(sample, multiplier);
            char hex[64];
            std::snprintf(hex, sizeof hex, "%La", product);
            ASSERT_EQ(formatNumber(product, ','), referenceFormat(product, ',')) << hex;
        }
    }
}

struct FixedCase
{
    const char *name;
    long double value;
    int decimals;
    const char *expected;
};

const FixedCase fixedCases[] = {
    {"WholeNumberDropsTheFraction", 3, 2, "3"},
    {"TrailingZerosDropped", 2.5, 3, "2,5"},
    {"NoDecimals", 1.75, 0, "2"},
    // 2.25 and 0.125 are exact: ties go to the even neighbour.
    {"TieToEven", 2.25, 1, "2,2"},
    {"TieToEvenAtZeroDecimals", 2.5, 0, "2"},
    {"TieToEvenBelowOne", 0.125, 2, "0,12"},
    // 2.35 is 2.35000000000000008882...: above the tie.
    {"JustAboveATie", 2.35, 1, "2,4"},
    {"NegativeValue", -6.02, 2, "-6,02"},
    {"RoundsToZeroWithoutSign", -0.04, 1, "0"},
    {"NegativeZero", -0.0L, 2, "0"},
    {"LeadingZerosOfTheFraction", 0.00000014016, 10, "0,0000001402"},
    {"RoundingCarriesIntoTheIntegerPart", 9.96, 1, "10"},
    {"TinyMagnitudeIsZero", 1e-300, 10, "0"},
    // From 10^(15 - decimals) on, no more than 15 significant digits.
    {"JustBelowTheLimit", 99999.12345678901, 10, "99999,123456789"},
    {"AtTheLimitTheGeneralFormat", 123456.789, 10, "123456,789"},
    {"HugeValueInScientificForm", 1e20, 0, "1E20"},
    {"BeyondTheDoubleRange", static_cast<long double>(1e308) * 60, 2, "6E309"},
};

TEST(FormatFixed, RoundsToTheDecimalsAndDropsTrailingZeros)
{
    for (const FixedCase &c : fixedCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(formatFixed(c.value, c.decimals, ','), c.expected);
    }
    EXPECT_EQ(formatFixed(-6.02, 2, '.'), "-6.02");
    EXPECT_EQ(formatFixed(INFINITY, 2, ','), "");
    EXPECT_EQ(formatFixed(NAN, 2, ','), "");
}

TEST(FormatFixed, RoundsTiesAwayFromZeroWhenAsked)
{
    const FixedCase cases[] = {
        {"TieUp", 2.25, 1, "2,3"},
        {"TieUpAtZeroDecimals", 2.5, 0, "3"},
        {"NegativeTieAwayFromZero", -2.5, 0, "-3"},
        {"TieBelowOne", 0.125, 2, "0,13"},
        // Not ties: the exact value decides as before.
        {"JustAboveATie", 2.35, 1, "2,4"},
        {"JustBelowATie", 0.15, 1, "0,1"}, // 0.1499999999999999944...
        {"TieCarriesIntoTheNextDigit", 99.5, 0, "100"},
        {"NegativeZeroStaysZero", -0.0L, 2, "0"},
        {"BelowHalfOfTheLastPlaceIsZero", -0.004, 2, "0"},
    };
    for (const FixedCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(formatFixed(c.value, c.decimals, ',', Ties::awayFromZero), c.expected);
    }
}

TEST(FormatFixed, KeepsEveryDecimalWhenAsked)
{
    const FixedCase cases[] = {
        {"FractionFilledUp", 1.5, 2, "1,50"},
        {"WholeNumber", 3, 2, "3,00"},
        {"NoDecimalsNoSeparator", 3, 0, "3"},
        {"RoundsToZeroWithoutSign", -0.001, 2, "0,00"},
        {"NegativeZero", -0.0L, 1, "0,0"},
        {"Negative", -6.5, 2, "-6,50"},
        {"TieAwayFromZeroThenFilled", 0.25, 1, "0,3"},
        // The general format has no fraction to fill.
        {"HugeValueAsBefore", 1e20, 2, "1E20"},
    };
    for (const FixedCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(formatFixed(c.value, c.decimals, ',', Ties::awayFromZero, Zeros::kept),
                  c.expected);
    }
}

// glibc's printf rounds the exact value to the decimals, ties to even; trailing zeros and the
// sign of a zero result are dropped here on strings.
std::string referenceFixed(long double value, int decimals)
{
    char printed[96];
    std::snprintf(printed, sizeof printed, "%.*Lf", decimals, std::fabs(value));
    std::string text = printed;
    for (char &c : text)
        if (c < '0' || c > '9')
            c = ','; // the process locale may write another point
    if (text.find(',') != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == ',')
            text.pop_back();
    }
    if (text != "0" && std::signbit(value))
        text.insert(0, "-");
    return text;
}

TEST(FormatFixed, AgreesWithPrintfBelowFifteenDigits)
{
    for (const double sample : sampleDoubles()) {
        for (int decimals = 0; decimals <= 10; ++decimals) {
            if (!(std::fabs(sample) < std::pow(10.0, 15 - decimals)))
                continue;
            char hex[64];
            std::snprintf(hex, sizeof hex, "%a", sample);
            ASSERT_EQ(formatFixed(sample, decimals, ','), referenceFixed(sample, decimals))
                << hex << " to " << decimals;
        }
    }
}

} // namespace
} // namespace kurvalon
