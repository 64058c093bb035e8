// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class QWidget;

// Minimizing the main window minimizes the program: a visible drawing window leaves the screen
// with it, and restoring the main window brings it back, its picture unchanged. The two are
// independent top-level windows, which no window manager ties together, so the program does it:
// it follows the main window's state changes, from its frame's button, a task list or a key of
// the window manager alike. A drawing window that the user minimized alone stays minimized; the
// next plot brings it back.
//
// The user restored the program's entry, the main window's: once the drawing window is back on
// the screen, which makes a window manager put it in front and give it the focus, the main window
// comes in front of it again, active, with the focus where it was.
//
// The window manager answers the drawing window's minimizing a moment later. A restore asked for
// before that answer (the user restoring the program at once) would map a window that is still
// mapped, which does nothing, and the window manager would then minimize the drawing window for
// good; so such a restore waits for the answer.
class MinimizedTogether : public QObject
{
public:
    // Watches mainWindow; both windows outlive this object.
    MinimizedTogether(QWidget &mainWindow, QWidget &drawingWindow);

    // A plot brought the drawing window in front: it stays there, even if its restore, asked
    // for before, is shown only now.
    void plotShowedDrawingWindow() { restoring.invalidate(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void minimizeDrawingWindow();
    // Brings the drawing window back now, or once the window manager has minimized it.
    void bringBackDrawingWindow();
    void restoreDrawingWindow();
    // Watches the drawing window's platform window, whose state and exposure are the window
    // system's own.
    void watchDrawingHandle();
    bool drawingHandleEvent(QEvent *event);

    QWidget &mainWindow;
    QWidget &drawingWindow;
    // The main window's state as last seen.
    bool mainMinimized = false;
    // The drawing window was minimized with the main window, and is to come back with it.
    bool takenAlong = false;
    // The drawing window was asked to minimize, and the window manager has not yet said it did.
    QElapsedTimer minimizeAsked;
    // The main window is back, and the drawing window waits for that answer to follow it.
    bool restoreWaiting = false;
    QTimer restoreAnyway;
    // The drawing window is coming back: the main window goes in front once it is exposed, if
    // that happens soon (not at a later plot that shows it).
    QElapsedTimer restoring;
};
