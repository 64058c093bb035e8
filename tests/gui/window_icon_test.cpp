// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

// The window icon as the X server holds it (_NET_WM_ICON), which window managers draw in title
// bars, task lists and window switchers: every window maps with its small sizes, and the larger
// ones follow within the first second of start-up.

#include "tests/gui/main_window_fixture.h"
#include "tests/gui/window_system.h"

#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <vector>

namespace {

// The square sizes in the window's _NET_WM_ICON (0 for an image that is not square).
std::vector<unsigned long> iconSizesOnTheServer(const QWidget &window)
{
    const std::vector<unsigned long> items = window_system::iconOf(window);
    std::vector<unsigned long> sizes;
    for (std::size_t at = 0; at + 2 <= items.size();) {
        const unsigned long width = items[at];
        const unsigned long height = items[at + 1];
        sizes.push_back(width == height ? width : 0);
        at += 2 + width * height;
    }
    return sizes;
}

bool holds(const std::vector<unsigned long> &sizes, std::initializer_list<unsigned long> wanted)
{
    for (const unsigned long size : wanted) {
        if (std::find(sizes.begin(), sizes.end(), size) == sizes.end())
            return false;
    }
    return true;
}

TEST(WindowIcon, EveryWindowMapsWithItsSmallIconAndTheLargerSizesFollowWithinASecond)
{
    if (!window_system::isX11())
        GTEST_SKIP() << "needs an X server: _NET_WM_ICON is the X server's";
    QElapsedTimer sinceStartUp;
    sinceStartUp.start();
    MainWindowSession session;
    const auto mapped = [](QWidget &window) {
        return QTest::qWaitFor([&window] { return window_system::isViewable(window) == true; },
                               5000);
    };
    ASSERT_TRUE(mapped(session.form1()));
    EXPECT_TRUE(holds(iconSizesOnTheServer(session.form1()), {16, 32}));
    ASSERT_FALSE(session.click("Button1").seen);
    ASSERT_TRUE(mapped(session.form2()));
    EXPECT_TRUE(holds(iconSizesOnTheServer(session.form2()), {16, 32}));

    for (QWidget *window :
         {static_cast<QWidget *>(&session.form1()), static_cast<QWidget *>(&session.form2())}) {
        SCOPED_TRACE(window->windowTitle().toStdString());
        EXPECT_TRUE(QTest::qWaitFor(
            [window] {
                const std::vector<unsigned long> sizes = iconSizesOnTheServer(*window);
                return holds(sizes, {16, 32, 48, 64}) && sizes.size() == 4;
            },
            static_cast<int>(std::max<qint64>(0, 1000 - sinceStartUp.elapsed()))));
    }
    session.form2().hide();
    session.form1().hide();
}

} // namespace
