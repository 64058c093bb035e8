// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

// A user who types anything anywhere and presses whatever is on the screen. After every action the
// program must still run, every field must show exactly what was typed into it, the visible windows
// must be those the window rules allow, and an error box must have closed again. The run is seeded;
// a failure prints the actions that lead to it. KURVALON_RANDOM_USER_SEED replays another seed.

#include "app/error_display.h"
#include "numbers/errors.h"
#include "numbers/number_syntax.h"
#include "tests/gui/main_window_fixture.h"
#include "tests/gui/window_rules.h"

#include <QElapsedTimer>
#include <QLabel>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kActions = 2000;
constexpr std::uint32_t kDefaultSeed = 20240607;

std::uint32_t seedOfThisRun()
{
    if (const char *text = std::getenv("KURVALON_RANDOM_USER_SEED"))
        return static_cast<std::uint32_t>(std::strtoul(text, nullptr, 10));
    return kDefaultSeed;
}

// What users type: the number syntax's pieces, what the parsers must refuse, and text that would do
// harm if it were read as markup, a format string or a byte count.
const char *const pieces[] = {
    "0",  "1",          "2",        "5",   "7",      "9",      ",",  ".",  "+",     "-",
    "e",  "E",          " ",        " ",   "\t",     "$",      "x",  "0x", "1e400", "1e5000",
    "-0", "2147483648", "<b>x</b>", "<i>", "&amp;",  "%n",     "%s", "%1", "ä",     "ß",
    "´",  "Ж",          "中",       "😀",   "\u00a0", "\u200b", "\\", "'",  "\"",
};

std::string describe(const QRect &rect)
{
    return std::to_string(rect.width()) + " x " + std::to_string(rect.height()) + " at "
        + std::to_string(rect.x()) + ", " + std::to_string(rect.y());
}

// The box text of the first reading in fields that fails, if one does: what the program must say.
struct Reading
{
    int field;
    QString box;
};

// The program's windows as the rules say they are: the About window alone, or the main window
// with or without the drawing window.
struct ExpectedState
{
    std::array<QString, 7> fields;
    bool about = false;
    bool drawing = false;

    std::string windows() const
    {
        if (about)
            return "About";
        return drawing ? "main and drawing" : "main";
    }
};

class RandomUser : public ::testing::Test, public MainWindowSession
{
protected:
    RandomUser()
        : rng(seedOfThisRun())
    {
        QObject::connect(&form1(), &TForm1::closeRequested, [this] { ++closeRequests; });
        useDecimalSeparator(form1(), separator);
        for (int number = 1; number <= 7; ++number)
            expected.fields[static_cast<std::size_t>(number - 1)] = edit(number)->text();
    }

    ~RandomUser() override
    {
        windows.form3().hide();
        form2().hide();
        form1().hide();
    }

    // The separator the user types numbers with.
    static constexpr char separator = '.';

    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(rng); }
    bool chance(int percent) { return pick(100) < percent; }

    QString randomText()
    {
        if (chance(3))
            return {};
        QString text;
        const int count = 1 + pick(chance(20) ? 30 : 6);
        for (int i = 0; i < count; ++i)
            text += QString::fromUtf8(pieces[pick(static_cast<int>(std::size(pieces)))]);
        if (chance(4)) {
            // A long paste: the same text again and again, to 10,000 code units.
            const QString unit = text;
            while (text.size() < 10'000)
                text += unit;
            text.truncate(10'000);
            if (text.back().isHighSurrogate())
                text.chop(1);
        }
        return text;
    }

    std::string expectedText(int field) const
    {
        return expected.fields[static_cast<std::size_t>(field - 1)].toStdString();
    }

    std::optional<Reading> firstFailure(const std::vector<int> &order)
    {
        for (const int field : order) {
            const std::string text = expectedText(field);
            try {
                if (field == 7)
                    kurvalon::parseFactor(text);
                else
                    kurvalon::parseCoefficient(text, separator);
            } catch (const kurvalon::Error &error) {
                return Reading {field,
                                QString::fromStdString(kurvalon::withFinalPeriod(error.what()))};
            }
        }
        return std::nullopt;
    }

    // The user types text at the end of the field, or over all of it, one key per character.
    // A tab moves the focus rather than entering the field, so tabs come in only by pasting.
    void typeInto(int number, const QString &text, bool replace)
    {
        QLineEdit *field = edit(number);
        field->setFocus(Qt::MouseFocusReason);
        if (replace)
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        else
            QTest::keyClick(field, Qt::Key_End);
        QString typed;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const bool pair = text[i].isHighSurrogate() && i + 1 < text.size();
            const QString character = text.mid(i, pair ? 2 : 1);
            i += pair ? 1 : 0;
            if (character == QStringLiteral("\t"))
                continue;
            const char16_t unit = character[0].unicode();
            if (unit >= 0x20 && unit < 0x7F)
                QTest::keyClick(field, static_cast<char>(unit));
            else // as an input method delivers it: no key code, just the text
                QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, character,
                                    Qt::NoModifier);
            typed += character;
        }
        QString &model = expected.fields[static_cast<std::size_t>(number - 1)];
        model = replace ? typed : model + typed;
        if (replace && typed.isEmpty())
            QTest::keyClick(field, Qt::Key_Delete); // the selection goes, as the user wanted
    }

    void pasteInto(int number, const QString &text, bool replace)
    {
        QLineEdit *field = edit(number);
        QString &model = expected.fields[static_cast<std::size_t>(number - 1)];
        if (replace) {
            field->setText(text);
            model = text;
        } else {
            field->end(false);
            field->insert(text);
            model += text;
        }
    }

    // Where the user's pointer clicks the widget on the screen: at its middle, or 8 pixels to the
    // right of it where the last click came within 8 pixels of the middle (every button and the
    // web-address line are wider than 16 pixels). Two clicks at one point within the
    // double-click interval are a double click, which the click aid waits out; a user's
    // repeated click on a button lands a little beside the last one, no double click, and the
    // run need not wait.
    std::optional<QPoint> clickPoint(const QWidget &widget)
    {
        std::optional<QPoint> point = window_system::screenPointOf(widget);
        if (point && lastClick && (*point - *lastClick).manhattanLength() < 8)
            *point += QPoint(8, 0);
        lastClick = point;
        return point;
    }

    // Presses the button as the user does: a click, Space, or Enter with the focus on it.
    std::vector<ShownBox> press(QPushButton *button, std::string &description)
    {
        const int how = pick(3);
        description += how == 0 ? " (click)" : how == 1 ? " (Space)" : " (Enter)";
        return closeBoxesOf([this, button, how] {
            if (window_system::hasWindowManager()) {
                // The click through the X server, as the user's pointer gives it, on the button's
                // window in front; keys go to that window once it is active.
                bringInReach(*button);
                if (how == 0) {
                    EXPECT_TRUE(userClick(*button, clickPoint(*button)));
                    return;
                }
                button->setFocus(Qt::TabFocusReason);
                QTest::keyClick(button, how == 1 ? Qt::Key_Space : Qt::Key_Return);
                return;
            }
            if (how == 0) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
            // Keys go to the active window: the user first brings the button's window to the
            // front, as a click on its frame does.
            QWidget &window = *button->window();
            window.activateWindow();
            EXPECT_TRUE(waitUntilActive(window));
            button->setFocus(Qt::TabFocusReason);
            QTest::keyClick(button, how == 1 ? Qt::Key_Space : Qt::Key_Return);
        });
    }

    // The main window's close request has been made: in the program it ends the run. Here the
    // request is counted and the windows go back to the main window alone, so the run goes on.
    void afterMainWindowClose(std::string &description)
    {
        ++expectedCloseRequests;
        if (closeRequests != expectedCloseRequests)
            failures.push_back("the close request on the main window was not passed on to end the "
                               "program");
        description += " -> program ends; restarted as main window alone";
        windows.form3().hide();
        form2().hide();
        // A new start comes once the window manager has let go of the old windows.
        window_system::waitForWithdrawals();
        form1().show();
        form1().activateWindow();
        expected.about = false;
        expected.drawing = false;
    }

    void checkBoxes(const std::vector<ShownBox> &boxes, const std::set<QString> &allowed,
                    bool boxRequired)
    {
        boxesShown += static_cast<int>(boxes.size());
        if (boxes.size() > 1)
            failures.push_back(std::to_string(boxes.size()) + " error boxes for one command");
        if (boxRequired && boxes.empty())
            failures.push_back("no error box");
        for (const ShownBox &box : boxes) {
            if (!allowed.contains(box.text))
                failures.push_back("unexpected error box: " + box.text.left(300).toStdString());
            if (!box.availableScreen.contains(box.frame))
                failures.push_back(
                    "the error box (" + describe(box.frame) + ") does not fit on the screen ("
                    + describe(box.availableScreen) + "): " + box.text.left(80).toStdString());
        }
    }

    void plotCommand(QPushButton *button, const std::vector<int> &firstReading,
                     const std::vector<int> &laterReadings, std::string &description)
    {
        const std::optional<Reading> early = firstFailure(firstReading);
        std::vector<int> all = firstReading;
        all.insert(all.end(), laterReadings.begin(), laterReadings.end());
        const std::optional<Reading> any = firstFailure(all);
        const std::vector<ShownBox> boxes = press(button, description);
        if (early) {
            checkBoxes(boxes, {early->box}, true);
            return; // the reading failed before the window was shown: it stays as it was
        }
        expected.drawing = true;
        // The first reading succeeded, faktor included. Then the first trace fails only with
        // faktor 0, at its first column, before any later reading: 0 / 0 there is the invalid
        // operation, any other division by 0 a division by zero. Otherwise every trace runs to
        // its end (samples too large only move the pen), and only a later reading can fail.
        const std::int32_t faktor = kurvalon::parseFactor(expectedText(7));
        std::optional<QString> box;
        if (faktor == 0)
            box = form2().picture().outerWidth() / 2 == 0
                ? QStringLiteral("Ungültige Gleitkommaoperation.")
                : QStringLiteral("Gleitkommadivision durch Null.");
        else if (any)
            box = any->box;
        checkBoxes(boxes, box ? std::set<QString> {*box} : std::set<QString> {}, box.has_value());
    }

    void formulaCommand(QPushButton *button, int lastField, std::string &description)
    {
        std::vector<int> order;
        for (int field = 1; field <= lastField; ++field)
            order.push_back(field);
        const std::optional<Reading> failure = firstFailure(order);
        const std::vector<ShownBox> boxes = press(button, description);
        if (failure)
            checkBoxes(boxes, {failure->box}, true);
        else
            checkBoxes(boxes, {}, false);
    }

    void mainWindowAction(std::string &description)
    {
        const int roll = pick(100);
        if (roll < 22) {
            const int number = 1 + pick(7);
            const bool replace = chance(50);
            const QString text = randomText();
            if (text.size() > 40 || chance(25)) {
                description = std::string(replace ? "paste over Edit" : "paste at the end of Edit")
                    + std::to_string(number) + ": " + quoted(text);
                pasteInto(number, text, replace);
            } else {
                description = std::string(replace ? "type over Edit" : "type at the end of Edit")
                    + std::to_string(number) + ": " + quoted(text);
                typeInto(number, text, replace);
            }
            return;
        }
        if (roll < 24) {
            description = "close request from the main window's frame";
            requestCloseFromFrame(form1());
            afterMainWindowClose(description);
            return;
        }
        if (roll < 29 && form2().isVisible()) {
            description = "close request from the drawing window's frame";
            requestCloseFromFrame(form2());
            expected.drawing = false;
            return;
        }
        struct Command
        {
            const char *button;
            const char *caption;
        };
        static const Command commands[] = {
            {"Button1", "f zeichnen"},    {"Button4", "f' zeichnen"},
            {"Button10", "f'' zeichnen"}, {"Button11", "f''' zeichnen"},
            {"Button12", "FullScreen"},   {"Button2", "Clear"},
            {"Button7", "f' anzeigen"},   {"Button8", "f'' anzeigen"},
            {"Button9", "f'''anzeigen"},  {"Button5", "About"},
            {"Button3", "Ende"},
        };
        // "Ende" ends the run: rarer than the rest.
        const int index = pick(chance(10) ? 11 : 10);
        const Command &command = commands[index];
        QPushButton *target = button(command.button);
        description = std::string("press \"") + command.caption + "\"";
        switch (index) {
        case 0:
            plotCommand(target, {1, 2, 3, 4, 5, 6, 7}, {}, description);
            break;
        case 1:
            plotCommand(target, {1, 2, 3, 4, 5, 7}, {}, description);
            break;
        case 2:
            plotCommand(target, {1, 2, 3, 4, 7}, {}, description);
            break;
        case 3:
            plotCommand(target, {1, 2, 3, 7}, {}, description);
            break;
        case 4: // f''' first, then f'', f' and f, each reading its fields again
            plotCommand(target, {1, 2, 3, 7}, {4, 5, 6}, description);
            break;
        case 5:
            checkBoxes(press(target, description), {}, false);
            break;
        case 6:
        case 7:
        case 8:
            formulaCommand(target, 5 - (index - 6), description);
            break;
        case 9:
            checkBoxes(press(target, description), {}, false);
            expected.about = true;
            expected.drawing = false;
            break;
        default:
            checkBoxes(press(target, description), {}, false);
            afterMainWindowClose(description);
            break;
        }
    }

    void aboutWindowAction(std::string &description)
    {
        TForm3 &about = windows.form3();
        const int roll = pick(100);
        if (roll < 45) {
            description = "press \"Close\"";
            checkBoxes(press(about.findChild<QPushButton *>("Button1"), description), {}, false);
            expected.about = false;
        } else if (roll < 80) {
            description = "close request from the About window's frame";
            requestCloseFromFrame(about);
            expected.about = false;
        } else if (roll < 95) {
            description = "click the web-address line";
            QLabel *line = about.findChild<QLabel *>("Label3");
            ++expectedOpenRequests;
            if (window_system::hasWindowManager()) {
                bringInReach(*line);
                if (const std::optional<QPoint> point = clickPoint(*line))
                    window_system::clickAt(*point);
                (void)QTest::qWaitFor([this] {
                    return static_cast<int>(opener.requests.size()) == expectedOpenRequests;
                });
            } else {
                QTest::mouseClick(line, Qt::LeftButton);
            }
        } else {
            description = "close from the taskbar entry (to the hidden main window)";
            requestCloseFromFrame(form1());
            afterMainWindowClose(description);
        }
    }

    static std::string quoted(const QString &text)
    {
        std::string shown = "\"";
        for (const QChar c : text.left(60)) {
            if (c == QLatin1Char('\t'))
                shown += "\\t";
            else
                shown += QString(c).toStdString();
        }
        if (text.size() > 60)
            shown += "... (" + std::to_string(text.size()) + " code units)";
        return shown + "\"";
    }

    void checkWhatTheUserRelies(std::vector<std::string> &found)
    {
        // Platform notices (activation, exposure) land between two actions of a real user too.
        QCoreApplication::processEvents();
        for (int number = 1; number <= 7; ++number) {
            const QString shown = edit(number)->text();
            const QString &typed = expected.fields[static_cast<std::size_t>(number - 1)];
            if (shown != typed)
                found.push_back("Edit" + std::to_string(number) + " shows " + quoted(shown)
                                + " instead of " + quoted(typed));
        }
        const std::string visible = visibleWindows(windows);
        if (visible != expected.windows())
            found.push_back("visible: " + visible + ", expected: " + expected.windows());
        if (QApplication::activeModalWidget())
            found.push_back("a modal window is still open");
        QWidget *front = expected.about ? static_cast<QWidget *>(&windows.form3())
                                        : static_cast<QWidget *>(&form1());
        if (!front->isEnabled())
            found.push_back("the window in front takes no input");
        if (closeRequests != expectedCloseRequests)
            found.push_back(std::to_string(closeRequests) + " close requests, expected "
                            + std::to_string(expectedCloseRequests));
        if (static_cast<int>(opener.requests.size()) != expectedOpenRequests)
            found.push_back(std::to_string(opener.requests.size()) + " web-page requests, expected "
                            + std::to_string(expectedOpenRequests));
    }

    std::mt19937 rng;
    ExpectedState expected;
    int closeRequests = 0;
    int expectedCloseRequests = 0;
    int expectedOpenRequests = 0;
    int boxesShown = 0;
    std::vector<std::string> failures;
    std::optional<QPoint> lastClick;
};

TEST_F(RandomUser, TwoThousandActionsLoseNothingAndKeepTheWindowRules)
{
    const std::uint32_t seed = seedOfThisRun();
    std::cout << "random user: seed " << seed << " (KURVALON_RANDOM_USER_SEED replays another)\n";
    std::vector<std::string> actions;
    QElapsedTimer clock;
    clock.start();
    for (int step = 0; step < kActions; ++step) {
        std::string description;
        // A user's next action comes once the screen shows what the last one asked for.
        window_system::settle();
        if (expected.about)
            aboutWindowAction(description);
        else
            mainWindowAction(description);
        actions.push_back(description);
        if (HasFailure())
            failures.push_back("a check failed during the action");
        checkWhatTheUserRelies(failures);
        if (!failures.empty()) {
            std::string replay;
            for (std::size_t i = 0; i < actions.size(); ++i)
                replay += std::to_string(i + 1) + ". " + actions[i] + "\n";
            std::string what;
            for (const std::string &failure : failures)
                what += "  " + failure + "\n";
            ADD_FAILURE() << "seed " << seed << ", after action " << step + 1 << ":\n"
                          << what << "actions so far:\n"
                          << replay;
            return;
        }
    }
    std::cout << "random user: " << kActions << " actions in " << clock.elapsed() << " ms, "
              << boxesShown << " error boxes, " << closeRequests
              << " close requests of the main window, " << opener.requests.size()
              << " web-page requests\n";
}

} // namespace
