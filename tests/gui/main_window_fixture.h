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

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <initializer_list>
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

    // Clicks the button as the user does; returns the error box it opened, if any.
    BoxReading click(const char *name)
    {
        QPushButton *target = button(name);
        return readMessageBox([target] { QTest::mouseClick(target, Qt::LeftButton); });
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
