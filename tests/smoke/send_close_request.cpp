// Waits until a top-level window with the given name is mapped, then sends it the close request
// a window manager sends for the close box or Alt+F4: a WM_PROTOCOLS client message carrying
// WM_DELETE_WINDOW. Usage: send_close_request NAME TIMEOUT_SECONDS. Exit code 0 once sent,
// 1 when no such window appeared in time, 2 without a display.
#include "tests/smoke/x11_close_request.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

bool hasName(Display *display, Window window, const std::string &name)
{
    XTextProperty property;
    if (!XGetWMName(display, window, &property) || !property.value)
        return false;
    const bool same
        = property.format == 8 && name == reinterpret_cast<const char *>(property.value);
    XFree(property.value);
    return same;
}

bool isMapped(Display *display, Window window)
{
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// Without a window manager the program's windows are direct children of the root.
Window findMappedWindow(Display *display, const std::string &name)
{
    Window root = 0;
    Window parent = 0;
    Window *children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count && !found; ++i)
            if (hasName(display, children[i], name) && isMapped(display, children[i]))
                found = children[i];
        XFree(children);
    }
    return found;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s NAME TIMEOUT_SECONDS\n", argv[0]);
        return 2;
    }
    const std::string name = argv[1];
    const auto deadline
        = std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(argv[2]));

    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open the display\n");
        return 2;
    }
    Window window = 0;
    while (!(window = findMappedWindow(display, name))) {
        if (std::chrono::steady_clock::now() > deadline) {
            std::fprintf(stderr, "no mapped window named \"%s\"\n", name.c_str());
            XCloseDisplay(display);
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }

    sendCloseRequest(display, window);
    XCloseDisplay(display);
    return 0;
}
