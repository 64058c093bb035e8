// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "reading/curve_description.h"

#include "curves/plotter.h"
#include "tests/curves/recording_surface.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace kurvalon {
namespace {

// The normal preset: outer 603 x 391, so cx = 301 and cy = 195, and the client area 595 x 364.
constexpr std::int32_t normalWidth = 603;
constexpr std::int32_t normalHeight = 391;
constexpr PixelArea normalClient {595, 364};

DrawnPlot normalPlot(CurveKind kind, CoefficientSet coefficients, std::int32_t faktor)
{
    return {kind, coefficients, faktor, normalWidth, normalHeight, true};
}

// a5 .. a0 of f.
CoefficientSet f(double a5, double a4, double a3, double a2, double a1, double a0)
{
    return {a5, a4, a3, a2, a1, a0};
}

TEST(DescribeCurve, NamesWhatThePictureShowsOfTheCurve)
{
    struct Case
    {
        const char *name;
        CurveKind kind;
        CoefficientSet coefficients;
        std::int32_t faktor;
        std::string expected;
    };
    using enum CurveKind;
    const std::vector<Case> cases = {
        {"x^2 - 1", F0, f(0, 0, 0, 1, 0, -1), 50,
         "f, schwarz: Nullstellen bei x = -1 und x = 1; Tiefpunkt bei x = 0, y = -1"},
        {"x^3 - 3x", F0, f(0, 0, 1, 0, -3, 0), 50,
         "f, schwarz: Nullstellen bei x = -1,73, x = 0 und x = 1,73; Hochpunkt bei x = -1, y = 2 "
         "und "
         "Tiefpunkt bei x = 1, y = -2; Wendepunkt bei x = 0, y = 0"},
        // (x + 2)(x + 1) x (x - 1)(x - 2): extrema at x^2 = (15 +- sqrt 145) / 10, inflections at
        // 0 and +-sqrt 1.5. The low point at 1.64 lies at row 195 + 182, below the client area.
        {"a quintic with five zeros", F0, f(1, 0, -5, 0, 4, 0), 50,
         "f, schwarz: Nullstellen bei x = -2, x = -1, x = 0, x = 1 und x = 2; Hochpunkt bei "
         "x = -1,64, y = 3,63, Tiefpunkt bei x = -0,54, y = -1,42, Hochpunkt bei x = 0,54, "
         "y = 1,42 und Tiefpunkt bei x = 1,64, y = -3,63, unterhalb des Bildes; Wendepunkt bei "
         "x = -1,22, y = 1,53, Wendepunkt bei x = 0, y = 0 und Wendepunkt bei x = 1,22, y = -1,53"},
        {"a double zero touches the axis and counts once", F0, f(0, 0, 0, 1, -2, 1), 50,
         "f, schwarz: Nullstelle bei x = 1; Tiefpunkt bei x = 1, y = 0"},
        // The doubles of 0.2 and 0.01 make the minimum -9e-19 instead of 0: within their
        // precision, one touching zero.
        {"a double zero typed in decimals", F0, f(0, 0, 0, 1, -0.2, 0.01), 100,
         "f, schwarz: Nullstelle bei x = 0,1; Tiefpunkt bei x = 0,1, y = 0"},
        {"a triple zero is a saddle: an inflection, no extremum", F0, f(0, 0, 1, 0, 0, 0), 10,
         "f, schwarz: Nullstelle bei x = 0; Wendepunkt bei x = 0, y = 0"},
        // Zeros at 0 and -0.002 and the low point between them, all in column 301.
        {"two zeros in one pixel column are said to be too close", F0, f(0, 0, 0, 1, 0.002, 0), 10,
         "f, schwarz: Nullstelle bei x = 0 (2 Nullstellen, zu dicht beieinander, um sie zu "
         "unterscheiden); Tiefpunkt bei x = 0, y = 0"},
        // x^3 - 0.0001 x at 10: the extrema at +-0.0058 in column 301, the inflection point too.
        {"a high and a low point in one pixel column", F0, f(0, 0, 1, 0, -0.0001, 0), 10,
         "f, schwarz: Nullstelle bei x = 0 (3 Nullstellen, zu dicht beieinander, um sie zu "
         "unterscheiden); Hochpunkt und Tiefpunkt bei x = 0, y = 0, zu dicht beieinander, um sie "
         "zu unterscheiden; Wendepunkt bei x = 0, y = 0"},
        // Values on a decimal tie, said away from zero although long double lands below it: the
        // low points of x^4 - x^2 + 1/8 at +-1/sqrt 2 have the value -1/8 exactly, the zero of
        // 20x - 7 is 0.35 and that of 200x - 1 is 0.005 (0.3499999999999999999946 and
        // 0.004999999999999999999898 in long double).
        {"x^4 - x^2 + 1/8: the low points' value on a tie", F0, f(0, 1, 0, -1, 0, 0.125), 50,
         "f, schwarz: Nullstellen bei x = -0,92, x = -0,38, x = 0,38 und x = 0,92; Tiefpunkt bei "
         "x = -0,71, y = -0,13, Hochpunkt bei x = 0, y = 0,13 und Tiefpunkt bei x = 0,71, "
         "y = -0,13; Wendepunkt bei x = -0,41, y = -0,01 und Wendepunkt bei x = 0,41, y = -0,01"},
        {"a zero on a tie", F0, f(0, 0, 0, 0, 20, -7), 10, "f, schwarz: Nullstelle bei x = 0,4"},
        {"a zero on a tie at two decimals", F0, f(0, 0, 0, 0, 200, -1), 100,
         "f, schwarz: Nullstelle bei x = 0,01"},
        // Near a tie but not on it: a0 one unit of the last place above 1/8.
        {"a value just above a tie", F0, f(0, 1, 0, -1, 0, 0.125 + 0x1p-55), 50,
         "f, schwarz: Nullstellen bei x = -0,92, x = -0,38, x = 0,38 und x = 0,92; Tiefpunkt bei "
         "x = -0,71, y = -0,12, Hochpunkt bei x = 0, y = 0,13 und Tiefpunkt bei x = 0,71, "
         "y = -0,12; Wendepunkt bei x = -0,41, y = -0,01 und Wendepunkt bei x = 0,41, y = -0,01"},
        // 0.04 at 10 lies on the axes' row, like f = 0.
        {"a constant on the axis", F0, f(0, 0, 0, 0, 0, 0.04), 10,
         "f, schwarz: liegt auf der x-Achse"},
        // 0.25 at 10: said half away from zero, as at school.
        {"a constant halfway between two tenths", F0, f(0, 0, 0, 0, 0, 0.25), 10,
         "f, schwarz: waagerecht bei y = 0,3"},
        {"a line", F0, f(0, 0, 0, 0, 2, -1), 10, "f, schwarz: Nullstelle bei x = 0,5"},
        {"a line whose zero lies beyond the edge", F0, f(0, 0, 0, 0, 1, -40), 10,
         "f, schwarz: im sichtbaren Bereich keine Nullstelle, kein Hoch-, Tief- oder Wendepunkt"},
        {"a constant", F0, f(0, 0, 0, 0, 0, 2), 10, "f, schwarz: waagerecht bei y = 2"},
        {"f = 0", F0, f(0, 0, 0, 0, 0, 0), 10, "f, schwarz: liegt auf der x-Achse"},
        {"entirely above the window", F0, f(0, 0, 0, 1, 0, 100), 10,
         "f, schwarz: nicht sichtbar, oberhalb des Bildes"},
        // Columns 0 .. 594 show x = -6.02 .. 5.86: edges included, beyond them not.
        {"a zero on the right edge", F0, f(0, 0, 0, 0, 1, -5.86), 50,
         "f, schwarz: Nullstelle bei x = 5,86"},
        {"a zero just beyond the right edge", F0, f(0, 0, 0, 0, 1, -5.88), 50,
         "f, schwarz: im sichtbaren Bereich keine Nullstelle, kein Hoch-, Tief- oder Wendepunkt"},
        {"a zero on the left edge", F0, f(0, 0, 0, 0, 1, 6.02), 50,
         "f, schwarz: Nullstelle bei x = -6,02"},
        {"a zero just beyond the left edge", F0, f(0, 0, 0, 0, 1, 6.04), 50,
         "f, schwarz: im sichtbaren Bereich keine Nullstelle, kein Hoch-, Tief- oder Wendepunkt"},
        {"a high point above the picture", F0, f(0, 0, 0, -1, 0, 5), 50,
         "f, schwarz: Nullstellen bei x = -2,24 und x = 2,24; Hochpunkt bei x = 0, y = 5, "
         "oberhalb des Bildes"},
        {"a low point below the picture", F0, f(0, 0, 0, 1, 0, -10), 50,
         "f, schwarz: Nullstellen bei x = -3,16 und x = 3,16; Tiefpunkt bei x = 0, y = -10, "
         "unterhalb des Bildes"},
        // Turned by 180 degrees: the lists run from the left edge, x = 6.02, and what lies
        // below the axis is shown above it.
        {"negative faktor", F0, f(0, 0, 0, 1, 0, -10), -50,
         "f, schwarz: Nullstellen bei x = 3,16 und x = -3,16; Tiefpunkt bei x = 0, y = -10, "
         "oberhalb des Bildes"},
        // Zero at -0.597, inflection point at (-0.437 | 0.254).
        {"the start-up fields at faktor 10: one decimal", F0, f(1, 1, 1, 1, 2, 1), 10,
         "f, schwarz: Nullstelle bei x = -0,6; Wendepunkt bei x = -0,4, y = 0,3"},
        {"the start-up fields at faktor 1: no decimals, -0 is 0", F0, f(1, 1, 1, 1, 2, 1), 1,
         "f, schwarz: Nullstelle bei x = -1; Wendepunkt bei x = 0, y = 0"},
        {"faktor 3: one decimal", F0, f(0, 0, 0, 1, 0, -2), 3,
         "f, schwarz: Nullstellen bei x = -1,4 und x = 1,4; Tiefpunkt bei x = 0, y = -2"},
        {"faktor 1000: three decimals", F0, f(0, 0, 0, 1, 0, -0.01), 1000,
         "f, schwarz: Nullstellen bei x = -0,1 und x = 0,1; Tiefpunkt bei x = 0, y = -0,01"},
        {"f' of x^3 - 3x", F1, f(0, 0, 1, 0, -3, 0), 50,
         "f Strich, rot: Nullstellen bei x = -1 und x = 1; Tiefpunkt bei x = 0, y = -3"},
        {"f'' of x^3 - 3x", F2, f(0, 0, 1, 0, -3, 0), 50,
         "f zwei Strich, türkis: Nullstelle bei x = 0"},
        {"f''' of x^3 - 3x is 6, at row 195 - 300", F3, f(0, 0, 1, 0, -3, 0), 50,
         "f drei Strich, grün: nicht sichtbar, oberhalb des Bildes"},
        // Products beyond the double range: f''' is 6e309 x^2, its derivative 1.2e310 x.
        {"f''' of 1e308 x^5", F3, f(1e308, 0, 0, 0, 0, 0), 10,
         "f drei Strich, grün: Nullstelle bei x = 0; Tiefpunkt bei x = 0, y = 0"},
        // f'' = 2e309 x^3 - 6e308 x: zeros at 0 and +-sqrt 0.3, extrema of value 4e308 / sqrt 10.
        {"f'' of 1e308 (x^5 - x^3)", F2, f(1e308, 0, -1e308, 0, 0, 0), 50,
         "f zwei Strich, türkis: Nullstellen bei x = -0,55, x = 0 und x = 0,55; Hochpunkt "
         "bei x = -0,32, weit oberhalb des Bildes und Tiefpunkt "
         "bei x = 0,32, weit unterhalb des Bildes; Wendepunkt bei x = 0, y = 0"},
        {"the largest double times x^5", F0, f(DBL_MAX, 0, 0, 0, 0, 0), 10,
         "f, schwarz: Nullstelle bei x = 0; Wendepunkt bei x = 0, y = 0"},
        // Its zeros at +-0.32 fall between columns, and every sample lies beyond the band.
        {"too steep for any sample to land in the band", F3, f(DBL_MAX, 0, -DBL_MAX, 0, 0, 0), 50,
         "f drei Strich, grün: nicht sichtbar"},
        // x^5 - 263.936: the zero at 3.05 lies between the columns at 3.0 and 3.1, whose values
        // are -21 and +22 units, both beyond the band of 19.5.
        {"a zero where the curve jumps over the band", F0, f(1, 0, 0, 0, 0, -263.9363440625), 10,
         "f, schwarz: nicht sichtbar"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const CurveDescription described
            = describeCurve(normalPlot(c.kind, c.coefficients, c.faktor), normalClient, ',');
        EXPECT_EQ(described.curve, c.expected);
    }
}

// The rows where the picture ends: 0 at the top (y = cy = 195) and 363, the client area's last,
// at the bottom (y = -168). At faktor 2 the values are halves, so the rounding half to even
// decides: what the description says lies on, above or below the picture is the row the trace
// draws the sample at (column 301 samples x = 0 exactly), and a constant is visible exactly when
// the trace leaves a pixel on the picture.
TEST(DescribeCurve, SaysWhatTheTraceDrawsAtTheBoundaryRows)
{
    struct Case
    {
        const char *name;
        CoefficientSet coefficients;
        std::int32_t row; // of the sample at column 301, as the trace draws it
        std::string ending;
    };
    const std::vector<Case> cases = {
        {"a high point on the top row", f(0, 0, 0, -1, 0, 97.5), 0,
         "Hochpunkt bei x = 0, y = 97,5"},
        {"a high point half a pixel lower goes to the even 194", f(0, 0, 0, -1, 0, 97.25), 1,
         "Hochpunkt bei x = 0, y = 97,3"},
        {"a high point half a pixel higher goes to the even 196, above", f(0, 0, 0, -1, 0, 97.75),
         -1, "Hochpunkt bei x = 0, y = 97,8, oberhalb des Bildes"},
        {"a low point on the last row", f(0, 0, 0, 1, 0, -84), 363, "Tiefpunkt bei x = 0, y = -84"},
        {"a low point half a pixel lower goes to the even -168, on the last row",
         f(0, 0, 0, 1, 0, -84.25), 363, "Tiefpunkt bei x = 0, y = -84,3"},
        {"a low point a pixel lower, below", f(0, 0, 0, 1, 0, -84.5), 364,
         "Tiefpunkt bei x = 0, y = -84,5, unterhalb des Bildes"},
        {"a low point one and a half pixels lower goes to the even -170, below",
         f(0, 0, 0, 1, 0, -84.75), 365, "Tiefpunkt bei x = 0, y = -84,8, unterhalb des Bildes"},
        {"a constant on the top row", f(0, 0, 0, 0, 0, 97.5), 0, "waagerecht bei y = 97,5"},
        {"a constant half a pixel higher, above the band", f(0, 0, 0, 0, 0, 97.75), -1,
         "nicht sichtbar, oberhalb des Bildes"},
        {"a constant on the last row", f(0, 0, 0, 0, 0, -84.25), 363, "waagerecht bei y = -84,3"},
        {"a constant in the band below the client area", f(0, 0, 0, 0, 0, -84.5), 364,
         "nicht sichtbar, unterhalb des Bildes"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        recording::RecordingSurface surface;
        surface.setOuterSize(normalWidth, normalHeight);
        PlotState state;
        state.coefficients = c.coefficients;
        state.faktor = 2;
        traceCurve(CurveKind::F0, surface, state);
        ASSERT_EQ(surface.calls.size(), 604u);
        EXPECT_EQ(surface.calls[301].b, c.row);
        EXPECT_THAT(
            describeCurve(normalPlot(CurveKind::F0, c.coefficients, 2), normalClient, ',').curve,
            testing::EndsWith(c.ending));
    }
}

TEST(DescribeCurve, GivesTheScaleAndTheVisibleRangeFromLeftToRight)
{
    struct Case
    {
        const char *name;
        std::int32_t faktor;
        std::int32_t outerWidth;
        std::int32_t outerHeight;
        PixelArea area;
        std::string expected;
    };
    const std::vector<Case> cases = {
        // Columns 0 .. 594 at x = (i - 301) / 50.
        {"the normal preset",
         50,
         603,
         391,
         {595, 364},
         "1 Einheit = 50 Pixel, sichtbar von x = -6,02 bis 5,86"},
        {"turned by 180 degrees",
         -50,
         603,
         391,
         {595, 364},
         "1 Einheit = 50 Pixel, um 180 Grad gedreht, sichtbar von x = 6,02 bis -5,86"},
        {"faktor 1", 1, 603, 391, {595, 364}, "1 Einheit = 1 Pixel, sichtbar von x = -301 bis 293"},
        {"faktor 3",
         3,
         603,
         391,
         {595, 364},
         "1 Einheit = 3 Pixel, sichtbar von x = -100,3 bis 97,7"},
        {"the most negative faktor: ten decimals",
         std::numeric_limits<std::int32_t>::min(),
         603,
         391,
         {595, 364},
         "1 Einheit = 2147483648 Pixel, um 180 Grad gedreht, sichtbar von x = 0,0000001402 bis "
         "-0,0000001364"},
        {"the full-screen preset",
         10,
         1032,
         795,
         {1024, 768},
         "1 Einheit = 10 Pixel, sichtbar von x = -51,6 bis 50,7"},
        {"a full-screen picture cut by the normal preset",
         10,
         1032,
         795,
         {595, 364},
         "1 Einheit = 10 Pixel, sichtbar von x = -51,6 bis 7,8"},
        {"a client area grown past the plot: its last column is W",
         50,
         603,
         391,
         {2000, 364},
         "1 Einheit = 50 Pixel, sichtbar von x = -6,02 bis 6,04"},
        {"no column: no range", 10, -5, 391, {595, 364}, "1 Einheit = 10 Pixel"},
        {"an empty area: no range", 10, 603, 391, {0, 0}, "1 Einheit = 10 Pixel"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const DrawnPlot plot {CurveKind::F0, f(0, 0, 0, 0, 1, 0), c.faktor,
                              c.outerWidth,  c.outerHeight,       true};
        EXPECT_EQ(describeCurve(plot, c.area, ',').scale, c.expected);
    }
}

TEST(DescribeCurve, AGeometryWithoutPicture)
{
    const CoefficientSet line = f(0, 0, 0, 0, 1, 0);
    EXPECT_EQ(describeCurve({CurveKind::F0, line, 10, -5, 391, true}, normalClient, ',').curve,
              "f, schwarz: nicht sichtbar");
    EXPECT_EQ(describeCurve(normalPlot(CurveKind::F0, line, 10), {0, 0}, ',').curve,
              "f, schwarz: nicht sichtbar");
    // x^2 - 1 of the full-screen picture (axes at row 397) in what the normal preset left of it:
    // its points lie below, the arms of the parabola cross it.
    EXPECT_EQ(
        describeCurve({CurveKind::F0, f(0, 0, 0, 1, 0, -1), 10, 1032, 795, true}, normalClient, ',')
            .curve,
        "f, schwarz: Nullstellen bei x = -1 (unterhalb des Bildes) und x = 1 (unterhalb des "
        "Bildes); Tiefpunkt bei x = 0, y = -1, unterhalb des Bildes");
}

TEST(DescribeCurve, WritesTheGivenSeparator)
{
    const CurveDescription described
        = describeCurve(normalPlot(CurveKind::F0, f(0, 0, 1, 0, -3, 0), 50), normalClient, '.');
    EXPECT_EQ(described.curve,
              "f, schwarz: Nullstellen bei x = -1.73, x = 0 und x = 1.73; Hochpunkt bei x = -1, y "
              "= 2 und "
              "Tiefpunkt bei x = 1, y = -2; Wendepunkt bei x = 0, y = 0");
    EXPECT_EQ(described.scale, "1 Einheit = 50 Pixel, sichtbar von x = -6.02 bis 5.86");
}

TEST(DescribeCurve, AxesAloneWhenTheTraceFailed)
{
    DrawnPlot plot = normalPlot(CurveKind::F1, f(0, 0, 0, 0, 1, 0), 0);
    plot.traced = false;
    const CurveDescription described = describeCurve(plot, normalClient, ',');
    EXPECT_EQ(described.curve, "Achsen, f Strich nicht gezeichnet");
    EXPECT_EQ(described.scale, "");
    // faktor 0 cannot be traced, whatever the report says.
    plot.traced = true;
    EXPECT_EQ(describeCurve(plot, normalClient, ',').curve, "Achsen, f Strich nicht gezeichnet");
}

TEST(DrawnPlot, EqualWhenTheyDrawTheSameCurve)
{
    const DrawnPlot plot = normalPlot(CurveKind::F3, f(1, 2, 3, 4, 5, 6), 10);
    DrawnPlot otherUnreadFields = plot;
    otherUnreadFields.coefficients.a2 = 9;
    otherUnreadFields.coefficients.a0 = -1;
    EXPECT_EQ(plot, otherUnreadFields) << "f''' reads a5 .. a3 only";
    DrawnPlot otherRead = plot;
    otherRead.coefficients.a3 = 9;
    EXPECT_NE(plot, otherRead);
    DrawnPlot otherKind = plot;
    otherKind.kind = CurveKind::F2;
    EXPECT_NE(plot, otherKind);
    DrawnPlot otherGeometry = plot;
    otherGeometry.outerHeight = 795;
    EXPECT_NE(plot, otherGeometry);
}

} // namespace
} // namespace kurvalon
