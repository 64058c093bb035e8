// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "placement/monitors.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace kurvalon::placement {

QScreen *screenHolding(const QWidget &window)
{
    const QRect frame = window.frameGeometry();
    QScreen *holding = nullptr;
    qint64 largest = 0;
    for (QScreen *screen : QGuiApplication::screens()) {
        const QRect common = screen->geometry().intersected(frame);
        const qint64 area = qint64(common.width()) * common.height();
        if (area > largest) {
            largest = area;
            holding = screen;
        }
    }
    if (!holding)
        holding = QGuiApplication::screenAt(frame.center());
    return holding ? holding : QGuiApplication::primaryScreen();
}

QPoint carriedTo(QPoint point, const QScreen &target)
{
    const QScreen *from = QGuiApplication::screenAt(point);
    if (!from)
        from = QGuiApplication::primaryScreen();
    if (!from || from == &target)
        return point;
    // Qt keeps each screen's corner in the X server's pixels and scales only from there on, so
    // the offset from the corner is in logical pixels on every screen alike.
    return point - from->geometry().topLeft() + target.geometry().topLeft();
}

} // namespace kurvalon::placement
