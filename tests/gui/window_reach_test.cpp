// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

// The three windows within the user's reach on a real X server with a window manager: windows
// that stack freely, one task-list entry, minimizing together, and one activation per command. The
// input goes through the X server at screen points, as the user's pointer gives it, and the task
// list's requests as a task list sends them; on other platforms these skip.
#include "tests/gui/real_desktop_fixture.h"
#include "tests/gui/window_rules.h"

#include <QGuiApplication>
#include <QWindow>

#include <X11/keysym.h>

#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace {

class WindowReach : public RealDesktopFixture
{
protected:
    void SetUp() override
    {
        RealDesktopFixture::SetUp();
        if (!IsSkipped())
            requireWindowManager();
        edit(7)->setText(QStringLiteral("10"));
    }

    // The drawing window is back at the normal preset, as "f zeichnen" leaves it.
    bool inTheNormalPreset()
    {
        const bool reached = QTest::qWaitFor([this] {
            return window_system::framePosition(form2()) == QPoint(193, 349)
                && form2().size() == QSize(595, 364) && !form2().isMaximized();
        });
        if (!reached) {
            const QPoint at = window_system::framePosition(form2()).value_or(QPoint(-1, -1));
            ADD_FAILURE() << "the drawing window's frame is at " << at.x() << ", " << at.y()
                          << ", its client area " << form2().width() << " x " << form2().height()
                          << (form2().isMaximized() ? ", maximized" : "");
        }
        return reached;
    }

    bool shownOnScreen(QWidget &window, bool shown)
    {
        return QTest::qWaitFor([&] { return window_system::isViewable(window) == shown; });
    }
};

TEST_F(WindowReach, TheMainWindowComesInFrontOfAFullScreenOrMaximizedDrawingWindow)
{
    struct Case
    {
        const char *name;
        std::function<void(WindowReach &)> cover;
        bool altTab;
    };
    // Each plot brings the drawing window in front, active.
    const auto fullScreen = [](WindowReach &test) {
        test.click("Button12");
        EXPECT_TRUE(waitUntilActive(test.form2()));
    };
    const auto maximized = [](WindowReach &test) {
        test.click("Button1");
        EXPECT_TRUE(waitUntilActive(test.form2()));
        window_system::settle();
        window_system::maximizeAsTheFrameDoes(test.form2());
        EXPECT_TRUE(QTest::qWaitFor([&test] { return test.form2().isMaximized(); }));
    };
    const Case cases[] = {
        {"after FullScreen, from the task list", fullScreen, false},
        {"after the user maximized it, from the task list", maximized, false},
        {"after FullScreen, by Alt+Tab", fullScreen, true},
        {"after the user maximized it, by Alt+Tab", maximized, true},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        row.cover(*this);
        window_system::settle();
        QPushButton &plot = *button("Button1");
        const QPoint point = window_system::screenPointOf(plot).value_or(QPoint());
        // The drawing window covers every button of the main window now, once the window
        // manager has resized it: metacity may do that after its answer to the round trip.
        ASSERT_TRUE(QTest::qWaitFor([&] { return window_system::isOnTopAt(form2(), point); }));
        ASSERT_FALSE(window_system::isOnTopAt(form1(), point));

        // The user picks the main window in the task list, or switches to it with Alt+Tab, then
        // clicks "f zeichnen" on it.
        if (row.altTab)
            window_system::pressChord({XK_Alt_L, XK_Tab});
        else
            window_system::activateAsATaskListDoes(form1());
        EXPECT_TRUE(QTest::qWaitFor([&] { return window_system::isOnTopAt(form1(), point); }))
            << "the main window stays under the drawing window";
        EXPECT_TRUE(userClick(plot));
        EXPECT_TRUE(inTheNormalPreset());
        // The plot brings the drawing window in front again, as the active window.
        EXPECT_TRUE(waitUntilActive(form2()));
    }
}

TEST_F(WindowReach, AClickOnTheMainWindowRaisesItAboveTheDrawingWindow)
{
    click("Button1");
    window_system::settle();
    // Where the two frames overlap, along the main window's lower edge.
    const QRect mainFrame = form1().frameGeometry();
    const QRect overlap = mainFrame.intersected(form2().frameGeometry());
    ASSERT_FALSE(overlap.isEmpty());
    const QPoint shared = overlap.center();
    ASSERT_TRUE(window_system::isOnTopAt(form2(), shared));
    // On the main window's caption.
    window_system::clickAt(
        QPoint(mainFrame.center().x(),
               mainFrame.top() + (form1().geometry().top() - mainFrame.top()) / 2));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window_system::isOnTopAt(form1(), shared); }));
    EXPECT_TRUE(waitUntilActive(form1()));
}

TEST_F(WindowReach, OneTaskListEntryAtEveryMoment)
{
    struct Step
    {
        const char *name;
        std::function<void(WindowReach &)> act;
        QStringList entries;
    };
    const QStringList about {QStringLiteral("About")};
    const std::vector<Step> steps = {
        {"start", [](WindowReach &) {}, oneEntry},
        {"f zeichnen", [](WindowReach &test) { test.click("Button1"); }, oneEntry},
        {"FullScreen", [](WindowReach &test) { test.click("Button12"); }, oneEntry},
        {"f' zeichnen", [](WindowReach &test) { test.click("Button4"); }, oneEntry},
        {"error box",
         [](WindowReach &test) {
             test.edit(1)->setText(QStringLiteral("x"));
             EXPECT_TRUE(test.click("Button1").seen);
             test.edit(1)->setText(QStringLiteral("1"));
         },
         oneEntry},
        {"About", [](WindowReach &test) { test.click("Button5"); }, about},
        {"Close",
         [](WindowReach &test) {
             window_system::settle();
             EXPECT_TRUE(test.userClick(*test.windows.form3().findChild<QPushButton *>("Button1")));
         },
         oneEntry},
        {"f zeichnen after About",
         [](WindowReach &test) {
             window_system::waitForWithdrawals();
             test.click("Button1");
         },
         oneEntry},
        {"drawing window closed", [](WindowReach &test) { requestCloseFromFrame(test.form2()); },
         oneEntry},
        {"f'' zeichnen", [](WindowReach &test) { test.click("Button10"); }, oneEntry},
    };
    std::string counts;
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        step.act(*this);
        const QStringList entries = taskListAfterwards();
        EXPECT_EQ(entries, step.entries);
        counts += std::string(step.name) + ": " + std::to_string(entries.size()) + "; ";
    }
    std::cout << "task-list entries: " << counts << "\n";
}

TEST_F(WindowReach, MinimizingTheMainWindowTakesTheDrawingWindowAlongAndBack)
{
    click("Button1");
    window_system::settle();
    const QImage picture = form2().picture().image();
    window_system::minimizeAsATaskListDoes(form1());
    EXPECT_TRUE(shownOnScreen(form1(), false));
    EXPECT_TRUE(shownOnScreen(form2(), false)) << "the drawing window stays on the screen";
    EXPECT_EQ(window_system::taskbarEntries(), oneEntry);

    // From the task list: the main window comes back, and the drawing window with it.
    window_system::activateAsATaskListDoes(form1());
    EXPECT_TRUE(shownOnScreen(form1(), true));
    EXPECT_TRUE(shownOnScreen(form2(), true)) << "the drawing window did not come back";
    EXPECT_EQ(form2().picture().image(), picture) << "the picture changed";
    // The program answers the restore by putting the main window in front once the drawing
    // window is exposed; a click before the window manager has done that would have the main
    // window come in front after it, its shadow on the picture.
    EXPECT_TRUE(waitUntilActive(form1()));
    clickTheDrawingWindow();
    EXPECT_EQ(screenAgainstPicture(), "");
    EXPECT_EQ(taskListAfterwards(), oneEntry);
}

// The user restores the program's entry, the main window's: the drawing window comes back under
// it, and the main window is in front and active with the focus where it was.
TEST_F(WindowReach, RestoringTheProgramBringsTheMainWindowInFrontWithItsFocus)
{
    struct Case
    {
        const char *name;
        bool altTab;
    };
    for (const Case &row : {Case {"from the task list", false}, Case {"by Alt+Tab", true}}) {
        SCOPED_TRACE(row.name);
        click("Button1");
        click("Button12");
        ASSERT_TRUE(waitUntilActive(form2()));
        // The user goes back to the main window and into a field, then minimizes the program.
        bringInReach(*edit(3));
        window_system::clickOn(*edit(3));
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::focusWidget() == edit(3); }));
        // Where the full-screen drawing window covers the main window.
        const QPoint point = window_system::screenPointOf(*button("Button1")).value_or(QPoint());
        window_system::minimizeAsATaskListDoes(form1());
        ASSERT_TRUE(shownOnScreen(form1(), false));
        ASSERT_TRUE(shownOnScreen(form2(), false));

        if (row.altTab)
            window_system::pressChord({XK_Alt_L, XK_Tab});
        else
            window_system::activateAsATaskListDoes(form1());
        EXPECT_TRUE(shownOnScreen(form1(), true));
        EXPECT_TRUE(shownOnScreen(form2(), true)) << "the drawing window did not come back";
        EXPECT_TRUE(QTest::qWaitFor([&] { return window_system::isOnTopAt(form1(), point); }))
            << "the drawing window covers the main window";
        EXPECT_TRUE(waitUntilActive(form1()));
        // Active for a while, not only until the drawing window takes the focus.
        window_system::settle();
        QTest::qWait(150);
        EXPECT_EQ(QApplication::activeWindow(), &form1());
        EXPECT_TRUE(window_system::isOnTopAt(form1(), point));
        EXPECT_EQ(QApplication::focusWidget(), edit(3));
    }
}

// The user minimizes and restores the program twice in a row from the task list, each restore
// followed at once by the next minimize (as "xdotool windowminimize --sync; xdotool
// windowactivate" twice): the drawing window comes back with the main window every time, and
// the next plot shows it in front. Under metacity the program's own late requests of one round
// had crossed the user's next one, in 4 trials of 12.
TEST_F(WindowReach, MinimizingAndRestoringTwiceInARowBringsTheDrawingWindowBackEveryTime)
{
    const auto restored = [this](int trial, const char *after) {
        const bool back = QTest::qWaitFor([this] {
            return window_system::isViewable(form1()) == true
                && window_system::isViewable(form2()) == true;
        });
        if (!back)
            ADD_FAILURE() << "trial " << trial << ", " << after << ": main window viewable "
                          << window_system::isViewable(form1()).value_or(false) << " (state "
                          << form1().windowState().toInt() << "), drawing window viewable "
                          << window_system::isViewable(form2()).value_or(false) << " (state "
                          << form2().windowState().toInt() << ")";
        return back;
    };
    for (int trial = 1; trial <= 50; ++trial) {
        click(trial % 2 ? "Button1" : "Button4");
        ASSERT_TRUE(waitUntilActive(form2())) << "trial " << trial;
        for (int round = 0; round < 2; ++round) {
            window_system::minimizeAsATaskListDoes(form1());
            ASSERT_TRUE(shownOnScreen(form1(), false))
                << "trial " << trial << ": the main window was not minimized";
            window_system::activateAsATaskListDoes(form1());
        }
        ASSERT_TRUE(restored(trial, "restored"));
        // The next plot goes to a window the user sees, in front.
        click("Button10");
        ASSERT_TRUE(waitUntilActive(form2()))
            << "trial " << trial << ", active: "
            << (QApplication::activeWindow()
                    ? QApplication::activeWindow()->windowTitle().toStdString()
                    : std::string("none"));
        ASSERT_TRUE(restored(trial, "the next plot"));
    }
}

TEST_F(WindowReach, MinimizingTheDrawingWindowAlonePutsOnlyItAwayUntilTheNextPlot)
{
    for (const char *next : {"Button4", "Button12"}) {
        SCOPED_TRACE(next);
        click("Button1");
        window_system::settle();
        window_system::minimizeAsATaskListDoes(form2());
        EXPECT_TRUE(shownOnScreen(form2(), false));
        EXPECT_TRUE(shownOnScreen(form1(), true)) << "the main window went too";
        EXPECT_TRUE(waitUntilActive(form1()) || QApplication::activeWindow() == nullptr);

        // Restoring the main window from the task list leaves it minimized ...
        window_system::activateAsATaskListDoes(form1());
        EXPECT_TRUE(waitUntilActive(form1()));
        EXPECT_EQ(window_system::isViewable(form2()), false);
        // ... and the next plot brings it back, restored and in front.
        click(next);
        EXPECT_TRUE(shownOnScreen(form2(), true));
        EXPECT_FALSE(form2().isMinimized());
        EXPECT_TRUE(waitUntilActive(form2()));
        EXPECT_EQ(taskListAfterwards(), oneEntry);
    }
}

// Which windows became active, in order, while it lasted, and what the drawing window's
// description was at each of its activations (what a screen reader reads then).
class Activations : public QObject
{
public:
    explicit Activations(QWidget &drawingWindow)
        : drawingWindow(drawingWindow)
    {
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *window) {
            if (!window)
                return;
            order.push_back(window->title().toStdString());
            if (window == this->drawingWindow.windowHandle())
                descriptions.push_back(this->drawingWindow.accessibleDescription().toStdString());
        });
    }

    QWidget &drawingWindow;
    std::vector<std::string> order;
    std::vector<std::string> descriptions;
};

TEST_F(WindowReach, EachPlotActivatesTheDrawingWindowOnceWhenItsDescriptionIsDone)
{
    window_system::ActivationRequests requests;
    ASSERT_TRUE(requests.listening());
    for (const char *plot : {"Button1", "Button4", "Button12", "Button10"}) {
        SCOPED_TRACE(plot);
        window_system::settle();
        Activations seen(form2());
        // The user clicks on the main window to bring it in front, then the plot button.
        window_system::activateAsATaskListDoes(form1());
        ASSERT_TRUE(waitUntilActive(form1()));
        seen.order.clear();
        (void)requests.take();
        EXPECT_TRUE(userClick(*button(plot)));
        window_system::settle();
        // Watched a while longer: the activations of the main window and of the drawing window
        // again that came after a plot took about 20 ms.
        QTest::qWait(150);
        // The program asks once, for the drawing window, and the window system does that alone.
        EXPECT_EQ(requests.take(), std::vector<unsigned long> {form2().winId()});
        EXPECT_EQ(seen.order, std::vector<std::string> {"Zeichenebene"});
        ASSERT_EQ(seen.descriptions.size(), 1u);
        EXPECT_EQ(seen.descriptions.front(), form2().accessibleDescription().toStdString());
    }
}

} // namespace
