// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include "about/about_window.h"
#include "app/main_window.h"
#include "app/window_set.h"
#include "drawing/drawing_window.h"
#include "tests/gui/message_boxes.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

#include <string>
#include <utility>
#include <vector>

// Which of the program's windows are visible, in the words of the window rules: "main",
// "main and drawing" or "About"; any other combination is spelled out window by window.
inline std::string visibleWindows(const WindowSet &windows)
{
    const bool main = windows.form1().isVisible();
    const bool drawing = windows.form2().isVisible();
    const bool about = windows.form3().isVisible();
    if (main && !about)
        return drawing ? "main and drawing" : "main";
    if (about && !main && !drawing)
        return "About";
    return std::string("main ") + (main ? "shown" : "hidden") + ", drawing "
        + (drawing ? "shown" : "hidden") + ", About " + (about ? "shown" : "hidden");
}

// The window system's close request (close box, Alt+F4), as the platform delivers it: a
// spontaneous close event to the platform window, which hands it to the widget and hides the
// widget if it accepts. (QWindow::close() would count as the program's own request instead.)
// Returns whether the widget accepted it.
inline bool requestCloseFromFrame(QWidget &window)
{
    // A window that was never shown has no platform window yet; asking for its id makes one.
    window.winId();
    QCloseEvent event;
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::instance()->notify(window.windowHandle(), &event);
    return event.isAccepted();
}
