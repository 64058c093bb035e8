// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

// The oracle of formatNumber, shared by its test and its fuzz target.

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string>

namespace kurvalon {

// formatNumber worked out another way: glibc's printf writes the exact value correctly rounded to
// 18 digits; from those digits the rules are applied here on strings, independently of the
// integer arithmetic under test: 15 significant digits, rounded up by a 16th of 5 or more,
// trailing zeros dropped; the fixed form for a decimal exponent E from -3 to 15, else
// d1[sep d2..]E[-]n.
inline std::string referenceFormat(long double value, char separator)
{
    if (value == 0) {
        return "0";
    }
    char printed[64];
    std::snprintf(printed, sizeof printed, "%.17Le", std::fabs(value));
    std::string digits;
    const char *cursor = printed;
    // Only the digits are read: the process locale may change the point.
    for (; *cursor != 'e'; ++cursor) {
        if (*cursor >= '0' && *cursor <= '9') {
            digits += *cursor;
        }
    }
    int exponent = std::stoi(cursor + 1) + 1;

    const bool roundUp = digits[15] >= '5';
    digits.resize(15);
    if (roundUp) {
        int position = 14;
        while (position >= 0 && digits[static_cast<std::size_t>(position)] == '9') {
            digits[static_cast<std::size_t>(position)] = '0';
            --position;
        }
        if (position < 0) {
            digits = "1";
            ++exponent;
        } else {
            ++digits[static_cast<std::size_t>(position)];
        }
    }
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }

    std::string text = std::signbit(value) ? "-" : "";
    const auto count = static_cast<int>(digits.size());
    if (exponent >= 1 && exponent <= 15) {
        while (static_cast<int>(digits.size()) < exponent) {
            digits += '0';
        }
        text += digits.substr(0, static_cast<std::size_t>(exponent));
        if (count > exponent) {
            text += separator + digits.substr(static_cast<std::size_t>(exponent));
        }
    } else if (exponent >= -3 && exponent <= 0) {
        text += std::string("0") + separator + std::string(static_cast<std::size_t>(-exponent), '0')
            + digits;
    } else {
        text += digits.substr(0, 1);
        if (count > 1) {
            text += separator + digits.substr(1);
        }
        text += "E" + std::to_string(exponent - 1);
    }
    return text;
}

} // namespace kurvalon
