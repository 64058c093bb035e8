// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "app/minimized_together.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace {

// How long the window manager may take to show the drawing window again, or to minimize it:
// milliseconds as a rule, seconds on a machine under load.
constexpr int answerMs = 3000;

} // namespace

MinimizedTogether::MinimizedTogether(QWidget &mainWindow, QWidget &drawingWindow)
    : mainWindow(mainWindow)
    , drawingWindow(drawingWindow)
{
    mainWindow.installEventFilter(this);
    // A window manager that never says it minimized the drawing window (it refused) does not
    // keep it away.
    restoreAnyway.setSingleShot(true);
    restoreAnyway.setInterval(answerMs);
    connect(&restoreAnyway, &QTimer::timeout, this, [this] {
        if (restoreWaiting) {
            restoreWaiting = false;
            minimizeAsked.invalidate();
            restoreDrawingWindow();
        }
    });
}

void MinimizedTogether::watchDrawingHandle()
{
    QWindow *handle = drawingWindow.windowHandle();
    if (!handle)
        return;
    handle->removeEventFilter(this);
    handle->installEventFilter(this);
}

void MinimizedTogether::minimizeDrawingWindow()
{
    watchDrawingHandle();
    minimizeAsked.start();
    drawingWindow.setWindowState(drawingWindow.windowState() | Qt::WindowMinimized);
}

void MinimizedTogether::bringBackDrawingWindow()
{
    if (minimizeAsked.isValid() && minimizeAsked.elapsed() < answerMs) {
        restoreWaiting = true;
        restoreAnyway.start();
        return;
    }
    restoreDrawingWindow();
}

void MinimizedTogether::restoreDrawingWindow()
{
    watchDrawingHandle();
    restoring.start();
    // Within the window's own report that it was minimized, the widget still has the state
    // before it (Qt updates it once the report has passed this filter), and a widget asked for
    // the state it believes it has does nothing: the restore goes to the window itself then.
    QWindow *handle = drawingWindow.windowHandle();
    if (handle && (handle->windowStates() & Qt::WindowMinimized) && !drawingWindow.isMinimized()) {
        handle->setWindowStates(handle->windowStates() & ~Qt::WindowMinimized);
        return;
    }
    drawingWindow.setWindowState(drawingWindow.windowState() & ~Qt::WindowMinimized);
}

bool MinimizedTogether::drawingHandleEvent(QEvent *event)
{
    QWindow *handle = drawingWindow.windowHandle();
    // The window manager's answer to the minimizing: the window's state minimized (its WM_STATE
    // on X11) and the window unmapped, which the window manager does after setting the state. A
    // window mapped again before it is unmapped stays minimized.
    const bool answer
        = event->type() == QEvent::WindowStateChange || event->type() == QEvent::Expose;
    if (answer && minimizeAsked.isValid() && (handle->windowStates() & Qt::WindowMinimized)
        && !handle->isExposed()) {
        minimizeAsked.invalidate();
        if (restoreWaiting) {
            restoreWaiting = false;
            restoreAnyway.stop();
            if (mainWindow.isVisible() && !mainWindow.isMinimized())
                restoreDrawingWindow();
        }
    }
    if (event->type() == QEvent::Expose && restoring.isValid() && handle->isExposed()) {
        const bool soon = restoring.elapsed() < answerMs;
        restoring.invalidate();
        if (soon && mainWindow.isVisible() && !mainWindow.isMinimized()) {
            mainWindow.raise();
            mainWindow.activateWindow();
        }
    }
    return false;
}

bool MinimizedTogether::eventFilter(QObject *watched, QEvent *event)
{
    if (watched && watched == drawingWindow.windowHandle())
        return drawingHandleEvent(event);
    if (watched != &mainWindow || event->type() != QEvent::WindowStateChange)
        return false;
    // The state before is the one last seen here: the event's own old state is the window's at
    // the moment the window system reported the change, and two reports in quick succession (a
    // minimize and a restore) both name the state before the first.
    const bool wasMinimized = mainMinimized;
    const bool minimized = mainWindow.isMinimized();
    mainMinimized = minimized;
    if (minimized && !wasMinimized) {
        restoring.invalidate();
        // A drawing window still waiting to come back went with the main window before.
        takenAlong = restoreWaiting || (drawingWindow.isVisible() && !drawingWindow.isMinimized());
        restoreWaiting = false;
        restoreAnyway.stop();
        if (takenAlong && !drawingWindow.isMinimized())
            minimizeDrawingWindow();
    } else if (!minimized && wasMinimized) {
        // Only what went with the main window comes back; a window hidden or brought back in the
        // meantime stays as it is. A minimizing the window manager has not yet answered counts as
        // minimized: until it does, the window system can still report the restore before it, and
        // the drawing window shows as not minimized for a moment.
        if (takenAlong && drawingWindow.isVisible()
            && (drawingWindow.isMinimized() || minimizeAsked.isValid()))
            bringBackDrawingWindow();
        takenAlong = false;
    }
    return false;
}
