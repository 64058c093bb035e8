// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "numbers/big_unsigned.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <ostream>

namespace kurvalon {

// A failed comparison shows the value in hexadecimal, 64 bits at a time from the top.
void PrintTo(const BigUnsigned &value, std::ostream *out)
{
    *out << "0x";
    for (std::size_t chunk = (value.bits() + 63) / 64; chunk-- > 0;) {
        char digits[17];
        std::snprintf(digits, sizeof digits, "%016llx",
                      static_cast<unsigned long long>(value.bitsFrom(64 * chunk)));
        *out << digits << (chunk != 0 ? "'" : "");
    }
}

namespace {

__extension__ using uint128 = unsigned __int128;

// Built-in 128-bit arithmetic is the oracle; the result is put together from its halves, so that
// a comparison also catches a leading zero limb, which no value may keep.
BigUnsigned of(uint128 value)
{
    BigUnsigned result(static_cast<std::uint64_t>(value >> 64));
    result.shiftLeft(64);
    return result + BigUnsigned(static_cast<std::uint64_t>(value));
}

constexpr uint128 bit(unsigned index)
{
    return uint128 {1} << index;
}

struct ShiftCase
{
    const char *name;
    uint128 value;
    std::size_t count;
};

TEST(BigUnsigned, ShiftsByBitsAndWholeLimbs)
{
    const ShiftCase cases[] = {
        {"ZeroStaysWithoutLimbs", 0, 37},
        {"ByNothing", 0xdeadbeef, 0},
        {"WithinALimb", 0x1, 5},
        {"AcrossALimbBoundary", 0xffffffff, 1},
        {"TopBitIntoANewLimb", bit(63), 1},
        {"ByWholeLimbs", 0x123456789abcdef, 64},
        {"ByWholeLimbsAndPartOfOne", 0xdeadbeefcafe, 45},
        {"RightPastTheHighestBit", 0xdeadbeefcafe, 48},
    };
    for (const ShiftCase &c : cases) {
        SCOPED_TRACE(c.name);
        BigUnsigned left = of(c.value);
        left.shiftLeft(c.count);
        EXPECT_EQ(left, of(c.value << c.count));
        BigUnsigned right = of(c.value);
        right.shiftRight(c.count);
        EXPECT_EQ(right, of(c.value >> c.count));
    }
    BigUnsigned gone = of(bit(100));
    gone.shiftRight(5000);
    EXPECT_EQ(gone, BigUnsigned());
}

struct LimbCase
{
    const char *name;
    uint128 value;
    std::uint32_t operand;
};

// The number format scales by powers of five and ten one limb at a time.
TEST(BigUnsigned, MultipliesAndDividesByOneLimb)
{
    const LimbCase cases[] = {
        {"CarryIntoANewLimb", 0xffffffffffffffff, 0xffffffff},
        {"PowerOfFive", 0x123456789abcdef, 1220703125},
        {"ByOne", bit(90) + 7, 1},
        {"ZeroTimesAnything", 0, 1000000000},
        {"QuotientLosesItsTopLimb", bit(64), 3},
        {"DividendBelowTheDivisor", 5, 7},
        {"RemainderFromTheLowestLimb", bit(96) + 999999999, 1000000000},
    };
    for (const LimbCase &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.value < bit(96)) {
            BigUnsigned product = of(c.value);
            product.multiply(c.operand);
            EXPECT_EQ(product, of(c.value * c.operand));
        }
        BigUnsigned quotient = of(c.value);
        EXPECT_EQ(quotient.divide(c.operand), c.value % c.operand);
        EXPECT_EQ(quotient, of(c.value / c.operand));
    }
    BigUnsigned zero = of(bit(70));
    zero.multiply(0);
    EXPECT_EQ(zero, BigUnsigned());
}

// Reading the bits decides the rounding of the tiniest numbers: what is cut off, its first bit
// and whether anything lies below it.
TEST(BigUnsigned, ReadsItsBits)
{
    const BigUnsigned value = of(bit(100) | bit(40) | 0b101);
    EXPECT_EQ(value.bits(), 101U);
    EXPECT_EQ(value.trailingZeros(), 0U);
    EXPECT_TRUE(value.bit(0));
    EXPECT_FALSE(value.bit(1));
    EXPECT_TRUE(value.bit(100));
    EXPECT_FALSE(value.bit(5000));
    EXPECT_EQ(value.bitsFrom(40), (bit(60) | 1));
    EXPECT_EQ(value.bitsFrom(37), (bit(63) | bit(3)));
    EXPECT_EQ(value.low64(), (bit(40) | 0b101));

    const BigUnsigned power = of(bit(40));
    EXPECT_EQ(power.bits(), 41U);
    EXPECT_EQ(power.trailingZeros(), 40U);
    EXPECT_FALSE(power.anyBitBelow(0));
    EXPECT_FALSE(power.anyBitBelow(32));
    EXPECT_FALSE(power.anyBitBelow(40));
    EXPECT_TRUE(power.anyBitBelow(41));
    EXPECT_TRUE(power.anyBitBelow(64));
    EXPECT_TRUE(power.anyBitBelow(5000));

    EXPECT_EQ(BigUnsigned().bits(), 0U);
    EXPECT_EQ(BigUnsigned(0).trailingZeros(), 0U);
    EXPECT_TRUE(BigUnsigned(0).isZero());
}

} // namespace
} // namespace kurvalon
