#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace kurvalon::fuzz {

// A field text as C++ would write it, so a report shows blanks, tabs and stray bytes.
inline std::string escaped(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte >= 0x20 && byte < 0x7F) {
            out += c;
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned>(byte));
            out += hex;
        }
    }
    return out + "\"";
}

// A property does not hold: say which and for what, then abort so that libFuzzer keeps the input.
[[noreturn]] inline void fail(std::string_view property, const std::string &detail)
{
    std::fprintf(stderr, "\n*** property violated: %.*s\n    %s\n",
                 static_cast<int>(property.size()), property.data(), detail.c_str());
    std::abort();
}

} // namespace kurvalon::fuzz
