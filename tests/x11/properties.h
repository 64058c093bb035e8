// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include "tests/x11/geometry.h"

#include <X11/Xlib.h>

#include <optional>
#include <string>
#include <vector>

// What the X server holds of windows, read on a connection the caller opened: properties, the
// window tree and geometry, and what a window manager announces there (EWMH). Each read is a
// round trip, so the X server has handled every request sent on that connection before it (Qt's
// own too, on Qt's connection); a read that fails gives empty, None or nullopt.
namespace x11 {

// A property of 32-bit items (CARDINAL, WINDOW, ATOM) in full, as longs, the way Xlib returns
// them; empty where the window has no such property of that type.
std::vector<unsigned long> longsOf(Display *dpy, Window window, const char *name, Atom type);

// The window's title as task lists show it: _NET_WM_NAME (UTF-8), where a client set only the
// older WM_NAME that one.
std::string titleOf(Display *dpy, Window window);

// The window's parent.
Window parentOf(Display *dpy, Window window);
// The window's ancestor that is a child of the root window: its frame under a window manager,
// the window itself without one.
Window topLevelOf(Display *dpy, Window window);
// The children of the root window, from the bottom of the stacking order to its top.
std::vector<Window> topLevelWindows(Display *dpy);
// The child of the root window that is mapped at that point of the screen: the frame on top
// there under a window manager. None where the root window itself shows.
Window topLevelAt(Display *dpy, Point screenPoint);

// The size of the window's client area (of the root window: the screen).
std::optional<Size> sizeOf(Display *dpy, Window window);
// Where the X server has that point of the window's client area on the screen.
std::optional<Point> onRoot(Display *dpy, Window window, Point inWindow);
// Whether the window is mapped and viewable: a minimized (iconified) or hidden one is not, nor
// one whose parent is unmapped.
std::optional<bool> isViewable(Display *dpy, Window window);
// The window that has the keyboard focus.
Window inputFocus(Display *dpy);

// The frame that the window manager announced around the window's client area
// (_NET_FRAME_EXTENTS), in pixels on each side; nullopt where it announced none.
struct FrameExtents
{
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};
std::optional<FrameExtents> frameExtentsOf(Display *dpy, Window window);

// Whether a window manager runs (it announces itself on the root window,
// _NET_SUPPORTING_WM_CHECK).
bool hasWindowManager(Display *dpy);
// The windows it manages (_NET_CLIENT_LIST), boxes and windows left out of task lists included.
std::vector<Window> managedWindows(Display *dpy);
// The work area it announces for the current desktop (_NET_WORKAREA): the screen less its panels.
std::optional<Rect> workArea(Display *dpy);
// The titles of the windows that a task list shows: the managed windows without those that ask
// to be skipped (_NET_WM_STATE_SKIP_TASKBAR) and without those transient for another window (the
// rule of libwnck, the task list of GNOME Flashback, Xfce and MATE).
std::vector<std::string> taskbarEntries(Display *dpy);

} // namespace x11
