// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "numbers/exact_rational.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

namespace kurvalon::exact {
namespace {

__extension__ using int128 = __int128;
__extension__ using uint128 = unsigned __int128;

// The integer of a built-in 128-bit one, put together from its halves.
Integer of(int128 value)
{
    const bool negative = value < 0;
    const auto magnitude
        = negative ? ~static_cast<uint128>(value) + 1 : static_cast<uint128>(value);
    const Integer result
        = Integer::ofUnsigned(static_cast<std::uint64_t>(magnitude >> 64)).shiftedLeft(64)
        + Integer::ofUnsigned(static_cast<std::uint64_t>(magnitude));
    return negative ? -result : result;
}

// 128-bit arithmetic is the oracle where it reaches: quotients truncate towards zero, remainders
// take the dividend's sign, for operands of every length up to 127 bits.
TEST(ExactInteger, DividesAndMultipliesAsBuiltInIntegersDo)
{
    std::mt19937_64 random(20240601);
    auto operand = [&random] {
        const unsigned bits = 1 + static_cast<unsigned>(random() % 126);
        int128 value = static_cast<int128>((static_cast<uint128>(random()) << 64 | random())
                                           >> (128 - bits));
        return random() % 2 == 0 ? value : -value;
    };
    for (int i = 0; i < 20000; ++i) {
        const int128 a = operand();
        int128 b = operand();
        if (b == 0)
            b = 1;
        SCOPED_TRACE("case " + std::to_string(i));
        ASSERT_EQ(of(a) / of(b), of(a / b));
        ASSERT_EQ(of(a) % of(b), of(a % b));
        ASSERT_EQ(of(a) + of(b), of(a + b));
        ASSERT_EQ(of(a) - of(b), of(a - b));
        ASSERT_EQ(compare(of(a), of(b)), a < b ? -1 : (a > b ? 1 : 0));
        if (a > -(int128 {1} << 62) && a < (int128 {1} << 62) && b > -(int128 {1} << 62)
            && b < (int128 {1} << 62)) {
            ASSERT_EQ(of(a) * of(b), of(a * b));
        }
    }
}

// Beyond 128 bits: a = q b + r with 0 <= r < b built from random limbs, and the one case of long
// division in which the estimated quotient limb is one too large after its correction, so that
// the divisor is added back (from Hacker's Delight's test cases of divmnu).
TEST(ExactInteger, LongDivisionRecoversQuotientAndRemainder)
{
    const Integer addBackDividend = Integer::ofUnsigned(0x7fffffff80000000u).shiftedLeft(64);
    const Integer addBackDivisor = Integer::ofUnsigned(0x80000000u).shiftedLeft(64) + 1;
    EXPECT_EQ(addBackDividend / addBackDivisor, Integer::ofUnsigned(0xfffffffeu));
    EXPECT_EQ(addBackDividend % addBackDivisor,
              Integer::ofUnsigned(0x7fffffffffffffffu).shiftedLeft(32) + 2);

    std::mt19937_64 random(7);
    auto number = [&random](int limbs) {
        Integer value;
        for (int i = 0; i < limbs; ++i)
            value = value.shiftedLeft(64) + Integer::ofUnsigned(random());
        return value;
    };
    for (int i = 0; i < 300; ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        const Integer divisor = number(1 + i % 7) + 1;
        const Integer quotient = number(i % 5);
        const Integer remainder = number(1 + i % 7) % divisor;
        const Integer dividend = quotient * divisor + remainder;
        ASSERT_EQ(dividend / divisor, quotient);
        ASSERT_EQ(dividend % divisor, remainder);
        ASSERT_EQ(gcd(quotient * divisor, remainder * divisor) % divisor, Integer(0));
    }
}

TEST(ExactRational, LongDoublesAreExactAndFractionsInLowestTerms)
{
    EXPECT_EQ(Rational::of(0.125L), Rational(1, 8));
    EXPECT_EQ(Rational::of(-6), Rational(-6));
    EXPECT_EQ(Rational::of(0x1p-16000L).denominator(), Integer(1).shiftedLeft(16000));
    EXPECT_EQ(Rational::of(0x1.fffffffffffffffep+16383L).numerator(),
              Integer::ofUnsigned(0xffffffffffffffffu).shiftedLeft(16383 - 63));
    EXPECT_EQ(Rational(6, -4), Rational(-3, 2));
    EXPECT_EQ(Rational(10, 15), Rational(2, 3));
    EXPECT_EQ(Rational(0, -7), Rational());
    EXPECT_EQ(Rational(1, 3) + Rational(1, 6), Rational(1, 2));
    EXPECT_EQ(Rational(1, 3) / Rational(-2, 9), Rational(-3, 2));
    EXPECT_EQ(compare(Rational(-1, 3), Rational(-1, 4)), -1);
}

TEST(ExactPolynomial, GreatestCommonDivisorIsMonic)
{
    // (x - 1/2)(x + 3) and (x - 1/2)(2x - 5): x - 1/2.
    const Polynomial a {Rational(1), Rational(5, 2), Rational(-3, 2)};
    const Polynomial b {Rational(2), Rational(-6), Rational(5, 2)};
    EXPECT_EQ(greatestCommonDivisor(a, b, 4096), (Polynomial {Rational(1), Rational(-1, 2)}));
    // Coprime: a constant.
    const Polynomial c {Rational(1), Rational(0), Rational(1)};
    EXPECT_EQ(greatestCommonDivisor(a, c, 4096), (Polynomial {Rational(1)}));
    EXPECT_EQ(valueAt(a, Rational(1, 2)), Rational());
    // Coefficients beyond the bound end the work.
    const Polynomial huge {Rational::of(0x1p+9000L), Rational(1), Rational(3)};
    EXPECT_FALSE(greatestCommonDivisor(huge, c, 4096));
}

} // namespace
} // namespace kurvalon::exact
