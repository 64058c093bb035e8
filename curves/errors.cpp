/*
 * Builds the messages that the error types carry. The two conversion errors share one helper,
 * which puts the offending text in single quotes before a fixed ending; the other three pass a
 * constant message to their base.
 */
#include "curves/errors.h"

namespace kurvalon {

namespace {

// Plain concatenation: the typed text never acts as a format string.
std::string quoted(std::string_view text, std::string_view rest)
{
    std::string message;
    // The 2 counts the quote marks, so the appends fit without another allocation.
    message.reserve(text.size() + rest.size() + 2);
    message += '\'';
    message += text;
    message += '\'';
    message += rest;
    return message;
}

} // namespace

ConvertError ConvertError::notAFloat(std::string_view text)
{
    return ConvertError(quoted(text, " ist kein gültiger Gleitkommawert"));
}

ConvertError ConvertError::notAnInteger(std::string_view text)
{
    return ConvertError(quoted(text, " ist kein gültiger Integerwert"));
}

OverflowError::OverflowError()
    : Error("Gleitkommaüberlauf")
{
}

ZeroDivideError::ZeroDivideError()
    : Error("Gleitkommadivision durch Null")
{
}

InvalidOpError::InvalidOpError()
    : Error("Ungültige Gleitkommaoperation")
{
}

} // namespace kurvalon
