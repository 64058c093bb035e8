// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

// A plot drawn for the window that the window manager gives, on a real X server: the picture has
// the client size the X server has, with its axes across the whole of it through the window's own
// centre, and the description names the range that the picture shows. ./test.sh runs these also
// under a window manager that gives a smaller client area than asked for and with openbox
// stopped for a moment right after the click (tests/gui/run_fit_checks.sh); under a window
// manager that grants the size asked for they hold as well.
#include "tests/gui/real_desktop_fixture.h"

#include "reading/drawing_description.h"

#include <QTimer>

#include <atomic>
#include <chrono>
#include <csignal>
#include <iostream>
#include <string>
#include <thread>

namespace {

class WindowManagerAnswers : public RealDesktopFixture
{
protected:
    void SetUp() override
    {
        RealDesktopFixture::SetUp();
        if (!IsSkipped())
            requireWindowManager();
        // The fields of the plot that lost its right part: f, f' and f'' reach far.
        setFields({"0.01", "0", "-0.5", "0", "2", "0.5", "30"});
    }

    // What the description says of the range of x that a picture of this client size shows.
    static std::string rangeFor(QSize client)
    {
        kurvalon::DrawingRecord record;
        record.clientResized(client.width(), client.height());
        kurvalon::DrawnPlot plot;
        plot.coefficients = {0.01, 0, -0.5, 0, 2, 0.5};
        plot.faktor = 30;
        plot.outerWidth = client.width() + 8;
        plot.outerHeight = client.height() + 27;
        plot.traced = true;
        record.plotDrawn(plot, '.');
        const std::string text = record.text();
        return text.substr(text.find("sichtbar von"));
    }

    // The full-screen picture, drawn for the client area the window has on the X server.
    void expectDrawnForTheWindow()
    {
        window_system::settle();
        const qreal ratio = form2().devicePixelRatioF();
        const std::optional<QSize> onServer = window_system::clientSize(form2());
        ASSERT_TRUE(onServer);
        const QSize given(qRound(onServer->width() / ratio), qRound(onServer->height() / ratio));
        // An answer after the plot's wait reaches the program with its next events, and the plot
        // is drawn again for it then.
        (void)QTest::qWaitFor(
            [&] { return form2().size() == given && form2().picture().size() == given; }, 2000);
        std::cout << "asked 1024 x 768, given " << given.width() << " x " << given.height() << "\n";
        EXPECT_EQ(form2().size(), given);
        EXPECT_EQ(form2().picture().size(), given);
        // The axes cross at the middle of the outer size (client plus 8 x 27) and run through
        // every column and row of the picture (the vertical one up to row 1, its line's end
        // pixel left out): none was cut off.
        const QImage image = form2().picture().image();
        const int cx = (given.width() + 8) / 2;
        const int cy = (given.height() + 27) / 2;
        const auto isAxis = [&](int x, int y) {
            return image.pixel(qFloor(x * ratio), qFloor(y * ratio)) == qRgb(0, 0, 0);
        };
        int missing = 0;
        for (int x = 0; x < given.width() && cy < given.height(); ++x)
            missing += isAxis(x, cy) ? 0 : 1;
        for (int y = 1; y < given.height() && cx < given.width(); ++y)
            missing += isAxis(cx, y) ? 0 : 1;
        EXPECT_EQ(missing, 0) << "pixels of the axes through (" << cx << ", " << cy << ") missing";
        const std::string range = rangeFor(given);
        EXPECT_NE(form2().accessibleDescription().toStdString().find(range), std::string::npos)
            << "the description does not say '" << range
            << "': " << form2().accessibleDescription().toStdString();
        EXPECT_EQ(screenAgainstPicture(), "");
    }
};

TEST_F(WindowManagerAnswers, FullScreenIsDrawnForTheClientAreaTheWindowManagerGives)
{
    click("Button1");
    click("Button2");
    click("Button12");
    EXPECT_TRUE(waitUntilActive(form2()));
    expectDrawnForTheWindow();
    // The run under a window manager that gives less than asked for names the most it gives.
    int width = 0;
    int height = 0;
    if (std::sscanf(qgetenv("KURVALON_TEST_WM_LIMIT").constData(), "%dx%d", &width, &height) == 2) {
        EXPECT_EQ(window_system::clientSize(form2()), QSize(width, height))
            << "the window manager did not give the size it was started with";
    }
}

// Only a size that the window manager gives soon after a plot is the plot's: the user resizing
// the window later keeps the picture as it is, cut.
TEST_F(WindowManagerAnswers, AUserResizeLaterThanAPlotKeepsThePicture)
{
    click("Button1");
    click("Button2");
    click("Button12");
    EXPECT_TRUE(waitUntilActive(form2()));
    window_system::settle();
    const QSize drawn = form2().size();
    const QImage before = form2().picture().image();
    // Longer than a window system's answer to a plot is waited for (3 s).
    QTest::qWait(3500);
    const QSize smaller = drawn - QSize(200, 100);
    const qreal ratio = form2().devicePixelRatioF();
    ASSERT_FALSE(window_system::grownBeforePainting(form2(), smaller * ratio).isNull())
        << "the window manager did not resize the window";
    ASSERT_TRUE(QTest::qWaitFor([&] { return form2().picture().size() == smaller; }));
    QTest::qWait(200);
    const QRect kept(QPoint(0, 0), smaller * ratio);
    EXPECT_TRUE(form2().picture().image() == before.copy(kept))
        << "the picture was drawn again for the user's size";
}

// Stopped right after the click, the window manager answers after the plot's wait is over: its
// late answer, the size asked for, cuts nothing.
TEST_F(WindowManagerAnswers, AWindowManagerStoppedAfterTheClickLosesNoColumn)
{
    bool isNumber = false;
    const auto pid
        = static_cast<pid_t>(qEnvironmentVariable("KURVALON_TEST_WM_PID").toInt(&isNumber));
    if (!isNumber || pid <= 0)
        GTEST_SKIP() << "needs the window manager's process (KURVALON_TEST_WM_PID)";
    // Whatever happens, the window manager runs again 300 ms after it was stopped, resumed from a
    // thread of the test's own: stopped while it held the X server (a server grab, as window
    // managers take while they frame a window), it leaves the program's every request waiting,
    // and an event loop waiting with it would never resume it.
    struct Resume
    {
        explicit Resume(pid_t pid)
            : pid(pid)
        {
        }
        pid_t pid;
        std::atomic<bool> stopped = false;
        std::thread timer;
        void stopFor(std::chrono::milliseconds pause)
        {
            if (timer.joinable() || kill(pid, SIGSTOP) != 0)
                return;
            stopped = true;
            timer = std::thread([this, pause] {
                std::this_thread::sleep_for(pause);
                now();
            });
        }
        void now()
        {
            if (stopped.exchange(false))
                kill(pid, SIGCONT);
        }
        ~Resume()
        {
            if (timer.joinable())
                timer.join();
            now();
        }
    } resume(pid);

    click("Button1");
    click("Button2");
    QPushButton &fullScreen = *button("Button12");
    bringInReach(fullScreen);
    const QMetaObject::Connection stopping
        = QObject::connect(&fullScreen, &QPushButton::pressed,
                           [&] { resume.stopFor(std::chrono::milliseconds(300)); });
    EXPECT_TRUE(userClick(fullScreen));
    QObject::disconnect(stopping);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !resume.stopped; }));
    EXPECT_TRUE(waitUntilActive(form2()));
    expectDrawnForTheWindow();
}

} // namespace
