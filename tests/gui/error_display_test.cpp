// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "app/error_display.h"
#include "numbers/errors.h"
#include "tests/gui/main_window_fixture.h"

#include <QWidget>

#include <functional>
#include <new>
#include <stdexcept>

namespace {

// Checks how a failing command is reported to the user. withFinalPeriod is tested alone with a
// table of messages; the other tests pass a command to runCommand, which turns what it throws into
// a message box. readMessageBox runs that call and returns what the box showed, with seen false if
// there was none. The last test also looks at the mouse grab, the active window and the focus
// after the box has gone.
struct PeriodRow
{
    const char *name;
    const char *message;
    const char *shown;
};

TEST(FinalPeriod, IsAppendedOnlyAfterACharacterAbovePeriod)
{
    // The last character's code decides, with the period at 46: a slash (47) or a digit (from 48)
    // gets one, a hyphen (45), a comma (44) or a blank (32) does not. An empty message has no last
    // character and stays empty.
    const PeriodRow rows[] = {
        {"a letter", "Gleitkommaüberlauf", "Gleitkommaüberlauf."},
        {"a digit", "Fehler 0", "Fehler 0."},
        {"a slash, the first code above the period", "a/", "a/."},
        {"a code point beyond ASCII", "Maß ü", "Maß ü."},
        {"the empty message", "", ""},
        {"a period", "Ende.", "Ende."},
        {"a hyphen, just below the period", "a-", "a-"},
        {"a comma", "a,", "a,"},
        {"a quote mark", "'abc'", "'abc'"},
        {"a blank", "a ", "a "},
        {"an exclamation mark", "fertig!", "fertig!"},
        {"a closing parenthesis", "(a)", "(a)"},
    };
    for (const PeriodRow &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(kurvalon::withFinalPeriod(row.message), row.shown);
    }
}

class ErrorDisplay : public MainWindowFixture
{
};

TEST_F(ErrorDisplay, ShowsTheErrorInACriticalPlainTextBoxCaptionedKurvalon)
{
    const BoxReading box = readMessageBox([this] {
        // The tags in the value would vanish if the box rendered rich text; in plain text they
        // must appear as typed.
        kurvalon::runCommand(form1(), [] { throw kurvalon::ConvertError::notAFloat("<b>x</b>"); });
    });
    ASSERT_TRUE(box.seen);
    EXPECT_EQ(box.title, QStringLiteral("Kurvalon"));
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.buttons, QMessageBox::Ok);
    EXPECT_EQ(box.textFormat, Qt::PlainText);
    EXPECT_EQ(box.text, QStringLiteral("'<b>x</b>' ist kein gültiger Gleitkommawert."));
}

TEST_F(ErrorDisplay, ShowsEveryOtherErrorInGermanSoThatNoneCrossesASlot)
{
    const QString outOfMemory = QStringLiteral("Nicht genügend Arbeitsspeicher.");
    const QString unexpected = QStringLiteral("Unerwarteter Fehler: der Befehl wurde abgebrochen.");
    struct Row
    {
        const char *name;
        std::function<void()> command;
        QString text;
    };
    // std::bad_array_new_length derives from std::bad_alloc, hence the same text. The length_error
    // must not show its English what(), and the thrown int is no std::exception, so it takes a
    // handler for any type.
    const Row rows[] = {
        {"std::bad_alloc", [] { throw std::bad_alloc(); }, outOfMemory},
        {"an array length new cannot take", [] { throw std::bad_array_new_length(); }, outOfMemory},
        {"a standard error with an English text",
         [] { throw std::length_error("vector::reserve"); }, unexpected},
        {"an exception of no standard class", [] { throw 42; }, unexpected},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const BoxReading box
            = readMessageBox([this, &row] { kurvalon::runCommand(form1(), row.command); });
        ASSERT_TRUE(box.seen);
        EXPECT_EQ(box.title, QStringLiteral("Kurvalon"));
        EXPECT_EQ(box.icon, QMessageBox::Critical);
        EXPECT_EQ(box.text, row.text);
    }
}

TEST_F(ErrorDisplay, ShowsNothingWhenTheCommandSucceeds)
{
    // Tells a command that succeeded silently from one that was not run at all, as neither shows a
    // box.
    bool ran = false;
    const BoxReading box
        = readMessageBox([this, &ran] { kurvalon::runCommand(form1(), [&ran] { ran = true; }); });
    EXPECT_TRUE(ran);
    EXPECT_FALSE(box.seen);
}

TEST_F(ErrorDisplay, ReleasesTheMouseGrabAndGivesBackTheActiveWindow)
{
    // Gives the focus a known place before the box takes it, so that the last check can tell
    // whether it came back.
    edit(3)->setFocus();
    button("Button1")->grabMouse();
    // Without a grab in force here, the later check for no grabber would prove nothing.
    ASSERT_EQ(QWidget::mouseGrabber(), button("Button1"));
    const BoxReading box = readMessageBox(
        [this] { kurvalon::runCommand(form1(), [] { throw kurvalon::OverflowError(); }); });
    ASSERT_TRUE(box.seen);
    EXPECT_EQ(box.text, QStringLiteral("Gleitkommaüberlauf."));
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    // The window system reports the activation after the box has gone.
    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &form1(); }));
    EXPECT_EQ(QApplication::focusWidget(), edit(3));
}

} // namespace
