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
    if (awaitsNormalFrame()) {
        // What Qt knows of the frame is that of the state just left, until the window manager's
        // answer arrives: the client area goes where the frame of the normal state puts it.
        window.setGeometry(QRect(place + *normalFrameOffset, window.size()));
        return;
    }
    window.move(place);
    if (!window.isVisible())
        corner = place;
}

bool FramePlace::awaitsNormalFrame() const
{
    return window.isVisible() && leftSizedState && normalFrameOffset;
}

QPoint FramePlace::position() const
{
    if (awaitsNormalFrame())
        return window.geometry().topLeft() - *normalFrameOffset;
    return window.pos();
}

void FramePlace::forgetWindowState(bool leftSized)
{
    state = Qt::WindowNoState;
    if (leftSized && window.isVisible())
        leftSizedState = true;
}

bool FramePlace::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &window)
        return false;
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
        // The window manager's answer: from here on Qt knows the frame again.
        if (event->spontaneous())
            leftSizedState = false;
        if (!leftSizedState && window.isVisible() && window.windowState() == Qt::WindowNoState
            && window.geometry() != window.frameGeometry())
            normalFrameOffset = window.geometry().topLeft() - window.pos();
    }
    if (event->spontaneous())
        return false;
    if (event->type() == QEvent::Hide) {
        // Qt's idea of the frame is still right at this moment; the window manager's answer to
        // the hiding comes later.
        leftSizedState = false;
        corner = window.pos();
        frameOffset = window.geometry().topLeft() - window.pos();
        state = window.windowState() & ~Qt::WindowMinimized;
    } else if (event->type() == QEvent::Show && window.windowHandle()) {
        // Sent before the window is mapped: the window manager gets the place with the mapping.
        // The client area is asked for, not the frame: what Qt knows of the frame by now depends
        // on whether it has seen the window manager's answer to the hiding, while the same window
        // manager gives the window the same frame again.
        if (state != Qt::WindowNoState)
            window.setWindowState(state);
        else if (corner)
            window.setGeometry(QRect(*corner + frameOffset, window.size()));
    }
    return false;
}
