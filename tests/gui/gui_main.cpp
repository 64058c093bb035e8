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
    // The real X server runs of CTest ask for xcb; where no X display is given, they skip.
    if (qEnvironmentVariable("QT_QPA_PLATFORM") == QLatin1String("xcb")
        && qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::puts("no X display (DISPLAY is empty): skipped");
        return 77;
    }
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
