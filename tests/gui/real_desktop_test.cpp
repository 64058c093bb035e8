// The windows on a real display server: what reaches the screen, where the window manager puts
// the windows, minimizing, the taskbar. On X11 (QT_QPA_PLATFORM=xcb) with a window manager these
// read the X server itself; on other platforms they skip, naming what is missing.
#include "tests/gui/image_differences.h"
#include "tests/gui/main_window_fixture.h"
#include "tests/gui/window_system.h"

#include <QImage>
#include <QPalette>
#include <QTest>

#include <string>

namespace {

using imagecheck::differences;

class RealDesktop : public ::testing::Test, public MainWindowSession
{
protected:
    void SetUp() override
    {
        if (!window_system::isX11())
            GTEST_SKIP() << "needs an X server: the offscreen platform has no screen to read";
        form1().setDecimalSeparator('.');
    }

    void TearDown() override
    {
        form2().hide();
        form1().hide();
    }

    // Waits until the X server shows the drawing window's picture, then says how the two differ.
    std::string screenAgainstPicture()
    {
        const auto same = [this] {
            return differences(window_system::grabClientArea(form2()), form2().picture().image())
                .empty();
        };
        (void)QTest::qWaitFor(same, 2000);
        return differences(window_system::grabClientArea(form2()), form2().picture().image());
    }

    void requireWindowManager()
    {
        if (!window_system::hasWindowManager())
            GTEST_SKIP() << "needs a window manager on the X server";
    }
};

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
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        int number = 1;
        for (const char *text : step.fields)
            edit(number++)->setText(QString::fromUtf8(text));
        EXPECT_EQ(click(step.button).seen, step.opensABox);
        if (!form2().isVisible())
            continue;
        EXPECT_EQ(screenAgainstPicture(), "");
        comparedPixels += form2().picture().image().width() * form2().picture().image().height();
    }
    // Covered and uncovered by the main window: the window system asks for the plot again.
    form1().raise();
    form1().activateWindow();
    EXPECT_TRUE(waitUntilActive(form1()));
    form2().raise();
    EXPECT_EQ(screenAgainstPicture(), "");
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
            ADD_FAILURE() << "frame at " << at.x() << ", " << at.y() << " instead of " << place.x()
                          << ", " << place.y();
        }
        return reached;
    };
    edit(7)->setText(QStringLiteral("10"));
    click("Button1");
    EXPECT_TRUE(frameReaches(QPoint(193, 349)));
    click("Button12");
    // Between two clicks of a user the window manager has done what the last command asked.
    (void)QTest::qWaitFor(
        [this] { return window_system::framePosition(form2()) == form2().pos(); });
    // About hides the main and the drawing window; Close brings the main window back.
    click("Button5");
    QTest::mouseClick(windows.form3().findChild<QPushButton *>("Button1"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return window_system::isViewable(form1()) == true; }));
    window_system::waitForWithdrawals();
    click("Button1");
    EXPECT_TRUE(frameReaches(QPoint(193, 349)));
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return window_system::framePosition(form1()) == QPoint(224, 92); }));
}

TEST_F(RealDesktop, MinimizingTheMainWindowTakesTheDrawingWindowAlong)
{
    requireWindowManager();
    edit(7)->setText(QStringLiteral("10"));
    click("Button1");
    ASSERT_TRUE(QTest::qWaitFor([this] { return window_system::isViewable(form2()) == true; }));
    EXPECT_EQ(window_system::taskbarEntries(), QStringList {QStringLiteral("Kurvalon")});

    form1().showMinimized();
    EXPECT_TRUE(QTest::qWaitFor([this] {
        return window_system::isViewable(form1()) == false
            && window_system::isViewable(form2()) == false;
    })) << "drawing window still on the screen";

    form1().showNormal();
    form1().activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([this] {
        return window_system::isViewable(form1()) == true
            && window_system::isViewable(form2()) == true;
    })) << "drawing window not back";
    // It comes back with its picture.
    form2().raise();
    EXPECT_EQ(screenAgainstPicture(), "");
    EXPECT_EQ(window_system::taskbarEntries(), QStringList {QStringLiteral("Kurvalon")});
}

} // namespace
