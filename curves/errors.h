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

    // "'<text>' ist kein gültiger Gleitkommawert", the text exactly as typed.
    static ConvertError notAFloat(std::string_view text);
    // "'<text>' ist kein gültiger Integerwert", the text exactly as typed.
    static ConvertError notAnInteger(std::string_view text);
};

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
