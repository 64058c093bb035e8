// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "tests/x11/properties.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <limits>
#include <memory>

namespace x11 {

namespace {

// A window property as Xlib returns it: its items of the given format (8 or 32 bits) with their
// count; no items where the window has none of that type and format.
struct Property
{
    // Xlib allocated the data, so XFree must release it; a null pointer never reaches the deleter.
    std::unique_ptr<unsigned char, int (*)(void *)> data {nullptr, XFree};
    // Counted in items, not bytes. It can be 0 while data is set, so readers go by the count and
    // not by the pointer.
    unsigned long count = 0;
};

// Reads without deleting the property. A property of another type still comes back as Success, but
// with no items, so it ends as a count of 0 like a missing one.
Property propertyOf(Display *dpy, Window window, const char *name, Atom type, int format)
{
    Atom actualType = None;
    int actualFormat = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char *data = nullptr;
    // The length is in 32-bit units: all of it, however long (an icon's pixels are).
    if (XGetWindowProperty(dpy, window, XInternAtom(dpy, name, False), 0,
                           std::numeric_limits<long>::max() / 4, False, type, &actualType,
                           &actualFormat, &count, &remaining, &data)
            != Success
        || !data)
        return {};
    // The data is owned before the format is compared, so it is freed on a mismatch too. The count
    // then stays 0, which keeps callers from reading items of the wrong width.
    Property read;
    read.data.reset(data);
    if (actualFormat == format)
        read.count = count;
    return read;
}

std::string textOf(const Property &read)
{
    // The length comes from the count, not from a terminating zero.
    return std::string(reinterpret_cast<const char *>(read.data.get()), read.count);
}

// The window's parent and children, as XQueryTree gives them; nullopt where it fails.
struct Tree
{
    Window root = None;
    Window parent = None;
    std::vector<Window> children;
};

// Copies Xlib's list of children into the vector and frees it, so the caller owns nothing of
// Xlib's. A window without children gives a tree with an empty vector, unlike a failed query.
std::optional<Tree> treeOf(Display *dpy, Window window)
{
    Tree tree;
    Window *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(dpy, window, &tree.root, &tree.parent, &children, &count))
        return std::nullopt;
    if (children) {
        tree.children.assign(children, children + count);
        XFree(children);
    }
    return tree;
}

} // namespace

std::vector<unsigned long> longsOf(Display *dpy, Window window, const char *name, Atom type)
{
    const Property read = propertyOf(dpy, window, name, type, 32);
    // Xlib hands 32-bit items as longs.
    const auto *items = reinterpret_cast<const unsigned long *>(read.data.get());
    // Where long has 64 bits, each 32-bit item takes up a whole long, so the pointer steps by
    // longs. The count is checked first because without items there may be no data to point into.
    return read.count ? std::vector<unsigned long>(items, items + read.count)
                      : std::vector<unsigned long>();
}

// An empty _NET_WM_NAME falls back to WM_NAME just as a missing one does. WM_NAME is read with any
// type, since clients set it in different encodings; its bytes are returned unconverted.
std::string titleOf(Display *dpy, Window window)
{
    const Property title
        = propertyOf(dpy, window, "_NET_WM_NAME", XInternAtom(dpy, "UTF8_STRING", False), 8);
    if (title.count)
        return textOf(title);
    return textOf(propertyOf(dpy, window, "WM_NAME", AnyPropertyType, 8));
}

Window parentOf(Display *dpy, Window window)
{
    const std::optional<Tree> tree = treeOf(dpy, window);
    return tree ? tree->parent : None;
}

// Climbs one parent at a time. For a client inside a frame the first round moves to the frame, and
// the second finds the root as its parent and returns the frame. The root window has no parent and
// is returned itself; a query that fails on the way gives None.
Window topLevelOf(Display *dpy, Window window)
{
    for (;;) {
        const std::optional<Tree> tree = treeOf(dpy, window);
        if (!tree)
            return None;
        if (tree->parent == tree->root || tree->parent == None)
            return window;
        window = tree->parent;
    }
}

// Unmapped children are listed as well, so a caller who wants visible windows has to ask
// isViewable.
std::vector<Window> topLevelWindows(Display *dpy)
{
    const std::optional<Tree> tree = treeOf(dpy, DefaultRootWindow(dpy));
    return tree ? tree->children : std::vector<Window>();
}

Window topLevelAt(Display *dpy, Point screenPoint)
{
    const Window root = DefaultRootWindow(dpy);
    int x = 0;
    int y = 0;
    Window child = None;
    // Translating from the root to the root leaves the coordinates as they are; the call is made
    // for child, the mapped child of the root that contains the point.
    XTranslateCoordinates(dpy, root, root, screenPoint.x, screenPoint.y, &x, &y, &child);
    return child;
}

std::optional<Size> sizeOf(Display *dpy, Window window)
{
    Window root = None;
    int x = 0;
    int y = 0;
    unsigned int width = 0;
    unsigned int height = 0;
    unsigned int border = 0;
    unsigned int depth = 0;
    if (!XGetGeometry(dpy, window, &root, &x, &y, &width, &height, &border, &depth))
        return std::nullopt;
    // Xlib's width and height leave out the window's border.
    return Size {static_cast<int>(width), static_cast<int>(height)};
}

std::optional<Point> onRoot(Display *dpy, Window window, Point inWindow)
{
    int x = 0;
    int y = 0;
    Window child = None;
    if (!XTranslateCoordinates(dpy, window, DefaultRootWindow(dpy), inWindow.x, inWindow.y, &x, &y,
                               &child))
        return std::nullopt;
    return Point {x, y};
}

// Has three answers, so compare it with true: used alone as a condition, the optional says only
// that the query succeeded, even for a hidden window.
std::optional<bool> isViewable(Display *dpy, Window window)
{
    XWindowAttributes attributes {};
    if (!XGetWindowAttributes(dpy, window, &attributes))
        return std::nullopt;
    return attributes.map_state == IsViewable;
}

// The result need not be a window: X also reports None or PointerRoot here.
Window inputFocus(Display *dpy)
{
    Window focus = None;
    int revert = 0;
    XGetInputFocus(dpy, &focus, &revert);
    return focus;
}

std::optional<FrameExtents> frameExtentsOf(Display *dpy, Window window)
{
    // left, right, top, bottom
    const std::vector<unsigned long> sides
        = longsOf(dpy, window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
    if (sides.size() != 4)
        return std::nullopt;
    // The property's order is the order of the struct's fields, which this positional
    // initialization relies on.
    return FrameExtents {static_cast<int>(sides[0]), static_cast<int>(sides[1]),
                         static_cast<int>(sides[2]), static_cast<int>(sides[3])};
}

bool hasWindowManager(Display *dpy)
{
    // The property being there with type WINDOW is enough; its value is not looked at.
    return !longsOf(dpy, DefaultRootWindow(dpy), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW).empty();
}

std::vector<Window> managedWindows(Display *dpy)
{
    const std::vector<unsigned long> clients
        = longsOf(dpy, DefaultRootWindow(dpy), "_NET_CLIENT_LIST", XA_WINDOW);
    return std::vector<Window>(clients.begin(), clients.end());
}

std::optional<Rect> workArea(Display *dpy)
{
    const Window root = DefaultRootWindow(dpy);
    // x, y, width, height per desktop
    const std::vector<unsigned long> areas = longsOf(dpy, root, "_NET_WORKAREA", XA_CARDINAL);
    const std::vector<unsigned long> current
        = longsOf(dpy, root, "_NET_CURRENT_DESKTOP", XA_CARDINAL);
    // Without a current desktop announced, the first one's area is taken.
    const std::size_t desktop = current.empty() ? 0 : current.front();
    // Desktop 1 needs 8 numbers, because its area is items 4 to 7; a shorter list gives nullopt
    // rather than a read past its end.
    if (areas.size() < 4 * (desktop + 1))
        return std::nullopt;
    const auto item
        = [&](std::size_t index) { return static_cast<int>(areas[4 * desktop + index]); };
    return Rect {item(0), item(1), item(2), item(3)};
}

std::vector<std::string> taskbarEntries(Display *dpy)
{
    const Atom skipTaskbar = XInternAtom(dpy, "_NET_WM_STATE_SKIP_TASKBAR", False);
    std::vector<std::string> entries;
    for (const Window window : managedWindows(dpy)) {
        bool skipped = false;
        // A window without _NET_WM_STATE gives an empty list here and so counts as not skipped.
        for (const unsigned long state : longsOf(dpy, window, "_NET_WM_STATE", XA_ATOM))
            skipped = skipped || state == skipTaskbar;
        Window transientFor = None;
        // A hint that names None or the root window does not name another window, so such a window
        // keeps its entry.
        const bool transient = XGetTransientForHint(dpy, window, &transientFor)
            && transientFor != None && transientFor != DefaultRootWindow(dpy);
        if (!skipped && !transient)
            entries.push_back(titleOf(dpy, window));
    }
    return entries;
}

} // namespace x11
