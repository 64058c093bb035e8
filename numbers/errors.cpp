// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "numbers/errors.h"

#include <cstddef>

namespace kurvalon {

namespace {

constexpr std::size_t kLongestQuote = 1000;
constexpr std::size_t kKeptAtStart = 500;
constexpr std::size_t kKeptAtEnd = kLongestQuote - kKeptAtStart - 1; // one for the ellipsis
constexpr std::string_view kEllipsis = "\u2026";
constexpr std::string_view kShownNul = "\u2400";

bool isContinuationByte(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The byte just past the character that starts at position. A lead byte takes the continuation
// bytes its sequence announces, as far as they are there; any other byte is a character alone.
std::size_t characterEnd(std::string_view text, std::size_t position)
{
    const auto lead = static_cast<unsigned char>(text[position]);
    std::size_t length = 1;
    if (lead >= 0xC0 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF7)
        length = 4;
    std::size_t end = position + 1;
    while (end < position + length && end < text.size()
           && isContinuationByte(static_cast<unsigned char>(text[end])))
        ++end;
    return end;
}

std::size_t characterCount(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t position = 0; position < text.size(); position = characterEnd(text, position))
        ++count;
    return count;
}

// The byte at which the character count characters after the one at position starts.
std::size_t skipCharacters(std::string_view text, std::size_t position, std::size_t count)
{
    for (; count > 0 && position < text.size(); --count)
        position = characterEnd(text, position);
    return position;
}

void appendShowingNuls(std::string &to, std::string_view text)
{
    for (const char c : text) {
        if (c == '\0')
            to += kShownNul;
        else
            to += c;
    }
}

// Plain concatenation: the typed text never acts as a format string.
std::string quoted(std::string_view text, std::string_view rest)
{
    std::string message = "'";
    message += quotedFieldText(text);
    message += '\'';
    message += rest;
    return message;
}

} // namespace

std::string quotedFieldText(std::string_view text)
{
    std::string shown;
    const std::size_t count = characterCount(text);
    if (count <= kLongestQuote) {
        shown.reserve(text.size());
        appendShowingNuls(shown, text);
        return shown;
    }
    const std::size_t headEnd = skipCharacters(text, 0, kKeptAtStart);
    const std::size_t tailStart = skipCharacters(text, headEnd, count - kKeptAtStart - kKeptAtEnd);
    appendShowingNuls(shown, text.substr(0, headEnd));
    shown += kEllipsis;
    appendShowingNuls(shown, text.substr(tailStart));
    return shown;
}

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
