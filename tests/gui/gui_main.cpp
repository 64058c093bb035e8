#include <QApplication>
#include <gtest/gtest.h>

// One QApplication for the whole test process; CTest sets the offscreen platform. Listing the
// tests (CTest's discovery) needs no platform, so it runs without one.
int main(int argc, char *argv[])
{
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
