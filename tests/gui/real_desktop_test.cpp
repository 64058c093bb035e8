// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

// The windows on a real display server: what reaches the screen and where the window manager puts
// the windows. On X11 (QT_QPA_PLATFORM=xcb) with a window manager these read the X server itself
// and click through it; on other platforms they skip, naming what is missing.
#include "tests/gui/real_desktop_fixture.h"

#include <QPalette>

#include <iostream>
#include <string>
#include <vector>

namespace {

using RealDesktop = RealDesktopFixture;

TEST_F(RealDesktop, TheScreenShowsThePictureAfterEveryCommand)
{
    struct Step
    {
        const char *name;
        std::vector<const char *> fields; // Edit1 .. Edit7
        const char *button;
        bool opensABox;
    };
    // Lines in all four directions, steep and flat, curves crossing the edges, the erasing
    // commands and an error box over the drawing window.
    const Step steps[] = {
        {"rising line", {"0", "0", "0", "0", "1", "0", "10"}, "Button1", false},
        {"Clear", {}, "Button2", false},
        {"falling line", {"0", "0", "0", "0", "-1", "0", "10"}, "Button1", false},
        {"error box", {"x", "0", "0", "0", "0", "0", "10"}, "Button1", true},
        {"steep parabola f'", {"0", "0", "0", "1", "0", "0", "10"}, "Button4", false},
        {"cubic f turned over", {"0", "0", "0.1", "0", "-2", "0", "-10"}, "Button1", false},
        {"FullScreen", {"0.001", "0", "-0.3", "0", "2", "1", "10"}, "Button12", false},
        {"back to normal with f''", {"0", "0.02", "0", "-1", "0", "3", "20"}, "Button10", false},
        {"FullScreen failing at Edit6", {"0", "0", "0", "1", "0", "x", "10"}, "Button12", true},
        {"Clear again", {}, "Button2", false},
        {"f''' after Clear", {"0", "0", "1", "0", "0", "0", "5"}, "Button11", false},
    };
    int comparedPixels = 0;
    std::string entries;
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        int number = 1;
        for (const char *text : step.fields)
            edit(number++)->setText(QString::fromUtf8(text));
        EXPECT_EQ(click(step.button).seen, step.opensABox);
        const QStringList taskList = taskListAfterwards();
        EXPECT_EQ(taskList, oneEntry);
        entries += std::to_string(taskList.size()) + " ";
        if (!form2().isVisible())
            continue;
        // What holds once the window manager has dropped the box.
        if (step.opensABox) {
            EXPECT_TRUE(boxesDropped());
        }
        // The main window, in front for the click or active again after a box, may stand over
        // the drawing window: the user clicks on the drawing window to look at it.
        clickTheDrawingWindow();
        EXPECT_EQ(screenAgainstPicture(), "");
        comparedPixels += form2().picture().image().width() * form2().picture().image().height();
    }
    // Covered and uncovered by the main window: the window system asks for the plot again.
    window_system::activateAsATaskListDoes(form1());
    EXPECT_TRUE(waitUntilActive(form1()));
    clickTheDrawingWindow();
    EXPECT_EQ(screenAgainstPicture(), "");
    std::cout << "pixels compared, screen against picture: " << comparedPixels
              << "; task-list entries after each command: " << entries << "\n";
    RecordProperty("comparedPixels", comparedPixels);
}

TEST_F(RealDesktop, PresetsPlaceTheFrameWhereTheyAskAlsoAfterAnAboutVisit)
{
    requireWindowManager();
    const auto frameReaches = [this](QPoint place) {
        // The window manager places the frame, then tells Qt: the next command starts from there,
        // as a user's next click comes long after both.
        const bool reached = QTest::qWaitFor([&] {
            return window_system::framePosition(form2()) == place && form2().pos() == place;
        });
        if (!reached) {
            const QPoint at = window_system::framePosition(form2()).value_or(QPoint(-1, -1));
            const QPoint told = form2().pos();
            ADD_FAILURE() << "frame at " << at.x() << ", " << at.y() << " on the X server, at "
                          << told.x() << ", " << told.y() << " for Qt, instead of " << place.x()
                          << ", " << place.y();
        }
        return reached;
    };
    edit(7)->setText(QStringLiteral("10"));
    click("Button1");
    EXPECT_TRUE(frameReaches(QPoint(193, 349)));
    click("Button12");
    EXPECT_TRUE(frameReaches(QPoint(0, 0)));
    // About hides the main and the drawing window; Close brings the main window back.
    click("Button5");
    window_system::settle();
    EXPECT_TRUE(userClick(*windows.form3().findChild<QPushButton *>("Button1")));
    ASSERT_TRUE(QTest::qWaitFor([this] { return window_system::isViewable(form1()) == true; }));
    window_system::waitForWithdrawals();
    click("Button1");
    EXPECT_TRUE(frameReaches(QPoint(193, 349)));
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return window_system::framePosition(form1()) == QPoint(224, 92); }));
}

// Growing, the window shows its background colour in the new part until the program paints it,
// not what the X server had there (white, or whatever lay below).
TEST_F(RealDesktop, AGrownDrawingWindowShowsItsBackgroundBeforeItsPicture)
{
    requireWindowManager();
    click("Button1");
    window_system::settle();
    const QSize before = form2().size() * form2().devicePixelRatioF();
    const QImage shown = window_system::grownBeforePainting(form2(), before + QSize(60, 40));
    ASSERT_FALSE(shown.isNull()) << "the window manager did not resize the window";
    const QRgb background = form2().picture().background().rgb();
    int others = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = before.width(); x < shown.width(); ++x)
            others += shown.pixel(x, y) == background ? 0 : 1;
    for (int y = before.height(); y < shown.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            others += shown.pixel(x, y) == background ? 0 : 1;
    EXPECT_EQ(others, 0) << "pixels of the new part not in the background colour "
                         << imagecheck::hex(background);
}

// The same frame places at every plot and every showing, also at a scale factor (QT_SCALE_FACTOR,
// on a screen with room for the presets: tests/gui/run_fit_checks.sh): the presets' logical
// places, in the X server's pixels.
TEST_F(RealDesktop, EveryPlotPutsTheFrameAtTheSamePlace)
{
    requireWindowManager();
    const qreal scale = form2().devicePixelRatioF();
    const auto atScale = [scale](QPoint logical) {
        return QPoint(qRound(logical.x() * scale), qRound(logical.y() * scale));
    };
    edit(7)->setText(QStringLiteral("10"));
    std::string places;
    // The client size in the X server's pixels that the normal preset gave first: every later
    // one gives the same (595 x 364 at 1.5 is 892.5 x 546 pixels, which must not round one way
    // at one plot and the other at the next).
    std::optional<QSize> normalClient;
    const auto sameNormalClient = [&](const char *after) {
        const std::optional<QSize> client = window_system::clientSize(form2());
        ASSERT_TRUE(client);
        if (!normalClient)
            normalClient = client;
        EXPECT_EQ(*client, *normalClient) << after;
        places += "client " + std::to_string(client->width()) + " x "
            + std::to_string(client->height()) + " ";
    };
    for (const char *button : {"Button1", "Button4", "Button12", "Button10", "Button11"}) {
        SCOPED_TRACE(button);
        click(button);
        const bool full = QLatin1String(button) == QLatin1String("Button12");
        const QPoint expected = atScale(full ? QPoint(0, 0) : QPoint(193, 349));
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return window_system::framePosition(form2()) == expected; }));
        const QPoint at = window_system::framePosition(form2()).value_or(QPoint(-1, -1));
        places += "(" + std::to_string(at.x()) + ", " + std::to_string(at.y()) + ") ";
        EXPECT_EQ(at, expected);
        if (!full)
            sameNormalClient(button);
    }
    EXPECT_EQ(window_system::framePosition(form1()), atScale(QPoint(224, 92)));
    std::cout << "drawing window frame at scale " << scale << " over five plots: " << places
              << "\n";

    // Both shown again after About hid them: the same frames.
    click("Button5");
    window_system::settle();
    EXPECT_TRUE(userClick(*windows.form3().findChild<QPushButton *>("Button1")));
    // The X server keeps a hidden window's place until the window manager frames it again.
    ASSERT_TRUE(QTest::qWaitFor([this] { return window_system::isViewable(form1()) == true; }));
    window_system::settle();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return window_system::framePosition(form1()) == atScale(QPoint(224, 92)); }));
    EXPECT_EQ(window_system::framePosition(form1()), atScale(QPoint(224, 92)));
    window_system::waitForWithdrawals();
    click("Button1");
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return window_system::framePosition(form2()) == atScale(QPoint(193, 349)); }));
    EXPECT_EQ(window_system::framePosition(form2()), atScale(QPoint(193, 349)));
    sameNormalClient("shown again");
    // Closed from its frame and shown again by the next plot.
    form2().close();
    window_system::waitForWithdrawals();
    click("Button4");
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return window_system::framePosition(form2()) == atScale(QPoint(193, 349)); }));
    sameNormalClient("after a close");
    std::cout << "drawing window at scale " << scale << ", again: " << places << "\n";
}

} // namespace
