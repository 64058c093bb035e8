// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

// parseFactor on any bytes, against an independent reading of the integer syntax: leading blanks,
// then "$", "x", "X", "0x" or "0X" and hexadecimal digits up to FFFFFFFF taken as a 32-bit
// pattern, or "[+-]digits" within the 32-bit range; nothing after the last digit.

#include "fuzz/fuzz_check.h"
#include "numbers/errors.h"
#include "numbers/number_syntax.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

using kurvalon::fuzz::escaped;
using kurvalon::fuzz::fail;
using kurvalon::fuzz::quotesFieldText;

// Returns the digit's value, or -1 for any other character, which is how reference() notices a
// sign, a blank or stray bytes among hexadecimal digits.
int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Reads the text without calling parseFactor; an empty result means that parseFactor has to throw
// ConvertError for it.
std::optional<std::int32_t> reference(std::string_view text)
{
    std::size_t p = 0;
    const std::size_t n = text.size();
    // Only the space character is skipped, so a leading tab reaches the digit checks and makes the
    // text invalid.
    while (p < n && text[p] == ' ')
        ++p;
    std::size_t prefix = 0;
    // The two-character prefix needs p + 1 < n, so a lone "0" falls through to the decimal branch.
    // So does "-$5", where '$' is then rejected as a digit.
    if (p < n && (text[p] == '$' || text[p] == 'x' || text[p] == 'X'))
        prefix = 1;
    else if (p + 1 < n && text[p] == '0' && (text[p + 1] == 'x' || text[p + 1] == 'X'))
        prefix = 2;
    // Values are capped once past the range, so any number of digits stays in 64 bits.
    constexpr std::uint64_t beyond = 0x1'0000'0000;
    if (prefix > 0) {
        p += prefix;
        if (p == n)
            return std::nullopt;
        std::uint64_t value = 0;
        for (; p < n; ++p) {
            const int digit = hexDigit(text[p]);
            if (digit < 0)
                return std::nullopt;
            // The cap is sticky: 2^32 * 16 + digit is again cut to 2^32. Leading zeros cost
            // nothing, so "$000000000001" is still 1.
            value = std::min(value * 16 + static_cast<std::uint64_t>(digit), beyond);
        }
        if (value >= beyond)
            return std::nullopt;
        // The upper half of the range turns negative: FFFFFFFF gives -1 and 80000000 gives
        // -2147483648.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    }
    bool negative = false;
    if (p < n && (text[p] == '+' || text[p] == '-')) {
        negative = text[p] == '-';
        ++p;
    }
    // Catches the empty text, blanks alone and a sign without digits.
    if (p == n)
        return std::nullopt;
    std::int64_t value = 0;
    for (; p < n; ++p) {
        if (text[p] < '0' || text[p] > '9')
            return std::nullopt;
        // The cap of 2^32 lies outside the 32-bit range with either sign, so a capped value still
        // fails the range check after negation. Accumulating in 64 bits lets "-2147483648" pass
        // through +2147483648 and be accepted.
        value = std::min<std::int64_t>(value * 10 + (text[p] - '0'), std::int64_t {1} << 32);
    }
    if (negative)
        value = -value;
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const std::optional<std::int32_t> expected = reference(text);
    try {
        const std::int32_t value = kurvalon::parseFactor(text);
        if (!expected)
            fail("parseFactor accepts only valid texts",
                 escaped(text) + " gave " + std::to_string(value));
        // Dereferencing is allowed here because fail() does not return when expected is empty.
        if (value != *expected)
            fail("parseFactor value",
                 escaped(text) + " gave " + std::to_string(value) + ", expected "
                     + std::to_string(*expected));
    } catch (const kurvalon::ConvertError &error) {
        if (expected)
            fail("parseFactor rejects only invalid texts",
                 escaped(text) + " threw: " + error.what());
        if (!quotesFieldText(error.what(), text, " ist kein gültiger Integerwert"))
            fail("conversion error quotes the text as typed",
                 escaped(text) + " threw " + escaped(error.what()));
    } catch (const std::exception &error) {
        fail("parseFactor throws only its conversion error",
             escaped(text) + " threw " + escaped(error.what()));
    } catch (...) {
        fail("parseFactor throws only its conversion error",
             escaped(text) + " threw a non-std exception");
    }
    return 0;
}
