// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "tests/gui/context_menus.h"
#include "tests/gui/main_window_fixture.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QWindow>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Keys go to the active window.
void activate(QWidget &window)
{
    if (window_system::hasWindowManager())
        window_system::activateAsATaskListDoes(window);
    else
        window.activateWindow();
    ASSERT_TRUE(waitUntilActive(window));
}

// The platform's copy key (Ctrl+C here), pressed on the drawing window, made active first.
void pressCopy(QWidget &window)
{
    activate(window);
    const QKeyCombination copy = QKeySequence(QKeySequence::Copy)[0];
    QTest::keyClick(&window, copy.key(), copy.keyboardModifiers());
}

// Runs open, and when it opens a context menu, reads the menu's entries and clicks the first, as
// the user does. The menu runs a loop of its own, in which the timer fires; an action that opens
// no menu returns no entries.
template<typename Open> QStringList clickFirstEntryOfMenu(Open &&open)
{
    QStringList entries;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&entries, &poll] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        poll.stop();
        for (const QAction *action : menu->actions())
            entries << action->text();
        if (entries.isEmpty())
            menu->close();
        else
            QTest::mouseClick(menu, Qt::LeftButton, {},
                              menu->actionGeometry(menu->actions().first()).center());
    });
    poll.start();
    std::forward<Open>(open)();
    poll.stop();
    return entries;
}

// The right button as the window system reports it: to the window, which makes the context menu
// event of it (a click sent to the widget itself would not).
void rightClick(QWidget &window)
{
    QTest::mouseClick(window.windowHandle(), Qt::RightButton, {}, QPoint(40, 30));
}

// The menu key: the platform (xcb, Windows) turns it into a keyboard context menu event.
void pressMenuKey(QWidget &window)
{
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(0, 0),
                            window.mapToGlobal(QPoint()));
    QCoreApplication::sendEvent(window.windowHandle(), &event);
}

bool samePixels(const QImage &a, const QImage &b)
{
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

class CopyPicture : public ::testing::Test, public MainWindowSession
{
protected:
    CopyPicture()
    {
        useDecimalSeparator(form1(), '.');
        QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    }

    QImage clipboardImage() const { return QGuiApplication::clipboard()->image(); }
};

TEST_F(CopyPicture, CopyPutsExactlyTheShownPictureOnTheClipboard)
{
    // All four curves and their axes: every colour the window can show.
    setFields({"0.01", "0", "-0.5", "0", "3", "1", "20"});
    ASSERT_FALSE(click("Button12").seen);
    pressCopy(form2());
    const QImage copied = clipboardImage();
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(copied.size(), form2().picture().image().size());
    EXPECT_TRUE(samePixels(copied, form2().picture().image()));
}

TEST_F(CopyPicture, CopyChangesNothingElse)
{
    setFields({"0", "0", "0", "1", "0", "0", "10"});
    ASSERT_FALSE(click("Button4").seen);
    // Placed and active first: a window manager may still move a window it has just mapped.
    activate(form2());
    const QImage before = form2().picture().image();
    const QRect geometry = form2().geometry();
    const QStringList files = QDir::current().entryList(QDir::AllEntries | QDir::Hidden);

    pressCopy(form2());

    EXPECT_TRUE(samePixels(form2().picture().image(), before));
    EXPECT_EQ(form2().geometry(), geometry);
    EXPECT_TRUE(form2().isVisible());
    EXPECT_EQ(fieldTexts(), QStringList({"0", "0", "0", "1", "0", "0", "10"}));
    EXPECT_EQ(QDir::current().entryList(QDir::AllEntries | QDir::Hidden), files)
        << "no file is written";
    // The pen is still f''s red: the next line is.
    form2().picture().moveTo(1, 1);
    form2().picture().lineTo(2, 1);
    EXPECT_EQ(form2().picture().image().pixel(1, 1), qRgb(255, 0, 0));
}

TEST_F(CopyPicture, CopyOfAClearedWindowIsTheEmptyPicture)
{
    ASSERT_FALSE(click("Button1").seen);
    ASSERT_FALSE(click("Button2").seen);
    pressCopy(form2());
    EXPECT_TRUE(samePixels(clipboardImage(), form2().picture().image()));
}

TEST_F(CopyPicture, OtherKeysLeaveTheClipboardAlone)
{
    ASSERT_FALSE(click("Button1").seen);
    activate(form2());
    struct KeyCase
    {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const std::vector<KeyCase> cases = {
        {"c alone", Qt::Key_C, Qt::NoModifier},
        {"Ctrl+X", Qt::Key_X, Qt::ControlModifier},
        {"Ctrl+V", Qt::Key_V, Qt::ControlModifier},
        {"Alt+C", Qt::Key_C, Qt::AltModifier},
    };
    for (const KeyCase &c : cases) {
        SCOPED_TRACE(c.name);
        QTest::keyClick(&form2(), c.key, c.modifiers);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("vorher"));
        EXPECT_TRUE(clipboardImage().isNull());
    }
}

// The context menu's one entry names the copy key beside it, as Qt writes keys: "Strg+C" with
// Qt's German texts.
TEST_F(CopyPicture, ContextMenuHasOneEntryShowingTheCopyKey)
{
    ASSERT_FALSE(click("Button1").seen);
    const QStringList entries = readContextMenu([this] { rightClick(form2()); });
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries.first().section(u'\t', 0, 0), QStringLiteral("Bild kopieren"));
    EXPECT_EQ(QKeySequence::fromString(entries.first().section(u'\t', 1), QKeySequence::NativeText),
              QKeySequence(QKeySequence::Copy));
}

TEST_F(CopyPicture, TheMenuEntryCopiesWhatTheCopyKeyCopiesAndChangesNothingElse)
{
    using Open = std::function<void(QWidget &)>;
    const std::vector<std::pair<const char *, Open>> ways = {
        {"right click", rightClick},
        {"menu key", pressMenuKey},
    };
    // All four curves and their axes: every colour the window can show.
    setFields({"0.01", "0", "-0.5", "0", "3", "1", "20"});
    ASSERT_FALSE(click("Button12").seen);
    pressCopy(form2());
    const QImage byKey = clipboardImage();
    ASSERT_FALSE(byKey.isNull());
    const QImage shown = form2().picture().image();
    const QRect geometry = form2().geometry();
    for (const auto &[name, open] : ways) {
        SCOPED_TRACE(name);
        QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
        const QStringList entries = clickFirstEntryOfMenu([this, &open] { open(form2()); });
        EXPECT_EQ(entries.size(), 1);
        const QImage byMenu = clipboardImage();
        EXPECT_EQ(byMenu.size(), byKey.size());
        EXPECT_TRUE(samePixels(byMenu, byKey));
        EXPECT_TRUE(samePixels(form2().picture().image(), shown));
        EXPECT_EQ(form2().geometry(), geometry);
        EXPECT_TRUE(form2().isVisible());
    }
}

} // namespace
