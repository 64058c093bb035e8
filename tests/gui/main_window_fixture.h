// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include "about/about_window.h"
#include "about/url_opener.h"
#include "app/main_window.h"
#include "app/startup.h"
#include "app/window_set.h"
#include "drawing/drawing_window.h"
#include "tests/gui/activation.h"
#include "tests/gui/counting_url_opener.h"
#include "tests/gui/message_boxes.h"
#include "tests/gui/window_system.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

// What the first message box that action opened showed; every box it opens is closed at once.
struct BoxReading
{
    bool seen = false;
    QString title;
    QString text;
    Qt::TextFormat textFormat = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

template<typename Action> BoxReading readMessageBox(Action &&action)
{
    const std::vector<ShownBox> boxes = closeBoxesOf(std::forward<Action>(action));
    if (boxes.empty())
        return {};
    const ShownBox &first = boxes.front();
    return {true, first.title, first.text, first.textFormat, first.icon, first.buttons};
}

// Gives the main window a locale with this decimal separator, as a desktop in that language
// does: German for ',', the C locale for '.'. The window reads it at the locale change.
inline void useDecimalSeparator(TForm1 &form, char separator)
{
    form.setLocale(separator == ',' ? QLocale(QLocale::German, QLocale::Germany) : QLocale::c());
}

// The application set up as start-up does it, before the windows exist.
struct SetUpApplication
{
    SetUpApplication()
    {
        kurvalon::setUpApplication(*static_cast<QApplication *>(QCoreApplication::instance()));
    }
};

// A fresh window set, the main window shown and active as after start-up.
class MainWindowSession : private SetUpApplication
{
public:
    MainWindowSession()
        : windows(opener)
    {
        window_system::waitForWithdrawals();
        // A window manager just started, on a loaded machine, may still be starting up when the
        // first window maps: the round trip returns once it runs its event loop.
        window_system::syncWithWindowManager();
        form1().show();
        form1().activateWindow();
        EXPECT_TRUE(waitUntilActive(form1()));
    }

    TForm1 &form1() { return windows.form1(); }
    TForm2 &form2() { return windows.form2(); }

    QLineEdit *edit(int number)
    {
        return form1().findChild<QLineEdit *>(QStringLiteral("Edit%1").arg(number));
    }
    QPushButton *button(const char *name) { return form1().findChild<QPushButton *>(name); }
    QLabel *label(const char *name) { return form1().findChild<QLabel *>(name); }

    // Edit1 .. Edit6 and Edit7, in that order.
    void setFields(std::initializer_list<const char *> texts)
    {
        int number = 1;
        for (const char *text : texts)
            edit(number++)->setText(QString::fromUtf8(text));
    }

    // Clicks the button as the user does; returns the error box it opened, if any. Under a window
    // manager the click goes through the X server at the button's point on the screen, so it
    // lands on whatever window is there; a main window out of the user's reach fails the click.
    // The user brings an inactive main window to the front first, from the task list.
    BoxReading click(const char *name)
    {
        QPushButton *target = button(name);
        if (!window_system::hasWindowManager())
            return readMessageBox([target] { QTest::mouseClick(target, Qt::LeftButton); });
        bringInReach(*target);
        return readMessageBox([target] { EXPECT_TRUE(userClick(*target)); });
    }

    // What the user does before clicking a button that another window covers, or pressing a key
    // in a window that is not active: picks its window in the task list.
    static void bringInReach(QWidget &target)
    {
        window_system::settle();
        QWidget &window = *target.window();
        const auto inReach = [&] {
            const std::optional<QPoint> point = window_system::screenPointOf(target);
            return point && window_system::isOnTopAt(window, *point)
                && QApplication::activeWindow() == &window;
        };
        if (!inReach()) {
            window_system::activateAsATaskListDoes(window);
            const bool reached = QTest::qWaitFor(inReach, 3000);
            const QWidget *active = QApplication::activeWindow();
            const std::optional<QPoint> point = window_system::screenPointOf(target);
            EXPECT_TRUE(reached) << "the task list did not bring "
                                 << window.windowTitle().toStdString() << " to the front: active "
                                 << (active ? active->windowTitle().toStdString() : "none")
                                 << ", on top at the button "
                                 << (point && window_system::isOnTopAt(window, *point))
                                 << ", viewable "
                                 << window_system::isViewable(window).value_or(false) << ", modal "
                                 << (QApplication::activeModalWidget() != nullptr);
        }
    }

    // A click of the user's pointer at the middle of the button where the screen shows it, or at
    // the point of the screen given (one inside the button); true once the button took it.
    static bool userClick(QPushButton &target, std::optional<QPoint> at = std::nullopt)
    {
        QSignalSpy clicked(&target, &QPushButton::clicked);
        if (at)
            window_system::clickAt(*at);
        else
            window_system::clickOn(target);
        const bool taken = QTest::qWaitFor([&clicked] { return !clicked.isEmpty(); }, 3000);
        if (!taken)
            ADD_FAILURE() << "the click at " << target.text().toStdString()
                          << " did not reach it: another window covers it";
        return taken;
    }

    // A plot command clicked as the user gives it, from the active main window; returns once the
    // drawing window is active, where the reading keys go.
    void plotToDrawingWindow(const char *name)
    {
        form1().activateWindow();
        ASSERT_TRUE(waitUntilActive(form1()));
        ASSERT_FALSE(click(name).seen);
        ASSERT_TRUE(waitUntilActive(form2()));
    }

    // All seven field texts, Edit1 first.
    QStringList fieldTexts()
    {
        QStringList texts;
        for (int number = 1; number <= 7; ++number)
            texts << edit(number)->text();
        return texts;
    }

    CountingUrlOpener opener;
    WindowSet windows;
};

class MainWindowFixture : public ::testing::Test, public MainWindowSession
{
};
