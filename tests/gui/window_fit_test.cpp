// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

// Every window within the screen on a real X server with a window manager, and every button of
// the main window where the user can click it. ./test.sh runs these also on screens of 1366 x 768
// (at the scales 1, 1.25, 1.5 and 2 and with large text, Xft.dpi 120) and 1920 x 1080 (at 1.5 and
// 2), under openbox and metacity (tests/gui/run_fit_checks.sh); on the large screen of the X11
// run nothing moves.
#include "tests/gui/real_desktop_fixture.h"

#include <QScreen>

#include <iostream>
#include <string>
#include <vector>

namespace {

std::string text(const QRect &rect)
{
    return std::to_string(rect.x()) + ", " + std::to_string(rect.y()) + ", "
        + std::to_string(rect.width()) + " x " + std::to_string(rect.height());
}

class WindowFit : public RealDesktopFixture
{
protected:
    void SetUp() override
    {
        RealDesktopFixture::SetUp();
        if (!IsSkipped())
            requireWindowManager();
    }

    QRect screen() { return window_system::screenRect().value_or(QRect()); }

    // Every window of the program on the screen lies inside it, its frame included; returns
    // where the X server has the frames, for the output.
    std::string expectInsideTheScreen(const char *after)
    {
        window_system::settle();
        std::string frames;
        for (QWidget *window : {static_cast<QWidget *>(&form1()), static_cast<QWidget *>(&form2()),
                                static_cast<QWidget *>(&windows.form3())}) {
            if (!window->isVisible() || window->isMinimized())
                continue;
            const std::optional<QRect> frame = window_system::frameGeometry(*window);
            EXPECT_TRUE(frame) << after;
            if (!frame)
                continue;
            EXPECT_TRUE(screen().contains(*frame))
                << after << ": the frame of " << window->windowTitle().toStdString() << " at "
                << text(*frame) << " is not inside the screen " << text(screen());
            frames += window->windowTitle().toStdString() + " " + text(*frame) + "; ";
        }
        return frames;
    }

    // The user's click on the button, on the screen, wherever it is.
    void expectClickable(QPushButton &target)
    {
        bringInReach(target);
        const std::optional<QRect> at = window_system::screenRectOf(target);
        ASSERT_TRUE(at);
        EXPECT_TRUE(screen().contains(*at))
            << target.text().toStdString() << " at " << text(*at) << " is not on the screen";
        EXPECT_TRUE(userClick(target));
    }
};

TEST_F(WindowFit, EveryWindowStaysOnTheScreenAndEveryButtonTakesTheUsersClick)
{
    setFields({"0", "0", "0", "1", "0", "-1", "20"});
    std::cout << "screen " << text(screen()) << ", device pixel ratio "
              << form1().devicePixelRatioF() << "\n";
    std::cout << "start: " << expectInsideTheScreen("start") << "\n";
    struct Command
    {
        const char *button;
        bool plots;
    };
    const Command commands[] = {{"Button1", true},  {"Button4", true},  {"Button10", true},
                                {"Button11", true}, {"Button12", true}, {"Button2", false},
                                {"Button7", false}, {"Button8", false}, {"Button9", false}};
    for (const auto &[name, plots] : commands) {
        SCOPED_TRACE(name);
        expectClickable(*button(name));
        // A plot ends with the drawing window's activation, which the window manager may grant
        // after the click has returned.
        if (plots) {
            EXPECT_TRUE(waitUntilActive(form2()));
        }
        std::cout << button(name)->text().toStdString() << ": " << expectInsideTheScreen(name)
                  << "\n";
    }

    // FullScreen's client area is its designed 1024 x 768 where the screen has room for it, and
    // else fills the screen in the direction that lacks room.
    click("Button12");
    EXPECT_TRUE(waitUntilActive(form2()));
    const std::optional<QRect> frame = window_system::frameGeometry(form2());
    ASSERT_TRUE(frame);
    const QSize designed = QSize(1024, 768) * form2().devicePixelRatioF();
    const QSize client = form2().size() * form2().devicePixelRatioF();
    const QSize around = frame->size() - client;
    // Within the pixel that a fractional device pixel ratio and the rounding to logical pixels
    // take.
    const int slack = qCeil(form2().devicePixelRatioF()) + 1;
    if (designed.width() + around.width() <= screen().width())
        EXPECT_EQ(form2().width(), 1024);
    else
        EXPECT_GE(frame->width(), screen().width() - slack);
    if (designed.height() + around.height() <= screen().height())
        EXPECT_EQ(form2().height(), 768);
    else
        EXPECT_GE(frame->height(), screen().height() - slack);

    // About, and its Close, bring back the main window; then Ende.
    expectClickable(*button("Button5"));
    std::cout << "About: " << expectInsideTheScreen("About") << "\n";
    expectClickable(*windows.form3().findChild<QPushButton *>("Button1"));
    std::cout << "Close: " << expectInsideTheScreen("Close") << "\n";
    window_system::waitForWithdrawals();
    expectClickable(*button("Button3"));
    EXPECT_TRUE(QTest::qWaitFor([this] { return !form1().isVisible(); }));
}

} // namespace
