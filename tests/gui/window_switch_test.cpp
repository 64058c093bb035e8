// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

// F6 between the main window and the drawing window, as desktops move between the parts of one
// program: the keys as the keyboard sends them to the active window (through the X server where
// a window manager runs).
#include "tests/gui/main_window_fixture.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QWindow>

#include <X11/keysym.h>

namespace {

class WindowSwitchKey : public MainWindowFixture
{
protected:
    void TearDown() override
    {
        QToolTip::hideText();
        windows.form2().hide();
    }

    static void press(Qt::Key key, unsigned long keysym)
    {
        if (window_system::hasWindowManager())
            window_system::pressKey(keysym);
        else
            QTest::keyClick(QApplication::activeWindow()->windowHandle(), key);
    }

    // What a key that changes nothing has had time to do.
    static void nothingFollows()
    {
        window_system::settle();
        QTest::qWait(100);
    }

    // The reading point: the drawing window's own children (drawing/reading_point.h).
    QList<QWidget *> readingPoints()
    {
        return form2().findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    }
};

TEST_F(WindowSwitchKey, F6GoesToTheOtherWindowOnTheScreenWithTheFocusWhereItWas)
{
    setFields({"0", "0", "0", "1", "0", "-1", "50"});
    // Only the main window on the screen.
    press(Qt::Key_F6, XK_F6);
    nothingFollows();
    EXPECT_EQ(QApplication::activeWindow(), &form1());
    EXPECT_FALSE(form2().isVisible());

    // FullScreen: the drawing window covers the main window.
    ASSERT_FALSE(click("Button12").seen);
    ASSERT_TRUE(waitUntilActive(form2()));
    QWidget *const mainFocus = form1().focusWidget();
    ASSERT_NE(mainFocus, nullptr);
    // The user reads the curve, goes back to the fields and comes back to the reading.
    press(Qt::Key_Right, XK_Right);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return readingPoints().contains(QApplication::focusWidget()); }));
    QWidget *const reading = QApplication::focusWidget();
    const QString heard = reading->accessibleName();

    // In front, where the two windows overlap.
    const auto inFront = [this](QWidget &window) {
        if (!window_system::hasWindowManager())
            return true;
        const QPoint point = window_system::screenPointOf(*button("Button1")).value_or(QPoint());
        return QTest::qWaitFor([&] { return window_system::isOnTopAt(window, point); });
    };
    press(Qt::Key_F6, XK_F6);
    EXPECT_TRUE(waitUntilActive(form1()));
    EXPECT_TRUE(inFront(form1()));
    EXPECT_EQ(QApplication::focusWidget(), mainFocus);
    EXPECT_TRUE(form2().isVisible()) << "F6 only moves between the windows";

    press(Qt::Key_F6, XK_F6);
    EXPECT_TRUE(waitUntilActive(form2()));
    EXPECT_TRUE(inFront(form2()));
    EXPECT_EQ(QApplication::focusWidget(), reading) << "the reading point keeps the focus";
    EXPECT_EQ(reading->accessibleName(), heard) << "and its reading";

    // A drawing window minimized alone is not on the screen: F6 leaves it there.
    if (window_system::hasWindowManager())
        window_system::minimizeAsATaskListDoes(form2());
    else
        form2().showMinimized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form2().isMinimized(); }));
    if (window_system::hasWindowManager()) {
        bringInReach(*button("Button1"));
    } else {
        form1().activateWindow();
        ASSERT_TRUE(waitUntilActive(form1()));
    }
    press(Qt::Key_F6, XK_F6);
    nothingFollows();
    EXPECT_TRUE(form2().isMinimized());
    EXPECT_EQ(QApplication::activeWindow(), &form1());
}

TEST_F(WindowSwitchKey, BothWindowsNameTheKey)
{
    EXPECT_TRUE(
        form1().accessibleDescription().contains(QStringLiteral("F6 wechselt zur Zeichenebene")));
    ASSERT_FALSE(click("Button1").seen);
    EXPECT_TRUE(
        form2().accessibleDescription().endsWith(QStringLiteral(". F6 wechselt zum Hauptfenster.")))
        << form2().accessibleDescription().toStdString();
    // Where the pointer rests on the main window itself, between its controls.
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), form1().mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(&form1(), &help);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("F6 wechselt zur Zeichenebene"));
}

} // namespace
