// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "numbers/number_syntax.h"

#include "numbers/errors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace kurvalon {
namespace {

// What parseCoefficient made of a text, as one comparable string: the value in hexfloat (exact
// bits, the sign of zero included), or the error's class and message.
std::string value(double v)
{
    // The longest finite double in hexfloat, such as -0x1.fffffffffffffp+1023, takes 24
    // characters, so 64 hold it together with the prefix; snprintf would cut a longer text rather
    // than write past the end.
    char text[64];
    // Comparing doubles with == would let -0 pass for 0; as text they differ, "value -0x0p+0"
    // against "value 0x0p+0". Expected values go through this function too, so the way the C
    // library spells %a cancels out.
    std::snprintf(text, sizeof text, "value %a", v);
    return text;
}

// The class name in front makes a row fail when the message is right but the exception type is
// wrong. coefficientOutcome builds its result for a caught ConvertError here as well, so both
// sides share one prefix.
std::string invalid(std::string_view message)
{
    return "ConvertError: " + std::string(message);
}

// Unlike the message for invalid text, this one is fixed and does not quote the input, so rows
// with very long digits need no text of their own.
std::string overflow()
{
    return "OverflowError: Gleitkommaüberlauf";
}

std::string coefficientOutcome(std::string_view text, char separator)
{
    // An exception of any other type leaves this function, and GoogleTest then reports the test as
    // failed instead of comparing an outcome.
    try {
        return value(parseCoefficient(text, separator));
    } catch (const ConvertError &e) {
        return invalid(e.what());
    } catch (const OverflowError &e) {
        return "OverflowError: " + std::string(e.what());
    }
}

// The message for texts too long to write out.
std::string invalidFloatText(const std::string &text)
{
    // Texts beyond 1,000 characters are quoted shortened (errors_test.cpp pins the rule).
    return invalid("'" + quotedFieldText(text) + "' ist kein gültiger Gleitkommawert");
}

// One call of parseCoefficient and the outcome wanted from it. The expected string comes from
// value(), invalid(), invalidFloatText() or overflow(), so a single comparison covers results and
// both kinds of error.
struct CoefficientRow
{
    const char *name;
    // Owned, because many rows assemble their text at run time, with thousands of zeros or
    // computed digits, and a view would outlive those temporaries.
    std::string text;
    char separator;
    std::string expected;
};

void checkCoefficients(const std::vector<CoefficientRow> &rows)
{
    for (const auto &row : rows) {
        // All rows fail at the same source line, so the name in the trace is what tells them
        // apart.
        SCOPED_TRACE(row.name);
        // EXPECT, not ASSERT: a failing row does not keep the following rows from running.
        EXPECT_EQ(coefficientOutcome(row.text, row.separator), row.expected);
    }
}

TEST(ParseCoefficient, AcceptsTheDecimalSyntax)
{
    // The exponent rows pin how far digits are read: reading goes on while the value so far is
    // below 500. 4999 passes through 4, 49 and 499 and is taken whole; 600 is reached from 60, and
    // the zeros in front of it leave the value at 0. Mantissa and exponent must be combined before
    // any range decision: 4000 fraction zeros, then 25e4001, is 25 * 10^-4002 * 10^4001 = 2.5,
    // although neither part alone fits a double.
    checkCoefficients({
        {"blanks before and after", " 2,5 ", ',', value(0x1.4p+1)},
        {"plus sign", "+3", ',', value(0x1.8p+1)},
        {"no integer digits", ",5", ',', value(0x1p-1)},
        {"no fraction digits", "5,", ',', value(0x1.4p+2)},
        {"lone separator is zero", ",", ',', value(0x0p+0)},
        {"minus with lone separator is negative zero", "-,", ',', value(-0x0p+0)},
        {"minus without integer digits", "-,5", ',', value(-0x1p-1)},
        {"exponent", "1,5e3", ',', value(0x1.77p+10)},
        {"capital exponent with plus", "1,5E+3", ',', value(0x1.77p+10)},
        {"negative exponent", "1e-2", ',', value(0x1.47ae147ae147bp-7)},
        {"exponent without digits", "1e", ',', value(0x1p+0)},
        {"exponent sign without digits", "1e+", ',', value(0x1p+0)},
        {"negative exponent sign without digits", "1e-", ',', value(0x1p+0)},
        {"exponent on a lone separator", ",e5", ',', value(0x0p+0)},
        {"negative zero", "-0", ',', value(-0x0p+0)},
        {"zero with the largest exponent", "0e4999", ',', value(0x0p+0)},
        {"leading zeros", "0001,2500", ',', value(0x1.4p+0)},
        {"many blanks and a sign", "   -1,275  ", ',', value(-0x1.4666666666666p+0)},
        {"exponent blank trailing", "1e3 ", ',', value(0x1.f4p+9)},
        {"exponent leading zeros do not count toward 500", "1e-0000600", ',', value(0x0p+0)},
        {"long exponent of zeros", "1e0000000000000000000000000001", ',', value(0x1.4p+3)},
        {"point separator", "2.5", '.', value(0x1.4p+1)},
        {"point separator leading", " -.5e1", '.', value(-0x1.4p+2)},
        {"point lone separator", ".", '.', value(0x0p+0)},
        {"other separator character", "2;5", ';', value(0x1.4p+1)},
        {"tenth", "0,1", ',', value(0x1.999999999999ap-4)},
        {"hard case 1e23", "1e23", ',', value(0x1.52d02c7e14af6p+76)},
        {"integer tie to even", "9007199254740993", ',', value(0x1p+53)},
        {"forty digits", "1234567890123456789012345678901234567890e-20", ',',
         value(0x1.56a95319d63e1p+63)},
        {"many leading fraction zeros", "0,000000000000000000000000000000000000000012345", ',',
         value(0x1.134d7db67d566p-136)},
        {"fraction zeros and a large exponent land in range",
         "0," + std::string(4000, '0') + "25e4001", ',', value(0x1.4p+1)},
        {"integer zeros and a large negative exponent", "1" + std::string(4500, '0') + "e-4499",
         ',', value(0x1.4p+3)},
    });
}

TEST(ParseCoefficient, RejectsTextsOutsideTheSyntaxWithTheTextAsTyped)
{
    // The message quotes the text with its blanks, as in ' 1,19e4932'. Only the space counts as a
    // blank, so a tab is refused at either end. With 1e5000 the exponent reaches 500 after three
    // digits, and the remaining 0 makes the text invalid. 1e4999 is well formed, but lies beyond
    // the extended range and is therefore a ConvertError, whereas 1e400 in the edge test below is
    // an OverflowError.
    checkCoefficients({
        {"point when comma is the separator", "2.5", ',',
         invalid("'2.5' ist kein gültiger Gleitkommawert")},
        {"comma when point is the separator", "2,5", '.',
         invalid("'2,5' ist kein gültiger Gleitkommawert")},
        {"thousands point", "1.000", ',', invalid("'1.000' ist kein gültiger Gleitkommawert")},
        {"blank inside", "1 000", ',', invalid("'1 000' ist kein gültiger Gleitkommawert")},
        {"exponent without mantissa", "e3", ',', invalid("'e3' ist kein gültiger Gleitkommawert")},
        {"lone minus", "-", ',', invalid("'-' ist kein gültiger Gleitkommawert")},
        {"lone plus", "+", ',', invalid("'+' ist kein gültiger Gleitkommawert")},
        {"blank after the sign", "- 1", ',', invalid("'- 1' ist kein gültiger Gleitkommawert")},
        {"second separator", "1,2,3", ',', invalid("'1,2,3' ist kein gültiger Gleitkommawert")},
        {"letter after the exponent", "1e5x", ',',
         invalid("'1e5x' ist kein gültiger Gleitkommawert")},
        {"empty text", "", ',', invalid("'' ist kein gültiger Gleitkommawert")},
        {"only blanks", "   ", ',', invalid("'   ' ist kein gültiger Gleitkommawert")},
        {"format directives stay text", "%s%n", ',',
         invalid("'%s%n' ist kein gültiger Gleitkommawert")},
        {"leading tab", "\t1", ',', invalid("'\t1' ist kein gültiger Gleitkommawert")},
        {"trailing tab", "1\t", ',', invalid("'1\t' ist kein gültiger Gleitkommawert")},
        {"UTF-8 fraction sign", " ½ ", ',', invalid("' ½ ' ist kein gültiger Gleitkommawert")},
        {"UTF-8 after a number", "1,5€", ',', invalid("'1,5€' ist kein gültiger Gleitkommawert")},
        {"two signs", "+-1", ',', invalid("'+-1' ist kein gültiger Gleitkommawert")},
        {"two exponent signs", "1e+-3", ',', invalid("'1e+-3' ist kein gültiger Gleitkommawert")},
        {"blank before the exponent", "1 e3", ',',
         invalid("'1 e3' ist kein gültiger Gleitkommawert")},
        {"blank inside the exponent", "1e 3", ',',
         invalid("'1e 3' ist kein gültiger Gleitkommawert")},
        {"separator in the exponent", "1e1,5", ',',
         invalid("'1e1,5' ist kein gültiger Gleitkommawert")},
        {"hexadecimal", "0x10", ',', invalid("'0x10' ist kein gültiger Gleitkommawert")},
        {"infinity word", "inf", ',', invalid("'inf' ist kein gültiger Gleitkommawert")},
        {"digit left after the exponent reached 500", "1e5000", ',',
         invalid("'1e5000' ist kein gültiger Gleitkommawert")},
        {"digit left after a negative exponent reached 500", "1e-5001", ',',
         invalid("'1e-5001' ist kein gültiger Gleitkommawert")},
        {"beyond the extended range", "1e4999", ',',
         invalid("'1e4999' ist kein gültiger Gleitkommawert")},
        {"just beyond the extended range", " 1,19e4932", ',',
         invalid("' 1,19e4932' ist kein gültiger Gleitkommawert")},
    });
}

// Multiplies a decimal integer (most significant digit first) by 2^exponent, or by 5^-exponent
// for a negative exponent: the exact digits of m * 2^exponent, scaled by 10^-exponent when it is
// negative. An independent oracle for the boundaries below.
std::string exactDigits(const std::string &integer, int exponent)
{
    // In this order a carry moves towards the end of the vector, and new leading digits are a
    // plain push_back.
    std::vector<std::uint32_t> digits; // least significant first
    // The input must consist of the characters 0 to 9 only; a sign or separator would turn into a
    // wrong digit without notice.
    for (auto it = integer.rbegin(); it != integer.rend(); ++it)
        digits.push_back(static_cast<std::uint32_t>(*it - '0'));
    // m * 2^-n equals m * 5^n / 10^n, so multiplying by five yields the exact digits and the
    // caller supplies the power of ten. For example 1 * 2^-3 gives 125, to be read as 125e-3 =
    // 0.125.
    const bool byFive = exponent < 0;
    int remaining = byFive ? -exponent : exponent;
    while (remaining > 0) {
        // Several powers are applied per pass over the digits: 5^10 = 9765625 or 2^24 = 16777216
        // at most. The last step is whatever is left, so remaining ends at exactly 0; 970 takes
        // forty steps of 24 and one of 10. An exponent of 0 returns the integer unchanged.
        const int step = std::min(remaining, byFive ? 10 : 24);
        std::uint64_t factor = 1;
        for (int i = 0; i < step; ++i)
            factor *= byFive ? 5u : 2u;
        std::uint64_t carry = 0;
        for (auto &digit : digits) {
            // The 64-bit factor makes this a 64-bit product. A digit is at most 9 and the carry
            // stays below the factor, so the sum is below ten times the factor, far from
            // overflowing.
            const std::uint64_t product = digit * factor + carry;
            digit = static_cast<std::uint32_t>(product % 10);
            carry = product / 10;
        }
        // The carry left over can have several digits. For 1 * 2^24 the loop above leaves digit 6
        // and carry 1677721, which is appended as 1, 2, 7, 7, 7, 6, 1 and reads 16777216 from the
        // back. Stopping at zero adds no leading zeros.
        for (; carry != 0; carry /= 10)
            digits.push_back(static_cast<std::uint32_t>(carry % 10));
        remaining -= step;
    }
    std::string text;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it)
        text += static_cast<char>('0' + *it);
    return text;
}

// The same digits with the last one lowered by one (it is never zero here) and a long tail of
// nines after the separator: just below the exact value, decided only by the tail.
std::string justBelow(std::string digits)
{
    // No borrow is handled: a final '0' would become the character before it, which is no digit.
    // The parameter is a copy, so the caller's tie stays intact.
    digits.back() = static_cast<char>(digits.back() - 1);
    // 125 becomes 124,999...9. The comma is fixed, so the result suits only rows whose separator
    // is ','; an exponent may still be appended.
    return digits + "," + std::string(800, '9');
}

std::string justAbove(const std::string &digits)
{
    // 125 becomes 125,000...01. A parser that dropped the far digits would see an exact tie and
    // round to even, which for half the smallest subnormal means zero instead of one unit.
    return digits + "," + std::string(800, '0') + "1";
}

TEST(ParseCoefficient, RoundsAtTheEdgesOfTheDoubleRange)
{
    // DBL_MAX + half an ulp = (2^54 - 1) * 2^970: from there on, rounding gives infinity.
    const std::string overflowTie = exactDigits("18014398509481983", 970);
    // Half the smallest subnormal, 2^-1075, and the point between it and twice it, 3 * 2^-1075.
    const std::string halfSubnormal = exactDigits("1", -1075);
    // In units of the smallest subnormal this is 1.5, so the tie goes up to the even 2, while
    // halfSubnormal at 0.5 goes down to the even 0. Together they tell ties-to-even from rounding
    // ties in one fixed direction.
    const std::string threeHalfSubnormals = exactDigits("3", -1075);
    // The two ends behave differently: too large a value throws, too small a value becomes a zero
    // that keeps its sign. The subnormal row can be checked by hand: 1.5e-320 divided by 4.94e-324
    // is about 3036, which is bdc in hexadecimal.
    checkCoefficients({
        {"largest double", "1,7976931348623157e308", ',', value(0x1.fffffffffffffp+1023)},
        {"negative largest double", "-1,7976931348623157e308", ',',
         value(-0x1.fffffffffffffp+1023)},
        {"overflow tie rounds to even, which is infinity", overflowTie, ',', overflow()},
        {"just below the overflow tie", justBelow(overflowTie), ',',
         value(0x1.fffffffffffffp+1023)},
        {"beyond double, within extended", "1e400", ',', overflow()},
        {"negative beyond double", "-1e400", ',', overflow()},
        {"exponent read up to 600", "1e0000600", ',', overflow()},
        {"largest extended is still only an overflow", "1,18973149535723176502e4932", ',',
         overflow()},
        {"smallest normal", "2,2250738585072014e-308", ',', value(0x1p-1022)},
        {"subnormal", "1,5e-320", ',', value(0x0.0000000000bdcp-1022)},
        {"smallest subnormal", "4,9406564584124654e-324", ',', value(0x0.0000000000001p-1022)},
        {"half the smallest subnormal ties to zero", halfSubnormal + "e-1075", ',', value(0x0p+0)},
        {"negative half subnormal ties to negative zero", "-" + halfSubnormal + "e-1075", ',',
         value(-0x0p+0)},
        {"just above half the smallest subnormal", justAbove(halfSubnormal) + "e-1075", ',',
         value(0x0.0000000000001p-1022)},
        {"just below half the smallest subnormal", justBelow(halfSubnormal) + "e-1075", ',',
         value(0x0p+0)},
        {"three half subnormals tie to the even two", threeHalfSubnormals + "e-1075", ',',
         value(0x0.0000000000002p-1022)},
        {"far below the subnormals", "1e-400", ',', value(0x0p+0)},
        {"negative far below the subnormals", "-1e-400", ',', value(-0x0p+0)},
        {"below the extended range too", "1e-4999", ',', value(0x0p+0)},
    });
}

TEST(ParseCoefficient, DecidesTheExtendedRangeExactly)
{
    // LDBL_MAX + half an ulp = (2^65 - 1) * 2^16319, 4933 digits; it rounds to even, beyond.
    const std::string extendedTie = exactDigits("36893488147419103231", 16319);
    // The two texts differ by far less than one unit, yet the error class changes. At the tie the
    // value no longer fits the extended range and the text is invalid; just below, it rounds to
    // the largest extended value, and only the step to double overflows.
    checkCoefficients({
        {"extended tie is invalid", extendedTie, ',', invalidFloatText(extendedTie)},
        {"just below the extended tie overflows the double", justBelow(extendedTie), ',',
         overflow()},
    });
}

TEST(ParseCoefficient, LetsEveryDigitOfALongMantissaDecideATie)
{
    // 1 + 2^-53 lies halfway between 1 and the next double; 1 + 3 * 2^-53 between the next two.
    const std::string tieAfterOne = "1,00000000000000011102230246251565404236316680908203125";
    // The neighbours end in ...1 and ...2 in hexfloat, so the even one is the upper. The tie after
    // 1 has its even neighbour below, so the pair covers both directions.
    const std::string tieAfterNext = "1,00000000000000033306690738754696212708950042724609375";
    const std::string farTail = std::string(800, '0') + "1";
    // Changing the last 5 of tieAfterNext to 4 and adding nines puts the value just under the tie,
    // so it must fall to ...1 instead of rising to ...2. The 5000 zeros must not count as a
    // nonzero tail, or the tie after 1 would round up.
    checkCoefficients({
        {"tie rounds down to even", tieAfterOne, ',', value(0x1p+0)},
        {"a digit 800 places on rounds up", tieAfterOne + farTail, ',',
         value(0x1.0000000000001p+0)},
        {"tie rounds up to even", tieAfterNext, ',', value(0x1.0000000000002p+0)},
        {"nines just below the tie round down",
         tieAfterNext.substr(0, tieAfterNext.size() - 1) + "4" + std::string(800, '9'), ',',
         value(0x1.0000000000001p+0)},
        {"trailing zeros change nothing", tieAfterOne + std::string(5000, '0') + "e0", ',',
         value(0x1p+0)},
    });
}

TEST(ParseCoefficient, HandlesAMillionCharacters)
{
    // As an integer this is about 7.8e999999 and so invalid; behind "0," the same digits are 7/9,
    // an ordinary double. In the row with leading zeros, 10^-1000001 * 10^4999 is still far below
    // the subnormals and gives zero.
    const std::string million(1'000'000, '7');
    checkCoefficients({
        {"a million-digit integer is beyond the extended range", million, ',',
         invalidFloatText(million)},
        {"a million fraction digits", "0," + million, ',', value(0x1.8e38e38e38e39p-1)},
        {"a million leading fraction zeros", "0," + std::string(1'000'000, '0') + "1e4999", ',',
         value(0x0p+0)},
        {"a million digits and a letter", million + "x", ',', invalidFloatText(million + "x")},
        {"a million blanks", std::string(1'000'000, ' ') + "1", ',', value(0x1p+0)},
    });
}

// The expected string needs no class prefix here: a message cannot be mistaken for a decimal
// number.
struct FactorRow
{
    const char *name;
    std::string text;
    std::string expected; // the value in decimal, or the message
};

// Integers out of range are expected as the same ConvertError message as malformed ones; there is
// no separate overflow outcome as with coefficients.
std::string factorOutcome(std::string_view text)
{
    try {
        return std::to_string(parseFactor(text));
    } catch (const ConvertError &e) {
        return e.what();
    }
}

TEST(ParseFactor, ReadsDecimalAndHexadecimalIntegers)
{
    // Hexadecimal digits give a 32-bit pattern read as two's complement: $FFFFFFFF is 4294967295 -
    // 2^32 = -1, and $80000000 is -2147483648, while decimal 2147483648 is refused. Leading zeros
    // do not count towards the width. A sign goes only with decimal digits, not in front of a
    // prefix. Blanks may lead but not trail, unlike in parseCoefficient.
    const std::vector<FactorRow> rows = {
        {"plain", "10", "10"},
        {"leading blank", " 10", "10"},
        {"plus sign", "+10", "10"},
        {"leading zero is not octal", "010", "10"},
        {"dollar prefix", "$A", "10"},
        {"x prefix, lower-case digit", "x0a", "10"},
        {"0X prefix", "0X0A", "10"},
        {"0x prefix", "0xff", "255"},
        {"X prefix", "X1", "1"},
        {"blanks before hex", "  $10", "16"},
        {"negative", "-5", "-5"},
        {"zero", "0", "0"},
        {"negative zero", "-0", "0"},
        {"smallest", "-2147483648", "-2147483648"},
        {"largest", "2147483647", "2147483647"},
        {"many leading zeros", "-000000000000002147483648", "-2147483648"},
        {"largest hex pattern is -1", "$FFFFFFFF", "-1"},
        {"sign bit pattern", "$80000000", "-2147483648"},
        {"below the sign bit", "$7FFFFFFF", "2147483647"},
        {"hex leading zeros", "$000000000FFFFFFFF", "-1"},
        {"largest decimal plus one", "2147483648", "'2147483648' ist kein gültiger Integerwert"},
        {"smallest decimal minus one", "-2147483649",
         "'-2147483649' ist kein gültiger Integerwert"},
        {"far beyond the range", "99999999999999999999999",
         "'99999999999999999999999' ist kein gültiger Integerwert"},
        {"trailing blank", "10 ", "'10 ' ist kein gültiger Integerwert"},
        {"fraction", "1,5", "'1,5' ist kein gültiger Integerwert"},
        {"sign before the prefix", "-$A", "'-$A' ist kein gültiger Integerwert"},
        {"plus before the prefix", "+0x1", "'+0x1' ist kein gültiger Integerwert"},
        {"prefix without digits", "0x", "'0x' ist kein gültiger Integerwert"},
        {"dollar without digits", "$", "'$' ist kein gültiger Integerwert"},
        {"hex beyond 32 bits", "$100000000", "'$100000000' ist kein gültiger Integerwert"},
        {"not a hex digit", "$1G", "'$1G' ist kein gültiger Integerwert"},
        {"hex digits without a prefix", "A", "'A' ist kein gültiger Integerwert"},
        {"empty text", "", "'' ist kein gültiger Integerwert"},
        {"lone sign", "-", "'-' ist kein gültiger Integerwert"},
        {"blank after the sign", "- 5", "'- 5' ist kein gültiger Integerwert"},
        {"exponent", "1e3", "'1e3' ist kein gültiger Integerwert"},
        {"tab before", "\t5", "'\t5' ist kein gültiger Integerwert"},
        {"format directives stay text", "%s%n", "'%s%n' ist kein gültiger Integerwert"},
        {"UTF-8 digits", "１０", "'１０' ist kein gültiger Integerwert"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(factorOutcome(row.text), row.expected);
    }
}

TEST(DecimalSeparatorFrom, TakesOneAsciiCharacterElseThePoint)
{
    // The last two rows need different checks. The Arabic separator takes two bytes in UTF-8, so a
    // length test rejects it; the byte B7 has length one and is refused only because it lies
    // outside ASCII.
    const struct
    {
        const char *name;
        std::string_view symbol;
        char expected;
    } rows[] = {
        {"comma", ",", ','},
        {"point", ".", '.'},
        {"other ASCII character", ";", ';'},
        {"empty", "", '.'},
        {"two characters", ",,", '.'},
        {"one non-ASCII character", "٫", '.'},
        {"a lone non-ASCII byte", "\xB7", '.'},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // The function reports no error for an unusable symbol, so the fallback to the point is
        // visible only in the returned character.
        EXPECT_EQ(decimalSeparatorFrom(row.symbol), row.expected);
    }
}

} // namespace
} // namespace kurvalon
