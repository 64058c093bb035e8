// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

// Help where a desktop user looks for it: a control's description as its tooltip, and Shift+F10
// for the context menu. Checked over every control of the windows, then on the real X server
// with the pointer and the keyboard going through the server (XTEST).

#include "tests/gui/context_menus.h"
#include "tests/gui/main_window_fixture.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QToolTip>

#include <X11/keysym.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string where(const QWidget *control)
{
    return (control->window()->objectName() + QLatin1Char('/') + control->objectName())
        .toStdString();
}

// The menu key: the platform (xcb) turns it into a keyboard context menu event for the window.
void pressMenuKey(QWidget &window)
{
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(0, 0),
                            window.mapToGlobal(QPoint()));
    QCoreApplication::sendEvent(window.windowHandle(), &event);
}

class Help : public ::testing::Test, public MainWindowSession
{
protected:
    // Every button and field of the windows with controls.
    std::vector<QWidget *> controls()
    {
        std::vector<QWidget *> found;
        for (QWidget *window : std::vector<QWidget *> {&form1(), &windows.form3()}) {
            for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
                found.push_back(button);
            for (QLineEdit *field : window->findChildren<QLineEdit *>())
                found.push_back(field);
        }
        return found;
    }

    void activate(QWidget &window)
    {
        // The test's own set-up, not under test: the window the user works in. The window
        // manager grants the request only on a user's input time, and handles it after what the
        // program asked of it before (the plot's activation of the drawing window).
        window_system::syncWithWindowManager();
        window.show();
        window_system::standInForUserTime();
        window.activateWindow();
        ASSERT_TRUE(waitUntilActive(window));
    }

    void TearDown() override { QToolTip::hideText(); }
};

// The tooltip is the German description a screen reader reads, on one line no wider than the
// main window, so that it is read at a glance.
TEST_F(Help, EveryButtonAndFieldShowsItsDescriptionAsItsTooltip)
{
    ASSERT_FALSE(controls().empty());
    for (QWidget *control : controls()) {
        SCOPED_TRACE(where(control));
        const QString description = control->accessibleDescription();
        ASSERT_FALSE(description.isEmpty());
        const QPoint centre = control->rect().center();
        QHelpEvent help(QEvent::ToolTip, centre, control->mapToGlobal(centre));
        QCoreApplication::sendEvent(control, &help);
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text().toStdString(), description.toStdString());
        EXPECT_FALSE(description.contains(u'\n'));
        EXPECT_LE(QFontMetrics(QToolTip::font()).horizontalAdvance(description), form1().width());
        QToolTip::hideText();
    }
}

// A label has no tooltip of its own. The drawing window's tooltip names its keys, line by line,
// as the last sentence of its description does: the long description of its curves stays with
// the screen reader.
TEST_F(Help, OnlyButtonsAndFieldsShowTheirDescriptionAndTheDrawingWindowItsKeys)
{
    ASSERT_FALSE(click("Button1").seen);
    auto tooltipOf = [](QWidget &widget) {
        QToolTip::hideText();
        QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), widget.mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(&widget, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    QWidget &label7 = *label("Label7");
    ASSERT_FALSE(label7.accessibleDescription().isEmpty());
    EXPECT_EQ(tooltipOf(label7), QString());

    const QString keys = tooltipOf(form2());
    const QString description = form2().accessibleDescription();
    // The reading's keys in one sentence, then the key back to the main window.
    const qsizetype keysAt = description.lastIndexOf(QStringLiteral(". Tasten: "));
    ASSERT_GE(keysAt, 0) << description.toStdString();
    const QString lastSentences = description.mid(keysAt);
    EXPECT_EQ(keys.count(QLatin1Char('\n')), 7) << keys.toStdString();
    for (const char *key :
         {"Pfeil links und rechts, Pos1 und Ende", "Strg mit Pfeil", "Pfeil auf und ab",
          "H: die Kurve als Ton hören", "R und L: vom Lesepunkt", "A: alle Kurven nacheinander",
          "P: Pause und weiter", "1 bis 9: Dauer in Sekunden", "Plus und Minus: lauter und leiser",
          "lick liest", "F6 wechselt zum Hauptfenster."}) {
        EXPECT_TRUE(keys.contains(QString::fromUtf8(key))) << key;
        EXPECT_TRUE(lastSentences.contains(QString::fromUtf8(key))) << description.toStdString();
    }
}

TEST_F(Help, ShiftF10OpensTheContextMenuAsTheMenuKeyDoes)
{
    ASSERT_FALSE(click("Button1").seen);
    using Target = std::function<QWidget &()>;
    const std::vector<std::pair<const char *, Target>> targets = {
        {"a field with the focus", [this]() -> QWidget & { return *edit(3); }},
        {"the drawing window", [this]() -> QWidget & { return form2(); }},
    };
    for (const auto &[name, target] : targets) {
        SCOPED_TRACE(name);
        QWidget &widget = target();
        activate(*widget.window());
        widget.setFocus();
        const QStringList byMenuKey = readContextMenu([&] { pressMenuKey(*widget.window()); });
        ASSERT_FALSE(byMenuKey.isEmpty());
        // The closed menu gives the focus back when its window is active again.
        activate(*widget.window());
        widget.setFocus();
        // The key goes where keys go: to the focused control, or to a window without one.
        QWidget *receiver
            = QApplication::focusWidget() ? QApplication::focusWidget() : widget.window();
        EXPECT_EQ(
            readContextMenu([&] { QTest::keyClick(receiver, Qt::Key_F10, Qt::ShiftModifier); }),
            byMenuKey);
        // F10 alone and with Ctrl as well are other keys. A key sent this way is handled before
        // the call returns, so a menu would be open by then.
        constexpr int noWait = 50;
        EXPECT_TRUE(
            readContextMenu([&] { QTest::keyClick(receiver, Qt::Key_F10); }, noWait).isEmpty());
        EXPECT_TRUE(readContextMenu(
                        [&] {
                            QTest::keyClick(receiver, Qt::Key_F10,
                                            Qt::ShiftModifier | Qt::ControlModifier);
                        },
                        noWait)
                        .isEmpty());
    }
}

// On the real X server: the pointer rests on a button and its tooltip appears; Shift+F10 typed on
// the keyboard opens the field's and the drawing window's menu.
class RealDesktopHelp : public Help
{
protected:
    void SetUp() override
    {
        if (!window_system::isX11() || !window_system::hasWindowManager())
            GTEST_SKIP() << "needs an X server with a window manager";
    }

    void TearDown() override
    {
        // Out of every window, so that no tooltip comes up in a later test.
        window_system::movePointerTo(QPoint(0, 0));
        Help::TearDown();
        form2().hide();
        form1().hide();
    }
};

TEST_F(RealDesktopHelp, TheTooltipAppearsWhereThePointerRests)
{
    activate(form1());
    for (const char *name : {"Button12", "Button3"}) {
        SCOPED_TRACE(name);
        QPushButton *target = button(name);
        const std::optional<QPoint> middle = window_system::screenPointOf(*target);
        ASSERT_TRUE(middle);
        window_system::movePointerTo(*middle);
        const QString description = target->accessibleDescription();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return QToolTip::isVisible() && QToolTip::text() == description; }, 5000))
            << "shown: " << QToolTip::text().toStdString();
        // Away from the window, so that the tip leaves the screen before the next one: where it
        // covered the next button, the pointer would arrive on the tip.
        window_system::movePointerTo(QPoint(0, 0));
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 5000));
    }
}

TEST_F(RealDesktopHelp, ShiftF10TypedOpensTheContextMenu)
{
    ASSERT_FALSE(click("Button1").seen);
    activate(form1());
    edit(2)->setFocus();
    const QStringList field = readContextMenu([] {
        window_system::pressChord({XK_Shift_L, XK_F10});
    });
    ASSERT_FALSE(field.isEmpty());
    EXPECT_EQ(field.first().section(u'\t', 0, 0), QStringLiteral("&Rückgängig"));

    activate(form2());
    const QStringList drawing = readContextMenu([] {
        window_system::pressChord({XK_Shift_L, XK_F10});
    });
    EXPECT_EQ(drawing.size(), 1);
    EXPECT_TRUE(drawing.value(0).startsWith(QStringLiteral("Bild kopieren")));
}

} // namespace
