// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "placement/work_area.h"

#include "placement/xcb_properties.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtMath>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace kurvalon::placement {

namespace {

// The edges that the clients' struts reserve, cut from the monitor (in the X server's pixels);
// whether any client reserves one at all.
bool cutStruts(xcb_connection_t *xcb, const xcb_screen_t &root, QRect &monitor)
{
    // Looked up without being created: a name the server does not know cannot be in use by any
    // client.
    const xcb_atom_t clientList = xcbAtom(xcb, "_NET_CLIENT_LIST", true);
    const xcb_atom_t partial = xcbAtom(xcb, "_NET_WM_STRUT_PARTIAL", true);
    const xcb_atom_t plain = xcbAtom(xcb, "_NET_WM_STRUT", true);
    if (clientList == XCB_ATOM_NONE || (partial == XCB_ATOM_NONE && plain == XCB_ATOM_NONE))
        return false;
    const std::vector<std::uint32_t> clients = propertyItems(
        xcb, askProperty(xcb, root.root, clientList, XCB_ATOM_WINDOW, 4096), XCB_ATOM_WINDOW);
    // All questions first, then the answers: one round trip, however many clients.
    std::vector<xcb_get_property_cookie_t> partials;
    std::vector<xcb_get_property_cookie_t> plains;
    for (const std::uint32_t client : clients) {
        // Both lists keep the order of clients, so index i means the same client in all three. If
        // one of the two atoms is unknown, its answers come back empty.
        partials.push_back(askProperty(xcb, client, partial, XCB_ATOM_CARDINAL, 12));
        plains.push_back(askProperty(xcb, client, plain, XCB_ATOM_CARDINAL, 4));
    }
    const int width = root.width_in_pixels;
    const int height = root.height_in_pixels;
    bool reserved = false;
    for (std::size_t i = 0; i < clients.size(); ++i) {
        // Both answers are collected even where the first is enough, so that no reply stays behind
        // on Qt's connection.
        std::vector<std::uint32_t> strut = propertyItems(xcb, partials[i], XCB_ATOM_CARDINAL);
        const std::vector<std::uint32_t> older = propertyItems(xcb, plains[i], XCB_ATOM_CARDINAL);
        if (strut.size() < 12 && older.size() >= 4) {
            // The whole edge of the root window.
            const auto w = static_cast<std::uint32_t>(width - 1);
            const auto h = static_cast<std::uint32_t>(height - 1);
            // An older strut has no ranges, so it gets full ones with inclusive ends: {0, 0, 30,
            // 0} on a 1920x1080 root reserves the top 30 rows from column 0 to 1919.
            strut = {older[0], older[1], older[2], older[3], 0, h, 0, h, 0, w, 0, w};
        }
        if (strut.size() < 12)
            continue;
        const auto at = [&strut](std::size_t index) { return static_cast<int>(strut[index]); };
        // left, right, top, bottom, then each edge's start and end along it
        const QRect left(0, at(4), at(0), at(5) - at(4) + 1);
        // Struts count from the root window's edges, not the monitor's: on a root 3840 wide, a
        // right strut of 50 covers columns 3790 to 3839.
        const QRect right(width - at(1), at(6), at(1), at(7) - at(6) + 1);
        const QRect top(at(8), 0, at(9) - at(8) + 1, at(2));
        const QRect bottom(at(10), height - at(3), at(11) - at(10) + 1, at(3));
        // Set for a strut on any monitor, so a dock elsewhere also keeps the caller from using the
        // announced area.
        reserved = reserved || at(0) > 0 || at(1) > 0 || at(2) > 0 || at(3) > 0;
        // For a monitor starting at x = 1920, a left strut of 1970 moves its left edge to 1970,
        // while one of 50 belongs to another monitor and does not intersect. Taking the maximum
        // keeps the deepest cut when several docks share an edge.
        if (at(0) > 0 && left.intersects(monitor))
            monitor.setLeft(std::max(monitor.left(), left.right() + 1));
        if (at(1) > 0 && right.intersects(monitor))
            monitor.setRight(std::min(monitor.right(), right.left() - 1));
        if (at(2) > 0 && top.intersects(monitor))
            monitor.setTop(std::max(monitor.top(), top.bottom() + 1));
        if (at(3) > 0 && bottom.intersects(monitor))
            monitor.setBottom(std::min(monitor.bottom(), bottom.top() - 1));
    }
    return reserved;
}

// The work area that the window manager announces for the current desktop.
QRect announcedWorkArea(xcb_connection_t *xcb, const xcb_screen_t &root)
{
    const xcb_get_property_cookie_t current = askProperty(
        xcb, root.root, xcbAtom(xcb, "_NET_CURRENT_DESKTOP", true), XCB_ATOM_CARDINAL, 1);
    // Four items per desktop (x, y, width, height), for up to 64 desktops.
    const xcb_get_property_cookie_t areas = askProperty(
        xcb, root.root, xcbAtom(xcb, "_NET_WORKAREA", true), XCB_ATOM_CARDINAL, 4 * 64);
    const std::vector<std::uint32_t> desktop = propertyItems(xcb, current, XCB_ATOM_CARDINAL);
    const std::vector<std::uint32_t> area = propertyItems(xcb, areas, XCB_ATOM_CARDINAL);
    // Desktop 2 starts at item 8. If the list is too short for that, the first desktop's area is
    // used.
    std::size_t first = desktop.empty() ? 0 : 4 * std::size_t {desktop[0]};
    if (first + 4 > area.size())
        first = 0;
    if (area.size() < first + 4)
        return {};
    return {static_cast<int>(area[first]), static_cast<int>(area[first + 1]),
            static_cast<int>(area[first + 2]), static_cast<int>(area[first + 3])};
}

} // namespace

std::optional<QRect> monitorWorkArea(const QScreen &screen)
{
    xcb_connection_t *xcb = qtXcbConnection();
    // An available geometry smaller than the screen means Qt already worked out the reserved
    // edges, so its answer stands.
    if (!xcb || QGuiApplication::screens().size() < 2
        || screen.availableGeometry() != screen.geometry())
        return std::nullopt;
    const xcb_screen_t *root = xcb_setup_roots_iterator(xcb_get_setup(xcb)).data;
    if (!root)
        return std::nullopt;
    // Qt keeps the screen's corner in the X server's pixels and scales its extent only.
    const QRect logical = screen.geometry();
    const qreal ratio = screen.devicePixelRatio();
    const QPoint origin = logical.topLeft();
    // At ratio 1.5, a logical 1280x720 screen at (1920, 0) becomes 1920x1080 at the same corner.
    QRect area(origin, QSize(qRound(logical.width() * ratio), qRound(logical.height() * ratio)));
    const QRect monitor = area;
    if (!cutStruts(xcb, *root, area)) {
        // The announced area can span all monitors, so only its part on this one counts; if there
        // is none, the whole monitor stays.
        const QRect announced = announcedWorkArea(xcb, *root).intersected(monitor);
        if (!announced.isEmpty())
            area = announced;
    }
    // Struts can use up the whole monitor; with no value returned, availableArea falls back to
    // Qt's available geometry.
    if (area.isEmpty())
        return std::nullopt;
    // Back to logical pixels, keeping to those that lie wholly inside.
    const auto inward = [ratio](int from, int start, int end, int &first, int &last) {
        // With from 1920 and ratio 1.5, a start of 1951 gives 1920 + ceil(20.67) = 1941. An
        // inclusive end of 3839 gives 1920 + floor(1280) - 1 = 3199; the 1 is added first to get
        // the outer edge of the last pixel, then taken off again.
        first = from + qCeil((start - from) / ratio);
        last = from + qFloor((end + 1 - from) / ratio) - 1;
    };
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    inward(origin.x(), area.left(), area.right(), left, right);
    inward(origin.y(), area.top(), area.bottom(), top, bottom);
    return QRect(QPoint(left, top), QPoint(right, bottom)).intersected(logical);
}

} // namespace kurvalon::placement
