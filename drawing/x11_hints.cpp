// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "drawing/x11_hints.h"

#include "placement/xcb_properties.h"

#include <QColor>
#include <QGuiApplication>
#include <QPoint>
#include <QScreen>
#include <QWidget>
#include <QtMath>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace kurvalon::x11 {

namespace {

struct SkipStates
{
    xcb_atom_t netWmState;
    std::array<xcb_atom_t, 2> skip; // task list, pager
};

SkipStates skipStates(xcb_connection_t *xcb)
{
    return {placement::xcbAtom(xcb, "_NET_WM_STATE"),
            {placement::xcbAtom(xcb, "_NET_WM_STATE_SKIP_TASKBAR"),
             placement::xcbAtom(xcb, "_NET_WM_STATE_SKIP_PAGER")}};
}

} // namespace

void skipTaskListBeforeMapping(QWidget &window)
{
    xcb_connection_t *xcb = placement::qtXcbConnection();
    if (!xcb || !window.isWindow())
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const SkipStates states = skipStates(xcb);
    // What is there already stays: the window manager erases the property when it withdraws a
    // window, but Qt may have put its own states there.
    std::vector<xcb_atom_t> atoms
        = placement::propertyItems(xcb, id, states.netWmState, XCB_ATOM_ATOM, 1024);
    for (const xcb_atom_t state : states.skip)
        if (std::find(atoms.begin(), atoms.end(), state) == atoms.end())
            atoms.push_back(state);
    // Qt 6.4's xcb plugin, mapping the window, reads _NET_WM_STATE and adds its own states to
    // what it finds there (QXcbWindow::setNetWmStateOnUnmappedWindow merges, it does not
    // replace), so these two reach the window manager with the mapping.
    xcb_change_property(xcb, XCB_PROP_MODE_REPLACE, id, states.netWmState, XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(atoms.size()), atoms.data());
    xcb_flush(xcb);
}

void askToSkipTaskList(QWidget &window)
{
    xcb_connection_t *xcb = placement::qtXcbConnection();
    if (!xcb || !window.isWindow() || !window.isVisible())
        return;
    const SkipStates states = skipStates(xcb);
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(xcb)).data;
    // The request EWMH gives a client for it: _NET_WM_STATE_ADD of both states, from a
    // normal application (source 1).
    xcb_client_message_event_t request {};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = static_cast<xcb_window_t>(window.winId());
    request.type = states.netWmState;
    request.data.data32[0] = 1; // _NET_WM_STATE_ADD
    request.data.data32[1] = states.skip[0];
    request.data.data32[2] = states.skip[1];
    request.data.data32[3] = 1;
    xcb_send_event(xcb, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&request));
    xcb_flush(xcb);
}

void setExposedAreaColour(QWidget &window, const QColor &colour)
{
    xcb_connection_t *xcb = placement::qtXcbConnection();
    if (!xcb || !window.isWindow())
        return;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(xcb)).data;
    // On a true-colour screen of 24 bits, Qt's only X11 visual here, a pixel value is 0xRRGGBB.
    if (screen->root_depth != 24)
        return;
    const std::uint32_t pixel = static_cast<std::uint32_t>(colour.rgb()) & 0xFFFFFFu;
    xcb_change_window_attributes(xcb, static_cast<xcb_window_t>(window.winId()), XCB_CW_BACK_PIXEL,
                                 &pixel);
    xcb_flush(xcb);
}

namespace {

// The window's WM_NORMAL_HINTS say Static gravity: a position it asks for is that of the client
// area, not of the frame (ICCCM 4.1.2.3). Qt writes NorthWest while the window's position is the
// frame's (as when it was first shown at its designed place) and Static once it asks for client
// areas; a request for the client area under NorthWest would put the frame there instead.
void announceStaticGravity(xcb_connection_t *xcb, xcb_window_t id)
{
    constexpr std::uint32_t hintCount = 18;
    constexpr std::uint32_t gravityFlag = 1u << 9; // PWinGravity
    constexpr std::size_t gravityItem = 17;
    constexpr std::uint32_t staticGravity = 10;
    std::array<std::uint32_t, hintCount> hints {};
    const std::vector<std::uint32_t> stored = placement::propertyItems(
        xcb, id, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, hintCount);
    std::copy_n(stored.begin(), std::min<std::size_t>(hintCount, stored.size()), hints.begin());
    if ((hints[0] & gravityFlag) && hints[gravityItem] == staticGravity)
        return;
    hints[0] |= gravityFlag;
    hints[gravityItem] = staticGravity;
    xcb_change_property(xcb, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NORMAL_HINTS,
                        XCB_ATOM_WM_SIZE_HINTS, 32, hintCount, hints.data());
}

} // namespace

void placeFrameExactly(QWidget &window, QPoint corner, QSize clientSize)
{
    xcb_connection_t *xcb = placement::qtXcbConnection();
    const qreal scale = window.devicePixelRatioF();
    if (!xcb || !window.isWindow() || !window.isVisible() || scale == 1.0)
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    // left, right, top, bottom
    const std::vector<std::uint32_t> extents = placement::propertyItems(
        xcb, id, placement::xcbAtom(xcb, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 4);
    if (extents.size() != 4)
        return;
    // Qt keeps each screen's corner in the X server's pixels and scales only the offset from it.
    const QScreen *screen = QGuiApplication::screenAt(corner);
    if (!screen)
        screen = window.screen();
    const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
    const std::int32_t x = origin.x() + qRound((corner.x() - origin.x()) * scale)
        + static_cast<std::int32_t>(extents[0]);
    const std::int32_t y = origin.y() + qRound((corner.y() - origin.y()) * scale)
        + static_cast<std::int32_t>(extents[2]);
    // A half pixel rounded down, as Qt maps a new window (595 at 1.5: 892); every other size as
    // Qt rounds it, which maps back to the same logical size.
    const auto pixels = [scale](int logical) {
        return static_cast<std::uint32_t>(std::max(1, qCeil(logical * scale - 0.5)));
    };
    announceStaticGravity(xcb, id);
    const std::uint32_t values[] = {static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y),
                                    pixels(clientSize.width()), pixels(clientSize.height())};
    xcb_configure_window(xcb, id,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH
                             | XCB_CONFIG_WINDOW_HEIGHT,
                         values);
    xcb_flush(xcb);
}

} // namespace kurvalon::x11
