#include "app/minimized_together.h"

#include <QEvent>
#include <QWidget>
#include <QWindowStateChangeEvent>

MinimizedTogether::MinimizedTogether(QWidget &mainWindow, QWidget &drawingWindow)
    : mainWindow(mainWindow)
    , drawingWindow(drawingWindow)
{
    mainWindow.installEventFilter(this);
}

bool MinimizedTogether::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &mainWindow || event->type() != QEvent::WindowStateChange)
        return false;
    const bool wasMinimized
        = (static_cast<QWindowStateChangeEvent *>(event)->oldState() & Qt::WindowMinimized) != 0;
    const bool minimized = mainWindow.isMinimized();
    if (minimized && !wasMinimized) {
        takenAlong = drawingWindow.isVisible() && !drawingWindow.isMinimized();
        if (takenAlong)
            drawingWindow.setWindowState(drawingWindow.windowState() | Qt::WindowMinimized);
    } else if (!minimized && wasMinimized) {
        // Only what went with the main window comes back; a window hidden or brought back in the
        // meantime stays as it is.
        if (takenAlong && drawingWindow.isVisible() && drawingWindow.isMinimized())
            drawingWindow.setWindowState(drawingWindow.windowState() & ~Qt::WindowMinimized);
        takenAlong = false;
    }
    return false;
}
