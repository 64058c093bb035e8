// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include <span>

namespace kurvalon {

// One square image of the window icon as raw pixels: size × size, 4 bytes each in the order red,
// green, blue, alpha (not premultiplied), the top row first.
struct IconPixels
{
    int size;
    const unsigned char *rgba;
};

// The sizes that every window maps with (16 and 32 pixels), compiled in from their PNG files by
// app/icon_pixels_tool.cpp. Raw pixels need no image reader: the first PNG that Qt reads makes it
// scan its image-format plug-ins, a millisecond before the first window could map.
std::span<const IconPixels> mappedIconPixels();

} // namespace kurvalon
