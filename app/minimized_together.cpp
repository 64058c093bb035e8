#include "app/minimized_together.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>

namespace {

// How long the window manager may take to show the drawing window again: milliseconds as a rule,
// seconds on a machine under load.
constexpr qint64 restoreAnswerMs = 3000;

} // namespace

MinimizedTogether::MinimizedTogether(QWidget &mainWindow, QWidget &drawingWindow)
    : mainWindow(mainWindow)
    , drawingWindow(drawingWindow)
{
    mainWindow.installEventFilter(this);
}

void MinimizedTogether::restoreDrawingWindow()
{
    // Watched through its platform window, whose exposure tells that the window system shows it
    // again.
    QWindow *handle = drawingWindow.windowHandle();
    if (!handle)
        return;
    handle->removeEventFilter(this);
    handle->installEventFilter(this);
    restoring.start();
    drawingWindow.setWindowState(drawingWindow.windowState() & ~Qt::WindowMinimized);
}

bool MinimizedTogether::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == drawingWindow.windowHandle() && watched) {
        if (event->type() == QEvent::Expose && restoring.isValid()
            && drawingWindow.windowHandle()->isExposed()) {
            const bool soon = restoring.elapsed() < restoreAnswerMs;
            restoring.invalidate();
            if (soon && mainWindow.isVisible() && !mainWindow.isMinimized()) {
                mainWindow.raise();
                mainWindow.activateWindow();
            }
        }
        return false;
    }
    if (watched != &mainWindow || event->type() != QEvent::WindowStateChange)
        return false;
    const bool wasMinimized
        = (static_cast<QWindowStateChangeEvent *>(event)->oldState() & Qt::WindowMinimized) != 0;
    const bool minimized = mainWindow.isMinimized();
    if (minimized && !wasMinimized) {
        restoring.invalidate();
        takenAlong = drawingWindow.isVisible() && !drawingWindow.isMinimized();
        if (takenAlong)
            drawingWindow.setWindowState(drawingWindow.windowState() | Qt::WindowMinimized);
    } else if (!minimized && wasMinimized) {
        // Only what went with the main window comes back; a window hidden or brought back in the
        // meantime stays as it is.
        if (takenAlong && drawingWindow.isVisible() && drawingWindow.isMinimized())
            restoreDrawingWindow();
        takenAlong = false;
    }
    return false;
}
