// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include <QPoint>

class QScreen;
class QWidget;

// Which monitor a window opens on where there are several: the program's windows open where the
// user works, on the monitor of the main window, at the same place on it as on the first monitor.
namespace kurvalon::placement {

// The screen that holds the larger part of the window's frame (its last place, if hidden); the
// one at its centre, or the primary screen, where none holds any of it.
QScreen *screenHolding(const QWidget &window);

// The point at the same place from target's top-left corner as it lies from the top-left corner
// of its own screen (the primary screen where none holds it), in logical pixels: a designed
// place, which names a place on the primary screen, on another monitor. Unchanged on one screen.
QPoint carriedTo(QPoint point, const QScreen &target);

} // namespace kurvalon::placement
