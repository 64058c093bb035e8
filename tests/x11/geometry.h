// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

// Points, sizes and rectangles in the X server's pixels: on the root window, that is the screen,
// unless a function says it takes them in a window.
namespace x11 {

struct Point
{
    int x = 0;
    int y = 0;

    bool operator==(const Point &) const = default;
};

struct Size
{
    int width = 0;
    int height = 0;

    bool operator==(const Size &) const = default;
};

struct Rect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Rect &) const = default;
};

} // namespace x11
