// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "placement/screen_fit.h"

#include "placement/work_area.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <optional>

namespace kurvalon::placement {

namespace {

// One axis: the start and extent of the frame within those of the area.
void fitAxis(int &start, int &extent, int areaStart, int areaExtent)
{
    if (extent > areaExtent) {
        start = areaStart;
        extent = areaExtent;
        return;
    }
    start = std::clamp(start, areaStart, areaStart + areaExtent - extent);
}

} // namespace

QRect fitInto(QRect frame, QRect area)
{
    if (area.isEmpty())
        return frame;
    int x = frame.x();
    int y = frame.y();
    int width = frame.width();
    int height = frame.height();
    fitAxis(x, width, area.x(), area.width());
    fitAxis(y, height, area.y(), area.height());
    return {x, y, width, height};
}

QRect availableArea(const QWidget &window, QPoint point)
{
    QScreen *screen = QGuiApplication::screenAt(point);
    if (!screen)
        screen = window.screen();
    if (!screen)
        return {};
    if (const std::optional<QRect> monitor = monitorWorkArea(*screen))
        return *monitor;
    QRect area = screen->availableGeometry();
    const qreal ratio = screen->devicePixelRatio();
    // The last logical column and row may end half a device pixel beyond the screen.
    if (ratio != std::floor(ratio))
        area.adjust(0, 0, -1, -1);
    return area;
}

} // namespace kurvalon::placement
