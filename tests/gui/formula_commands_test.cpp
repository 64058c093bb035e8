// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "tests/gui/main_window_fixture.h"

#include <QScrollArea>
#include <QScrollBar>

namespace {

// Checks the formula texts that three buttons write into labels of the main window. A table drives
// the plain cases, each in a new MainWindowSession: set the separator, fill the fields, click,
// then read the label. The fixture tests cover what the table can't: an invalid field must leave
// the old text in place, and a formula wider than the window must be reachable by scrolling.
struct FormulaRow
{
    const char *name;
    char separator;
    // Values for the fields from the first one on; an empty list keeps the start-up values.
    std::initializer_list<const char *> fields;
    const char *button;
    const char *label;
    const char *text;
};

TEST(FormulaCommands, EachCommandWritesItsFormulaIntoItsLabel)
{
    // The first five fields are the coefficients of x^5 down to x. With 0,1, -1, 0, 1 and 2 the
    // first derivative has 5 * 0,1 = 0,5, then 4 * -1 = -4, 3 * 0 = 0, 2 * 1 = 2 and 2. Zero terms
    // and the sign pair +- stay in the text.
    const FormulaRow rows[] = {
        {"f' with the start-up fields",
         ',',
         {},
         "Button7",
         "Label7",
         "f´ (x)= 5*x^4+4*x^3+3*x^2+2*x+2"},
        {"f'' with the start-up fields",
         ',',
         {},
         "Button8",
         "Label11",
         "f´´ (x)= 20*x^3+12*x^2+6*x+2"},
        {"f''' with the start-up fields", ',', {}, "Button9", "Label12", "f´´´ (x)= 60*x^2+24*x+6"},
        {"f' with the comma",
         ',',
         {"0,1", "-1", "0", "1", "2"},
         "Button7",
         "Label7",
         "f´ (x)= 0,5*x^4+-4*x^3+0*x^2+2*x+2"},
        {"f' with the point",
         '.',
         {"0.1", "-1", "0", "1", "2"},
         "Button7",
         "Label7",
         "f´ (x)= 0.5*x^4+-4*x^3+0*x^2+2*x+2"},
        {"f''' reads neither Edit4 to Edit6 nor the factor",
         ',',
         {"1", "1", "1", "abc", "abc", "abc", "abc"},
         "Button9",
         "Label12",
         "f´´´ (x)= 60*x^2+24*x+6"},
    };
    for (const FormulaRow &row : rows) {
        SCOPED_TRACE(row.name);
        MainWindowSession session;
        useDecimalSeparator(session.form1(), row.separator);
        session.setFields(row.fields);
        QLabel *label = session.label(row.label);
        // Taken before the click, so that a label which moves while it grows to its new text is
        // noticed.
        const QPoint corner = label->pos();
        EXPECT_FALSE(session.click(row.button).seen);
        EXPECT_EQ(label->text(), QString::fromUtf8(row.text));
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        EXPECT_EQ(label->pos(), corner);
        EXPECT_EQ(label->size(), label->sizeHint());
    }
}

class FormulaLabels : public MainWindowFixture
{
};

TEST_F(FormulaLabels, AnInvalidEdit5LeavesLabel7AsItWasAndSparesTheOthers)
{
    useDecimalSeparator(form1(), ',');
    // Fills the label first; otherwise there would be no earlier formula whose survival could be
    // checked.
    click("Button7");
    const QString previous = label("Label7")->text();
    edit(5)->setText("abc");
    const BoxReading box = click("Button7");
    ASSERT_TRUE(box.seen);
    EXPECT_EQ(box.text, QStringLiteral("'abc' ist kein gültiger Gleitkommawert."));
    EXPECT_EQ(label("Label7")->text(), previous);
    EXPECT_EQ(edit(5)->text(), QStringLiteral("abc"));

    // The field with abc is the coefficient of x, which drops out of the second and third
    // derivative, so these two commands must not fail on it.
    EXPECT_FALSE(click("Button8").seen);
    EXPECT_FALSE(click("Button9").seen);
    EXPECT_EQ(label("Label11")->text(), QStringLiteral("f´´ (x)= 20*x^3+12*x^2+6*x+2"));
}

TEST_F(FormulaLabels, ALongFormulaGivesTheWindowAHorizontalScrollBar)
{
    useDecimalSeparator(form1(), ',');
    // 60 times the first value is about 1,08e310, beyond the largest double, yet the command must
    // write it without an error box.
    setFields({"1,7976931348623157e308", "-1,2345678901234e300", "3,333333333333333e-200"});
    auto *area = form1().findChild<QScrollArea *>();
    // The start-up window has no scroll bar, so the one seen later is due to the long formula.
    ASSERT_FALSE(area->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(click("Button9").seen);

    QLabel *formula = label("Label12");
    EXPECT_EQ(formula->pos(), QPoint(184, 192));
    EXPECT_GT(formula->geometry().right(), form1().width());
    // Qt shows the scroll bar once the event loop has its turn.
    QScrollBar *bar = area->horizontalScrollBar();
    EXPECT_TRUE(QTest::qWaitFor([bar] { return bar->isVisible(); }));
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
    // Scrolled to the end, the label's last pixel column is the viewport's last.
    bar->setValue(bar->maximum());
    // x = width() is one past the label's last column, so it must map to the viewport's width, not
    // to width minus 1.
    const QPoint end = formula->mapTo(area->viewport(), QPoint(formula->width(), 0));
    EXPECT_EQ(end.x(), area->viewport()->width());
}

} // namespace
