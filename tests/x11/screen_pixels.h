// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include "tests/x11/geometry.h"

#include <X11/Xlib.h>

#include <vector>

namespace x11 {

// The pixels of a rectangle of a window as the X server holds them, row by row, as XGetPixel
// gives them: 0xRRGGBB on the 24-bit TrueColor screens of the tests (Xvfb's).
struct Pixels
{
    Size size;
    std::vector<unsigned long> values;

    bool empty() const { return values.empty(); }
    unsigned long at(int x, int y) const
    {
        return values[static_cast<std::size_t>(y) * static_cast<std::size_t>(size.width)
                      + static_cast<std::size_t>(x)];
    }
};

// The pixels of that rectangle of the window (of the root window: of the screen, whatever window
// shows there), in the window's coordinates; empty where the X server cannot give them (the
// rectangle is not inside the window, or the window is not viewable).
Pixels pixelsOf(Display *dpy, Window window, Rect area);

} // namespace x11
