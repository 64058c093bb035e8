/*
 * Both parsers end in a ConvertError quoting the text they were given, and the separator is '.'
 * for any regional symbol.
 */
#include "curves/number_syntax.h"

#include "curves/errors.h"

namespace kurvalon {

double parseCoefficient(std::string_view text, char decimalSeparator)
{
    (void)decimalSeparator;
    throw ConvertError::notAFloat(text);
}

std::int32_t parseFactor(std::string_view text)
{
    throw ConvertError::notAnInteger(text);
}

char decimalSeparatorFrom(std::string_view regionalSymbol)
{
    (void)regionalSymbol;
    return '.';
}

} // namespace kurvalon
