#include "tests/gui/window_system.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdio>

// One QApplication for the whole test process; CTest sets the offscreen platform. Listing the
// tests (CTest's discovery) needs no platform, so it runs without one.
int main(int argc, char *argv[])
{
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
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
    QApplication application(argc, argv);
    window_system::letTheWindowManagerFinishBeforeWindowsGo(application);
    return RUN_ALL_TESTS();
}
