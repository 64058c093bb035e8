// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "numbers/errors.h"

#include <gtest/gtest.h>

#include <string>

namespace kurvalon {
namespace {

// Checks the error texts in two layers: quotedFieldText on its own, fed from a table of inputs,
// and the what() text of the exceptions, where the quote stands inside a German sentence. The last
// test then checks that one handler for the base class catches the errors.
TEST(ErrorMessages, QuoteTheTextExactlyAsTyped)
{
    EXPECT_STREQ(ConvertError::notAFloat("abc").what(), "'abc' ist kein gültiger Gleitkommawert");
    // The outer spaces and the comma must come back unchanged, so trimming or normalising the text
    // before quoting would fail here.
    EXPECT_STREQ(ConvertError::notAnInteger(" 1,5 ").what(),
                 "' 1,5 ' ist kein gültiger Integerwert");
    // A format directive in the text stays text.
    EXPECT_STREQ(ConvertError::notAFloat("%s%n").what(), "'%s%n' ist kein gültiger Gleitkommawert");
}

// Counts copies of a piece, not bytes: repeated("ü", 1000) is 2000 bytes in UTF-8, which
// std::string's fill constructor cannot build from a single char.
std::string repeated(std::string_view piece, std::size_t times)
{
    std::string text;
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

struct QuoteCase
{
    const char *name;
    // A std::string rather than a C string, because some inputs contain a NUL that would otherwise
    // end them early.
    std::string text;
    std::string shown;
};

// The error box must fit on the screen whatever was typed: beyond 1,000 characters the quote
// keeps the first 500 and the last 499 around "…", counted in code points, never cutting one.
TEST(ErrorMessages, QuoteShortensOnlyTextsBeyondAThousandCharactersInTheirMiddle)
{
    const std::string ellipsis = "\u2026";
    // The shortest text to be cut has 1001 characters: 500 + 2 + 499 loses its middle two and,
    // with the ellipsis, shows 1000. With "€€€€" between 499 and 498 letters, one sign survives on
    // each side. The literal "1\0" "2" is split because "\02" would be read as one octal escape,
    // and its length 3 is given because the constructor would otherwise stop at the NUL.
    const QuoteCase cases[] = {
        {"EmptyText", "", ""},
        {"ExactlyAThousandCharacters", std::string(1000, '7'), std::string(1000, '7')},
        {"AThousandTwoByteCharactersCountAsAThousand", repeated("ü", 1000), repeated("ü", 1000)},
        {"AThousandAndOneLoseTheirMiddle", std::string(500, 'h') + "mm" + std::string(499, 't'),
         std::string(500, 'h') + ellipsis + std::string(499, 't')},
        {"AMillionCharacters",
         std::string(500, 'h') + std::string(999'001, 'm') + std::string(499, 't'),
         std::string(500, 'h') + ellipsis + std::string(499, 't')},
        {"FourByteCharacterIsTheLastOneKeptAtTheStart",
         std::string(499, 'a') + "😀" + "xx" + std::string(499, 'z'),
         std::string(499, 'a') + "😀" + ellipsis + std::string(499, 'z')},
        {"FourByteCharacterIsTheFirstOneKeptAtTheEnd",
         std::string(500, 'a') + "xx" + "😀" + std::string(498, 'z'),
         std::string(500, 'a') + ellipsis + "😀" + std::string(498, 'z')},
        {"ThreeByteCharactersRightAtBothCuts",
         std::string(499, 'a') + "€€€€" + std::string(498, 'z'),
         std::string(499, 'a') + "€" + ellipsis + "€" + std::string(498, 'z')},
        {"StrayContinuationBytesCountOneEach", std::string(1001, '\x80'),
         std::string(500, '\x80') + ellipsis + std::string(499, '\x80')},
        {"TruncatedSequencePassesOnAsTyped", "1\xE2\x82", "1\xE2\x82"},
        {"NulShowsAsItsSymbol",
         std::string("1\0"
                     "2",
                     3),
         "1\u24002"},
        {"NulInTheKeptEndOfALongText", std::string(1000, 'a') + std::string(1, '\0'),
         std::string(500, 'a') + ellipsis + std::string(498, 'a') + "\u2400"},
    };
    for (const QuoteCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(quotedFieldText(c.text), c.shown);
    }
}

TEST(ErrorMessages, ConversionErrorsQuoteTheShownText)
{
    // Of these 1200 characters the cut drops the last 100 ones and the first 101 twos.
    const std::string longText = std::string(600, '1') + std::string(600, '2');
    EXPECT_EQ(std::string(ConvertError::notAFloat(longText).what()),
              "'" + std::string(500, '1') + "\u2026" + std::string(499, '2')
                  + "' ist kein gültiger Gleitkommawert");
    // EXPECT_STREQ compares only up to the first NUL, so a raw one left in the message would end
    // it after "'1" and fail.
    EXPECT_STREQ(ConvertError::notAnInteger(std::string("1\0"
                                                        "0",
                                                        3))
                     .what(),
                 "'1\u24000' ist kein gültiger Integerwert");
}

TEST(ErrorMessages, FloatingPointErrorsCarryTheirGermanMessages)
{
    EXPECT_STREQ(OverflowError().what(), "Gleitkommaüberlauf");
    EXPECT_STREQ(ZeroDivideError().what(), "Gleitkommadivision durch Null");
    EXPECT_STREQ(InvalidOpError().what(), "Ungültige Gleitkommaoperation");
}

TEST(ErrorMessages, AllDeriveFromTheOneErrorClass)
{
    // EXPECT_THROW also accepts types derived from the one named, which is what proves the
    // inheritance.
    EXPECT_THROW(throw OverflowError(), Error);
    EXPECT_THROW(throw ConvertError::notAFloat("x"), Error);
    EXPECT_THROW(throw ZeroDivideError(), Error);
    EXPECT_THROW(throw InvalidOpError(), Error);
}

} // namespace
} // namespace kurvalon
