#pragma once

#include <QObject>

class QWidget;

// Minimizing the main window minimizes the program: a visible drawing window leaves the screen
// with it, and restoring the main window brings it back, its picture unchanged. The two are
// independent top-level windows, which no window manager ties together, so the program does it:
// it follows the main window's state changes, from its frame's button, a task list or a key of
// the window manager alike. A drawing window that the user minimized alone stays minimized; the
// next plot brings it back.
class MinimizedTogether : public QObject
{
public:
    // Watches mainWindow; both windows outlive this object.
    MinimizedTogether(QWidget &mainWindow, QWidget &drawingWindow);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &mainWindow;
    QWidget &drawingWindow;
    // The drawing window was minimized with the main window, and is to come back with it.
    bool takenAlong = false;
};
