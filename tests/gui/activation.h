#pragma once

#include "tests/gui/window_system.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

// Waits until window is the application's active window, the moment Qt hands it the keyboard
// focus. QTest::qWaitForWindowActive alone is not enough on X11: it returns as soon as the
// platform window has the input focus, and Qt's own activation (and with it the focus widget)
// follows when the window manager's focus event is processed.
//
// A window manager may refuse to activate a window whose request carries no recent user time,
// which the tests' requests never have; after a while the window gets the focus as a user's
// click would give it. And where the window system kept the focus on a window across a hide and
// show that came too fast for the window manager, Qt's widgets miss its return: they are told.
[[nodiscard]] inline bool waitUntilActive(QWidget &window)
{
    const auto active = [&window] { return QApplication::activeWindow() == &window; };
    if (QTest::qWaitFor(active, 250))
        return true;
    if (window.windowHandle() && QGuiApplication::focusWindow() == window.windowHandle())
        QApplication::setActiveWindow(&window);
    else
        window_system::focusAsAUserClickWould(window);
    return QTest::qWaitFor(active, 2000);
}

// What a test says when the window manager did not activate a window that the program asked to
// activate: activation is the window manager's to grant, and a test's synthetic input gives it
// no user time to grant it on.
inline constexpr const char *activationRefused
    = "the window manager did not activate the window on the program's request (focus-stealing "
      "prevention: synthetic input carries no user time)";
