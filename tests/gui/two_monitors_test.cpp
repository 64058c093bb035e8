// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

// The windows on a screen of two monitors side by side (RandR), as tests/gui/run_fit_checks.sh
// sets it up under openbox and metacity, with docks that reserve edges of single monitors: the
// main window starts on the primary monitor, and every other window opens on the monitor that
// holds the main window, wherever the user moved it, at its designed place from that monitor's
// corner and inside that monitor's work area. On one monitor these skip.
#include "tests/gui/real_desktop_fixture.h"

#include "about/about_window.h"
#include "placement/screen_fit.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

std::string text(const QRect &rect)
{
    return std::to_string(rect.x()) + ", " + std::to_string(rect.y()) + ", "
        + std::to_string(rect.width()) + " x " + std::to_string(rect.height());
}

class TwoMonitors : public RealDesktopFixture
{
protected:
    void SetUp() override
    {
        RealDesktopFixture::SetUp();
        if (IsSkipped())
            return;
        requireWindowManager();
        if (QGuiApplication::screens().size() < 2)
            GTEST_SKIP() << "needs a screen of two monitors";
        if (form1().devicePixelRatioF() != 1.0)
            GTEST_SKIP() << "places compared in logical pixels, at scale 1";
        for (const QScreen *screen : QGuiApplication::screens())
            monitors.push_back(screen->geometry());
        std::sort(monitors.begin(), monitors.end(),
                  [](const QRect &a, const QRect &b) { return a.x() < b.x(); });
        areas = monitors;
        // The work areas that the script's docks leave, left monitor first: "x,y,w,h;x,y,w,h".
        if (const char *given = std::getenv("KURVALON_TEST_WORK_AREAS")) {
            const QStringList parts = QString::fromUtf8(given).split(QLatin1Char(';'));
            for (int i = 0; i < parts.size() && i < int(areas.size()); ++i) {
                const QStringList n = parts[i].split(QLatin1Char(','));
                if (n.size() == 4)
                    areas[std::size_t(i)]
                        = QRect(n[0].toInt(), n[1].toInt(), n[2].toInt(), n[3].toInt());
            }
        }
    }

    std::optional<QRect> frame(const QWidget &window)
    {
        window_system::settle();
        return window_system::frameGeometry(window);
    }

    // Waits until the window's frame has its corner at that point.
    bool frameReaches(const QWidget &window, QPoint corner)
    {
        return QTest::qWaitFor([&] { return window_system::framePosition(window) == corner; },
                               3000);
    }

    std::vector<QRect> monitors;
    std::vector<QRect> areas;
};

TEST_F(TwoMonitors, EveryOtherWindowOpensOnTheMonitorThatHoldsTheMainWindow)
{
    setFields({"0", "0", "0", "1", "0", "-1", "20"});
    const QPoint aboutDesigned = windows.form3().pos();
    const QRect primary = QGuiApplication::primaryScreen()->geometry();
    const std::optional<QRect> start = frame(form1());
    ASSERT_TRUE(start);
    EXPECT_TRUE(primary.contains(*start)) << "the main window starts at " << text(*start);

    for (std::size_t index : {std::size_t {1}, std::size_t {0}}) {
        const QRect monitor = monitors[index];
        const QRect area = areas[index];
        SCOPED_TRACE("monitor " + text(monitor) + ", work area " + text(area));
        // The user moves the main window there, mostly onto it.
        const QPoint mainCorner = area.topLeft() + QPoint(400, 60);
        window_system::moveAsTheUserDoes(form1(), mainCorner);
        ASSERT_TRUE(frameReaches(form1(), mainCorner)) << "the window manager did not move it";

        click("Button1");
        EXPECT_TRUE(waitUntilActive(form2()));
        EXPECT_TRUE(frameReaches(form2(), monitor.topLeft() + QPoint(193, 349)))
            << "f zeichnen: " << text(frame(form2()).value_or(QRect()));

        // FullScreen at the monitor's corner, inside its work area, 1024 columns wide.
        click("Button12");
        EXPECT_TRUE(waitUntilActive(form2()));
        const QPoint corner(std::max(monitor.x(), area.x()), std::max(monitor.y(), area.y()));
        EXPECT_TRUE(frameReaches(form2(), corner));
        const std::optional<QRect> full = frame(form2());
        ASSERT_TRUE(full);
        EXPECT_TRUE(area.contains(*full)) << "FullScreen: " << text(*full);
        EXPECT_EQ(form2().width(), 1024);
        if (area.height() >= 768 + full->height() - form2().height()) {
            EXPECT_EQ(form2().height(), 768);
        }
        EXPECT_EQ(screenAgainstPicture(), "");
        std::cout << "monitor " << text(monitor) << ", work area " << text(area)
                  << ": FullScreen's frame " << text(*full) << "\n";

        // About stands in for the main window on its monitor; its Close brings that back there.
        click("Button5");
        EXPECT_TRUE(waitUntilActive(windows.form3()));
        EXPECT_TRUE(frameReaches(windows.form3(), monitor.topLeft() + aboutDesigned))
            << "About: " << text(frame(windows.form3()).value_or(QRect()));
        EXPECT_TRUE(userClick(*windows.form3().findChild<QPushButton *>("Button1")));
        EXPECT_TRUE(waitUntilActive(form1()));
        EXPECT_TRUE(frameReaches(form1(), mainCorner));
        window_system::waitForWithdrawals();
    }
}

} // namespace
