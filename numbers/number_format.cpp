// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "numbers/number_format.h"

#include "numbers/big_unsigned.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace kurvalon {

namespace {

__extension__ using uint128 = unsigned __int128;

constexpr std::uint64_t tenTo17 = 100'000'000'000'000'000ULL;
constexpr std::uint64_t tenTo18 = 1'000'000'000'000'000'000ULL;
constexpr std::uint64_t tenTo14 = 100'000'000'000'000ULL;
constexpr std::uint64_t tenTo15 = 1'000'000'000'000'000ULL;

constexpr std::array<std::uint64_t, 28> powersOfFive = [] {
    std::array<std::uint64_t, 28> powers {};
    std::uint64_t power = 1;
    for (auto &entry : powers) {
        entry = power;
        power *= 5;
    }
    return powers;
}();

// floor(value * 10^scale) and whether rounding that to nearest, ties to even, goes up.
struct ScaledValue
{
    std::uint64_t floor = 0;
    bool roundUp = false;
    // What was cut off is exactly one half (set by scaleSmall only, for formatFixed's ties).
    bool tie = false;
};

// The rounding direction of a quotient from what was cut off: the first cut digit (or bit)
// against its half, and whether anything nonzero lies below it.
bool roundsUp(bool aboveHalf, bool exactlyHalf, std::uint64_t quotient)
{
    return aboveHalf || (exactlyHalf && (quotient & 1U) != 0);
}

// The big integer times 5^exponent, by the largest powers of five that fit a limb.
void multiplyByPowerOfFive(BigUnsigned &value, int exponent)
{
    constexpr int chunk = 13; // 5^13 is the largest power of five below 2^32
    for (; exponent >= chunk; exponent -= chunk) {
        value.multiply(static_cast<std::uint32_t>(powersOfFive[chunk]));
    }
    value.multiply(static_cast<std::uint32_t>(powersOfFive[static_cast<std::size_t>(exponent)]));
}

// significand * 2^exponent * 10^scale for 0 <= scale <= 27: the product of a 64-bit significand
// and 5^scale (below 2^63) fits 128 bits, so the whole scaling is one multiplication and a shift.
// This covers every decimal exponent from -9 to 18, that is the whole fixed form.
ScaledValue scaleSmall(std::uint64_t significand, int exponent, int scale)
{
    const uint128 product = uint128 {significand} * powersOfFive[static_cast<std::size_t>(scale)];
    const int shift = exponent + scale;
    if (shift >= 0) {
        return {static_cast<std::uint64_t>(product << shift), false};
    }
    const int cut = -shift;
    if (cut >= 128) {
        return {0, false};
    }
    const auto quotient = static_cast<std::uint64_t>(product >> cut);
    const uint128 remainder = product & ((uint128 {1} << cut) - 1);
    const uint128 half = uint128 {1} << (cut - 1);
    return {quotient, roundsUp(remainder > half, remainder == half, quotient), remainder == half};
}

// Tiny magnitudes (scale above 27): the exact product significand * 5^scale, then the binary
// point placed by the shift, read off as bits.
ScaledValue scaleTiny(std::uint64_t significand, int exponent, int scale)
{
    BigUnsigned product(significand);
    multiplyByPowerOfFive(product, scale);
    const int shift = exponent + scale;
    if (shift >= 0) {
        product.shiftLeft(static_cast<std::size_t>(shift));
        return {product.low64(), false};
    }
    const auto cut = static_cast<std::size_t>(-shift);
    const std::uint64_t quotient = product.bitsFrom(cut);
    const bool half = product.bit(cut - 1);
    const bool sticky = product.anyBitBelow(cut - 1);
    return {quotient, roundsUp(half && sticky, half && !sticky, quotient)};
}

// Huge magnitudes (scale below 0): the integer part as a big integer, divided by 10^-scale, the
// last decimal digit cut off kept apart from the rest for the rounding.
ScaledValue scaleHuge(std::uint64_t significand, int exponent, int scale)
{
    bool sticky = false;
    BigUnsigned integerPart(0);
    if (exponent >= 0) {
        integerPart = BigUnsigned(significand);
        integerPart.shiftLeft(static_cast<std::size_t>(exponent));
    } else {
        const int cut = -exponent;
        integerPart = BigUnsigned(cut >= 64 ? 0 : significand >> cut);
        sticky = cut >= 64 ? significand != 0 : (significand & ((1ULL << cut) - 1)) != 0;
    }
    int digitsToCut = -scale - 1;
    constexpr int chunk = 9;
    for (; digitsToCut >= chunk; digitsToCut -= chunk) {
        sticky = integerPart.divide(1'000'000'000U) != 0 || sticky;
    }
    if (digitsToCut > 0) {
        std::uint32_t divisor = 1;
        for (int digit = 0; digit < digitsToCut; ++digit) {
            divisor *= 10;
        }
        sticky = integerPart.divide(divisor) != 0 || sticky;
    }
    const std::uint32_t guard = integerPart.divide(10U);
    const std::uint64_t quotient = integerPart.low64();
    return {quotient,
            roundsUp(guard > 5 || (guard == 5 && sticky), guard == 5 && !sticky, quotient)};
}

ScaledValue scaleByPowerOfTen(std::uint64_t significand, int exponent, int scale)
{
    if (scale < 0) {
        return scaleHuge(significand, exponent, scale);
    }
    if (scale < static_cast<int>(powersOfFive.size())) {
        return scaleSmall(significand, exponent, scale);
    }
    return scaleTiny(significand, exponent, scale);
}

// The decimal digits and the exponent E of 0.d1d2.. x 10^E.
struct DecimalDigits
{
    std::array<char, 15> digits {};
    int count = 0;
    int exponent = 0;
};

// The magnitude rounded to 18 significant digits, then to 15 by the 16th, trailing zeros dropped.
DecimalDigits roundedDigits(long double magnitude)
{
    int binaryExponent = 0;
    const long double fraction = std::frexp(magnitude, &binaryExponent);
    // magnitude = significand * 2^exponent with a full 64-bit significand.
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    const int exponent = binaryExponent - 64;

    // magnitude lies in [2^(b-1), 2^b), so E is that of 2^(b-1) or one more; the loop corrects
    // the estimate by the range the 18 digits must fall in.
    int decimalExponent
        = static_cast<int>(std::floor((binaryExponent - 1) * 0.30102999566398120)) + 1;
    ScaledValue scaled;
    for (;;) {
        scaled = scaleByPowerOfTen(significand, exponent, 18 - decimalExponent);
        if (scaled.floor >= tenTo18) {
            ++decimalExponent;
        } else if (scaled.floor < tenTo17) {
            --decimalExponent;
        } else {
            break;
        }
    }
    std::uint64_t eighteen = scaled.floor + (scaled.roundUp ? 1U : 0U);
    if (eighteen == tenTo18) {
        eighteen = tenTo17;
        ++decimalExponent;
    }

    // The 16th digit decides alone: 5 or more rounds the 15th up, whatever the 17th and 18th.
    std::uint64_t fifteen = eighteen / 1000 + ((eighteen / 100) % 10 >= 5 ? 1U : 0U);
    if (fifteen == tenTo15) {
        fifteen = tenTo14;
        ++decimalExponent;
    }

    DecimalDigits result;
    result.exponent = decimalExponent;
    int count = 15;
    while (fifteen % 10 == 0) {
        fifteen /= 10;
        --count;
    }
    result.count = count;
    for (int position = count; position-- > 0;) {
        result.digits[static_cast<std::size_t>(position)] = static_cast<char>('0' + fifteen % 10);
        fifteen /= 10;
    }
    return result;
}

} // namespace

std::string formatNumber(long double value, char decimalSeparator)
{
    if (!std::isfinite(value)) {
        return {};
    }
    if (value == 0) {
        return "0";
    }
    const DecimalDigits rounded = roundedDigits(std::fabs(value));
    const auto digits
        = std::string_view(rounded.digits.data(), static_cast<std::size_t>(rounded.count));
    const int exponent = rounded.exponent;

    std::string text;
    text.reserve(24);
    if (std::signbit(value)) {
        text += '-';
    }
    if (exponent >= 1 && exponent <= 15) {
        const auto integerDigits = static_cast<std::size_t>(exponent);
        if (digits.size() <= integerDigits) {
            text += digits;
            text.append(integerDigits - digits.size(), '0');
        } else {
            text += digits.substr(0, integerDigits);
            text += decimalSeparator;
            text += digits.substr(integerDigits);
        }
    } else if (exponent >= -3 && exponent <= 0) {
        text += '0';
        text += decimalSeparator;
        text.append(static_cast<std::size_t>(-exponent), '0');
        text += digits;
    } else {
        text += digits[0];
        if (digits.size() > 1) {
            text += decimalSeparator;
            text += digits.substr(1);
        }
        text += 'E';
        text += std::to_string(exponent - 1);
    }
    return text;
}

std::string formatFixed(long double value, int decimals, char decimalSeparator, Ties ties,
                        Zeros zeros)
{
    if (!std::isfinite(value)) {
        return {};
    }
    decimals = std::clamp(decimals, 0, 15);
    long double limit = 1;
    for (int digit = decimals; digit < 15; ++digit) {
        limit *= 10;
    }
    const long double magnitude = std::fabs(value);
    if (magnitude >= limit) {
        return formatNumber(value, decimalSeparator);
    }
    // magnitude * 10^decimals stays below 10^15: one exact 128-bit scaling and a rounding.
    int binaryExponent = 0;
    const long double fraction = std::frexp(magnitude, &binaryExponent);
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    const ScaledValue scaled
        = magnitude == 0 ? ScaledValue {} : scaleSmall(significand, binaryExponent - 64, decimals);
    const bool up = scaled.roundUp || (ties == Ties::awayFromZero && scaled.tie);
    const std::uint64_t units = scaled.floor + (up ? 1U : 0U);
    if (units == 0 && zeros == Zeros::dropped) {
        return "0";
    }

    std::string digits = std::to_string(units);
    const auto fractionDigits = static_cast<std::size_t>(decimals);
    if (digits.size() <= fractionDigits) {
        digits.insert(0, fractionDigits + 1 - digits.size(), '0');
    }
    std::size_t end = digits.size();
    const std::size_t point = end - fractionDigits;
    while (zeros == Zeros::dropped && end > point && digits[end - 1] == '0') {
        --end;
    }
    std::string text = std::signbit(value) && units != 0 ? "-" : "";
    text.append(digits, 0, point);
    if (end > point) {
        text += decimalSeparator;
        text.append(digits, point, end - point);
    }
    return text;
}

} // namespace kurvalon
