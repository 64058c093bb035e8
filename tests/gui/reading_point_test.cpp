// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

// The drawing window's keys read the curves for a screen reader through its reading point: what
// each key makes Qt's accessibility layer tell a screen reader (the events, the name it then
// reads), and that nothing in the picture or on the clipboard changes.

#include "tests/gui/main_window_fixture.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QWindow>

#include <string>
#include <utility>
#include <vector>

namespace {

// What Qt's accessibility layer tells a screen reader to say, as it hands it to the platform's
// bridge (AT-SPI on Linux), from the drawing window or its children: the name of an object that
// takes the focus, which every reader speaks, or an announcement. Qt sends the events only while
// a screen reader (or QT_LINUX_ACCESSIBILITY_ALWAYS_ON) has made accessibility active, which the
// offscreen platform never does: there the tests read the names alone, and the AT-SPI test on
// the X server (tests/atspi/) reads what reaches the bus.
class AccessibilityRecorder
{
public:
    explicit AccessibilityRecorder(const QWidget &window)
        : window(window)
    {
        active = this;
        previous = QAccessible::installUpdateHandler(&AccessibilityRecorder::record);
    }
    ~AccessibilityRecorder()
    {
        QAccessible::installUpdateHandler(previous);
        active = nullptr;
    }

    // Whether Qt sends the events at all.
    static bool sends() { return QAccessible::isActive(); }
    // What a screen reader was told to say since the last call, in order.
    std::vector<std::string> take() { return std::exchange(told, {}); }

private:
    static void record(QAccessibleEvent *event)
    {
        QObject *source = event->object();
        if (!active || !source || !source->isWidgetType()
            || (source != &active->window && source->parent() != &active->window))
            return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (event->type() == QAccessible::Announcement) {
            active->told.push_back(
                static_cast<QAccessibleAnnouncementEvent *>(event)->message().toStdString());
            return;
        }
#endif
        if (event->type() != QAccessible::Focus)
            return;
        QAccessibleInterface *face = event->accessibleInterface();
        active->told.push_back(face ? face->text(QAccessible::Name).toStdString() : "<none>");
    }

    static inline AccessibilityRecorder *active = nullptr;
    const QWidget &window;
    QAccessible::UpdateHandler previous = nullptr;
    std::vector<std::string> told;
};

class ReadingPointKeys : public MainWindowFixture
{
protected:
    ReadingPointKeys() { useDecimalSeparator(form1(), ','); }

    // The key as the keyboard sends it: to the active window, where Qt gives it to the focus.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(form2().windowHandle(), key, modifiers);
    }

    // The reading point: the drawing window's children that a screen reader is told of and
    // that take the focus, however many the reading point needs.
    QList<QWidget *> readingPoints()
    {
        QList<QWidget *> points;
        for (QWidget *child :
             form2().findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (child->focusPolicy() != Qt::NoFocus)
                points.push_back(child);
        return points;
    }
    bool readingHasFocus() { return readingPoints().contains(QApplication::focusWidget()); }
    // What a screen reader reads: the name of the reading point's object that has the focus.
    std::string heardName()
    {
        if (!readingHasFocus())
            return "<the focus is not on the reading point>";
        QAccessibleInterface *face
            = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
        return face ? face->text(QAccessible::Name).toStdString() : "<none>";
    }
    // The reading ended: the window has the focus back, and the points are at rest.
    void expectAtRest()
    {
        EXPECT_FALSE(readingHasFocus());
        for (QWidget *point : readingPoints())
            EXPECT_EQ(point->accessibleName(), "Lesepunkt");
    }
};

TEST_F(ReadingPointKeys, EachKeyIsAnnouncedAndThePictureStaysAsDrawn)
{
    setFields({"0", "0", "1", "0", "-3", "0", "50"}); // x^3 - 3x
    ASSERT_NO_FATAL_FAILURE(plotToDrawingWindow("Button1"));
    expectAtRest();
    const QImage before = form2().picture().image();
    const std::string description = form2().accessibleDescription().toStdString();

    AccessibilityRecorder recorder(form2());
    struct Key
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::string heard;
    };
    const std::string start
        = "f, schwarz. x = 0,00: Nullstelle bei x = 0,00, Wendepunkt bei x = 0,00, y = 0";
    const std::string high = "x = -1,00: Hochpunkt bei x = -1,00, y = 2";
    const std::vector<Key> keys = {
        {Qt::Key_Right, {}, start},
        {Qt::Key_Right, {}, "x = 0,02: y = -0,06"},
        {Qt::Key_Left, Qt::ControlModifier, start.substr(12)},
        {Qt::Key_Left, Qt::ControlModifier, high},
        {Qt::Key_Home, {}, "x = -6,02: y = -200,11, unterhalb des Bildes, linker Rand"},
        // Again at the edge: the same words, announced again.
        {Qt::Key_Left, {}, "x = -6,02: y = -200,11, unterhalb des Bildes, linker Rand"},
        {Qt::Key_End, {}, "x = 5,86: y = 183,65, oberhalb des Bildes, rechter Rand"},
        {Qt::Key_Up,
         {},
         "f, schwarz, einzige Kurve. x = 5,86: y = 183,65, oberhalb des Bildes, rechter Rand"},
    };
    for (std::size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE("key " + std::to_string(i + 1));
        press(keys[i].key, keys[i].modifiers);
        EXPECT_EQ(heardName(), keys[i].heard);
        // Each key has its reading said once, also a reading said again at an edge (on the bus
        // the AT-SPI test checks that without a screen reader, and Orca's speech with one).
        if (AccessibilityRecorder::sends()) {
            EXPECT_EQ(recorder.take(), std::vector<std::string> {keys[i].heard});
        }
    }

    // The menu key still opens the window's context menu while the reading point has the focus.
    QStringList entries;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&entries, &poll] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            poll.stop();
            for (const QAction *action : menu->actions())
                entries << action->text();
            menu->close();
        }
    });
    poll.start();
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(0, 0),
                              form2().mapToGlobal(QPoint()));
    QCoreApplication::sendEvent(form2().windowHandle(), &menuKey);
    QTest::qWait(50);
    poll.stop();
    EXPECT_EQ(entries, QStringList {QStringLiteral("Bild kopieren")});
    // (The offscreen platform leaves the window inactive when a popup closes; a desktop does not.)
    form2().activateWindow();
    ASSERT_TRUE(waitUntilActive(form2()));
    EXPECT_TRUE(readingHasFocus()) << "the window's focus stays on the reading point";

    // Ctrl+C still copies the picture, which the keys left as the plot drew it.
    QGuiApplication::clipboard()->clear();
    const QKeyCombination copy = QKeySequence(QKeySequence::Copy)[0];
    press(copy.key(), copy.keyboardModifiers());
    EXPECT_TRUE(form2().picture().image() == before);
    EXPECT_TRUE(QGuiApplication::clipboard()->image() == before);
    EXPECT_EQ(form2().accessibleDescription().toStdString(), description);
}

TEST_F(ReadingPointKeys, APlotClearOrResizeEndsTheReading)
{
    setFields({"0", "0", "1", "0", "-3", "0", "50"});
    ASSERT_NO_FATAL_FAILURE(plotToDrawingWindow("Button1"));
    press(Qt::Key_Right);
    ASSERT_TRUE(readingHasFocus());
    EXPECT_NE(QApplication::focusWidget()->accessibleDescription(), QString())
        << "the session's first reading names the keys";
    press(Qt::Key_Right);
    ASSERT_EQ(heardName(), "x = 0,02: y = -0,06");

    // f' over it: the next key starts again at x = 0, on the latest curve, and the keys, said
    // at length with the session's first reading, are not said again.
    ASSERT_NO_FATAL_FAILURE(plotToDrawingWindow("Button4"));
    expectAtRest();
    press(Qt::Key_Right);
    EXPECT_EQ(heardName(), "f Strich, rot. x = 0,00: Tiefpunkt bei x = 0,00, y = -3");
    EXPECT_EQ(QApplication::focusWidget()->accessibleDescription(), QString());
    press(Qt::Key_Up);
    EXPECT_EQ(heardName(),
              "f, schwarz. x = 0,00: Nullstelle bei x = 0,00, Wendepunkt bei x = 0,00, y = 0");

    form2().resize(form2().width() - 100, form2().height());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !readingHasFocus(); }));
    expectAtRest();
    press(Qt::Key_End);
    EXPECT_EQ(heardName(), "f Strich, rot. x = 3,86: y = 41,7, oberhalb des Bildes, rechter Rand");

    ASSERT_FALSE(click("Button2").seen); // "Clear"
    expectAtRest();
    form2().activateWindow();
    ASSERT_TRUE(waitUntilActive(form2()));
    press(Qt::Key_Right);
    EXPECT_EQ(heardName(), "Keine Kurve gezeichnet");
}

TEST_F(ReadingPointKeys, FullScreenReadsTheFourCurvesInDrawingOrder)
{
    setFields({"0", "0", "1", "0", "-3", "0", "50"});
    ASSERT_NO_FATAL_FAILURE(plotToDrawingWindow("Button12"));
    const std::vector<std::pair<Qt::Key, std::string>> keys = {
        {Qt::Key_Down,
         "f, schwarz. x = 0,00: Nullstelle bei x = 0,00, Wendepunkt bei x = 0,00, y = 0"},
        {Qt::Key_Up, "f Strich, rot. x = 0,00: Tiefpunkt bei x = 0,00, y = -3"},
        {Qt::Key_Up, "f zwei Strich, türkis. x = 0,00: Nullstelle bei x = 0,00"},
        {Qt::Key_Up, "f drei Strich, grün. x = 0,00: y = 6"},
        {Qt::Key_Up, "f drei Strich, grün, erste Kurve. x = 0,00: y = 6"},
        {Qt::Key_Down, "f zwei Strich, türkis. x = 0,00: Nullstelle bei x = 0,00"},
    };
    for (const auto &[key, expected] : keys) {
        press(key);
        EXPECT_EQ(heardName(), expected);
    }
}

} // namespace
