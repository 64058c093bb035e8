// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "placement/frame_place.h"

#include "placement/monitors.h"
#include "placement/screen_fit.h"
#include "placement/window_manager_answer.h"

#include <QApplication>
#include <QEvent>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <chrono>

namespace {

// The frame around a framed window's client area, where Qt knows one.
std::optional<QMargins> marginsOf(const QWidget &window)
{
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    if (frame == client)
        return std::nullopt;
    return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                    frame.right() - client.right(), frame.bottom() - client.bottom());
}

QSize grown(QSize size, const QMargins &margins)
{
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

// More than any window manager's frame (a title bar at scale 2): a client area that lies this far
// inside the screen's area fits with whatever frame it gets.
const QMargins largestFrame(16, 64, 16, 16);

// How long the window's first showing waits for the window manager's estimate of its frame.
constexpr std::chrono::milliseconds extentsBudget {100};

} // namespace

FramePlace::FramePlace(QWidget &window)
    : QObject(&window)
    , window(window)
    , answer(std::make_unique<WindowManagerAnswer>(window))
{
    window.installEventFilter(this);
}

FramePlace::~FramePlace() = default;

void FramePlace::opensBeside(const QWidget &followed)
{
    leader = &followed;
}

QPoint FramePlace::opening(QPoint at) const
{
    QScreen *target = leader ? kurvalon::placement::screenHolding(*leader)
                             : (corner ? nullptr : QGuiApplication::primaryScreen());
    return target ? kurvalon::placement::carriedTo(at, *target) : at;
}

void FramePlace::place(QPoint place, QSize clientSize)
{
    if (!window.isVisible()) {
        window.resize(clientSize);
        window.move(place);
        corner = place;
        return;
    }
    // One request with the place and the size, so that the window manager never sees a size
    // that is not the one asked for.
    const QPoint offset = awaitsNormalFrame()
        // What Qt knows of the frame is that of the state just left, until the window manager's
        // answer arrives: the client area goes where the frame of the normal state puts it.
        ? QPoint(normalMargins->left(), normalMargins->top())
        : window.geometry().topLeft() - window.pos();
    window.setGeometry(QRect(place + offset, clientSize));
}

bool FramePlace::awaitsNormalFrame() const
{
    return window.isVisible() && leftSizedState && normalMargins;
}

QPoint FramePlace::position() const
{
    if (awaitsNormalFrame())
        return window.geometry().topLeft() - QPoint(normalMargins->left(), normalMargins->top());
    return window.pos();
}

void FramePlace::forgetWindowState(bool leftSized)
{
    state = Qt::WindowNoState;
    if (leftSized && window.isVisible())
        leftSizedState = true;
}

std::optional<QMargins> FramePlace::frameMargins() const
{
    if (normalMargins)
        return normalMargins;
    for (const QWidget *other : QApplication::topLevelWidgets()) {
        if (other == &window || !other->isVisible() || other->windowState() != Qt::WindowNoState)
            continue;
        if (const std::optional<QMargins> margins = marginsOf(*other))
            return margins;
    }
    return std::nullopt;
}

QRect FramePlace::fittedWith(QPoint place, QSize clientSize, const QMargins &margins) const
{
    const QRect frame(place, grown(clientSize, margins));
    const QRect fit = kurvalon::placement::fitInto(
        frame, kurvalon::placement::availableArea(window, frame.center()));
    if (fit == frame)
        return QRect(place, clientSize);
    const QSize client = fit.size().shrunkBy(margins);
    return QRect(fit.topLeft(), client.expandedTo(QSize(1, 1)));
}

QRect FramePlace::fitted(QPoint place, QSize clientSize) const
{
    return fittedWith(place, clientSize, frameMargins().value_or(QMargins()));
}

QRect FramePlace::fittedForShowing(QPoint place, QSize clientSize)
{
    if (const std::optional<QMargins> margins = frameMargins())
        return fittedWith(place, clientSize, *margins);
    // Far enough inside, whatever the frame: nothing to ask (the usual case, a large screen).
    const QRect roomy = fittedWith(place, clientSize, largestFrame);
    if (roomy == QRect(place, clientSize))
        return roomy;
    return fittedWith(place, clientSize, answer->frameExtents(extentsBudget).value_or(QMargins()));
}

void FramePlace::placeHidden(QPoint place, QSize clientSize)
{
    // The frame's corner goes to the window manager as such (the window's position with
    // NorthWest gravity), in the X server's pixels as Qt rounds them: the same frame at every
    // scale factor, whatever Qt knows of the frame by now. The widget's own record then agrees
    // with the window's, or its showing would ask for a client area there instead.
    QWindow *handle = window.windowHandle();
    handle->resize(clientSize);
    handle->setFramePosition(place);
    window.setGeometry(handle->geometry());
}

bool FramePlace::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &window)
        return false;
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
        // The window manager's answer: from here on Qt knows the frame again.
        if (event->spontaneous())
            leftSizedState = false;
        if (!leftSizedState && window.isVisible() && window.windowState() == Qt::WindowNoState) {
            if (const std::optional<QMargins> margins = marginsOf(window))
                normalMargins = margins;
        }
    }
    if (event->spontaneous())
        return false;
    if (event->type() == QEvent::Hide) {
        // Qt's idea of the frame is still right at this moment; the window manager's answer to
        // the hiding comes later.
        leftSizedState = false;
        corner = window.pos();
        state = window.windowState() & ~Qt::WindowMinimized;
    } else if (event->type() == QEvent::Show && window.windowHandle()) {
        // Sent before the window is mapped: the window manager gets the place with the mapping.
        if (state != Qt::WindowNoState) {
            window.setWindowState(state);
            return false;
        }
        const QPoint from = opening(corner.value_or(window.pos()));
        const QRect fit = fittedForShowing(from, window.size());
        // A window shown for the first time at its designed place that fits keeps Qt's own
        // request, which names the frame's corner already.
        if (corner || from != window.pos() || fit != QRect(from, window.size()))
            placeHidden(fit.topLeft(), fit.size());
    }
    return false;
}
