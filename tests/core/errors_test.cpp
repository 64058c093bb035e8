/*
 * Pins the exact German wording of the error messages, which other tests and the user see through
 * what(), and the common base class that lets one handler catch them.
 */
#include "curves/errors.h"

#include <gtest/gtest.h>

namespace kurvalon {
namespace {

TEST(ErrorMessages, QuoteTheTextExactlyAsTyped)
{
    // Compares characters, not pointers; the temporary error lives until the end of the statement,
    // so the text from what() is still valid here.
    EXPECT_STREQ(ConvertError::notAFloat("abc").what(), "'abc' ist kein gültiger Gleitkommawert");
    EXPECT_STREQ(ConvertError::notAnInteger(" 1,5 ").what(),
                 "' 1,5 ' ist kein gültiger Integerwert");
    // A format directive in the text stays text.
    EXPECT_STREQ(ConvertError::notAFloat("%s%n").what(), "'%s%n' ist kein gültiger Gleitkommawert");
}

TEST(ErrorMessages, FloatingPointErrorsCarryTheirGermanMessages)
{
    EXPECT_STREQ(OverflowError().what(), "Gleitkommaüberlauf");
    EXPECT_STREQ(ZeroDivideError().what(), "Gleitkommadivision durch Null");
    EXPECT_STREQ(InvalidOpError().what(), "Ungültige Gleitkommaoperation");
}

TEST(ErrorMessages, AllDeriveFromTheOneErrorClass)
{
    EXPECT_THROW(throw OverflowError(), Error);
    EXPECT_THROW(throw ConvertError::notAFloat("x"), Error);
    EXPECT_THROW(throw ZeroDivideError(), Error);
    EXPECT_THROW(throw InvalidOpError(), Error);
}

} // namespace
} // namespace kurvalon
