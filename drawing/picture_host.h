// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace kurvalon {

class DrawingRecord;

// What a DrawingPicture needs of the window that shows it, and no more: the picture knows
// nothing else of the window, and the window implements this in an object of its own, so that
// none of these names stands beside QWidget's. Sizes and positions are logical pixels.
class PictureHost
{
public:
    // The client area's size, and the device pixel ratio of the screen it is on.
    virtual QSize clientSize() const = 0;
    virtual qreal deviceRatio() const = 0;
    // The button face the window shows, of the active colour group.
    virtual QColor buttonFace() const = 0;

    // Gives the client area this size at once; the outer size follows.
    virtual void resizeClient(QSize size) = 0;
    // The frame's top-left corner on the screen, and a move of it there at once.
    virtual QPoint framePosition() const = 0;
    virtual void placeFrame(QPoint corner) = 0;
    // The resizes and moves between these two calls are one change of geometry, which the window
    // may ask of the window system as such at the end; clientSize() and framePosition() tell the
    // geometry asked for meanwhile.
    virtual void beginGeometry() = 0;
    virtual void endGeometry() = 0;
    // Makes the window visible (restored if minimized), in front and active. A window that was
    // hidden has asked the picture to start empty by the time this returns.
    virtual void bringToFront() = 0;

    // This area of the picture is to be copied to the screen at the next paint.
    virtual void paintLater(const QRect &area) = 0;
    // What the picture shows has changed: the window tells screen readers.
    virtual void describe(const DrawingRecord &shown) = 0;

protected:
    ~PictureHost() = default;
};

} // namespace kurvalon
