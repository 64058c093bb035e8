// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include "reading/curve_reading.h"

#include <QObject>

#include <array>
#include <cstdint>

class QWidget;
class ReadingOverlay;

// The reading point "Lesepunkt" of the drawing window: the keyboard's and the mouse's way to
// trace the curves, for a screen reader and for the eye. The window's keys move it (Left / Right
// a column, Home / End to the picture's edges, Ctrl+Left / Ctrl+Right to the previous / next
// named point, Up / Down to the previous / next curve in drawing order), a left click in the
// picture puts it on the nearest curve at the clicked column, and each reading is announced and
// shown (ReadingOverlay).
//
// Qt 6.4 has no announcement event, and its AT-SPI bridge sends a name change with the object
// instead of the new name, which screen readers cannot speak (Orca 43 fails on it). What every
// reader speaks is the name of an object that takes the focus. So the reading point is two
// accessible children that take turns: each key writes its reading into the name of the one
// without the focus and gives it the focus (a name change, then a focus event of that child).
// The first one also says, at the first key of the session's first reading, which keys there
// are; later readings leave it to the window's description, which names them.
//
// Both are transparent children: they paint nothing and let the mouse through, so the picture
// and the context menu stay the window's, and the window's clicks come to the reading point
// through it. Idle they lie over the client area; the one that takes the focus with a reading
// lies on the ring's box (or the triangle's), so that a magnifier, which follows the focus by
// its extents, shows the point read. Before them lies the picture "Bild", a child over the whole
// client area that never takes the focus: a screen reader asks what lies under the pointer at
// a click, takes the first child there, and would take a focused point found there for the
// clicked object and then not say the reading the click gave it (Orca 43 does so). The window's own
// keys (Ctrl+C, the menu key) keep working while one has the focus, and neither is reached by
// Tab or given the focus when the window is activated. The picture changing (a plot, "Clear", a
// geometry change) ends the reading: the focus goes back to the window, and the next key starts
// again.
class ReadingPoint : public QObject
{
    Q_OBJECT

public:
    ReadingPoint(QWidget &window, ReadingOverlay &overlay);

    // The picture changed: the reading ends, and the next key starts this one.
    void restart(kurvalon::CurveReading next);

    // For the reading's sound (drawing/reading_sound.h): the reading itself, a move of the point
    // as the sound passes a column (nothing is said), and a text said as a key's reading is.
    kurvalon::CurveReading &curveReading() { return reading; }
    void moveTo(std::int64_t column);
    void announce(const QString &text);

signals:
    // A key or a click moved the reading point (or tried to) and its reading was announced.
    void stepped();
    // The reading ended with the picture.
    void restarted();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placePoints();

    QWidget &window;
    ReadingOverlay &overlay;
    QWidget *picture;
    std::array<QWidget *, 2> points;
    kurvalon::CurveReading reading;
    bool keysHelpSaid = false;
};
