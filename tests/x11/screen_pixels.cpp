// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "tests/x11/screen_pixels.h"

#include <X11/Xutil.h>

namespace x11 {

// Copies a window rectangle out of the X server into a Pixels value that no longer depends on
// Xlib; an empty result stands for failure.
Pixels pixelsOf(Display *dpy, Window window, Rect area)
{
    Pixels pixels;
    // A negative size must stop here: cast to unsigned, -1 would ask for 4294967295 columns.
    if (area.width <= 0 || area.height <= 0)
        return pixels;
    XImage *image = XGetImage(dpy, window, area.x, area.y, static_cast<unsigned>(area.width),
                              static_cast<unsigned>(area.height), AllPlanes, ZPixmap);
    if (!image)
        return pixels;
    pixels.size = {area.width, area.height};
    pixels.values.reserve(static_cast<std::size_t>(area.width)
                          * static_cast<std::size_t>(area.height));
    // Rows go outermost to match at(): in a 3-wide area, pixel (1, 2) is value 7.
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x)
            pixels.values.push_back(XGetPixel(image, x, y));
    XDestroyImage(image);
    return pixels;
}

} // namespace x11
