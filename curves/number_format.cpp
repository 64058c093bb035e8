/*
 * Returns the text "0" whatever the value and separator are.
 */
#include "curves/number_format.h"

namespace kurvalon {

std::string formatNumber(long double value, char decimalSeparator)
{
    (void)value;
    (void)decimalSeparator;
    return "0";
}

} // namespace kurvalon
