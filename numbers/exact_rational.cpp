// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "numbers/exact_rational.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

namespace kurvalon::exact {

// The sign test reads the member absolute, not the moved-from value, which works because absolute
// is declared before negative. Clearing the flag for zero matters because the defaulted ==
// compares both members: a negative zero would differ from a plain one.
Integer::Integer(BigUnsigned value, bool negative)
    : absolute(std::move(value))
    , negative(negative && !absolute.isZero())
{
}

Integer::Integer(std::int64_t value)
    // The magnitude of INT64_MIN does not fit int64: taken in unsigned arithmetic.
    : Integer(BigUnsigned(value < 0 ? ~static_cast<std::uint64_t>(value) + 1
                                    : static_cast<std::uint64_t>(value)),
              value < 0)
{
}

Integer Integer::ofUnsigned(std::uint64_t value)
{
    return {BigUnsigned(value), false};
}

Integer Integer::operator-() const
{
    return {absolute, !negative};
}

Integer Integer::magnitude() const
{
    return {absolute, false};
}

Integer Integer::shiftedLeft(std::size_t shift) const
{
    BigUnsigned shifted = absolute;
    shifted.shiftLeft(shift);
    return {std::move(shifted), negative};
}

// Cuts the magnitude, so it rounds towards zero: -5 shifted by 1 gives -2, not -3. A result of
// zero loses its sign in the constructor.
Integer Integer::shiftedRight(std::size_t shift) const
{
    BigUnsigned shifted = absolute;
    shifted.shiftRight(shift);
    return {std::move(shifted), negative};
}

Integer operator+(const Integer &a, const Integer &b)
{
    if (a.negative == b.negative)
        return {a.absolute + b.absolute, a.negative};
    // With unlike signs the smaller magnitude is taken from the larger, as the unsigned
    // subtraction requires, and the larger one gives the sign: 5 + -7 becomes -(7 - 5) = -2.
    if (compare(a.absolute, b.absolute) >= 0)
        return {a.absolute - b.absolute, a.negative};
    return {b.absolute - a.absolute, b.negative};
}

Integer operator-(const Integer &a, const Integer &b)
{
    return a + -b;
}

Integer operator*(const Integer &a, const Integer &b)
{
    return {a.absolute * b.absolute, a.negative != b.negative};
}

Integer operator/(const Integer &a, const Integer &b)
{
    return {longDivision(a.absolute, b.absolute).quotient, a.negative != b.negative};
}

Integer operator%(const Integer &a, const Integer &b)
{
    // The remainder takes the sign of the dividend, so that a equals (a / b) * b + a % b: -7 / 3
    // is -2 and -7 % 3 is -1.
    return {longDivision(a.absolute, b.absolute).remainder, a.negative};
}

int compare(const Integer &a, const Integer &b)
{
    if (a.sign() != b.sign())
        return a.sign() < b.sign() ? -1 : 1;
    const int magnitudes = compare(a.absolute, b.absolute);
    return a.negative ? -magnitudes : magnitudes;
}

Integer gcd(Integer a, Integer b)
{
    a = a.magnitude();
    b = b.magnitude();
    // a % b is computed before exchange overwrites b, whose old value moves to a. For 12 and 18
    // the pairs run (18, 12), (12, 6), (6, 0); a smaller first operand just costs one swapping
    // round.
    while (b.sign() != 0)
        a = std::exchange(b, a % b);
    return a;
}

Rational::Rational(Integer numerator, Integer denominator)
{
    if (denominator.sign() < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    // Zero is stored as 0/1 and nothing else, since == compares numerator and denominator member
    // by member.
    if (numerator.sign() == 0) {
        num = 0;
        den = 1;
        return;
    }
    // The powers of two first, by shifts: most denominators here are nothing else (every long
    // double is a fraction over one), and then no division is left to do.
    const std::size_t twos = std::min(numerator.trailingZeros(), denominator.trailingZeros());
    numerator = numerator.shiftedRight(twos);
    denominator = denominator.shiftedRight(twos);
    // A single set bit means a power of two. After the shifts at most one side is still even, so
    // such a denominator shares no factor with the numerator: 12/8 becomes 3/2 and skips gcd,
    // while 12/18 becomes 6/9 and still needs the divisor 3.
    const bool powerOfTwo = denominator.bits() == denominator.trailingZeros() + 1;
    const Integer common = powerOfTwo ? Integer(1) : gcd(numerator, denominator);
    num = common == Integer(1) ? std::move(numerator) : numerator / common;
    den = common == Integer(1) ? std::move(denominator) : denominator / common;
}

Rational Rational::of(long double value)
{
    // Catches negative zero too. Past this point the significand is nonzero, so the count of its
    // trailing zeros stays below 64 and is a valid shift.
    if (value == 0)
        return {};
    int exponent = 0;
    const long double fraction = std::frexp(std::fabs(value), &exponent);
    // value = significand * 2^(exponent - 64), the significand a whole 64-bit number.
    auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    exponent -= 64;
    const int zeros = std::countr_zero(significand);
    significand >>= zeros;
    exponent += zeros;
    Integer numerator = Integer::ofUnsigned(significand);
    if (std::signbit(value))
        numerator = -numerator;
    // The members are set directly, without the reducing constructor. For 0.75 the significand 3 *
    // 2^62 with exponent -64 has become 3 with exponent -2, giving 3/4.
    Rational result;
    if (exponent >= 0) {
        result.num = numerator.shiftedLeft(static_cast<std::size_t>(exponent));
    } else {
        // Odd over a power of two: already in lowest terms.
        result.num = std::move(numerator);
        result.den = Integer(1).shiftedLeft(static_cast<std::size_t>(-exponent));
    }
    return result;
}

Rational operator+(const Rational &a, const Rational &b)
{
    if (a.den == b.den)
        return Rational(a.num + b.num, a.den);
    return Rational(a.num * b.den + b.num * a.den, a.den * b.den);
}

Rational operator-(const Rational &a, const Rational &b)
{
    return a + Rational(-b.num, b.den);
}

Rational operator*(const Rational &a, const Rational &b)
{
    return Rational(a.num * b.num, a.den * b.den);
}

Rational operator/(const Rational &a, const Rational &b)
{
    // A negative b puts its sign into the denominator, and the constructor moves it up: 1/2 by
    // -3/4 is 4/-6, stored as -2/3.
    return Rational(a.num * b.den, a.den * b.num);
}

int compare(const Rational &a, const Rational &b)
{
    // Cross-multiplying keeps the order only because both denominators are positive: 1/3 against
    // 2/5 compares 5 with 6.
    return compare(a.num * b.den, b.num * a.den);
}

Polynomial polynomialOf(std::span<const long double> highestFirst)
{
    Polynomial p;
    // Only zeros before the first nonzero entry are skipped; later ones hold the place of their
    // power, so 0, 2, 0, 1 becomes 2, 0, 1.
    for (const long double entry : highestFirst)
        if (!p.empty() || entry != 0)
            p.push_back(Rational::of(entry));
    return p;
}

Rational valueAt(const Polynomial &p, const Rational &x)
{
    // Horner's scheme: 2, 0, 1 at x = 3 runs through 2, 6 and 19. An empty polynomial yields 0.
    Rational sum;
    for (const Rational &entry : p)
        sum = sum * x + entry;
    return sum;
}

namespace {

// a mod b, b not zero.
Polynomial remainder(Polynomial a, const Polynomial &b)
{
    // Each round cancels the leading entry exactly, so a gets shorter and the loop ends. What is
    // left has no leading zeros and can serve as the next divisor.
    while (a.size() >= b.size() && !a.empty()) {
        const Rational factor = a.front() / b.front();
        for (std::size_t i = 0; i < b.size(); ++i)
            a[i] = a[i] - factor * b[i];
        // The leading entry is now zero, and so may be those after it.
        auto nonzero = std::find_if(a.begin(), a.end(), [](const Rational &r) { return r.sign(); });
        a.erase(a.begin(), nonzero);
    }
    return a;
}

std::size_t largestBits(const Polynomial &p)
{
    std::size_t largest = 0;
    for (const Rational &entry : p)
        largest = std::max(largest, entry.bits());
    return largest;
}

} // namespace

std::optional<Polynomial> greatestCommonDivisor(Polynomial a, Polynomial b, std::size_t maxBits)
{
    while (!b.empty()) {
        // Tested before each division, so an oversized remainder is noticed one round after it
        // arises and is never divided by.
        if (largestBits(a) > maxBits || largestBits(b) > maxBits)
            return std::nullopt;
        a = std::exchange(b, remainder(a, b));
    }
    if (!a.empty()) {
        // A copy, not a reference: the loop's first step turns a.front() into 1, and the other
        // entries still need the old value.
        const Rational lead = a.front();
        for (Rational &entry : a)
            entry = entry / lead;
    }
    return a;
}

} // namespace kurvalon::exact
