// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "numbers/number_syntax.h"

#include "numbers/errors.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <system_error>

namespace kurvalon {

namespace {

constexpr bool isDecimalDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::size_t skipBlanks(std::string_view text, std::size_t pos)
{
    while (pos < text.size() && text[pos] == ' ')
        ++pos;
    return pos;
}

std::size_t skipDecimalDigits(std::string_view text, std::size_t pos)
{
    while (pos < text.size() && isDecimalDigit(text[pos]))
        ++pos;
    return pos;
}

// A coefficient text taken apart: value = (integerDigits fractionDigits) * 10^(exponent -
// fractionDigits.size()), negated when negative.
struct DecimalText
{
    bool negative = false;
    std::string_view integerDigits;
    std::string_view fractionDigits;
    int exponent = 0;
};

// Taking exponent digits stops at this magnitude; a digit left after it makes the text invalid.
constexpr int kExponentStop = 500;

std::optional<DecimalText> scanDecimal(std::string_view text, char decimalSeparator)
{
    DecimalText number;
    std::size_t pos = skipBlanks(text, 0);
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        number.negative = text[pos] == '-';
        ++pos;
    }
    const std::size_t integerEnd = skipDecimalDigits(text, pos);
    number.integerDigits = text.substr(pos, integerEnd - pos);
    pos = integerEnd;
    bool hasSeparator = false;
    if (pos < text.size() && text[pos] == decimalSeparator) {
        hasSeparator = true;
        const std::size_t fractionEnd = skipDecimalDigits(text, ++pos);
        number.fractionDigits = text.substr(pos, fractionEnd - pos);
        pos = fractionEnd;
    }
    if (number.integerDigits.empty() && !hasSeparator)
        return std::nullopt;
    if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
        ++pos;
        bool negativeExponent = false;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
            negativeExponent = text[pos] == '-';
            ++pos;
        }
        int magnitude = 0;
        while (pos < text.size() && isDecimalDigit(text[pos]) && magnitude < kExponentStop) {
            magnitude = magnitude * 10 + (text[pos] - '0');
            ++pos;
        }
        if (pos < text.size() && isDecimalDigit(text[pos]))
            return std::nullopt;
        number.exponent = negativeExponent ? -magnitude : magnitude;
    }
    if (skipBlanks(text, pos) != text.size())
        return std::nullopt;
    return number;
}

// The mantissa's digits as one sequence, the separator left out.
class DigitSequence
{
public:
    DigitSequence(std::string_view head, std::string_view tail)
        : head(head)
        , tail(tail)
    {
    }

    std::size_t size() const { return head.size() + tail.size(); }

    // npos when every digit is zero (or there are none).
    std::size_t firstNonzero() const
    {
        if (const auto i = head.find_first_not_of('0'); i != std::string_view::npos)
            return i;
        if (const auto i = tail.find_first_not_of('0'); i != std::string_view::npos)
            return head.size() + i;
        return std::string_view::npos;
    }

    // Only called when there is a nonzero digit.
    std::size_t lastNonzero() const
    {
        if (const auto i = tail.find_last_not_of('0'); i != std::string_view::npos)
            return head.size() + i;
        return head.find_last_not_of('0');
    }

    char *copy(std::size_t from, std::size_t count, char *out) const
    {
        if (from < head.size()) {
            const auto taken = head.substr(from, count);
            out = taken.copy(out, taken.size()) + out;
            count -= taken.size();
            from = head.size();
        }
        const auto taken = tail.substr(from - head.size(), count);
        return taken.copy(out, taken.size()) + out;
    }

private:
    std::string_view head;
    std::string_view tail;
};

// Decimal magnitudes: a nonzero value 0.d1d2... * 10^m (d1 != 0) lies in [10^(m-1), 10^m).
// The double overflow threshold (DBL_MAX + half an ulp, about 1.8e308) has m = 309, half the
// smallest subnormal (about 2.5e-324) m = -323, the extended overflow threshold (about 1.19e4932)
// m = 4933; any other magnitude is decided without converting.
constexpr std::int64_t kDoubleTopMagnitude = 309;
constexpr std::int64_t kDoubleBottomMagnitude = -323;
constexpr std::int64_t kExtendedTopMagnitude = 4933;

// Digits kept for a conversion. A halfway point between two doubles has at most 767 significant
// digits, the extended overflow threshold 4933; cutting a longer mantissa there and appending a
// nonzero digit (the cut always drops one, trailing zeros being gone) keeps it on the same side of
// every such point, so the rounding is that of the full text.
constexpr std::size_t kDoubleDigits = 800;
constexpr std::size_t kExtendedDigits = 5000;

// Writes "<digits>e<exponent>" with at most maxDigits + 1 digits; the value is the significant
// digits [first, last] of the sequence times 10^(magnitude - digitCount).
template<std::size_t maxDigits> struct CanonicalText
{
    std::array<char, maxDigits + 24> buffer;
    char *end;

    CanonicalText(const DigitSequence &digits, std::size_t first, std::size_t last,
                  std::int64_t magnitude)
    {
        std::size_t count = last - first + 1;
        char *out = buffer.data();
        if (count > maxDigits) {
            out = digits.copy(first, maxDigits, out);
            *out++ = '1';
            count = maxDigits + 1;
        } else {
            out = digits.copy(first, count, out);
        }
        *out++ = 'e';
        end = std::to_chars(out, buffer.data() + buffer.size(),
                            magnitude - static_cast<std::int64_t>(count))
                  .ptr;
    }
};

bool beyondExtendedRange(const DigitSequence &digits, std::size_t first, std::size_t last,
                         std::int64_t magnitude)
{
    const CanonicalText<kExtendedDigits> canonical(digits, first, last, magnitude);
    long double value = 0;
    // libstdc++ converts long double with strtold under its own "C" locale: correctly rounded.
    return std::from_chars(canonical.buffer.data(), canonical.end, value).ec
        == std::errc::result_out_of_range;
}

double nearestDouble(const DecimalText &number, std::string_view text)
{
    const double zero = number.negative ? -0.0 : 0.0;
    const DigitSequence digits(number.integerDigits, number.fractionDigits);
    const std::size_t first = digits.firstNonzero();
    if (first == std::string_view::npos)
        return zero;
    const std::size_t last = digits.lastNonzero();
    const std::int64_t magnitude = static_cast<std::int64_t>(number.integerDigits.size())
        - static_cast<std::int64_t>(first) + number.exponent;

    if (magnitude > kExtendedTopMagnitude
        || (magnitude == kExtendedTopMagnitude
            && beyondExtendedRange(digits, first, last, magnitude)))
        throw ConvertError::notAFloat(text);
    if (magnitude > kDoubleTopMagnitude)
        throw OverflowError();
    if (magnitude < kDoubleBottomMagnitude)
        return zero;

    const CanonicalText<kDoubleDigits> canonical(digits, first, last, magnitude);
    double value = 0;
    // libstdc++'s from_chars for double (fast_float) is correctly rounded and locale-free. Out of
    // range it leaves value alone: overflow to infinity or underflow to zero, told apart here by
    // the magnitude.
    if (std::from_chars(canonical.buffer.data(), canonical.end, value).ec
        == std::errc::result_out_of_range) {
        if (magnitude > 0)
            throw OverflowError();
        return zero;
    }
    return number.negative ? -value : value;
}

std::optional<unsigned> hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return static_cast<unsigned>(c - '0');
    if (c >= 'A' && c <= 'F')
        return static_cast<unsigned>(c - 'A' + 10);
    if (c >= 'a' && c <= 'f')
        return static_cast<unsigned>(c - 'a' + 10);
    return std::nullopt;
}

// One or more hexadecimal digits up to FFFFFFFF, leading zeros allowed, as a 32-bit pattern.
std::optional<std::int32_t> parseHexDigits(std::string_view digits)
{
    if (digits.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : digits) {
        const auto digit = hexDigitValue(c);
        if (!digit)
            return std::nullopt;
        value = value * 16 + *digit;
        if (value > 0xFFFF'FFFFu)
            return std::nullopt;
    }
    return std::bit_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

// [+-] and one or more decimal digits within the int32 range.
std::optional<std::int32_t> parseDecimalInteger(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
    std::uint64_t magnitude = 0;
    for (const char c : text) {
        if (!isDecimalDigit(c))
            return std::nullopt;
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
        if (magnitude > limit)
            return std::nullopt;
    }
    const auto value = static_cast<std::int64_t>(magnitude);
    return static_cast<std::int32_t>(negative ? -value : value);
}

std::optional<std::int32_t> scanFactor(std::string_view text)
{
    text.remove_prefix(skipBlanks(text, 0));
    if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X'))
        return parseHexDigits(text.substr(1));
    if (text.starts_with("0x") || text.starts_with("0X"))
        return parseHexDigits(text.substr(2));
    return parseDecimalInteger(text);
}

} // namespace

double parseCoefficient(std::string_view text, char decimalSeparator)
{
    const auto number = scanDecimal(text, decimalSeparator);
    if (!number)
        throw ConvertError::notAFloat(text);
    return nearestDouble(*number, text);
}

std::int32_t parseFactor(std::string_view text)
{
    if (const auto value = scanFactor(text))
        return *value;
    throw ConvertError::notAnInteger(text);
}

char decimalSeparatorFrom(std::string_view regionalSymbol)
{
    if (regionalSymbol.size() == 1 && static_cast<unsigned char>(regionalSymbol.front()) < 0x80)
        return regionalSymbol.front();
    return '.';
}

} // namespace kurvalon
