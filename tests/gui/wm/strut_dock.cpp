// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

// A dock for the tests, as a desktop's panel is one: a window of the dock type
// (_NET_WM_WINDOW_TYPE_DOCK) at a place of the screen that reserves the edge it stands at
// (_NET_WM_STRUT_PARTIAL, and the older _NET_WM_STRUT), which window managers keep other windows
// off. Once the window manager manages it, its window id goes to stdout; then it stays until it
// is stopped. Usage: strut_dock left|right|top|bottom X Y WIDTH HEIGHT (the X server's pixels)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

Atom atom(Display *dpy, const char *name)
{
    return XInternAtom(dpy, name, False);
}

bool managed(Display *dpy, Window window)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(dpy, DefaultRootWindow(dpy), atom(dpy, "_NET_CLIENT_LIST"), 0, 4096,
                           False, XA_WINDOW, &type, &format, &count, &after, &data)
            != Success
        || !data)
        return false;
    bool found = false;
    const auto *windows = reinterpret_cast<const unsigned long *>(data);
    for (unsigned long i = 0; i < count; ++i)
        found = found || windows[i] == window;
    XFree(data);
    return found;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: strut_dock left|right|top|bottom X Y WIDTH HEIGHT\n");
        return 2;
    }
    Display *dpy = XOpenDisplay(nullptr);
    if (!dpy)
        return 1;
    const char *edge = argv[1];
    const long x = std::atol(argv[2]);
    const long y = std::atol(argv[3]);
    const long width = std::atol(argv[4]);
    const long height = std::atol(argv[5]);
    const long rootWidth = DisplayWidth(dpy, DefaultScreen(dpy));
    const long rootHeight = DisplayHeight(dpy, DefaultScreen(dpy));

    // left, right, top, bottom, then the start and end of each along its edge
    long strut[12] = {};
    if (std::strcmp(edge, "left") == 0) {
        strut[0] = x + width;
        strut[4] = y;
        strut[5] = y + height - 1;
    } else if (std::strcmp(edge, "right") == 0) {
        strut[1] = rootWidth - x;
        strut[6] = y;
        strut[7] = y + height - 1;
    } else if (std::strcmp(edge, "top") == 0) {
        strut[2] = y + height;
        strut[8] = x;
        strut[9] = x + width - 1;
    } else if (std::strcmp(edge, "bottom") == 0) {
        strut[3] = rootHeight - y;
        strut[10] = x;
        strut[11] = x + width - 1;
    } else {
        std::fprintf(stderr, "unknown edge: %s\n", edge);
        return 2;
    }

    XSetWindowAttributes attributes {};
    attributes.background_pixel = BlackPixel(dpy, DefaultScreen(dpy));
    attributes.event_mask = StructureNotifyMask;
    const Window dock = XCreateWindow(
        dpy, DefaultRootWindow(dpy), static_cast<int>(x), static_cast<int>(y),
        static_cast<unsigned int>(width), static_cast<unsigned int>(height), 0, CopyFromParent,
        InputOutput, CopyFromParent, CWBackPixel | CWEventMask, &attributes);
    const long dockType = static_cast<long>(atom(dpy, "_NET_WM_WINDOW_TYPE_DOCK"));
    XChangeProperty(dpy, dock, atom(dpy, "_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(&dockType), 1);
    XChangeProperty(dpy, dock, atom(dpy, "_NET_WM_STRUT_PARTIAL"), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(strut), 12);
    XChangeProperty(dpy, dock, atom(dpy, "_NET_WM_STRUT"), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(strut), 4);
    // Where it is to stand, as the user's or program's own place, which window managers keep.
    XSizeHints hints {};
    hints.flags = USPosition | PPosition | USSize | PSize;
    hints.x = static_cast<int>(x);
    hints.y = static_cast<int>(y);
    hints.width = static_cast<int>(width);
    hints.height = static_cast<int>(height);
    XSetWMNormalHints(dpy, dock, &hints);
    XStoreName(dpy, dock, "strut_dock");
    XMapWindow(dpy, dock);
    XSync(dpy, False);
    // A window manager lists the windows it manages; a dock mapped but not yet managed reserves
    // nothing. openbox just started sometimes lets the first mapping pass unmanaged: asked
    // again.
    for (int waited = 0; !managed(dpy, dock); ++waited) {
        XEvent event;
        while (XPending(dpy))
            XNextEvent(dpy, &event);
        if (waited % 50 == 49) {
            XUnmapWindow(dpy, dock);
            XMapWindow(dpy, dock);
            XSync(dpy, False);
        }
        struct timespec pause
        {
            0, 10'000'000
        };
        nanosleep(&pause, nullptr);
    }
    std::printf("%lu\n", dock);
    std::fflush(stdout);
    for (;;) {
        XEvent event;
        XNextEvent(dpy, &event);
    }
}
