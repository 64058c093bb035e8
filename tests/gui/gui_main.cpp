// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "app/run_end.h"
#include "tests/gui/watchdog.h"
#include "tests/gui/window_system.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdio>

// One QApplication for the whole test process; CTest sets the offscreen platform. Listing the
// tests (CTest's discovery) needs no platform, so it runs without one.
int main(int argc, char *argv[])
{
    watchdog::start(watchdog::takeSeconds(argc, argv));
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    // tests/gui/run_on_x11.sh runs the X11 tests on several X servers at once, one test on each
    // at a time: CTest's resource allocation names the display this test got ("id:5,slots:1").
    const QByteArray given = qgetenv("CTEST_RESOURCE_GROUP_0_DISPLAYS");
    if (given.startsWith("id:"))
        qputenv("DISPLAY", ":" + given.mid(3).split(',').front());
    // The real X server and Wayland runs of CTest ask for xcb or wayland; where no such display
    // is given, they skip.
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (platform == QLatin1String("xcb") && qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::puts("no X display (DISPLAY is empty): skipped");
        return 77;
    }
    if (platform == QLatin1String("wayland") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::puts("no Wayland display (WAYLAND_DISPLAY is empty): skipped");
        return 77;
    }
    // The drawing window's keys play sounds: never to the user's own sound server. Only the sound
    // test gives one, a private server (tests/sound/run_sound.sh); every other run plays to an
    // address where none answers.
    if (qEnvironmentVariableIsEmpty("KURVALON_SOUND_MONITOR"))
        qputenv("PULSE_SERVER", "unix:/nonexistent/kurvalon-tests/no-sound-server");
    // The offscreen platform's screen is that of the real X server runs, 1280 x 1024: the
    // windows keep to the screen, and Qt's own offscreen screen is smaller than the full-screen
    // preset.
    if (platform == QLatin1String("offscreen"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" KURVALON_OFFSCREEN_SCREEN);
    QApplication application(argc, argv);
    window_system::letTheWindowManagerFinishBeforeWindowsGo(application);
    const int result = RUN_ALL_TESTS();
    // As the program ends its run (app/main.cpp).
    kurvalon::endWithoutWaylandTeardown(result);
    return result;
}
