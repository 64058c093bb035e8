// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

// The fields' undo history: typing and undoing an ordinary text are as in a plain line edit, and
// edits that would keep more than undoHistoryLimit characters in the history leave none behind
// them (a line edit keeps 16 bytes for each character inserted or removed, and a pasted megabyte
// made the program grow by 31 MB a time).

#include "app/bounded_undo.h"
#include "tests/gui/main_window_fixture.h"

#include <QClipboard>
#include <QKeySequence>

#include <functional>
#include <vector>

namespace {

using Step = std::function<void(QLineEdit &)>;

// Sends one key click per character. The lambda keeps only the pointer, so the text has to outlive
// the step, as a string literal does.
Step keys(const char *text)
{
    return [text](QLineEdit &field) { QTest::keyClicks(&field, QString::fromUtf8(text)); };
}

Step key(Qt::Key pressed, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return [pressed, modifiers](QLineEdit &field) { QTest::keyClick(&field, pressed, modifiers); };
}

// The key combination is looked up when the step runs, from the platform's binding for that
// command.
Step standardKey(QKeySequence::StandardKey which)
{
    return [which](QLineEdit &field) { QTest::keySequence(&field, QKeySequence(which)); };
}

// The clipboard is filled when the step runs, not when the row is built, so an earlier cut or
// paste in the same row cannot change what this one inserts.
Step paste(const QString &text)
{
    return [text](QLineEdit &field) {
        QApplication::clipboard()->setText(text);
        QTest::keySequence(&field, QKeySequence(QKeySequence::Paste));
    };
}

// A text of exactly count characters, for hitting the history's limit to the character.
QString digits(qsizetype count)
{
    return QString(count, QLatin1Char('7'));
}

// One scenario: the text both fields start with, and the steps that run on them in order.
struct EditRow
{
    const char *name;
    QString start;
    std::vector<Step> steps;
};

// What a field shows and offers, to compare the bounded field with a plain one.
struct FieldState
{
    QString text;
    int cursor;
    // -1 while nothing is selected. With the cursor it tells a backward selection from a forward
    // one, because the cursor then sits at the selection's start.
    int selectionStart;
    int selectionLength;
    bool modified;
    bool operator==(const FieldState &) const = default;
};

FieldState stateOf(const QLineEdit &field)
{
    return {field.text(), field.cursorPosition(), field.selectionStart(), field.selectionLength(),
            field.isModified()};
}

// Only the first 20 characters are printed, since some rows hold a megabyte; the size tells the
// rest.
std::string describe(const FieldState &state)
{
    return std::to_string(state.text.size()) + " characters \"" + state.text.left(20).toStdString()
        + "\", cursor " + std::to_string(state.cursor) + ", selection "
        + std::to_string(state.selectionStart) + " + " + std::to_string(state.selectionLength)
        + (state.modified ? ", modified" : "");
}

// The plain line edit is the reference: whatever it shows after the same steps is what the field
// has to show.
class UndoHistory : public MainWindowFixture
{
protected:
    // The field under test, Edit1, and a plain line edit that takes the same keys.
    void startBoth(const QString &text)
    {
        // The limit on length comes first, because setText and pastes cut the text to it and the
        // two fields would otherwise differ on long texts. setText also clears the undo history
        // and the modified flag, so a row inherits nothing from the one before.
        plain.setMaxLength(field().maxLength());
        field().setFocus();
        field().setText(text);
        plain.setText(text);
    }
    void stepBoth(const Step &step)
    {
        step(field());
        step(plain);
        // Whatever the field does after an edit is done before the user's next key.
        QCoreApplication::processEvents();
    }
    QLineEdit &field() { return *edit(1); }

    QLineEdit plain;
};

TEST_F(UndoHistory, TypingAndUndoingOrdinaryTextsAreAsInAPlainLineEdit)
{
    const QKeySequence::StandardKey undo = QKeySequence::Undo;
    const QKeySequence::StandardKey redo = QKeySequence::Redo;
    // Rows that stay within the limit. In the second, "-0,125" has its cursor after the 1:
    // Backspace gives "-0,25", Delete "-0,5" and the 9 "-0,95", then four undos follow these three
    // edits. The last row inserts exactly undoHistoryLimit characters, which must still be
    // undoable.
    const EditRow rows[] = {
        {"a number typed over the selected text, undone, redone and undone",
         QStringLiteral("1"),
         {standardKey(QKeySequence::SelectAll), keys("12,5e-3"), standardKey(undo),
          standardKey(redo), standardKey(undo)}},
        {"Backspace and Delete inside the text, a digit typed, each undone",
         QStringLiteral("-0,125"),
         {key(Qt::Key_End), key(Qt::Key_Left), key(Qt::Key_Left), key(Qt::Key_Backspace),
          key(Qt::Key_Delete), keys("9"), standardKey(undo), standardKey(undo), standardKey(undo),
          standardKey(undo)}},
        {"a short text pasted over a backward selection, undone and redone",
         QStringLiteral("2,5"),
         {key(Qt::Key_End), key(Qt::Key_Home, Qt::ShiftModifier), paste(QStringLiteral("0,25")),
          standardKey(undo), standardKey(redo)}},
        {"text cut and pasted back, undone twice",
         QStringLiteral("1e10"),
         {key(Qt::Key_Home), key(Qt::Key_Right, Qt::ShiftModifier), standardKey(QKeySequence::Cut),
          key(Qt::Key_End), standardKey(QKeySequence::Paste), standardKey(undo),
          standardKey(undo)}},
        {"exactly as many characters pasted into an empty field as the history holds, undone",
         QString(),
         {paste(digits(kurvalon::undoHistoryLimit)), standardKey(undo)}},
    };
    for (const EditRow &row : rows) {
        SCOPED_TRACE(row.name);
        startBoth(row.start);
        // Compared after every step, so a failure names the first step where the two part.
        for (std::size_t index = 0; index < row.steps.size(); ++index) {
            stepBoth(row.steps[index]);
            const FieldState bounded = stateOf(field());
            const FieldState expected = stateOf(plain);
            EXPECT_EQ(bounded, expected) << "after step " << index + 1 << ": " << describe(bounded)
                                         << " instead of " << describe(expected);
            // Kept out of FieldState because the test of edits beyond the limit expects the two
            // fields to differ in this.
            EXPECT_EQ(field().isUndoAvailable(), plain.isUndoAvailable())
                << "after step " << index + 1;
            EXPECT_EQ(field().isRedoAvailable(), plain.isRedoAvailable())
                << "after step " << index + 1;
        }
    }
    // The clipboard belongs to the whole application, so the pasted digits would stay there for
    // later tests.
    QApplication::clipboard()->clear();
}

TEST_F(UndoHistory, EditsBeyondTheLimitLeaveNoHistoryAndChangeNothingElse)
{
    const qsizetype limit = kurvalon::undoHistoryLimit;
    // Removed characters count like inserted ones: replacing the selected "1" by limit digits
    // makes limit + 1. With a limit of 1000, two edits of 501 characters make 1002, though each
    // alone would fit. In the third row the text is the same before and after, yet two million
    // characters went through the history.
    const EditRow rows[] = {
        {"a megabyte pasted into an empty field", QString(), {paste(digits(1'000'000))}},
        {"one character more than the history holds, pasted over the selected text",
         QStringLiteral("1"),
         {standardKey(QKeySequence::SelectAll), paste(digits(limit))}},
        {"a megabyte pasted over the same megabyte selected: the text stays as it was",
         digits(1'000'000),
         {standardKey(QKeySequence::SelectAll), paste(digits(1'000'000))}},
        {"a selected megabyte deleted",
         digits(1'000'000),
         {standardKey(QKeySequence::SelectAll), key(Qt::Key_Delete)}},
        {"two edits that together go past the limit",
         QString(),
         {paste(digits(limit / 2 + 1)), standardKey(QKeySequence::SelectAll),
          key(Qt::Key_Backspace)}},
        {"a paste past the limit, then a backward selection before the history goes",
         QString(),
         {[limit](QLineEdit &field) {
             // Paste and selection form a single step, because stepBoth handles pending events
             // after each step and the selection has to exist before that. From the end at limit +
             // 1, two Shift+Left leave the cursor at limit - 1 with two characters selected, which
             // must survive.
             QApplication::clipboard()->setText(digits(limit + 1));
             QTest::keySequence(&field, QKeySequence(QKeySequence::Paste));
             QTest::keyClick(&field, Qt::Key_Left, Qt::ShiftModifier);
             QTest::keyClick(&field, Qt::Key_Left, Qt::ShiftModifier);
         }}},
    };
    for (const EditRow &row : rows) {
        SCOPED_TRACE(row.name);
        startBoth(row.start);
        for (const Step &step : row.steps)
            stepBoth(step);
        // Compared only after the last step, since the first of two edits may still be within the
        // limit.
        const FieldState bounded = stateOf(field());
        EXPECT_EQ(bounded, stateOf(plain))
            << describe(bounded) << " instead of " << describe(stateOf(plain));
        EXPECT_FALSE(field().isUndoAvailable());
        // Only the field gets the undo key. The plain one still has its history and would go back,
        // so it is left alone as the reference.
        QTest::keySequence(&field(), QKeySequence(QKeySequence::Undo));
        EXPECT_EQ(field().text(), plain.text()) << "Ctrl+Z changed the text";

        // The history starts again with the next edit.
        const QString before = field().text();
        // In the row that ends with a selection the 5 replaces two characters, and one undo has to
        // bring them back.
        QTest::keyClicks(&field(), QStringLiteral("5"));
        QTest::keySequence(&field(), QKeySequence(QKeySequence::Undo));
        EXPECT_EQ(field().text(), before) << "the edit after the limit was not undone";
    }
    QApplication::clipboard()->clear();
}

} // namespace
