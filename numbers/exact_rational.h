// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include "numbers/big_unsigned.h"
#include "numbers/extended.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace kurvalon::exact {

// A signed integer of any size: just the arithmetic that the exact decision of a spoken value
// needs (reading/exact_ties.h). A sign on the magnitude's big unsigned integer.
class Integer
{
public:
    Integer() = default;
    // Implicit, as between the built-in integers.
    Integer(std::int64_t value);
    static Integer ofUnsigned(std::uint64_t value);

    int sign() const { return absolute.isZero() ? 0 : (negative ? -1 : 1); }
    // The bits of the magnitude: 0 for zero.
    std::size_t bits() const { return absolute.bits(); }
    Integer operator-() const;
    Integer magnitude() const;
    // This times 2^shift, and the magnitude divided by 2^shift, truncated, with the sign kept.
    Integer shiftedLeft(std::size_t shift) const;
    Integer shiftedRight(std::size_t shift) const;
    // The zero bits below the lowest one: the power of two that divides it (0 for zero).
    std::size_t trailingZeros() const { return absolute.trailingZeros(); }

    friend Integer operator+(const Integer &a, const Integer &b);
    friend Integer operator-(const Integer &a, const Integer &b);
    friend Integer operator*(const Integer &a, const Integer &b);
    // Truncated towards zero, as for the built-in integers; b is not zero.
    friend Integer operator/(const Integer &a, const Integer &b);
    friend Integer operator%(const Integer &a, const Integer &b);
    friend int compare(const Integer &a, const Integer &b);
    bool operator==(const Integer &other) const = default;
    // The greatest common divisor of the magnitudes; gcd(0, 0) is 0.
    friend Integer gcd(Integer a, Integer b);

private:
    // Zero has no sign.
    Integer(BigUnsigned value, bool negative);

    BigUnsigned absolute;
    bool negative = false;
};

// A fraction in lowest terms with a positive denominator.
class Rational
{
public:
    Rational() = default;
    Rational(Integer numerator, Integer denominator = 1);
    // Every finite long double is a fraction whose denominator is a power of two: exactly that.
    static Rational of(long double value);

    const Integer &numerator() const { return num; }
    const Integer &denominator() const { return den; }
    int sign() const { return num.sign(); }
    // The bits of numerator and denominator together: the size the arithmetic works on.
    std::size_t bits() const { return num.bits() + den.bits(); }

    friend Rational operator+(const Rational &a, const Rational &b);
    friend Rational operator-(const Rational &a, const Rational &b);
    friend Rational operator*(const Rational &a, const Rational &b);
    // b is not zero.
    friend Rational operator/(const Rational &a, const Rational &b);
    friend int compare(const Rational &a, const Rational &b);
    bool operator==(const Rational &other) const = default;

private:
    Integer num;
    Integer den = 1;
};

// A polynomial with exact coefficients, highest power first, without leading zeros (empty for the
// zero polynomial).
using Polynomial = std::vector<Rational>;

// The long double coefficients, highest power first, exactly; leading zeros dropped.
Polynomial polynomialOf(std::span<const long double> highestFirst);
Rational valueAt(const Polynomial &p, const Rational &x);
// The greatest common divisor, monic (empty when both are zero), or nothing where a coefficient
// of the Euclidean remainders grows beyond maxBits: the work stays bounded whatever the input.
std::optional<Polynomial> greatestCommonDivisor(Polynomial a, Polynomial b, std::size_t maxBits);

} // namespace kurvalon::exact
