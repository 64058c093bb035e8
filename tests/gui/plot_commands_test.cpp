// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "tests/gui/main_window_fixture.h"

#include <QImage>
#include <QPoint>

#include <vector>

namespace {

constexpr QRgb black = 0xFF000000;
constexpr QRgb red = 0xFFFF0000;
constexpr QRgb aqua = 0xFF00FFFF;
constexpr QRgb green = 0xFF008000; // clGreen is the dark green 0, 128, 0

// Normal preset: client 595 x 364, outer 603 x 391, so the axes cross at (301, 195).
// Full-screen preset: client 1024 x 768, outer 1032 x 795, crossing at (516, 397).
struct Plotting : MainWindowSession
{
    Plotting() { useDecimalSeparator(form1(), '.'); }

    QRgb background() const { return windows.form2().picture().background().rgb(); }
    QRgb pixel(int x, int y) { return form2().picture().image().pixel(x, y); }

    // How many pixels of the colour lie off the two axis lines through (cx, cy).
    int pixelsOffTheAxes(QRgb colour, int cx, int cy)
    {
        const QImage image = form2().picture().image();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (x != cx && y != cy && image.pixel(x, y) == colour)
                    ++count;
        return count;
    }
};

class PlotCommands : public ::testing::Test, public Plotting
{
};

TEST_F(PlotCommands, AStraightLineRunsAtTheRowsTheTraceGives)
{
    // f(x) = x, faktor 10: column i at row 496 - i. The line enters at the lower edge (row 363)
    // and ends at (495, 1): the end pixel (496, 0) of the last segment is left out.
    setFields({"0", "0", "0", "0", "1", "0", "10"});
    EXPECT_FALSE(click("Button1").seen);
    ASSERT_TRUE(form2().isVisible());
    ASSERT_EQ(form2().picture().image().size(), QSize(595, 364));
    EXPECT_EQ(pixel(0, 195), black);
    EXPECT_EQ(pixel(594, 195), black);
    // The vertical axis runs up from row 391 and leaves its end pixel (301, 0) out.
    EXPECT_EQ(pixel(301, 363), black);
    EXPECT_EQ(pixel(301, 1), black);
    EXPECT_EQ(pixel(301, 0), background());
    for (int column = 133; column <= 495; ++column)
        EXPECT_EQ(pixel(column, 496 - column), black) << column;
    EXPECT_EQ(pixel(496, 0), background());
    // Nothing else: 363 pixels of the line, one of them on the axes' crossing.
    EXPECT_EQ(pixelsOffTheAxes(black, 301, 195), 362);
}

struct ParabolaRow
{
    const char *name;
    const char *faktor;
    std::vector<QPoint> drawn;
    std::vector<QPoint> empty;
};

TEST(PlotCommandsParabola, OpensUpwardOrDownwardWithTheSignOfTheFactor)
{
    // f(x) = x^2: the sample d columns from the crossing is 10 * (d / 10)^2 = d^2 / 10 rows
    // from it; d = 40 gives 160 rows.
    const ParabolaRow rows[] = {
        {"faktor 10 opens upward",
         "10",
         {{311, 185}, {291, 185}, {321, 155}, {281, 155}, {341, 35}, {261, 35}},
         {{311, 205}, {341, 355}}},
        {"faktor -10 opens downward",
         "-10",
         {{311, 205}, {291, 205}, {321, 235}, {281, 235}, {341, 355}, {261, 355}},
         {{311, 185}, {341, 35}}},
    };
    for (const ParabolaRow &row : rows) {
        SCOPED_TRACE(row.name);
        Plotting session;
        session.setFields({"0", "0", "0", "1", "0", "0", row.faktor});
        EXPECT_FALSE(session.click("Button1").seen);
        for (const QPoint &point : row.drawn)
            EXPECT_EQ(session.pixel(point.x(), point.y()), black) << point.x() << "," << point.y();
        for (const QPoint &point : row.empty)
            EXPECT_EQ(session.pixel(point.x(), point.y()), session.background())
                << point.x() << "," << point.y();
    }
}

struct ColourRow
{
    const char *name;
    const char *button;
    std::initializer_list<const char *> fields;
    int row;
    QRgb colour;
};

TEST(PlotCommandsColours, EachCurveIsDrawnInItsOwnColour)
{
    // Constant curves, faktor 10: a horizontal line 10 * value rows above the axis, across
    // the whole width and over the vertical axis.
    const ColourRow rows[] = {
        {"f black: a0 = 4", "Button1", {"0", "0", "0", "0", "0", "4", "10"}, 155, black},
        {"f' red: a1 = 2", "Button4", {"0", "0", "0", "0", "2", "x", "10"}, 175, red},
        {"f'' aqua: 2 a2 = 1", "Button10", {"0", "0", "0", "0.5", "x", "x", "10"}, 185, aqua},
        {"f''' green: 6 a3 = 3", "Button11", {"0", "0", "0.5", "x", "x", "x", "10"}, 165, green},
    };
    for (const ColourRow &row : rows) {
        SCOPED_TRACE(row.name);
        Plotting session;
        session.setFields(row.fields);
        EXPECT_FALSE(session.click(row.button).seen);
        for (int column : {0, 100, 301, 594})
            EXPECT_EQ(session.pixel(column, row.row), row.colour) << column;
        EXPECT_EQ(session.pixel(100, row.row - 1), session.background());
        EXPECT_EQ(session.pixel(100, row.row + 1), session.background());
        EXPECT_EQ(session.pixel(100, 195), black);
        EXPECT_EQ(session.pixel(301, 300), black);
    }
}

TEST_F(PlotCommands, CurvesAccumulateUntilClearErasesThem)
{
    setFields({"0", "0", "0", "0", "0", "4", "10"});
    click("Button1");
    edit(5)->setText("2");
    click("Button4");
    EXPECT_EQ(pixel(100, 155), black);
    EXPECT_EQ(pixel(100, 175), red);

    EXPECT_FALSE(click("Button2").seen);
    EXPECT_TRUE(form2().isVisible());
    for (const QPoint &point : {QPoint(100, 155), QPoint(100, 175), QPoint(301, 195)})
        EXPECT_EQ(pixel(point.x(), point.y()), background());

    // Clear, then f' zeichnen: only the axes and the red curve.
    click("Button4");
    EXPECT_EQ(pixelsOffTheAxes(black, 301, 195), 0);
    EXPECT_EQ(pixel(100, 175), red);
}

TEST(PlotCommandsAfterFullScreen, EverySingleCurveReturnsToTheNormalPresetWithoutClearing)
{
    // The full-screen picture of f = 4 (the derivatives are 0): f at row 397 - 40 = 357 and the
    // vertical axis at column 516, both inside the normal client area.
    for (const char *button : {"Button1", "Button4", "Button10", "Button11"}) {
        SCOPED_TRACE(button);
        Plotting session;
        session.setFields({"0", "0", "0", "0", "0", "4", "10"});
        ASSERT_FALSE(session.click("Button12").seen);
        ASSERT_FALSE(session.click(button).seen);
        EXPECT_EQ(session.form2().picture().image().size(), QSize(595, 364));
        EXPECT_EQ(session.form2().pos(), QPoint(193, 349));
        EXPECT_EQ(session.pixel(100, 357), black);
        EXPECT_EQ(session.pixel(516, 100), black);
    }
}

TEST_F(PlotCommands, ClearLeavesAHiddenDrawingWindowHidden)
{
    EXPECT_FALSE(click("Button2").seen);
    EXPECT_FALSE(form2().isVisible());
}

TEST_F(PlotCommands, FullScreenDrawsTheDerivativesBeforeAnInvalidEdit6StopsIt)
{
    // f''' = 3, f'' = 3x + 1, f' = 1.5x^2 + x + 2; f would need Edit6.
    setFields({"0", "0", "0.5", "0.5", "2", "abc", "10"});
    const BoxReading box = click("Button12");
    ASSERT_TRUE(box.seen);
    EXPECT_EQ(box.text, QStringLiteral("'abc' ist kein gültiger Gleitkommawert."));
    ASSERT_EQ(form2().picture().image().size(), QSize(1024, 768));
    EXPECT_EQ(form2().pos(), QPoint(0, 0));
    EXPECT_EQ(pixel(100, 367), green);
    EXPECT_EQ(pixel(1000, 367), green);
    EXPECT_EQ(pixel(506, 417), aqua);
    EXPECT_EQ(pixel(506, 372), red);
    EXPECT_EQ(pixel(516, 367), black); // the later axes lie over the earlier curves
    EXPECT_EQ(pixelsOffTheAxes(black, 516, 397), 0);
    EXPECT_EQ(edit(6)->text(), QStringLiteral("abc"));
}

TEST_F(PlotCommands, FactorZeroDrawsTheAxesThenFails)
{
    edit(7)->setText("0");
    const BoxReading box = click("Button1");
    ASSERT_TRUE(box.seen);
    EXPECT_EQ(box.text, QStringLiteral("Gleitkommadivision durch Null."));
    EXPECT_TRUE(form2().isVisible());
    EXPECT_EQ(pixel(0, 195), black);
    EXPECT_EQ(pixel(301, 1), black);
    EXPECT_EQ(pixelsOffTheAxes(black, 301, 195), 0);
}

struct FailureRow
{
    const char *name;
    const char *button;
    int field;
    const char *text;
    const char *message;
};

TEST(PlotCommandsFailures, AFailedFirstPlotShowsTheBoxAndChangesNothingElse)
{
    const FailureRow rows[] = {
        {"no number in Edit1", "Button1", 1, "abc", "'abc' ist kein gültiger Gleitkommawert."},
        {"markup shown as typed", "Button4", 2, "<b>x</b>",
         "'<b>x</b>' ist kein gültiger Gleitkommawert."},
        {"format directives shown as typed", "Button10", 3, "%s%n",
         "'%s%n' ist kein gültiger Gleitkommawert."},
        {"no integer in Edit7", "Button11", 7, "1.5", "'1.5' ist kein gültiger Integerwert."},
        {"beyond the double range", "Button1", 1, "1e400", "Gleitkommaüberlauf."},
        {"FullScreen, no number in Edit3", "Button12", 3, "1,5",
         "'1,5' ist kein gültiger Gleitkommawert."},
    };
    for (const FailureRow &row : rows) {
        SCOPED_TRACE(row.name);
        Plotting session;
        session.edit(row.field)->setText(QString::fromUtf8(row.text));
        const QStringList before = session.fieldTexts();
        const BoxReading box = session.click(row.button);
        ASSERT_TRUE(box.seen);
        EXPECT_EQ(box.title, QStringLiteral("Kurvalon"));
        EXPECT_EQ(box.icon, QMessageBox::Critical);
        EXPECT_EQ(box.buttons, QMessageBox::Ok);
        EXPECT_EQ(box.textFormat, Qt::PlainText);
        EXPECT_EQ(box.text, QString::fromUtf8(row.message));
        EXPECT_EQ(session.fieldTexts(), before);
        EXPECT_FALSE(session.form2().isVisible());
        EXPECT_TRUE(session.form1().isVisible());
    }
}

} // namespace
