// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace kurvalon {

// Every failure a command can meet. what() is the German message, UTF-8, exactly as the error box
// shows it before the display's final-period rule.
class Error : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A field text that is not a number of the expected syntax.
class ConvertError : public Error
{
public:
    using Error::Error;

    // "'<text>' ist kein gültiger Gleitkommawert", the text as quotedFieldText shows it.
    static ConvertError notAFloat(std::string_view text);
    // "'<text>' ist kein gültiger Integerwert", the text as quotedFieldText shows it.
    static ConvertError notAnInteger(std::string_view text);
};

// A field text (UTF-8) as a conversion message quotes it: exactly as typed up to 1,000 characters
// (code points). A longer text keeps its first 500 and its last 499 characters with "…" (U+2026)
// between, 1,000 in all, so that the error box still fits on the screen. A NUL shows as "␀"
// (U+2400): what() is a C string and would end there. Bytes that are not UTF-8 count one character
// each and are passed on as they are; a cut never splits a character.
//   quotedFieldText("1,5e3") -> "1,5e3"      quotedFieldText("a\0b") -> "a␀b"
std::string quotedFieldText(std::string_view text);

// "Gleitkommaüberlauf": a number beyond the range of a double.
class OverflowError : public Error
{
public:
    OverflowError();
};

// "Gleitkommadivision durch Null".
class ZeroDivideError : public Error
{
public:
    ZeroDivideError();
};

// "Ungültige Gleitkommaoperation".
class InvalidOpError : public Error
{
public:
    InvalidOpError();
};

} // namespace kurvalon
