// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include "reading/curve_reading.h"

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QRect>

#include <optional>

class QPainter;
class QWidget;

namespace kurvalon {
class DrawingPicture;
}

// The reading point as the drawing window shows it, for the eye: a ring about 7 logical pixels
// across with a 2-pixel line, centred on the pixel of the reading's sample, or where the sample
// lies off the picture a small triangle at the top or bottom edge of its column, pointing where
// the curve went; and the reading's text in a box beside it, on the side with room, inside the
// window. Colours from markerColours (curves/readable_background.h): the ring stands out from
// the background and from the curve, a rim of black or white parts it from any curve crossing it.
//
// An overlay: the window paints it over the picture, after it, in its paint event; the picture,
// what it holds and what is copied of it stay what the plot commands drew, and outside area() the
// screen shows the picture alone. It is shown while the window is active and a reading is under
// way, and comes back when the window is active again.
//
// Everything is placed in device pixels: at a device pixel ratio of 1.5 or 2 the ring is centred
// on the sample's device block and every edge falls on a device pixel's edge, so nothing is
// blurred; the text is drawn at the device's resolution.
class ReadingOverlay : public QObject
{
    Q_OBJECT

public:
    ReadingOverlay(QWidget &window, const kurvalon::DrawingPicture &picture);

    // Where the reading now stands, or nothing: the window repaints what the overlay covered and
    // what it covers now.
    void show(std::optional<kurvalon::CurveReading::Marker> marker);
    // Over what the painter has painted of the picture, where the window is active.
    void paint(QPainter &painter) const;
    // The window's logical pixels that the overlay covers; empty without a reading.
    QRect area() const;
    // Those of the ring or the triangle alone, with its rim; empty without a reading.
    QRect markArea() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The overlay's parts in device pixels.
    struct Layout
    {
        QPointF centre; // the middle of the sample's device block, or the triangle's apex
        QRect mark; // the ring or the triangle, with its rim
        QRect box;
        QRect text; // inside the box
        qreal ratio;
    };
    std::optional<Layout> layout() const;
    bool shown() const;
    void paintRing(QPainter &painter, const Layout &layout, QRgb ring, QRgb rim) const;
    void paintTriangle(QPainter &painter, const Layout &layout, QRgb ring, QRgb rim) const;

    QWidget &window;
    const kurvalon::DrawingPicture &picture;
    std::optional<kurvalon::CurveReading::Marker> marker;
};
