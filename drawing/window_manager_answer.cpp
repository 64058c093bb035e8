/*
 * Holds the caller in a nested event loop until X11 events answer the window's request or a time
 * budget runs out. A request sets an awaited flag and installs the native event filter before wait
 * runs; the filter clears the flags as events arrive, and the last one cleared quits the loop. On
 * other platforms no flag is set, so wait returns at once.
 */
#include "drawing/window_manager_answer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>

WindowManagerAnswer::WindowManagerAnswer(QWidget &window)
    : window(window)
{
}

WindowManagerAnswer::~WindowManagerAnswer()
{
    if (listening)
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

void WindowManagerAnswer::listen()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    id = static_cast<unsigned int>(window.winId());
    if (!listening)
        QCoreApplication::instance()->installNativeEventFilter(this);
    listening = true;
}

void WindowManagerAnswer::sizeAsked(QSize size, QSize had, bool leftState)
{
    // An unchanged size may bring no event to wait for, and the wait would use up its whole
    // budget.
    if (size == had && !leftState)
        return;
    listen();
    sizeAwaited = listening;
    asked = size;
    before = had;
    onlyTheSizeAsked = leftState;
}

void WindowManagerAnswer::mappingAsked()
{
    listen();
    mappingAwaited = listening;
}

void WindowManagerAnswer::wait(std::chrono::milliseconds budget)
{
    // An answer filtered before this call has already cleared its flag, so no loop is started for
    // it.
    if (mappingAwaited || sizeAwaited) {
        QEventLoop waiting;
        loop = &waiting;
        // With the loop as its context, the timer cannot fire after an early answer has ended the
        // loop.
        QTimer::singleShot(budget, &waiting, &QEventLoop::quit);
        waiting.exec(QEventLoop::ExcludeUserInputEvents);
        loop = nullptr;
    }
    mappingAwaited = false;
    sizeAwaited = false;
    if (listening)
        QCoreApplication::instance()->removeNativeEventFilter(this);
    listening = false;
}

void WindowManagerAnswer::answered()
{
    // The loop ends after the events read with this one are delivered, the geometry among them.
    if (loop && !mappingAwaited && !sizeAwaited)
        loop->quit();
}

bool WindowManagerAnswer::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // A window manager's own ConfigureNotify is sent, flagged in the high bit.
    switch (event->response_type & 0x7F) {
    case XCB_EXPOSE:
        if (mappingAwaited && reinterpret_cast<const xcb_expose_event_t *>(event)->window == id) {
            mappingAwaited = false;
            answered();
        }
        break;
    case XCB_CONFIGURE_NOTIFY: {
        const auto *configure = reinterpret_cast<const xcb_configure_notify_event_t *>(event);
        if (!sizeAwaited || configure->window != id)
            break;
        // In logical pixels as Qt rounds them.
        const qreal ratio = window.devicePixelRatioF();
        const QSize given(qRound(configure->width / ratio), qRound(configure->height / ratio));
        // Asked for 800x600 from 640x480, a report of 640x480 keeps waiting; 700x500 ends the wait
        // unless a maximized or full-screen state was left.
        if (given == asked || (!onlyTheSizeAsked && given != before)) {
            sizeAwaited = false;
            answered();
        }
        break;
    }
    default:
        break;
    }
    // Even an awaited event goes on to Qt, which takes the window's new geometry from it.
    return false;
}
