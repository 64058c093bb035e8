// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

// Starts a program and reports how long it took until its top-level window with the given title
// was mapped on the X server, and the program's peak resident memory just before it is closed.
// Usage: map_waiter TITLE HOLD_MS PROGRAM [ARGS...]
// Prints one line: "<milliseconds> <peak KiB>". Needs a server without a window manager, so that
// top-level windows are children of the root window.
#include "bench/startup/child_process.h"

#include "tests/x11/properties.h"
#include "tests/x11/window_manager.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

using startup::peakResidentKiB;
using startup::secondsSince;
using startup::waitForExit;

int main(int argc, char *argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s TITLE HOLD_MS PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const char *title = argv[1];
    const int holdMs = std::atoi(argv[2]);
    Display *display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "cannot open the display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    timespec start {};
    clock_gettime(CLOCK_MONOTONIC, &start);
    const pid_t pid = fork();
    if (pid == 0) {
        close(ConnectionNumber(display));
        execvp(argv[3], argv + 3);
        std::perror("exec");
        _exit(127);
    }

    Window mapped = 0;
    double seconds = 0;
    pollfd connection {ConnectionNumber(display), POLLIN, 0};
    while (mapped == 0 && secondsSince(start) < 20) {
        if (XPending(display) == 0) {
            if (waitpid(pid, nullptr, WNOHANG) == pid) {
                std::fprintf(stderr, "%s ended before its window was mapped\n", argv[3]);
                return 1;
            }
            poll(&connection, 1, 100);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && event.xmap.event == root
            && x11::titleOf(display, event.xmap.window) == title) {
            seconds = secondsSince(start);
            mapped = event.xmap.window;
        }
    }
    if (mapped == 0) {
        std::fprintf(stderr, "no window titled \"%s\" was mapped within 20 s\n", title);
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return 1;
    }

    // Let the first paint happen, so that its memory counts.
    usleep(static_cast<useconds_t>(holdMs) * 1000U);
    const long peak = peakResidentKiB(pid);
    x11::closeAsTheWindowManagerDoes(display, mapped);
    if (!waitForExit(pid, 5000)) {
        std::fprintf(stderr, "%s did not end on a close request\n", argv[3]);
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    std::printf("%.3f %ld\n", seconds * 1000.0, peak);
    XCloseDisplay(display);
    return 0;
}
