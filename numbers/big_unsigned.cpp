// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "numbers/big_unsigned.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace kurvalon {

namespace {

using Limbs = std::vector<std::uint32_t>;

constexpr std::uint64_t limbBase = std::uint64_t {1} << 32;

// The limbs shifted left by shift bits (less than 32) into size limbs: the divisor with its top
// bit set, and the dividend by as much.
Limbs normalized(const Limbs &limbs, unsigned shift, std::size_t size)
{
    // size must be at least limbs.size(). The dividend gets one limb more to catch the bits
    // shifted out of its top limb; the divisor needs none, as its shift is just its count of
    // leading zero bits.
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
    // Needs n >= 2, because v[n - 2] is read below; longDivision handles a single-limb divisor
    // before it gets here.
    const std::size_t n = v.size();
    const std::uint64_t top = (std::uint64_t {u[j + n]} << 32) | u[j + n - 1];
    std::uint64_t estimate = top / v[n - 1];
    std::uint64_t rest = top % v[n - 1];
    // The order of the two tests matters: the product is only formed once estimate is below 2^32,
    // so it fits in 64 bits. rest is below 2^32 on every pass, so its shift loses nothing.
    while (estimate >= limbBase || estimate * v[n - 2] > ((rest << 32) | u[j + n - 2])) {
        --estimate;
        rest += v[n - 1];
        // From here on rest * 2^32 is at least 2^64 and larger than any such product, so the
        // correction could not apply again, and shifting rest would overflow.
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
        // total may be negative; its low 32 bits are the new limb and its arithmetic shift feeds
        // the borrow. With limb 0 and product 1, total is -1, the limb becomes FFFFFFFF and borrow
        // becomes 0 - (-1) = 1.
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
    // The carry out of this top limb is dropped on purpose: it cancels the borrow that made total
    // negative.
    u[j + n] = static_cast<std::uint32_t>(u[j + n] + carry);
    return static_cast<std::uint32_t>(estimate - 1);
}

} // namespace

// Stores the least significant limb first: 2^32 becomes {0, 1}, and 0 becomes an empty vector.
BigUnsigned::BigUnsigned(std::uint64_t value)
{
    for (; value != 0; value >>= 32)
        limbs.push_back(static_cast<std::uint32_t>(value));
}

// Restores the rule that the top limb is never 0 and that zero has no limbs. bits() and compare()
// depend on it, so operations that can leave zero limbs on top end with this call.
void BigUnsigned::trim()
{
    while (!limbs.empty() && limbs.back() == 0)
        limbs.pop_back();
}

// For 2^32, stored as {0, 1}, this is 32 * 1 + 1 = 33.
std::size_t BigUnsigned::bits() const
{
    if (limbs.empty())
        return 0;
    return 32 * (limbs.size() - 1) + static_cast<std::size_t>(std::bit_width(limbs.back()));
}

// Zero gives 0, the same answer as an odd number, so a caller that cares has to tell them apart.
std::size_t BigUnsigned::trailingZeros() const
{
    for (std::size_t i = 0; i < limbs.size(); ++i)
        if (limbs[i] != 0)
            return 32 * i + static_cast<std::size_t>(std::countr_zero(limbs[i]));
    return 0;
}

// Positions past the top limb read as 0, which lets bitsFrom() run beyond the end of the number.
bool BigUnsigned::bit(std::size_t index) const
{
    const std::size_t limb = index / 32;
    return limb < limbs.size() && ((limbs[limb] >> (index % 32)) & 1U) != 0;
}

// The bit at index itself is not included. For index 35 this tests all of limb 0, then limb 1
// under the mask (1 << 3) - 1 = 7.
bool BigUnsigned::anyBitBelow(std::size_t index) const
{
    const std::size_t whole = index / 32;
    for (std::size_t limb = 0; limb < whole && limb < limbs.size(); ++limb)
        if (limbs[limb] != 0)
            return true;
    const std::size_t rest = index % 32;
    return rest != 0 && whole < limbs.size() && (limbs[whole] & ((1U << rest) - 1U)) != 0;
}

// The 64 bits starting at index, with bit index as the lowest bit of the result; missing high bits
// are 0.
std::uint64_t BigUnsigned::bitsFrom(std::size_t index) const
{
    std::uint64_t result = 0;
    for (std::size_t offset = 64; offset-- > 0;)
        result = (result << 1) | (bit(index + offset) ? 1U : 0U);
    return result;
}

// The value modulo 2^64; higher limbs are ignored.
std::uint64_t BigUnsigned::low64() const
{
    std::uint64_t result = 0;
    for (std::size_t limb = std::min<std::size_t>(limbs.size(), 2); limb-- > 0;)
        result = (result << 32) | limbs[limb];
    return result;
}

void BigUnsigned::multiply(std::uint32_t factor)
{
    std::uint64_t carry = 0;
    for (auto &limb : limbs) {
        // Cannot overflow: (2^32 - 1)^2 + (2^32 - 1) is still below 2^64.
        const std::uint64_t product = std::uint64_t {limb} * factor + carry;
        limb = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
    if (carry != 0)
        limbs.push_back(static_cast<std::uint32_t>(carry));
    // Needed for factor 0, which turns every limb into 0.
    trim();
}

// Leaves the quotient in this object and returns the remainder. The divisor must not be 0.
std::uint32_t BigUnsigned::divide(std::uint32_t divisor)
{
    std::uint64_t remainder = 0;
    for (auto limb = limbs.rbegin(); limb != limbs.rend(); ++limb) {
        // Going down from the top limb, remainder stays below divisor, so each partial quotient
        // fits in 32 bits.
        const std::uint64_t current = (remainder << 32) | *limb;
        *limb = static_cast<std::uint32_t>(current / divisor);
        remainder = current % divisor;
    }
    trim();
    return static_cast<std::uint32_t>(remainder);
}

void BigUnsigned::shiftLeft(std::size_t count)
{
    // Without this, zero would get count / 32 zero limbs and no longer be the empty vector.
    if (limbs.empty())
        return;
    const auto rest = static_cast<unsigned>(count % 32);
    // A rest of 0 is skipped because shifting a 32-bit limb by 32 - 0 would be undefined.
    if (rest != 0) {
        std::uint32_t carry = 0;
        for (auto &limb : limbs) {
            const std::uint32_t next = limb >> (32 - rest);
            limb = (limb << rest) | carry;
            carry = next;
        }
        if (carry != 0)
            limbs.push_back(carry);
    }
    // Whole limbs go in at the low end. The top limb stays nonzero, so no trim is needed: either
    // it lost no bits, or the carry was appended above it.
    limbs.insert(limbs.begin(), count / 32, 0U);
}

void BigUnsigned::shiftRight(std::size_t count)
{
    // The bits shifted out are lost, so the result is rounded down; anyBitBelow(count) called
    // beforehand tells whether any of them was set.
    const std::size_t whole = count / 32;
    if (whole >= limbs.size()) {
        limbs.clear();
        return;
    }
    limbs.erase(limbs.begin(), limbs.begin() + static_cast<std::ptrdiff_t>(whole));
    const auto rest = static_cast<unsigned>(count % 32);
    // Going upward, limbs[i + 1] is still unshifted when its low bits are moved into limbs[i].
    if (rest != 0)
        for (std::size_t i = 0; i < limbs.size(); ++i)
            limbs[i]
                = (limbs[i] >> rest) | (i + 1 < limbs.size() ? limbs[i + 1] << (32 - rest) : 0);
    trim();
}

BigUnsigned operator+(const BigUnsigned &a, const BigUnsigned &b)
{
    const Limbs &longer = a.limbs.size() >= b.limbs.size() ? a.limbs : b.limbs;
    const Limbs &shorter = a.limbs.size() >= b.limbs.size() ? b.limbs : a.limbs;
    BigUnsigned sum;
    // One limb more than the longer operand holds the final carry; trim removes it when it is 0.
    sum.limbs.assign(longer.size() + 1, 0);
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < longer.size(); ++i) {
        const std::uint64_t total
            = std::uint64_t {longer[i]} + (i < shorter.size() ? shorter[i] : 0) + carry;
        sum.limbs[i] = static_cast<std::uint32_t>(total);
        carry = total >> 32;
    }
    sum.limbs[longer.size()] = static_cast<std::uint32_t>(carry);
    sum.trim();
    return sum;
}

// Requires a >= b: a borrow left after the top limb is dropped, and limbs of b beyond the length
// of a are not read.
BigUnsigned operator-(const BigUnsigned &a, const BigUnsigned &b)
{
    BigUnsigned difference;
    difference.limbs.assign(a.limbs.size(), 0);
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < a.limbs.size(); ++i) {
        std::int64_t total = std::int64_t {a.limbs[i]}
            - (i < b.limbs.size() ? std::int64_t {b.limbs[i]} : 0) - borrow;
        borrow = total < 0 ? 1 : 0;
        if (total < 0)
            total += static_cast<std::int64_t>(limbBase);
        difference.limbs[i] = static_cast<std::uint32_t>(total);
    }
    difference.trim();
    return difference;
}

BigUnsigned operator*(const BigUnsigned &a, const BigUnsigned &b)
{
    if (a.limbs.empty() || b.limbs.empty())
        return {};
    BigUnsigned product;
    product.limbs.assign(a.limbs.size() + b.limbs.size(), 0);
    for (std::size_t i = 0; i < a.limbs.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < b.limbs.size(); ++j) {
            // The largest possible total, (2^32 - 1)^2 + 2 * (2^32 - 1), is exactly 2^64 - 1, so
            // it just fits.
            const std::uint64_t total
                = std::uint64_t {a.limbs[i]} * b.limbs[j] + product.limbs[i + j] + carry;
            product.limbs[i + j] = static_cast<std::uint32_t>(total);
            carry = total >> 32;
        }
        // A plain assignment is enough, since earlier rows reach only up to the limb below this
        // one.
        product.limbs[i + b.limbs.size()] = static_cast<std::uint32_t>(carry);
    }
    product.trim();
    return product;
}

int compare(const BigUnsigned &a, const BigUnsigned &b)
{
    // More limbs means a larger number only because both operands are trimmed.
    if (a.limbs.size() != b.limbs.size())
        return a.limbs.size() < b.limbs.size() ? -1 : 1;
    for (std::size_t i = a.limbs.size(); i-- > 0;)
        if (a.limbs[i] != b.limbs[i])
            return a.limbs[i] < b.limbs[i] ? -1 : 1;
    return 0;
}

// Knuth's long division (The Art of Computer Programming, vol. 2, 4.3.1, algorithm D), in the
// form of Hacker's Delight's divmnu: each quotient limb is estimated from the top two limbs of
// the remainder and the top limb of the divisor, normalized so that its top bit is set, which
// makes the estimate at most two too large.
BigUnsigned::Division longDivision(const BigUnsigned &a, const BigUnsigned &b)
{
    // b must not be zero. This exit also guarantees m >= n below, so m - n + 1 does not wrap
    // around.
    if (compare(a, b) < 0)
        return {BigUnsigned(), a};
    if (b.limbs.size() == 1) {
        BigUnsigned::Division result {a, BigUnsigned()};
        result.remainder = BigUnsigned(result.quotient.divide(b.limbs[0]));
        return result;
    }
    const std::size_t n = b.limbs.size();
    const std::size_t m = a.limbs.size();
    const auto shift = static_cast<unsigned>(std::countl_zero(b.limbs.back()));
    const Limbs v = normalized(b.limbs, shift, n);
    // The extra limb is needed because the first step, j = m - n, already reads u[j + n] = u[m].
    Limbs u = normalized(a.limbs, shift, m + 1);
    BigUnsigned::Division result;
    result.quotient.limbs.assign(m - n + 1, 0);
    // Runs from the highest quotient limb down. Each step leaves the part of u it worked on
    // smaller than v, which the next estimate relies on.
    for (std::size_t j = m - n + 1; j-- > 0;)
        result.quotient.limbs[j] = subtractMultiple(u, v, j, estimatedLimb(u, v, j));
    result.quotient.trim();
    // The remainder is what is left of u, shifted back.
    result.remainder.limbs.assign(n, 0);
    // Reading u[i + 1] stays in bounds for i = n - 1, as u has m + 1 > n limbs.
    for (std::size_t i = 0; i < n; ++i)
        result.remainder.limbs[i] = shift == 0
            ? u[i]
            : static_cast<std::uint32_t>((u[i] >> shift)
                                         | (std::uint64_t {u[i + 1]} << (32 - shift)));
    result.remainder.trim();
    return result;
}

} // namespace kurvalon
