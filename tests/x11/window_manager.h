// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include "tests/x11/geometry.h"

#include <X11/Xlib.h>

#include <initializer_list>
#include <vector>

// Requests between clients and the window manager, both ways, on a connection the caller opened.
namespace x11 {

// A client message about window to the root window, as EWMH has pagers and clients send their
// requests to the window manager; returns once the X server has it.
void sendToWindowManager(Display *dpy, Window window, const char *type,
                         std::initializer_list<long> data);

// What a task list does for the user, as a pager's requests (source 2) that window managers grant
// at once: activating a window (_NET_ACTIVE_WINDOW, which also restores a minimized one),
// minimizing it (WM_CHANGE_STATE to IconicState, as libwnck and xdotool ask for it), and
// maximizing it (_NET_WM_STATE, as the frame's maximize button does it).
void activateAsATaskListDoes(Display *dpy, Window window);
void minimizeAsATaskListDoes(Display *dpy, Window window);
void maximizeAsTheFrameDoes(Display *dpy, Window window);
// A move of the window's frame to this corner, as a pager or a user's drag hands it to the window
// manager (_NET_MOVERESIZE_WINDOW, NorthWest gravity, source 2): the window manager moves it.
void moveAsAPagerDoes(Display *dpy, Window window, Point frameCorner);

// The close request that a window manager sends for the close box or Alt+F4: a WM_PROTOCOLS
// client message carrying WM_DELETE_WINDOW. The program acts as if its close box were clicked.
void closeAsTheWindowManagerDoes(Display *dpy, Window window);

// A round trip to the window manager: a request that it answers (_NET_REQUEST_FRAME_EXTENTS, for
// an unmapped window of the caller's own, which it does not manage). A window manager reads its
// events in order, so by its answer it has handled what clients asked of it before (a raise, an
// activation, a new geometry), and the X server has what it did about them.
class WindowManagerProbe
{
public:
    explicit WindowManagerProbe(Display *dpy);
    ~WindowManagerProbe();
    WindowManagerProbe(const WindowManagerProbe &) = delete;
    WindowManagerProbe &operator=(const WindowManagerProbe &) = delete;

    // Returns once the window manager has answered; false, said on stderr, when it did not
    // within 2 s.
    bool roundTrip();

private:
    Display *dpy;
    Window probe;
};

// The activation requests that clients send to the window manager (_NET_ACTIVE_WINDOW from an
// application, source 1), as the X server hands them to every client listening on the root
// window: what a test of a program's activation checks, rather than which window the window
// manager happened to focus. Listens on a connection of its own (to $DISPLAY), so that the
// program's connection and its events stay as they are.
class ActivationListener
{
public:
    ActivationListener();
    ~ActivationListener();
    ActivationListener(const ActivationListener &) = delete;
    ActivationListener &operator=(const ActivationListener &) = delete;

    // Whether it listens (an X server answered).
    bool listening() const;
    // The windows asked for since the last call, in order: every request that the X server had
    // before this call (the sender's connection flushed).
    std::vector<Window> take();

private:
    Display *dpy;
    Atom activeWindow = None;
};

} // namespace x11
