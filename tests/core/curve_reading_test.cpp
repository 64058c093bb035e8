#include "curves/curve_reading.h"

#include <gtest/gtest.h>

#include <cstdint>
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

struct Expected
{
    ReadingStep step;
    std::string text;
    std::size_t curve;
    std::int64_t column;
};

void walk(const char *name, std::vector<ReadableCurve> curves, const std::vector<Expected> &steps)
{
    SCOPED_TRACE(name);
    CurveReading reading(std::move(curves), ',');
    EXPECT_FALSE(reading.position());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i + 1));
        EXPECT_EQ(reading.step(steps[i].step), steps[i].text);
        EXPECT_EQ(reading.position(), (CurveReading::Position {steps[i].curve, steps[i].column}));
    }
}

TEST(CurveReading, StepsAndJumpsAlongOneCurve)
{
    // x^2 - 1 at 50: zeros at columns 251 and 351, the low point at 301.
    walk("x^2 - 1", {normal(F0, f(0, 0, 0, 1, 0, -1), 50)},
         {
             {right, "f, schwarz. x = 0,00: Tiefpunkt bei x = 0, y = -1", 0, 301},
             {right, "x = 0,02: f(x) = -1", 0, 302},
             {right, "x = 0,04: f(x) = -1", 0, 303},
             {left, "x = 0,02: f(x) = -1", 0, 302},
             {nextPoint, "x = 1,00: f(x) = 0, Nullstelle", 0, 351},
             {right, "x = 1,02: f(x) = 0,04", 0, 352},
             {nextPoint, "Kein weiterer Punkt rechts", 0, 352},
             {previousPoint, "x = 1,00: f(x) = 0, Nullstelle", 0, 351},
             {previousPoint, "x = 0,00: Tiefpunkt bei x = 0, y = -1", 0, 301},
             {previousPoint, "x = -1,00: f(x) = 0, Nullstelle", 0, 251},
             {previousPoint, "Kein weiterer Punkt links", 0, 251},
             // 35.24 units at the left edge: 1762 pixels above the axis, far above the picture.
             {firstColumn, "x = -6,02: f(x) oberhalb des Bildes, linker Rand", 0, 0},
             {left, "x = -6,02: f(x) oberhalb des Bildes, linker Rand", 0, 0},
             {right, "x = -6,00: f(x) oberhalb des Bildes", 0, 1},
             {lastColumn, "x = 5,86: f(x) oberhalb des Bildes, rechter Rand", 0, 594},
             {right, "x = 5,86: f(x) oberhalb des Bildes, rechter Rand", 0, 594},
         });
    // x^3 - 3x at 50: a high point at -1, a zero that is an inflection point at 0.
    walk("x^3 - 3x", {normal(F0, f(0, 0, 1, 0, -3, 0), 50)},
         {
             {left, "f, schwarz. x = 0,00: Nullstelle, Wendepunkt bei x = 0, y = 0", 0, 301},
             {previousPoint, "x = -1,00: Hochpunkt bei x = -1, y = 2", 0, 251},
             // The zero at -1.732 nearest column 214, whose x is -1.74.
             {previousPoint, "x = -1,74: f(x) = -0,05, Nullstelle", 0, 214},
             {nextPoint, "x = -1,00: Hochpunkt bei x = -1, y = 2", 0, 251},
         });
}

TEST(CurveReading, TheFirstStepStartsAtXZeroOfTheLatestCurve)
{
    const std::vector<ReadableCurve> two
        = {normal(F1, f(0, 0, 0, 0, 1, 0), 10), normal(F0, f(0, 0, 0, 0, 1, 0), 10)};
    walk("Right", two, {{right, "f, schwarz. x = 0,0: f(x) = 0, Nullstelle", 1, 301}});
    walk("Up", two, {{previousCurve, "f, schwarz. x = 0,0: f(x) = 0, Nullstelle", 1, 301}});
    walk("Home", two,
         {{firstColumn, "f, schwarz. x = -30,1: f(x) unterhalb des Bildes, linker Rand", 1, 0}});
    walk("End", two,
         {{lastColumn, "f, schwarz. x = 29,3: f(x) oberhalb des Bildes, rechter Rand", 1, 594}});
    walk("Ctrl+Right from x = 0", two,
         {{nextPoint, "f, schwarz. Kein weiterer Punkt rechts", 1, 301}});
    // The zero of x + 5 at column 251, seen from x = 0.
    walk("Ctrl+Left jumps from x = 0", {normal(F0, f(0, 0, 0, 0, 1, 5), 10)},
         {{previousPoint, "f, schwarz. x = -5,0: f(x) = 0, Nullstelle", 0, 251}});
    // A picture whose x = 0 lies beyond its right edge: the client area cut to 200 columns.
    walk("x = 0 beyond the picture", {{{F0, f(0, 0, 0, 0, 1, 0), 10, 603, 391, true}, {200, 364}}},
         {{right, "f, schwarz. x = -10,2: f(x) = -10,2, rechter Rand", 0, 199}});
}

TEST(CurveReading, SwitchesAmongTheCurvesInDrawingOrder)
{
    // FullScreen draws f''' first and f last; the reading keeps its column.
    const CoefficientSet cubic = f(0, 0, 1, 0, -3, 0);
    walk("FullScreen of x^3 - 3x",
         {fullScreen(F3, cubic, 50), fullScreen(F2, cubic, 50), fullScreen(F1, cubic, 50),
          fullScreen(F0, cubic, 50)},
         {
             {right, "f, schwarz. x = 0,00: Nullstelle, Wendepunkt bei x = 0, y = 0", 3, 516},
             {right, "x = 0,02: f(x) = -0,06", 3, 517},
             {nextCurve, "f, schwarz, letzte Kurve. x = 0,02: f(x) = -0,06", 3, 517},
             {previousCurve, "f Strich, rot. x = 0,02: f Strich(x) = -3", 2, 517},
             {previousCurve, "f zwei Strich, türkis. x = 0,02: f zwei Strich(x) = 0,12", 1, 517},
             {previousCurve, "f drei Strich, grün. x = 0,02: f drei Strich(x) = 6", 0, 517},
             {previousCurve, "f drei Strich, grün, erste Kurve. x = 0,02: f drei Strich(x) = 6", 0,
              517},
             {nextCurve, "f zwei Strich, türkis. x = 0,02: f zwei Strich(x) = 0,12", 1, 517},
             {previousPoint, "x = 0,00: f zwei Strich(x) = 0, Nullstelle", 1, 516},
         });
    walk("one curve", {normal(F0, f(0, 0, 0, 0, 1, 0), 10)},
         {{right, "f, schwarz. x = 0,0: f(x) = 0, Nullstelle", 0, 301},
          {nextCurve, "f, schwarz, einzige Kurve. x = 0,0: f(x) = 0, Nullstelle", 0, 301}});
    // A full-screen curve cut by the normal preset, then a curve of it: columns 0 .. 594 both,
    // but the axes of the first cross at column 516.
    walk("curves of two geometries",
         {{{F1, f(0, 0, 0, 0, 1, 0), 10, 1032, 795, true}, {595, 364}},
          normal(F0, f(0, 0, 0, 0, 1, 0), 10)},
         {{lastColumn, "f, schwarz. x = 29,3: f(x) oberhalb des Bildes, rechter Rand", 1, 594},
          {previousCurve, "f Strich, rot. x = 7,8: f Strich(x) unterhalb des Bildes, rechter Rand",
           0, 594}});
}

TEST(CurveReading, SaysWhereTheTraceLeftThePicture)
{
    // a0 at faktor 1 is the sample itself: 195 lies on row 0, 195.5 rounds (half to even) to 196,
    // one row above. The picture's last row is 363, the client area's: -168 lies on it.
    const struct
    {
        const char *name;
        double a0;
        const char *expected;
    } cases[] = {
        {"on the top row", 195, "f, schwarz. x = 0: f(x) = 195"},
        {"rounded onto the top row", 195.4, "f, schwarz. x = 0: f(x) = 195"},
        {"one row above", 195.5, "f, schwarz. x = 0: f(x) oberhalb des Bildes"},
        {"on the last row", -168, "f, schwarz. x = 0: f(x) = -168"},
        {"below the client area, inside the band", -169,
         "f, schwarz. x = 0: f(x) unterhalb des Bildes"},
    };
    for (const auto &c : cases) {
        CurveReading reading({normal(F0, f(0, 0, 0, 0, 0, c.a0), 1)}, ',');
        EXPECT_EQ(reading.step(right), c.expected) << c.name;
    }
}

TEST(CurveReading, ConstantAndInvisibleCurves)
{
    walk("a constant has no named point", {normal(F0, f(0, 0, 0, 0, 0, 2), 10)},
         {{right, "f, schwarz. x = 0,0: f(x) = 2", 0, 301},
          {nextPoint, "Kein weiterer Punkt rechts", 0, 301},
          {previousPoint, "Kein weiterer Punkt links", 0, 301}});
    walk("f = 0", {normal(F0, f(0, 0, 0, 0, 0, 0), 10)},
         {{right, "f, schwarz. x = 0,0: f(x) = 0", 0, 301}});
    // 0.25 at 10: the sample 2.5 lies on row 193 (half to even), the value is said 0,3 (half
    // away from zero, as at school).
    walk("a tie", {normal(F0, f(0, 0, 0, 0, 0, 0.25), 10)},
         {{right, "f, schwarz. x = 0,0: f(x) = 0,3", 0, 301}});
    walk("entirely above", {normal(F0, f(0, 0, 0, 1, 0, 100), 10)},
         {{right, "f, schwarz. x = 0,0: Tiefpunkt bei x = 0, oberhalb des Bildes", 0, 301},
          {nextPoint, "Kein weiterer Punkt rechts", 0, 301}});
    // Its low point at 0 is named at its column, off the picture.
    walk("a point off the picture", {normal(F0, f(0, 0, 0, 1, 0, -10), 50)},
         {{right, "f, schwarz. x = 0,00: Tiefpunkt bei x = 0, unterhalb des Bildes", 0, 301}});
}

TEST(CurveReading, TurnedPictureReadsLeftToRightAsSeen)
{
    // x^2 - 10 at -50: column 0 shows x = 6.02, x falls to the right; the low point lies above.
    walk("x^2 - 10 at -50", {normal(F0, f(0, 0, 0, 1, 0, -10), -50)},
         {
             {right, "f, schwarz. x = 0,00: Tiefpunkt bei x = 0, oberhalb des Bildes", 0, 301},
             {right, "x = -0,02: f(x) oberhalb des Bildes", 0, 302},
             // The zero at -3.162 nearest column 459, whose sample lies 0.72 pixels off it.
             {nextPoint, "x = -3,16: f(x) = -0,01, Nullstelle", 0, 459},
             {previousPoint, "x = 0,00: Tiefpunkt bei x = 0, oberhalb des Bildes", 0, 301},
             {previousPoint, "x = 3,16: f(x) = -0,01, Nullstelle", 0, 143},
             {firstColumn, "x = 6,02: f(x) unterhalb des Bildes, linker Rand", 0, 0},
         });
}

TEST(CurveReading, PointsTooCloseForOneColumn)
{
    // x^2 - 0.01 at 3: zeros at -0.1 and 0.1 and the low point at 0 all nearest column 301.
    walk("three points in one column", {normal(F0, f(0, 0, 0, 1, 0, -0.01), 3)},
         {{right,
           "f, schwarz. x = 0,0: 2 Nullstellen, Tiefpunkt bei x = 0, y = 0, zu dicht "
           "beieinander, um sie zu unterscheiden",
           0, 301}});
    // x^3 - 0.0001x at 10: three zeros, a high and a low point and the inflection point there.
    walk("a high and a low point in one column", {normal(F0, f(0, 0, 1, 0, -0.0001, 0), 10)},
         {{right,
           "f, schwarz. x = 0,0: 3 Nullstellen, Hochpunkt und Tiefpunkt bei x = 0, y = 0, "
           "Wendepunkt bei x = 0, y = 0, zu dicht beieinander, um sie zu unterscheiden",
           0, 301}});
    // A touching zero is one point of two kinds, not two points.
    walk("a touching zero", {normal(F0, f(0, 0, 0, 1, -2, 1), 50)},
         {{nextPoint, "f, schwarz. x = 1,00: Nullstelle, Tiefpunkt bei x = 1, y = 0", 0, 351}});
}

TEST(CurveReading, WithoutACurve)
{
    CurveReading none;
    EXPECT_EQ(none.step(right), "Keine Kurve gezeichnet");
    DrawnPlot axesAlone {F0, f(0, 0, 0, 0, 1, 0), 0, 603, 391, false};
    CurveReading axes({{axesAlone, {595, 364}}}, ',');
    EXPECT_EQ(axes.step(nextCurve), "Keine Kurve gezeichnet");
    EXPECT_FALSE(axes.position());
}

TEST(CurveReading, WritesTheGivenSeparator)
{
    CurveReading reading({normal(F0, f(0, 0, 0, 1, 0, -1), 50)}, '.');
    reading.step(right);
    EXPECT_EQ(reading.step(right), "x = 0.02: f(x) = -1");
}

} // namespace
} // namespace kurvalon
