// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include <QRect>

class QWidget;

// Where a window's frame goes so that the user can reach all of it: the designed place and size
// where they fit the screen, else the nearest that fits.
namespace kurvalon::placement {

// The frame moved into the area, keeping its size, where it reaches beyond it; on each side where
// it is larger than the area it takes the area's extent. A frame inside the area stays as it is.
// An empty area (no screen) leaves the frame as it is too.
QRect fitInto(QRect frame, QRect area);

// The part of the screen that windows may cover (the work area, without panels and docks) of the
// screen that holds point, or of the window's screen where no screen holds it, in logical
// pixels; on one monitor of several on X11, worked out from the docks' reserved edges
// (placement/work_area.h). At a fractional device pixel ratio Qt rounds the area to logical pixels,
// up as well as down; this keeps to those that lie inside the device pixels. Empty where there is
// no screen.
QRect availableArea(const QWidget &window, QPoint point);

} // namespace kurvalon::placement
