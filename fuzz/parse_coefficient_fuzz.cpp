// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

// parseCoefficient on any bytes. The first byte chooses the separator (even ',', odd '.'), the rest
// is the field text. The oracle reads the grammar on its own and converts the digits it accepted
// with glibc's correctly rounded strtod / strtold; this process never calls setlocale, so those
// read the "C" locale's '.'.

#include "fuzz/fuzz_check.h"
#include "numbers/errors.h"
#include "numbers/number_syntax.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

using kurvalon::fuzz::escaped;
using kurvalon::fuzz::fail;
using kurvalon::fuzz::quotesFieldText;

bool isDigit(char c)
{
    // Compares against the ASCII range directly instead of calling std::isdigit, whose result for
    // a negative char would be undefined; the text may hold arbitrary bytes.
    return c >= '0' && c <= '9';
}

// The accepted text rewritten for strtod: "[-]int.frac[e[sign]digits]", or nothing when the
// grammar rejects the text.
std::optional<std::string> normalised(std::string_view text, char separator)
{
    // Blanks here are the space character alone. A leading tab stays at p, no mantissa is found
    // and the text is rejected.
    std::size_t p = 0;
    const std::size_t n = text.size();
    while (p < n && text[p] == ' ')
        ++p;
    std::string out;
    if (p < n && (text[p] == '+' || text[p] == '-')) {
        if (text[p] == '-')
            out += '-';
        ++p;
    }
    std::string integerDigits;
    std::string fractionDigits;
    // Set by a digit or by the separator, so a lone separator is a valid mantissa: "," becomes
    // "0." and "-," becomes "-0.", which reads back as negative zero. A bare sign or an empty text
    // leaves it false.
    bool tookMantissa = false;
    while (p < n && isDigit(text[p])) {
        integerDigits += text[p++];
        tookMantissa = true;
    }
    if (p < n && text[p] == separator) {
        ++p;
        tookMantissa = true;
        while (p < n && isDigit(text[p]))
            fractionDigits += text[p++];
    }
    if (!tookMantissa)
        return std::nullopt;
    // The output needs a digit before the point even where the text has none: with separator ','
    // the text ",5" becomes "0.5".
    out += integerDigits.empty() ? "0" : integerDigits;
    out += '.';
    out += fractionDigits;
    if (p < n && (text[p] == 'e' || text[p] == 'E')) {
        ++p;
        std::string exponent;
        if (p < n && (text[p] == '+' || text[p] == '-'))
            exponent += text[p++];
        std::string exponentDigits;
        int magnitude = 0;
        // Reading stops once the magnitude reaches 500. "1e4999" passes through 4, 49 and 499, so
        // its fourth digit is still taken; "1e5000" is at 500 after three digits, its last 0 stays
        // unread and the end check below rejects it. Leading zeros don't count towards the limit,
        // and magnitude never exceeds 4999, so the int can't overflow.
        while (p < n && isDigit(text[p]) && magnitude < 500) {
            magnitude = magnitude * 10 + (text[p] - '0');
            exponentDigits += text[p++];
        }
        // An exponent mark without digits is accepted and dropped together with its sign: "2e" and
        // "2e-" both become "2.".
        if (!exponentDigits.empty())
            out += 'e' + exponent + exponentDigits;
    }
    while (p < n && text[p] == ' ')
        ++p;
    // After trailing blanks the whole text must be used up. The length comes from the view, so an
    // embedded NUL counts as a leftover character and rejects the text.
    if (p != n)
        return std::nullopt;
    return out;
}

// Hexadecimal floating point shows the exact value, so two neighbouring doubles stay
// distinguishable in a report. A double argument widens without loss.
std::string hex(long double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%La", value);
    return buffer;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // An empty input has no byte to choose the separator from. One byte alone is enough and tests
    // the empty text.
    if (size == 0)
        return 0;
    const char separator = (data[0] & 1) ? '.' : ',';
    const std::string_view text(reinterpret_cast<const char *>(data) + 1, size - 1);
    const std::string where = escaped(text) + " with separator '" + separator + "'";

    const std::optional<std::string> digits = normalised(text, separator);
    // What the text must give: a double, "Gleitkommaüberlauf" (beyond double, within the 80-bit
    // range) or the conversion error (not the syntax, or beyond even the 80-bit range).
    enum class Outcome { Value, Overflow, NotAFloat };
    Outcome expected = Outcome::NotAFloat;
    double expectedValue = 0;
    if (digits) {
        // An infinite strtod result marks a text beyond double, and strtold then decides between
        // the two errors: "1e400" is finite there and expects Overflow, "1e4999" is infinite in
        // both and stays NotAFloat. A text too small for a double gives zero or a subnormal, which
        // counts as a Value.
        expectedValue = std::strtod(digits->c_str(), nullptr);
        if (!std::isinf(expectedValue))
            expected = Outcome::Value;
        else if (!std::isinf(std::strtold(digits->c_str(), nullptr)))
            expected = Outcome::Overflow;
    }

    try {
        // fail aborts and never throws, so a failed check inside this try block can't end up in
        // one of the handlers below.
        const double value = kurvalon::parseCoefficient(text, separator);
        if (expected != Outcome::Value)
            fail("parse accepts only valid texts within the double range",
                 where + " gave " + hex(value));
        // Bit patterns are compared because == would treat -0.0 and 0.0 as equal, and the sign of
        // a typed "-0" has to survive.
        if (std::bit_cast<std::uint64_t>(value) != std::bit_cast<std::uint64_t>(expectedValue))
            fail("parse is correctly rounded",
                 where + " gave " + hex(value) + ", nearest double is " + hex(expectedValue));
    } catch (const kurvalon::ConvertError &error) {
        if (expected != Outcome::NotAFloat)
            fail("parse rejects only invalid texts", where + " threw: " + error.what());
        if (!quotesFieldText(error.what(), text, " ist kein gültiger Gleitkommawert"))
            fail("conversion error quotes the text as typed",
                 where + " threw " + escaped(error.what()));
    } catch (const kurvalon::OverflowError &error) {
        if (expected != Outcome::Overflow)
            fail("overflow only beyond the double range, within the 80-bit range",
                 where + " threw: " + error.what());
        if (std::string_view(error.what()) != "Gleitkommaüberlauf")
            fail("overflow message", where + " threw " + escaped(error.what()));
    } catch (const kurvalon::Error &error) {
        // Handlers are tried in order, so this one gets just those program errors that neither
        // handler above has taken. Moving it up could hide the checks on the expected outcomes.
        fail("parse throws only its conversion and overflow errors",
             where + " threw " + escaped(error.what()));
    } catch (const std::exception &error) {
        fail("parse throws only the program's errors", where + " threw " + escaped(error.what()));
    } catch (...) {
        fail("parse throws only the program's errors", where + " threw a non-std exception");
    }
    return 0;
}
