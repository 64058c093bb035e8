// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

// Waits until a top-level window with the given name is mapped, then sends it the close request
// a window manager sends for the close box or Alt+F4: a WM_PROTOCOLS client message carrying
// WM_DELETE_WINDOW. Usage: send_close_request NAME TIMEOUT_SECONDS. Exit code 0 once sent,
// 1 when no such window appeared in time, 2 without a display.
#include "tests/x11/properties.h"
#include "tests/x11/window_manager.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

// Without a window manager the program's windows are direct children of the root.
Window findMappedWindow(Display *display, const std::string &name)
{
    for (const Window window : x11::topLevelWindows(display))
        if (x11::titleOf(display, window) == name && x11::isViewable(display, window) == true)
            return window;
    return None;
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
    Window window = None;
    while (!(window = findMappedWindow(display, name))) {
        if (std::chrono::steady_clock::now() > deadline) {
            std::fprintf(stderr, "no mapped window named \"%s\"\n", name.c_str());
            XCloseDisplay(display);
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }

    x11::closeAsTheWindowManagerDoes(display, window);
    XCloseDisplay(display);
    return 0;
}
