#include "numbers/exact_rational.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

namespace kurvalon::exact {

namespace {

constexpr std::uint64_t limbBase = std::uint64_t {1} << 32;

void trim(std::vector<std::uint32_t> &limbs)
{
    while (!limbs.empty() && limbs.back() == 0)
        limbs.pop_back();
}

} // namespace

Integer::Integer(std::int64_t value)
{
    // The magnitude of INT64_MIN does not fit int64: taken in unsigned arithmetic.
    const auto bits = static_cast<std::uint64_t>(value);
    *this = ofUnsigned(value < 0 ? ~bits + 1 : bits);
    negative = value < 0;
}

Integer Integer::ofUnsigned(std::uint64_t value)
{
    Integer result;
    for (; value != 0; value >>= 32)
        result.limbs.push_back(static_cast<std::uint32_t>(value));
    return result;
}

Integer Integer::of(Limbs limbs, bool negative)
{
    trim(limbs);
    Integer result;
    result.negative = negative && !limbs.empty();
    result.limbs = std::move(limbs);
    return result;
}

std::size_t Integer::bits() const
{
    if (limbs.empty())
        return 0;
    return 32 * (limbs.size() - 1) + static_cast<std::size_t>(std::bit_width(limbs.back()));
}

Integer Integer::operator-() const
{
    return of(limbs, !negative);
}

Integer Integer::magnitude() const
{
    return of(limbs, false);
}

Integer Integer::shiftedLeft(std::size_t shift) const
{
    if (limbs.empty())
        return {};
    Limbs shifted(shift / 32, 0);
    const auto bitsIn = static_cast<unsigned>(shift % 32);
    std::uint32_t carry = 0;
    for (const std::uint32_t limb : limbs) {
        shifted.push_back(bitsIn == 0 ? limb : (limb << bitsIn) | carry);
        carry = bitsIn == 0 ? 0 : limb >> (32 - bitsIn);
    }
    shifted.push_back(carry);
    return of(std::move(shifted), negative);
}

Integer Integer::shiftedRight(std::size_t shift) const
{
    const std::size_t whole = shift / 32;
    if (whole >= limbs.size())
        return {};
    const auto bitsIn = static_cast<unsigned>(shift % 32);
    Limbs shifted(limbs.begin() + static_cast<std::ptrdiff_t>(whole), limbs.end());
    if (bitsIn != 0)
        for (std::size_t i = 0; i < shifted.size(); ++i)
            shifted[i] = (shifted[i] >> bitsIn)
                | (i + 1 < shifted.size() ? shifted[i + 1] << (32 - bitsIn) : 0);
    return of(std::move(shifted), negative);
}

std::size_t Integer::trailingZeros() const
{
    for (std::size_t i = 0; i < limbs.size(); ++i)
        if (limbs[i] != 0)
            return 32 * i + static_cast<std::size_t>(std::countr_zero(limbs[i]));
    return 0;
}

int Integer::compareMagnitudes(const Limbs &a, const Limbs &b)
{
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    for (std::size_t i = a.size(); i-- > 0;)
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    return 0;
}

Integer::Limbs Integer::addMagnitudes(const Limbs &a, const Limbs &b)
{
    const Limbs &longer = a.size() >= b.size() ? a : b;
    const Limbs &shorter = a.size() >= b.size() ? b : a;
    Limbs sum(longer.size() + 1, 0);
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < longer.size(); ++i) {
        const std::uint64_t total
            = std::uint64_t {longer[i]} + (i < shorter.size() ? shorter[i] : 0) + carry;
        sum[i] = static_cast<std::uint32_t>(total);
        carry = total >> 32;
    }
    sum[longer.size()] = static_cast<std::uint32_t>(carry);
    trim(sum);
    return sum;
}

Integer::Limbs Integer::subtractMagnitudes(const Limbs &a, const Limbs &b)
{
    Limbs difference(a.size(), 0);
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        std::int64_t total
            = std::int64_t {a[i]} - (i < b.size() ? std::int64_t {b[i]} : 0) - borrow;
        borrow = total < 0 ? 1 : 0;
        if (total < 0)
            total += static_cast<std::int64_t>(limbBase);
        difference[i] = static_cast<std::uint32_t>(total);
    }
    trim(difference);
    return difference;
}

Integer operator+(const Integer &a, const Integer &b)
{
    if (a.negative == b.negative)
        return Integer::of(Integer::addMagnitudes(a.limbs, b.limbs), a.negative);
    if (Integer::compareMagnitudes(a.limbs, b.limbs) >= 0)
        return Integer::of(Integer::subtractMagnitudes(a.limbs, b.limbs), a.negative);
    return Integer::of(Integer::subtractMagnitudes(b.limbs, a.limbs), b.negative);
}

Integer operator-(const Integer &a, const Integer &b)
{
    return a + -b;
}

Integer operator*(const Integer &a, const Integer &b)
{
    if (a.limbs.empty() || b.limbs.empty())
        return {};
    Integer::Limbs product(a.limbs.size() + b.limbs.size(), 0);
    for (std::size_t i = 0; i < a.limbs.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < b.limbs.size(); ++j) {
            const std::uint64_t total
                = std::uint64_t {a.limbs[i]} * b.limbs[j] + product[i + j] + carry;
            product[i + j] = static_cast<std::uint32_t>(total);
            carry = total >> 32;
        }
        product[i + b.limbs.size()] = static_cast<std::uint32_t>(carry);
    }
    return Integer::of(std::move(product), a.negative != b.negative);
}

namespace {

using Limbs = std::vector<std::uint32_t>;

// The quotient and remainder of a by a divisor of one limb, limb by limb from the top.
void divideBySingleLimb(const Limbs &a, std::uint32_t divisor, Limbs &quotient, Limbs &remainder)
{
    quotient.assign(a.size(), 0);
    std::uint64_t rest = 0;
    for (std::size_t i = a.size(); i-- > 0;) {
        const std::uint64_t current = (rest << 32) | a[i];
        quotient[i] = static_cast<std::uint32_t>(current / divisor);
        rest = current % divisor;
    }
    trim(quotient);
    remainder = rest == 0 ? Limbs {} : Limbs {static_cast<std::uint32_t>(rest)};
}

// The limbs shifted left by shift bits (less than 32) into size limbs: the divisor with its top
// bit set, and the dividend by as much.
Limbs normalized(const Limbs &limbs, unsigned shift, std::size_t size)
{
    Limbs out(size, 0);
    for (std::size_t i = 0; i < limbs.size(); ++i) {
        const std::uint64_t wide = std::uint64_t {limbs[i]} << shift;
        out[i] |= static_cast<std::uint32_t>(wide);
        if (i + 1 < size)
            out[i + 1] |= static_cast<std::uint32_t>(wide >> 32);
    }
    return out;
}

// The quotient limb at j, estimated from the top two limbs of the remainder u and the top limb of
// the normalized divisor v, and corrected by the next limbs: at most one too large afterwards.
std::uint64_t estimatedLimb(const Limbs &u, const Limbs &v, std::size_t j)
{
    const std::size_t n = v.size();
    const std::uint64_t top = (std::uint64_t {u[j + n]} << 32) | u[j + n - 1];
    std::uint64_t estimate = top / v[n - 1];
    std::uint64_t rest = top % v[n - 1];
    while (estimate >= limbBase || estimate * v[n - 2] > ((rest << 32) | u[j + n - 2])) {
        --estimate;
        rest += v[n - 1];
        if (rest >= limbBase)
            break;
    }
    return estimate;
}

// u[j ..] -= estimate * v; where that goes below zero the estimate was one too large, and v is
// added back. Returns the quotient limb.
std::uint32_t subtractMultiple(Limbs &u, const Limbs &v, std::size_t j, std::uint64_t estimate)
{
    const std::size_t n = v.size();
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint64_t product = estimate * v[i];
        const std::int64_t total
            = std::int64_t {u[i + j]} - borrow - static_cast<std::int64_t>(product & 0xFFFFFFFFu);
        u[i + j] = static_cast<std::uint32_t>(total);
        borrow = static_cast<std::int64_t>(product >> 32) - (total >> 32);
    }
    const std::int64_t total = std::int64_t {u[j + n]} - borrow;
    u[j + n] = static_cast<std::uint32_t>(total);
    if (total >= 0)
        return static_cast<std::uint32_t>(estimate);
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint64_t sum = std::uint64_t {u[i + j]} + v[i] + carry;
        u[i + j] = static_cast<std::uint32_t>(sum);
        carry = sum >> 32;
    }
    u[j + n] = static_cast<std::uint32_t>(u[j + n] + carry);
    return static_cast<std::uint32_t>(estimate - 1);
}

} // namespace

// Knuth's long division (The Art of Computer Programming, vol. 2, 4.3.1, algorithm D), in the
// form of Hacker's Delight's divmnu: each quotient limb is estimated from the top two limbs of
// the remainder and the top limb of the divisor, normalized so that its top bit is set, which
// makes the estimate at most two too large.
void Integer::divideMagnitudes(const Limbs &a, const Limbs &b, Limbs &quotient, Limbs &remainder)
{
    if (compareMagnitudes(a, b) < 0) {
        quotient.clear();
        remainder = a;
        return;
    }
    if (b.size() == 1) {
        divideBySingleLimb(a, b[0], quotient, remainder);
        return;
    }
    const std::size_t n = b.size();
    const std::size_t m = a.size();
    const auto shift = static_cast<unsigned>(std::countl_zero(b.back()));
    const Limbs v = normalized(b, shift, n);
    Limbs u = normalized(a, shift, m + 1);
    quotient.assign(m - n + 1, 0);
    for (std::size_t j = m - n + 1; j-- > 0;)
        quotient[j] = subtractMultiple(u, v, j, estimatedLimb(u, v, j));
    trim(quotient);
    // The remainder is what is left of u, shifted back.
    remainder.assign(n, 0);
    for (std::size_t i = 0; i < n; ++i)
        remainder[i] = shift == 0 ? u[i]
                                  : static_cast<std::uint32_t>(
                                      (u[i] >> shift) | (std::uint64_t {u[i + 1]} << (32 - shift)));
    trim(remainder);
}

Integer operator/(const Integer &a, const Integer &b)
{
    Integer::Limbs quotient;
    Integer::Limbs remainder;
    Integer::divideMagnitudes(a.limbs, b.limbs, quotient, remainder);
    return Integer::of(std::move(quotient), a.negative != b.negative);
}

Integer operator%(const Integer &a, const Integer &b)
{
    Integer::Limbs quotient;
    Integer::Limbs remainder;
    Integer::divideMagnitudes(a.limbs, b.limbs, quotient, remainder);
    return Integer::of(std::move(remainder), a.negative);
}

int compare(const Integer &a, const Integer &b)
{
    if (a.sign() != b.sign())
        return a.sign() < b.sign() ? -1 : 1;
    const int magnitudes = Integer::compareMagnitudes(a.limbs, b.limbs);
    return a.negative ? -magnitudes : magnitudes;
}

Integer gcd(Integer a, Integer b)
{
    a = a.magnitude();
    b = b.magnitude();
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
    const bool powerOfTwo = denominator.shiftedRight(denominator.trailingZeros()) == Integer(1);
    const Integer common = powerOfTwo ? Integer(1) : gcd(numerator, denominator);
    num = common == Integer(1) ? std::move(numerator) : numerator / common;
    den = common == Integer(1) ? std::move(denominator) : denominator / common;
}

Rational Rational::of(long double value)
{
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
    return Rational(a.num * b.den, a.den * b.num);
}

int compare(const Rational &a, const Rational &b)
{
    return compare(a.num * b.den, b.num * a.den);
}

Polynomial polynomialOf(std::span<const long double> highestFirst)
{
    Polynomial p;
    for (const long double entry : highestFirst)
        if (!p.empty() || entry != 0)
            p.push_back(Rational::of(entry));
    return p;
}

Rational valueAt(const Polynomial &p, const Rational &x)
{
    Rational sum;
    for (const Rational &entry : p)
        sum = sum * x + entry;
    return sum;
}

namespace {

// a mod b, b not zero.
Polynomial remainder(Polynomial a, const Polynomial &b)
{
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
        if (largestBits(a) > maxBits || largestBits(b) > maxBits)
            return std::nullopt;
        a = std::exchange(b, remainder(a, b));
    }
    if (!a.empty()) {
        const Rational lead = a.front();
        for (Rational &entry : a)
            entry = entry / lead;
    }
    return a;
}

} // namespace kurvalon::exact
