// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "tests/x11/window_manager.h"

#include "tests/x11/properties.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <chrono>
#include <iostream>
#include <thread>

namespace x11 {

// Plays both sides of the talk between clients and a window manager. Requests go out as client
// messages through the root window, except the close request, which goes straight to the window.
// The probe sends a request of its own and waits for the property that answers it, so a caller can
// wait until earlier requests are handled. The listener watches the root window on a second
// connection and gathers activation requests until they are taken.
void sendToWindowManager(Display *dpy, Window window, const char *type,
                         std::initializer_list<long> data)
{
    XEvent request {};
    request.xclient.type = ClientMessage;
    request.xclient.window = window;
    request.xclient.message_type = XInternAtom(dpy, type, False);
    request.xclient.format = 32;
    // The message holds five longs, so data may have at most five items; those not given stay 0.
    int item = 0;
    for (const long value : data)
        request.xclient.data.l[item++] = value;
    XSendEvent(dpy, DefaultRootWindow(dpy), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &request);
    XSync(dpy, False);
}

void activateAsATaskListDoes(Display *dpy, Window window)
{
    // Source 2 also keeps this request out of ActivationListener::take(), which keeps source 1
    // only.
    sendToWindowManager(dpy, window, "_NET_ACTIVE_WINDOW", {2, CurrentTime, 0});
}

void minimizeAsATaskListDoes(Display *dpy, Window window)
{
    sendToWindowManager(dpy, window, "WM_CHANGE_STATE", {IconicState});
}

void maximizeAsTheFrameDoes(Display *dpy, Window window)
{
    // _NET_WM_STATE_ADD of both, from a pager (source 2).
    sendToWindowManager(
        dpy, window, "_NET_WM_STATE",
        {1, static_cast<long>(XInternAtom(dpy, "_NET_WM_STATE_MAXIMIZED_HORZ", False)),
         static_cast<long>(XInternAtom(dpy, "_NET_WM_STATE_MAXIMIZED_VERT", False)), 2});
}

void moveAsAPagerDoes(Display *dpy, Window window, Point frameCorner)
{
    constexpr long northWest = 1;
    // Bits 8 and 9 mark x and y as given, so the zero width and height are ignored; the flags add
    // up to 1 + 768 + 8192 = 8961.
    constexpr long xAndY = (1 << 8) | (1 << 9);
    constexpr long fromAPager = 2 << 12;
    sendToWindowManager(dpy, window, "_NET_MOVERESIZE_WINDOW",
                        {northWest | xAndY | fromAPager, frameCorner.x, frameCorner.y, 0, 0});
}

void closeAsTheWindowManagerDoes(Display *dpy, Window window)
{
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(dpy, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty mask the event goes to the client that created the window, whatever events it
    // selected.
    XSendEvent(dpy, window, False, NoEventMask, &event);
    XSync(dpy, False);
}

WindowManagerProbe::WindowManagerProbe(Display *dpy)
    : dpy(dpy)
{
    XSetWindowAttributes attributes {};
    probe = XCreateWindow(dpy, DefaultRootWindow(dpy), -10, -10, 1, 1, 0, CopyFromParent, InputOnly,
                          CopyFromParent, 0, &attributes);
}

WindowManagerProbe::~WindowManagerProbe()
{
    XDestroyWindow(dpy, probe);
    XSync(dpy, False);
}

bool WindowManagerProbe::roundTrip()
{
    // An answer left from an earlier call would end the wait at once, so it goes before the new
    // request.
    XDeleteProperty(dpy, probe, XInternAtom(dpy, "_NET_FRAME_EXTENTS", False));
    sendToWindowManager(dpy, probe, "_NET_REQUEST_FRAME_EXTENTS", {});
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!frameExtentsOf(dpy, probe)) {
        if (std::chrono::steady_clock::now() > end) {
            std::cerr << "the window manager did not answer a frame-extents request in 2 s\n";
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

ActivationListener::ActivationListener()
    : dpy(XOpenDisplay(nullptr))
{
    if (!dpy)
        return;
    activeWindow = XInternAtom(dpy, "_NET_ACTIVE_WINDOW", False);
    // Qt sends its requests with StructureNotifyMask, EWMH's pagers with SubstructureNotifyMask:
    // both reach a client that listens for both.
    XSelectInput(dpy, DefaultRootWindow(dpy), StructureNotifyMask | SubstructureNotifyMask);
    // The server has the selection before the constructor returns, so requests sent from then on
    // are caught.
    XSync(dpy, False);
}

ActivationListener::~ActivationListener()
{
    if (dpy)
        XCloseDisplay(dpy);
}

bool ActivationListener::listening() const
{
    return dpy != nullptr;
}

std::vector<Window> ActivationListener::take()
{
    std::vector<Window> requested;
    if (!dpy)
        return requested;
    // Brings events the server has already sent into the local queue, which the loop then empties
    // without blocking.
    XSync(dpy, False);
    while (XPending(dpy) > 0) {
        XEvent event;
        XNextEvent(dpy, &event);
        // Other root window events are dropped here; a window asked for twice is listed twice.
        if (event.type == ClientMessage && event.xclient.message_type == activeWindow
            && event.xclient.data.l[0] == 1)
            requested.push_back(event.xclient.window);
    }
    return requested;
}

} // namespace x11
