#pragma once

#include "curves/curve_reading.h"

#include <QWidget>

// The reading point "Lesepunkt" of the drawing window: the keyboard's way to trace the curves
// for a screen reader. The window's keys move it (Left / Right a column, Home / End to the
// picture's edges, Ctrl+Left / Ctrl+Right to the previous / next named point, Up / Down to the
// previous / next curve in drawing order), and each key's reading becomes its accessible name.
//
// Qt 6.4 has no announcement event, so the reading reaches screen readers as a focused object
// whose name changes: the first key gives it the keyboard focus (a focus event: the reader says
// the name), every later key changes the name (a name-change event of the focused object, which
// readers speak). A reading that repeats the name (an edge, no further point) is announced too:
// the name is emptied first, which readers pass over.
//
// It is a transparent child over the whole client area: it paints nothing and lets the mouse
// through, so the picture, the screen and the context menu stay the window's. The window's own
// keys (Ctrl+C, the menu key) keep working while it has the focus. The picture changing (a plot,
// "Clear", a geometry change) ends the reading: it gives up the focus and starts again.
class ReadingPoint : public QWidget
{
public:
    explicit ReadingPoint(QWidget &window);

    // The picture changed: the reading ends, and the next key starts this one.
    void restart(kurvalon::CurveReading next);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void announce(const QString &text);

    kurvalon::CurveReading reading;
};
