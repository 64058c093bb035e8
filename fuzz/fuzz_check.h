// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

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

// Whether message is "'" + the text as the error box may quote it + "'" + rest: every NUL shown as
// U+2400 (what() is a C string), and a text of more than 1,000 characters shortened to a head and
// a tail of it around one U+2026. Counted here by UTF-8 lead bytes, a lower bound of the
// characters, so a text between 1,000 bytes and 1,000 such characters may go either way.
inline bool quotesFieldText(std::string_view message, std::string_view text, std::string_view rest)
{
    std::string shown;
    std::size_t leadBytes = 0;
    for (const char c : text) {
        if (c == '\0')
            shown += "\u2400";
        else
            shown += c;
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++leadBytes;
    }
    if (message.size() < rest.size() + 2 || message.front() != '\''
        || !message.ends_with(std::string("'") + std::string(rest)))
        return false;
    const std::string_view quote = message.substr(1, message.size() - rest.size() - 2);
    if (quote == shown)
        return leadBytes <= 1000;
    if (text.size() <= 1000)
        return false;
    const std::string_view ellipsis = "\u2026";
    for (std::size_t at = quote.find(ellipsis); at != std::string_view::npos;
         at = quote.find(ellipsis, at + 1)) {
        const std::string_view head = quote.substr(0, at);
        const std::string_view tail = quote.substr(at + ellipsis.size());
        // At most 1,000 characters of up to 4 bytes each (a NUL's symbol takes 3).
        if (std::string_view(shown).starts_with(head) && std::string_view(shown).ends_with(tail)
            && head.size() + tail.size() < shown.size() && quote.size() <= 4000)
            return true;
    }
    return false;
}

// A property does not hold: say which and for what, then abort so that libFuzzer keeps the input.
[[noreturn]] inline void fail(std::string_view property, const std::string &detail)
{
    std::fprintf(stderr, "\n*** property violated: %.*s\n    %s\n",
                 static_cast<int>(property.size()), property.data(), detail.c_str());
    std::abort();
}

} // namespace kurvalon::fuzz
