// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include <QRect>

#include <optional>

class QScreen;

namespace kurvalon::placement {

// The work area of one monitor of several on X11, in logical pixels: the monitor less the docks
// and panels that reserve its edges (EWMH _NET_WM_STRUT_PARTIAL, or _NET_WM_STRUT), as a
// panel-aware program works it out; where no client reserves an edge (a window manager's own
// panel), the monitor within the work area that the window manager announces (_NET_WORKAREA).
// Qt 6.4 gives the whole monitor as its available geometry wherever there are several, since
// _NET_WORKAREA covers all of them together. None where Qt's own answer stands: one screen, a
// platform other than X11, or an available geometry that Qt did work out.
std::optional<QRect> monitorWorkArea(const QScreen &screen);

} // namespace kurvalon::placement
