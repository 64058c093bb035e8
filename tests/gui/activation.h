// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

// Waits until window is the application's active window, the moment Qt hands it the keyboard
// focus. QTest::qWaitForWindowActive alone is not enough on X11: it returns as soon as the
// platform window has the input focus, and Qt's own activation (and with it the focus widget)
// follows when the window manager's focus event is processed.
//
// It only waits: the activation has to come from the program's request (or the user's input
// that the test gives), never from the test.
[[nodiscard]] inline bool waitUntilActive(QWidget &window)
{
    return QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; }, 3000);
}
