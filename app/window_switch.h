// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

class QWidget;

// F6, the key with which desktops move between the parts of one program: the drawing window has
// no task-list entry, so window switchers (Alt+Tab) leave it out, and a keyboard user who went
// back to the main window reaches it again with F6. In the main window F6 brings the drawing
// window forward with the focus, where the drawing window is on the screen (shown and not
// minimized); in the drawing window it goes back to the main window. With only one of them on the
// screen it does nothing. Each window gets the focus back where it had it, the drawing window's
// reading point included.
class WindowSwitch : public QObject
{
public:
    // Both windows outlive this object.
    WindowSwitch(QWidget &mainWindow, QWidget &drawingWindow);

private:
    // From one window's F6 to the other window.
    void connectKey(QWidget &from, QWidget &to);
};
