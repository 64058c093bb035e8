#include "placement/frame_place.h"

#include <QEvent>
#include <QRect>
#include <QWidget>
#include <QWindow>

FramePlace::FramePlace(QWidget &window)
    : QObject(&window)
    , window(window)
{
    window.installEventFilter(this);
}

void FramePlace::move(QPoint place)
{
    QWindow *handle = window.windowHandle();
    if (handle && window.isVisible()) {
        // QWidget::move, so that the widget knows its place at once, puts the client area at the
        // corner plus the frame's size in logical pixels; at a fractional scale factor (1.5) that
        // size is rounded and lands the frame a pixel beside the corner, and so does a frame size
        // that Qt has from a state just left (maximized: no borders) until the window manager's
        // answer. So the frame's corner itself follows, in the window system's pixels, and that
        // request is the one the window manager ends with.
        window.move(place);
        handle->setFramePosition(place);
        asked = place;
        return;
    }
    window.move(place);
    corner = place;
}

void FramePlace::resize(QSize size)
{
    QWindow *handle = window.windowHandle();
    if (!asked || !window.isVisible() || !handle) {
        window.resize(size);
        return;
    }
    // Qt asks for the client area's place along with the size, and until the window manager has
    // answered the last move it takes the asked corner for the client area's. A window manager
    // (openbox) that sees the frame's corner asked for where it already put the client area
    // leaves the window there; so the client area is asked for about where it belongs, and
    // then the frame's corner, exactly.
    handle->setPosition(*asked + (window.geometry().topLeft() - window.pos()));
    window.resize(size);
    handle->setFramePosition(*asked);
}

QPoint FramePlace::position() const
{
    return asked && window.isVisible() ? *asked : window.pos();
}

bool FramePlace::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &window)
        return false;
    // The window manager's answer: from here on Qt knows the frame's place.
    if (event->type() == QEvent::Move && event->spontaneous())
        asked.reset();
    if (event->spontaneous())
        return false;
    if (event->type() == QEvent::Hide) {
        // Qt's idea of the frame is still right at this moment; the window manager's answer to
        // the hiding comes later.
        corner = position();
        frameOffset = window.geometry().topLeft() - window.pos();
        asked.reset();
        state = window.windowState() & ~Qt::WindowMinimized;
    } else if (event->type() == QEvent::Show && window.windowHandle()) {
        // Sent before the window is mapped: the window manager gets the place with the mapping.
        // The client area is asked for, not the frame: what Qt knows of the frame by now depends
        // on whether it has seen the window manager's answer to the hiding, while the same window
        // manager gives the window the same frame again.
        if (state != Qt::WindowNoState) {
            window.setWindowState(state);
        } else if (corner) {
            window.setGeometry(QRect(*corner + frameOffset, window.size()));
        }
    }
    return false;
}
