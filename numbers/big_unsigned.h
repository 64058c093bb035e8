// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kurvalon {

// An unsigned integer of any size in 32-bit limbs, least significant first, with no leading zero
// limb (none at all for zero): the exact scaling of the number format, by powers of five and ten
// to a few thousand bits, and the magnitudes of the exact rational arithmetic.
class BigUnsigned
{
public:
    BigUnsigned() = default;
    explicit BigUnsigned(std::uint64_t value);

    bool isZero() const { return limbs.empty(); }
    // The bits up to the highest one set: 0 for zero.
    std::size_t bits() const;
    // The zero bits below the lowest one: the power of two that divides it (0 for zero).
    std::size_t trailingZeros() const;
    bool bit(std::size_t index) const;
    bool anyBitBelow(std::size_t index) const;
    // The 64 bits from index upwards; the caller knows that nothing lies above them.
    std::uint64_t bitsFrom(std::size_t index) const;
    std::uint64_t low64() const;

    void multiply(std::uint32_t factor);
    // Divides in place and returns the remainder; divisor is not zero.
    std::uint32_t divide(std::uint32_t divisor);
    // Times 2^count, and divided by 2^count, truncated.
    void shiftLeft(std::size_t count);
    void shiftRight(std::size_t count);

    friend BigUnsigned operator+(const BigUnsigned &a, const BigUnsigned &b);
    // a - b for a >= b.
    friend BigUnsigned operator-(const BigUnsigned &a, const BigUnsigned &b);
    friend BigUnsigned operator*(const BigUnsigned &a, const BigUnsigned &b);
    struct Division;
    // b is not zero.
    friend Division longDivision(const BigUnsigned &a, const BigUnsigned &b);
    // -1, 0 or 1 as a is below, equal to or above b.
    friend int compare(const BigUnsigned &a, const BigUnsigned &b);
    bool operator==(const BigUnsigned &other) const = default;

private:
    void trim();

    std::vector<std::uint32_t> limbs;
};

struct BigUnsigned::Division
{
    BigUnsigned quotient;
    BigUnsigned remainder;
};

} // namespace kurvalon
