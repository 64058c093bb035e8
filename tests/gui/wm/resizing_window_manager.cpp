// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

// A window manager for the tests that gives a window a smaller client area than it asks for, as a
// window manager of a small screen or a tiling one does: at most the size given on the command
// line (WIDTHxHEIGHT, in the X server's pixels). It draws no frames, maps every window as it is
// asked, grants every place, activates a window on request (EWMH _NET_ACTIVE_WINDOW) and
// announces itself on the root window (_NET_SUPPORTING_WM_CHECK), so that the program and the
// tests see a window manager. With a delay it answers each request to configure a shown window
// that long late, as a busy window manager or one that shrinks what it first granted does: after
// the program's wait for the answer is over.
// Usage: resizing_window_manager WIDTHxHEIGHT [DELAY_MS]
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include <time.h>

namespace {

Display *dpy = nullptr;
int largestWidth = 0;
int largestHeight = 0;
int answerDelayMs = 0;

Atom atom(const char *name)
{
    return XInternAtom(dpy, name, False);
}

void setCardinals(Window window, const char *name, const long *values, int count)
{
    XChangeProperty(dpy, window, atom(name), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(values), count);
}

// What ICCCM asks of a window manager that changed a window's geometry or left it as it was: a
// ConfigureNotify of its own with the geometry, in root coordinates.
void tellGeometry(Window window)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(dpy, window, &attributes))
        return;
    XEvent event {};
    event.xconfigure.type = ConfigureNotify;
    event.xconfigure.event = window;
    event.xconfigure.window = window;
    event.xconfigure.x = attributes.x;
    event.xconfigure.y = attributes.y;
    event.xconfigure.width = attributes.width;
    event.xconfigure.height = attributes.height;
    XSendEvent(dpy, window, False, StructureNotifyMask, &event);
}

void announce(Window root)
{
    const Window check = XCreateSimpleWindow(dpy, root, -1, -1, 1, 1, 0, 0, 0);
    XChangeProperty(dpy, root, atom("_NET_SUPPORTING_WM_CHECK"), XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(&check), 1);
    XChangeProperty(dpy, check, atom("_NET_SUPPORTING_WM_CHECK"), XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(&check), 1);
    const char name[] = "resizing test window manager";
    XChangeProperty(dpy, check, atom("_NET_WM_NAME"), atom("UTF8_STRING"), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(name), sizeof name - 1);
    const Atom supported[] = {atom("_NET_ACTIVE_WINDOW"), atom("_NET_FRAME_EXTENTS"),
                              atom("_NET_SUPPORTING_WM_CHECK")};
    XChangeProperty(dpy, root, atom("_NET_SUPPORTED"), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(supported), 3);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2 || argc > 3 || std::sscanf(argv[1], "%dx%d", &largestWidth, &largestHeight) != 2
        || (argc == 3 && std::sscanf(argv[2], "%d", &answerDelayMs) != 1)) {
        std::fprintf(stderr, "usage: resizing_window_manager WIDTHxHEIGHT [DELAY_MS]\n");
        return 2;
    }
    dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    const Window root = DefaultRootWindow(dpy);
    XSelectInput(dpy, root, SubstructureRedirectMask | SubstructureNotifyMask);
    XSync(dpy, False);
    announce(root);
    XSync(dpy, False);
    const long noFrame[] = {0, 0, 0, 0};
    for (;;) {
        XEvent event;
        XNextEvent(dpy, &event);
        switch (event.type) {
        case MapRequest: {
            const Window window = event.xmaprequest.window;
            setCardinals(window, "_NET_FRAME_EXTENTS", noFrame, 4);
            const long normal[] = {NormalState, None};
            XChangeProperty(dpy, window, atom("WM_STATE"), atom("WM_STATE"), 32, PropModeReplace,
                            reinterpret_cast<const unsigned char *>(normal), 2);
            XMapRaised(dpy, window);
            XSetInputFocus(dpy, window, RevertToPointerRoot, CurrentTime);
            XChangeProperty(dpy, root, atom("_NET_ACTIVE_WINDOW"), XA_WINDOW, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char *>(&window), 1);
            tellGeometry(window);
            break;
        }
        case ConfigureRequest: {
            const XConfigureRequestEvent &request = event.xconfigurerequest;
            XWindowAttributes attributes;
            if (answerDelayMs > 0 && XGetWindowAttributes(dpy, request.window, &attributes)
                && attributes.map_state == IsViewable) {
                // Everything else waits as well, as in a window manager that is busy.
                const timespec delay {answerDelayMs / 1000, (answerDelayMs % 1000) * 1000000L};
                nanosleep(&delay, nullptr);
            }
            XWindowChanges changes {};
            changes.x = request.x;
            changes.y = request.y;
            changes.width = std::min(request.width, largestWidth);
            changes.height = std::min(request.height, largestHeight);
            XConfigureWindow(
                dpy, request.window,
                static_cast<unsigned int>(request.value_mask & (CWX | CWY | CWWidth | CWHeight)),
                &changes);
            tellGeometry(request.window);
            break;
        }
        case ClientMessage:
            if (event.xclient.message_type == atom("_NET_ACTIVE_WINDOW")) {
                const Window window = event.xclient.window;
                XRaiseWindow(dpy, window);
                XSetInputFocus(dpy, window, RevertToPointerRoot, CurrentTime);
                XChangeProperty(dpy, root, atom("_NET_ACTIVE_WINDOW"), XA_WINDOW, 32,
                                PropModeReplace, reinterpret_cast<const unsigned char *>(&window),
                                1);
            } else if (event.xclient.message_type == atom("_NET_REQUEST_FRAME_EXTENTS")) {
                setCardinals(event.xclient.window, "_NET_FRAME_EXTENTS", noFrame, 4);
            }
            break;
        default:
            break;
        }
        XFlush(dpy);
    }
}
