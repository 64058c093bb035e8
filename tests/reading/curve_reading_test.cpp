// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "reading/curve_reading.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kurvalon {
namespace {

using enum CurveKind;
using enum ReadingStep;

// The normal preset: outer 603 x 391 (cx 301, cy 195), client 595 x 364, columns 0 .. 594. The
// full-screen one: outer 1032 x 795 (cx 516, cy 397), client 1024 x 768.
ReadableCurve normal(CurveKind kind, CoefficientSet coefficients, std::int32_t faktor)
{
    return {{kind, coefficients, faktor, 603, 391, true}, {595, 364}};
}

ReadableCurve fullScreen(CurveKind kind, CoefficientSet coefficients, std::int32_t faktor)
{
    return {{kind, coefficients, faktor, 1032, 795, true}, {1024, 768}};
}

// a5 .. a0 of f.
CoefficientSet f(double a5, double a4, double a3, double a2, double a1, double a0)
{
    return {a5, a4, a3, a2, a1, a0};
}

// A step, what it says, and where the reading then stands: the curve and the column.
struct Expected
{
    ReadingStep step;
    std::string text;
    CurveKind kind;
    std::int64_t column;
};

void walk(const char *name, std::vector<ReadableCurve> curves, const std::vector<Expected> &steps)
{
    SCOPED_TRACE(name);
    CurveReading reading(std::move(curves), ',');
    EXPECT_FALSE(reading.marker());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i + 1));
        EXPECT_EQ(reading.step(steps[i].step), steps[i].text);
        const std::optional<CurveReading::Marker> marker = reading.marker();
        ASSERT_TRUE(marker);
        EXPECT_EQ(marker->kind, steps[i].kind);
        EXPECT_EQ(marker->column, steps[i].column);
    }
}

TEST(CurveReading, StepsAndJumpsAlongOneCurve)
{
    // x^2 - 1 at 50: zeros at columns 251 and 351, the low point at 301.
    walk("x^2 - 1", {normal(F0, f(0, 0, 0, 1, 0, -1), 50)},
         {
             {right, "f, schwarz. x = 0,00: Tiefpunkt bei x = 0,00, y = -1", F0, 301},
             {right, "x = 0,02: y = -1", F0, 302},
             {right, "x = 0,04: y = -1", F0, 303},
             {left, "x = 0,02: y = -1", F0, 302},
             // A zero says where it is, as the description does.
             {nextPoint, "x = 1,00: Nullstelle bei x = 1,00", F0, 351},
             {right, "x = 1,02: y = 0,04", F0, 352},
             // Nowhere to go: the reading says where it stands.
             {nextPoint, "Kein weiterer Punkt rechts. x = 1,02: y = 0,04", F0, 352},
             {previousPoint, "x = 1,00: Nullstelle bei x = 1,00", F0, 351},
             {previousPoint, "x = 0,00: Tiefpunkt bei x = 0,00, y = -1", F0, 301},
             {previousPoint, "x = -1,00: Nullstelle bei x = -1,00", F0, 251},
             {previousPoint, "Kein weiterer Punkt links. x = -1,00: Nullstelle bei x = -1,00", F0,
              251},
             // 35.24 units at the left edge: 1762 pixels above the axis, far above the picture.
             {firstColumn, "x = -6,02: y = 35,24, oberhalb des Bildes, linker Rand", F0, 0},
             {left, "x = -6,02: y = 35,24, oberhalb des Bildes, linker Rand", F0, 0},
             {right, "x = -6,00: y = 35, oberhalb des Bildes", F0, 1},
             {lastColumn, "x = 5,86: y = 33,34, oberhalb des Bildes, rechter Rand", F0, 594},
             {right, "x = 5,86: y = 33,34, oberhalb des Bildes, rechter Rand", F0, 594},
         });
    // x^3 - 3x at 50: a high point at -1, a zero that is an inflection point at 0.
    walk("x^3 - 3x", {normal(F0, f(0, 0, 1, 0, -3, 0), 50)},
         {
             {left, "f, schwarz. x = 0,00: Nullstelle bei x = 0,00, Wendepunkt bei x = 0,00, y = 0",
              F0, 301},
             {previousPoint, "x = -1,00: Hochpunkt bei x = -1,00, y = 2", F0, 251},
             // The zero at -1.732 nearest column 214, whose x is -1.74.
             {previousPoint, "x = -1,74: Nullstelle bei x = -1,73", F0, 214},
             {nextPoint, "x = -1,00: Hochpunkt bei x = -1,00, y = 2", F0, 251},
         });
}

TEST(CurveReading, TheFirstStepStartsAtXZeroOfTheLatestCurve)
{
    const std::vector<ReadableCurve> two
        = {normal(F1, f(0, 0, 0, 0, 1, 0), 10), normal(F0, f(0, 0, 0, 0, 1, 0), 10)};
    walk("Right", two, {{right, "f, schwarz. x = 0,0: Nullstelle bei x = 0,0", F0, 301}});
    walk("Up", two, {{previousCurve, "f, schwarz. x = 0,0: Nullstelle bei x = 0,0", F0, 301}});
    walk("Home", two,
         {{firstColumn, "f, schwarz. x = -30,1: y = -30,1, unterhalb des Bildes, linker Rand", F0,
           0}});
    walk("End", two,
         {{lastColumn, "f, schwarz. x = 29,3: y = 29,3, oberhalb des Bildes, rechter Rand", F0,
           594}});
    walk("Ctrl+Right from x = 0", two,
         {{nextPoint, "f, schwarz. Kein weiterer Punkt rechts. x = 0,0: Nullstelle bei x = 0,0", F0,
           301}});
    // The zero of x + 5 at column 251, seen from x = 0.
    walk("Ctrl+Left jumps from x = 0", {normal(F0, f(0, 0, 0, 0, 1, 5), 10)},
         {{previousPoint, "f, schwarz. x = -5,0: Nullstelle bei x = -5,0", F0, 251}});
    // A picture whose x = 0 lies beyond its right edge: the client area cut to 200 columns.
    walk("x = 0 beyond the picture", {{{F0, f(0, 0, 0, 0, 1, 0), 10, 603, 391, true}, {200, 364}}},
         {{right, "f, schwarz. x = -10,2: y = -10,2, rechter Rand", F0, 199}});
}

TEST(CurveReading, SwitchesAmongTheCurvesInDrawingOrder)
{
    // FullScreen draws f''' first and f last; the reading keeps its column.
    const CoefficientSet cubic = f(0, 0, 1, 0, -3, 0);
    walk(
        "FullScreen of x^3 - 3x",
        {fullScreen(F3, cubic, 50), fullScreen(F2, cubic, 50), fullScreen(F1, cubic, 50),
         fullScreen(F0, cubic, 50)},
        {
            {right, "f, schwarz. x = 0,00: Nullstelle bei x = 0,00, Wendepunkt bei x = 0,00, y = 0",
             F0, 516},
            // The curve's name only with the first reading and when Up or Down switch.
            {right, "x = 0,02: y = -0,06", F0, 517},
            {nextCurve, "f, schwarz, letzte Kurve. x = 0,02: y = -0,06", F0, 517},
            {previousCurve, "f Strich, rot. x = 0,02: y = -3", F1, 517},
            {previousCurve, "f zwei Strich, türkis. x = 0,02: y = 0,12", F2, 517},
            {previousCurve, "f drei Strich, grün. x = 0,02: y = 6", F3, 517},
            {previousCurve, "f drei Strich, grün, erste Kurve. x = 0,02: y = 6", F3, 517},
            {nextCurve, "f zwei Strich, türkis. x = 0,02: y = 0,12", F2, 517},
            {previousPoint, "x = 0,00: Nullstelle bei x = 0,00", F2, 516},
        });
    walk("one curve", {normal(F0, f(0, 0, 0, 0, 1, 0), 10)},
         {{right, "f, schwarz. x = 0,0: Nullstelle bei x = 0,0", F0, 301},
          {nextCurve, "f, schwarz, einzige Kurve. x = 0,0: Nullstelle bei x = 0,0", F0, 301}});
    // A full-screen curve cut by the normal preset, then a curve of it: columns 0 .. 594 both,
    // but the axes of the first cross at column 516.
    walk(
        "curves of two geometries",
        {{{F1, f(0, 0, 0, 0, 1, 0), 10, 1032, 795, true}, {595, 364}},
         normal(F0, f(0, 0, 0, 0, 1, 0), 10)},
        {{lastColumn, "f, schwarz. x = 29,3: y = 29,3, oberhalb des Bildes, rechter Rand", F0, 594},
         {previousCurve, "f Strich, rot. x = 7,8: y = 1, unterhalb des Bildes, rechter Rand", F1,
          594}});
}

TEST(CurveReading, SaysWhereTheTraceLeftThePicture)
{
    // a0 at faktor 1 is the sample itself: 195 lies on row 0, 195.5 rounds (half to even) to 196,
    // one row above. The picture's last row is 363, the client area's: -168 lies on it. Off the
    // picture the value is said up to six digits before the comma.
    const struct
    {
        const char *name;
        double a0;
        const char *expected;
        CurvePicture::Side side;
    } cases[] = {
        {"on the top row", 195, "f, schwarz. x = 0: y = 195", CurvePicture::Side::on},
        {"rounded onto the top row", 195.4, "f, schwarz. x = 0: y = 195", CurvePicture::Side::on},
        {"one row above", 195.5, "f, schwarz. x = 0: y = 196, oberhalb des Bildes",
         CurvePicture::Side::above},
        {"on the last row", -168, "f, schwarz. x = 0: y = -168", CurvePicture::Side::on},
        {"below the client area, inside the band", -169,
         "f, schwarz. x = 0: y = -169, unterhalb des Bildes", CurvePicture::Side::below},
        {"six digits", 999999.4, "f, schwarz. x = 0: y = 999999, oberhalb des Bildes",
         CurvePicture::Side::above},
        {"seven digits once rounded", 999999.5, "f, schwarz. x = 0: weit oberhalb des Bildes",
         CurvePicture::Side::above},
        {"seven digits below", -1234567, "f, schwarz. x = 0: weit unterhalb des Bildes",
         CurvePicture::Side::below},
        {"the general format", 1e300, "f, schwarz. x = 0: weit oberhalb des Bildes",
         CurvePicture::Side::above},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        CurveReading reading({normal(F0, f(0, 0, 0, 0, 0, c.a0), 1)}, ',');
        EXPECT_EQ(reading.step(right), c.expected);
        ASSERT_TRUE(reading.marker());
        EXPECT_EQ(reading.marker()->side, c.side);
    }
}

TEST(CurveReading, ConstantAndInvisibleCurves)
{
    walk("a constant has no named point", {normal(F0, f(0, 0, 0, 0, 0, 2), 10)},
         {{right, "f, schwarz. x = 0,0: y = 2", F0, 301},
          {nextPoint, "Kein weiterer Punkt rechts. x = 0,0: y = 2", F0, 301},
          {previousPoint, "Kein weiterer Punkt links. x = 0,0: y = 2", F0, 301}});
    walk("f = 0", {normal(F0, f(0, 0, 0, 0, 0, 0), 10)},
         {{right, "f, schwarz. x = 0,0: y = 0", F0, 301}});
    // 0.25 at 10: the sample 2.5 lies on row 193 (half to even), the value is said 0,3 (half
    // away from zero, as at school).
    walk("a tie", {normal(F0, f(0, 0, 0, 0, 0, 0.25), 10)},
         {{right, "f, schwarz. x = 0,0: y = 0,3", F0, 301}});
    walk("entirely above", {normal(F0, f(0, 0, 0, 1, 0, 100), 10)},
         {{right, "f, schwarz. x = 0,0: Tiefpunkt bei x = 0,0, y = 100, oberhalb des Bildes", F0,
           301},
          {nextPoint,
           "Kein weiterer Punkt rechts. x = 0,0: Tiefpunkt bei x = 0,0, y = 100, oberhalb des "
           "Bildes",
           F0, 301}});
    // Its low point at 0 is named at its column, off the picture.
    walk("a point off the picture", {normal(F0, f(0, 0, 0, 1, 0, -10), 50)},
         {{right, "f, schwarz. x = 0,00: Tiefpunkt bei x = 0,00, y = -10, unterhalb des Bildes", F0,
           301}});
}

TEST(CurveReading, ANamedPointOffThePictureSoundsLikeTheColumnsBesideIt)
{
    // -x^2 + a0 at 10: the high point at column 301, above the picture; its neighbour's value is
    // said the same way, up to six digits before the comma.
    const struct
    {
        double a0;
        const char *point;
        const char *beside;
    } cases[] = {
        {500, "Hochpunkt bei x = 0,0, y = 500, oberhalb des Bildes",
         "y = 500, oberhalb des Bildes"},
        {999999, "Hochpunkt bei x = 0,0, y = 999999, oberhalb des Bildes",
         "y = 999999, oberhalb des Bildes"},
        {5000000, "Hochpunkt bei x = 0,0, weit oberhalb des Bildes", "weit oberhalb des Bildes"},
        {-5000000, "Hochpunkt bei x = 0,0, weit unterhalb des Bildes", "weit unterhalb des Bildes"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.a0);
        walk("a high point off the picture", {normal(F0, f(0, 0, 0, -1, 0, c.a0), 10)},
             {{right, std::string("f, schwarz. x = 0,0: ") + c.point, F0, 301},
              {right, std::string("x = 0,1: ") + c.beside, F0, 302},
              {previousPoint, std::string("x = 0,0: ") + c.point, F0, 301}});
    }
}

TEST(CurveReading, TurnedPictureReadsLeftToRightAsSeenAndSaysSo)
{
    // x^2 - 10 at -50: column 0 shows x = 6.02, x falls to the right; the low point lies above.
    walk(
        "x^2 - 10 at -50", {normal(F0, f(0, 0, 0, 1, 0, -10), -50)},
        {
            {right,
             "f, schwarz, um 180 Grad gedreht. x = 0,00: Tiefpunkt bei x = 0,00, y = -10, oberhalb "
             "des Bildes",
             F0, 301},
            {right, "x = -0,02: y = -10, oberhalb des Bildes", F0, 302},
            // The zero at -3.162 nearest column 459.
            {nextPoint, "x = -3,16: Nullstelle bei x = -3,16", F0, 459},
            {previousPoint, "x = 0,00: Tiefpunkt bei x = 0,00, y = -10, oberhalb des Bildes", F0,
             301},
            {previousPoint, "x = 3,16: Nullstelle bei x = 3,16", F0, 143},
            {firstColumn, "x = 6,02: y = 26,24, unterhalb des Bildes, linker Rand", F0, 0},
        });
    // Up and Down name a turned curve as turned.
    walk(
        "f' of it over f",
        {normal(F0, f(0, 0, 0, 1, 0, -10), 50), normal(F1, f(0, 0, 0, 1, 0, -10), -50)},
        {{right, "f Strich, rot, um 180 Grad gedreht. x = 0,00: Nullstelle bei x = 0,00", F1, 301},
         {previousCurve,
          "f, schwarz. x = 0,00: Tiefpunkt bei x = 0,00, y = -10, unterhalb des Bildes", F0, 301}});
}

TEST(CurveReading, PointsTooCloseForOneColumn)
{
    // x^2 - 0.01 at 3: zeros at -0.1 and 0.1 and the low point at 0 all nearest column 301.
    walk(
        "three points in one column", {normal(F0, f(0, 0, 0, 1, 0, -0.01), 3)},
        {{right,
          "f, schwarz. x = 0,0: 2 Nullstellen bei x = -0,1, Tiefpunkt bei x = 0,0, y = 0, zu dicht "
          "beieinander, um sie zu unterscheiden",
          F0, 301}});
    // x^3 - 0.0001x at 10: three zeros, a high and a low point and the inflection point there.
    walk("a high and a low point in one column", {normal(F0, f(0, 0, 1, 0, -0.0001, 0), 10)},
         {{right,
           "f, schwarz. x = 0,0: 3 Nullstellen bei x = 0,0, Hochpunkt und Tiefpunkt bei x = 0,0, "
           "y = 0, Wendepunkt bei x = 0,0, y = 0, zu dicht beieinander, um sie zu unterscheiden",
           F0, 301}});
    // A touching zero is one point of two kinds, not two points.
    walk(
        "a touching zero", {normal(F0, f(0, 0, 0, 1, -2, 1), 50)},
        {{nextPoint, "f, schwarz. x = 1,00: Nullstelle bei x = 1,00, Tiefpunkt bei x = 1,00, y = 0",
          F0, 351}});
}

// x^4 - x^2 + 1/8 has its low points at +-1/sqrt 2, irrational, with the value -1/8 exactly, a
// tie at two decimals; long double evaluates it a little above. Said away from zero, as the
// high point's 0.125 at x = 0 is.
TEST(CurveReading, AValueOnADecimalTieIsSaidAwayFromZero)
{
    walk("x^4 - x^2 + 0.125", {normal(F0, f(0, 1, 0, -1, 0, 0.125), 50)},
         {{right, "f, schwarz. x = 0,00: Hochpunkt bei x = 0,00, y = 0,13", F0, 301},
          {nextPoint, "x = 0,38: Nullstelle bei x = 0,38", F0, 320},
          {nextPoint, "x = 0,40: Wendepunkt bei x = 0,41, y = -0,01", F0, 321},
          {nextPoint, "x = 0,70: Tiefpunkt bei x = 0,71, y = -0,13", F0, 336}});
}

TEST(CurveReading, AClickReadsTheNearestCurveAtItsColumn)
{
    // f = x and f' = 1 at 10 in the normal preset: column 311 shows x = 1, f's pixel at row 185,
    // f''s at row 185 as well; at column 331 (x = 3) f is at row 165, f' still at 185.
    const std::vector<ReadableCurve> two
        = {normal(F1, f(0, 0, 0, 0, 1, 0), 10), normal(F0, f(0, 0, 0, 0, 1, 0), 10)};
    struct Click
    {
        std::int64_t column;
        std::int64_t row;
        std::string text;
        CurveKind kind;
        std::int64_t shownColumn;
    };
    auto clicks = [&two](const char *name, const std::vector<Click> &steps) {
        SCOPED_TRACE(name);
        CurveReading reading(two, ',');
        for (const Click &click : steps) {
            SCOPED_TRACE("click at " + std::to_string(click.column) + ", "
                         + std::to_string(click.row));
            EXPECT_EQ(reading.startAt(click.column, click.row), click.text);
            ASSERT_TRUE(reading.marker());
            EXPECT_EQ(reading.marker()->kind, click.kind);
            EXPECT_EQ(reading.marker()->column, click.shownColumn);
        }
    };
    clicks("nearest, then the curve drawn last on a tie",
           {{331, 180, "f Strich, rot. x = 3,0: y = 1", F1, 331},
            {331, 170, "f, schwarz. x = 3,0: y = 3", F0, 331},
            {331, 166, "x = 3,0: y = 3", F0, 331},
            // Both pixels of column 311 lie 5 rows off: f, drawn last, lies on top.
            {311, 190, "x = 1,0: y = 1", F0, 311}});
    // Beyond the picture's columns, its last one: there f lies above the picture, f' on it.
    clicks("right of the last column",
           {{900, 0, "f Strich, rot. x = 29,3: y = 1, rechter Rand", F1, 594}});
    // 10x at 10 falls ten rows a column: its pixels in column 305 (x = 0.4) are the rows 151 ..
    // 160 around its sample at 155; the constant 4.8, drawn later, lies at row 147. A click at row
    // 150 is nearest the steep line's pixel, not its sample.
    {
        CurveReading steep(
            {normal(F0, f(0, 0, 0, 0, 10, 0), 10), normal(F1, f(0, 0, 0, 0, 4.8, 0), 10)}, ',');
        EXPECT_EQ(steep.startAt(305, 150), "f, schwarz. x = 0,4: y = 4");
        EXPECT_EQ(steep.startAt(305, 149), "f Strich, rot. x = 0,4: y = 4,8");
    }

    // The keys go on from the click.
    CurveReading reading(two, ',');
    reading.startAt(331, 182);
    EXPECT_EQ(reading.step(right), "x = 3,1: y = 1");
    EXPECT_EQ(reading.step(nextCurve), "f, schwarz. x = 3,1: y = 3,1");
}

TEST(CurveReading, TheMarkerShowsTheSampleAndTheReading)
{
    CurveReading reading({normal(F1, f(0, 0, 1, 0, -3, 0), 50)}, ',');
    reading.step(right);
    reading.step(right);
    // f' = 3x^2 - 3 at x = 0.02: -2.9988, 149.94 pixels below the axes' row 195.
    const std::optional<CurveReading::Marker> marker = reading.marker();
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->column, 302);
    EXPECT_EQ(marker->row, 345);
    EXPECT_EQ(marker->side, CurvePicture::Side::on);
    EXPECT_EQ(marker->text, "f'\nx = 0,02: y = -3");
    reading.step(firstColumn);
    EXPECT_EQ(reading.marker()->side, CurvePicture::Side::above);
}

TEST(CurveReading, WithoutACurve)
{
    CurveReading none;
    EXPECT_EQ(none.step(right), "Keine Kurve gezeichnet");
    EXPECT_EQ(none.startAt(10, 10), "Keine Kurve gezeichnet");
    DrawnPlot axesAlone {F0, f(0, 0, 0, 0, 1, 0), 0, 603, 391, false};
    CurveReading axes({{axesAlone, {595, 364}}}, ',');
    EXPECT_EQ(axes.step(nextCurve), "Keine Kurve gezeichnet");
    EXPECT_FALSE(axes.marker());
}

TEST(CurveReading, WritesTheGivenSeparator)
{
    CurveReading reading({normal(F0, f(0, 0, 0, 1, 0, -1), 50)}, '.');
    reading.step(right);
    EXPECT_EQ(reading.step(right), "x = 0.02: y = -1");
}

} // namespace
} // namespace kurvalon
