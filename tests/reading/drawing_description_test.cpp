// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "reading/drawing_description.h"

#include "curves/plotter.h"
#include "numbers/errors.h"
#include "tests/curves/recording_surface.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace kurvalon {
namespace {

// f(x) = x at faktor 10 in the normal preset, and its derivative, the constant 1.
constexpr CoefficientSet line {0, 0, 0, 0, 1, 0};
// The zero of f(x) = x is x = 0.
constexpr const char *lineF = "f, schwarz: Nullstelle bei x = 0";
// The derivative of x is the constant 1, so the text names its height instead of a zero.
constexpr const char *lineF1 = "f Strich, rot: waagerecht bei y = 1";
// An outer width of 603 puts x = 0 at pixel column 603 / 2 = 301 in whole numbers. At 10 pixels
// per unit the left edge, column 0, is -301 / 10 = -30,1, and the last of 595 client columns, 594,
// is (594 - 301) / 10 = 29,3.
constexpr const char *normalScale = "1 Einheit = 10 Pixel, sichtbar von x = -30,1 bis 29,3";

// The sizes are outer ones: 603 x 391 belongs to the client area of 595 x 364 that the tests give
// to clientResized, the frame taking 8 pixels of the width and 27 of the height. The two must stay
// in step, because the origin comes from the outer size and the visible range ends at the client
// edge. The final true marks the curve as traced.
DrawnPlot normalPlot(CurveKind kind, CoefficientSet coefficients = line, std::int32_t faktor = 10)
{
    return {kind, coefficients, faktor, 603, 391, true};
}

// The outer size for a client area of 1024 x 768, again 8 and 27 pixels larger. Here x = 0 falls
// on column 1032 / 2 = 516.
DrawnPlot fullScreenPlot(CurveKind kind)
{
    return {kind, line, 10, 1032, 795, true};
}

// The plot of a command that failed after its axes: faktor 0 and traced false, which the text
// gives as "Achsen, ... nicht gezeichnet", without a scale.
DrawnPlot axesOnly(CurveKind kind)
{
    return {kind, line, 0, 603, 391, false};
}

// f = x + a0: one distinct curve per a0.
DrawnPlot shifted(double a0)
{
    // The zero lies at -a0, so the expected texts can tell the curves apart: shifted(3) has its
    // zero at x = -3.
    return normalPlot(CurveKind::F0, {0, 0, 0, 0, 1, a0});
}

// Every case replays a list of steps on a new record and compares the final text, so the steps in
// between are checked through what they leave behind.
TEST(DrawingRecord, NamesEachCurveOnceInDrawingOrderWithItsScale)
{
    using Step = std::function<void(DrawingRecord &)>;
    // The plot is captured by value, since the step runs long after the argument of this call is
    // gone.
    auto plot = [](DrawnPlot drawn) {
        return [drawn](DrawingRecord &record) { record.plotDrawn(drawn, ','); };
    };
    auto resize = [](std::int32_t width, std::int32_t height) {
        return [width, height](DrawingRecord &record) { record.clientResized(width, height); };
    };
    const Step erase = [](DrawingRecord &record) { record.erase(); };
    const Step normal = resize(595, 364);
    const Step fullScreen = resize(1024, 768);
    // The normal client area, then the plots of x + 1 .. x + count: as many distinct curves.
    auto distinctLines = [&](int count) {
        // The resize comes first, so that the record knows the client area before a plot arrives.
        // Counting from 1 puts the zeros at x = -1 down to -count; with ten curves those at -1 and
        // -2 are the two that are merely counted.
        std::vector<Step> steps {normal};
        for (int a0 = 1; a0 <= count; ++a0)
            steps.push_back(plot(shifted(a0)));
        return steps;
    };
    struct Case
    {
        const char *name;
        std::vector<Step> steps;
        std::string expected;
    };
    using enum CurveKind;
    const std::string fullScreenScale = "1 Einheit = 10 Pixel, sichtbar von x = -51,6 bis 50,7";
    // The expected texts follow a few rules. A scale sentence closes a run of neighbouring curves
    // that share it, and is written again when another scale or bare axes come between. Columns
    // lost to a smaller client area stay lost: shrinking to 400 leaves column 399 as the last,
    // (399 - 301) / 10 = 9,8, even after growing back. Cutting the full-screen picture to 595
    // gives (594 - 516) / 10 = 7,8.
    const std::vector<Case> cases = {
        {"nothing drawn", {normal}, "leer"},
        {"one curve", {normal, plot(normalPlot(F0))}, std::string(lineF) + ". " + normalScale},
        {"curves at one scale share it",
         {normal, plot(normalPlot(F1)), plot(normalPlot(F0))},
         std::string(lineF1) + ". " + lineF + ". " + normalScale},
        {"a plot repeated is one curve",
         {normal, plot(normalPlot(F0)), plot(normalPlot(F0)), plot(normalPlot(F0))},
         std::string(lineF) + ". " + normalScale},
        {"2,000 alternating plots are two curves",
         [&] {
             std::vector<Step> steps {normal};
             // Each curve returns 1000 times, so the text stays at two curves if a repeat replaces
             // its earlier entry. The last round ends with f', which therefore stands last.
             for (int i = 0; i < 1000; ++i) {
                 steps.push_back(plot(normalPlot(F0)));
                 steps.push_back(plot(normalPlot(F1)));
             }
             return steps;
         }(),
         std::string(lineF) + ". " + lineF1 + ". " + normalScale},
        // It draws the same pixels again, over f'.
        {"a curve drawn again moves to the end",
         {normal, plot(normalPlot(F0)), plot(normalPlot(F1)), plot(normalPlot(F0))},
         std::string(lineF1) + ". " + lineF + ". " + normalScale},
        {"a new faktor, a new scale",
         {normal, plot(normalPlot(F0)), plot(normalPlot(F0, line, 5))},
         std::string(lineF) + ". " + normalScale + ". " + lineF
             + ". 1 Einheit = 5 Pixel, sichtbar von x = -60,2 bis 58,6"},
        {"the same scale again after another one",
         {normal, plot(normalPlot(F0)), plot(normalPlot(F1, line, 5)), plot(normalPlot(F2))},
         std::string(lineF) + ". " + normalScale + ". " + lineF1
             + ". 1 Einheit = 5 Pixel, sichtbar von x = -60,2 bis 58,6. f zwei Strich, türkis: "
               "liegt auf der "
               "x-Achse. "
             + normalScale},
        {"axes alone split the scale",
         {normal, plot(normalPlot(F0)), plot(axesOnly(F1)), plot(normalPlot(F2))},
         std::string(lineF) + ". " + normalScale
             + ". Achsen, f Strich nicht gezeichnet. f zwei Strich, türkis: liegt auf der x-Achse. "
             + normalScale},
        {"repeated failed plots are one",
         {normal, plot(axesOnly(F0)), plot(axesOnly(F0))},
         "Achsen, f nicht gezeichnet"},
        {"erase", {normal, plot(normalPlot(F0)), erase}, "leer"},
        {"the full-screen picture",
         {fullScreen, plot(fullScreenPlot(F3)), plot(fullScreenPlot(F2)), plot(fullScreenPlot(F1)),
          plot(fullScreenPlot(F0))},
         "f drei Strich, grün: liegt auf der x-Achse. f zwei Strich, türkis: liegt auf der "
         "x-Achse. f Strich, rot: waagerecht "
         "bei y = 1. f, schwarz: Nullstelle bei x = 0. "
             + fullScreenScale},
        // The normal preset keeps the top-left 595 x 364 of it, where the axes of x = 0 cross at
        // (516, 397), below the client area: the new plot is another curve.
        {"the normal preset cuts the full-screen picture",
         {fullScreen, plot(fullScreenPlot(F1)), plot(fullScreenPlot(F0)), normal,
          plot(normalPlot(F0))},
         "f Strich, rot: nicht sichtbar, unterhalb des Bildes. f, schwarz: Nullstelle bei x = 0 "
         "(unterhalb des Bildes). "
         "1 "
         "Einheit = 10 Pixel, sichtbar von x = -51,6 bis 7,8. "
             + std::string(lineF) + ". " + normalScale},
        {"a cut stays when the area grows again",
         {normal, plot(normalPlot(F0)), resize(400, 364), normal},
         std::string(lineF) + ". 1 Einheit = 10 Pixel, sichtbar von x = -30,1 bis 9,8"},
        {"a curve drawn again after a cut is whole again",
         {normal, plot(normalPlot(F0)), resize(400, 364), normal, plot(normalPlot(F0))},
         std::string(lineF) + ". " + normalScale},
        // Bounded: the ten plots of x + 1 .. x + 10 leave the last eight described.
        {"beyond eight curves the older are counted", distinctLines(10),
         "2 ältere Kurven, nicht beschrieben. f, schwarz: Nullstelle bei x = -3. f, schwarz: "
         "Nullstelle bei x = -4. f, schwarz: Nullstelle bei x = -5. f, schwarz: Nullstelle bei "
         "x = -6. f, schwarz: Nullstelle bei x = -7. f, schwarz: Nullstelle bei x = -8. f, "
         "schwarz: "
         "Nullstelle bei x = -9. f, schwarz: Nullstelle bei x = -10. "
             + std::string(normalScale)},
        {"one older curve", distinctLines(9),
         "1 ältere Kurve, nicht beschrieben. f, schwarz: Nullstelle bei x = -2. f, schwarz: "
         "Nullstelle bei x = -3. f, schwarz: Nullstelle bei x = -4. f, schwarz: Nullstelle bei "
         "x = -5. f, schwarz: Nullstelle bei x = -6. f, schwarz: Nullstelle bei x = -7. f, "
         "schwarz: "
         "Nullstelle bei x = -8. f, schwarz: Nullstelle bei x = -9. "
             + std::string(normalScale)},
        {"erase forgets the older curves too",
         [&] {
             std::vector<Step> steps = distinctLines(10);
             // Two curves have already dropped out of the description here, so the expected text
             // without "ältere Kurven" shows that erase resets their count along with the list.
             steps.push_back(erase);
             steps.push_back(plot(normalPlot(F0)));
             return steps;
         }(),
         std::string(lineF) + ". " + normalScale},
    };
    for (const Case &c : cases) {
        // Names the case in a failure message, as all cases share the one assertion below.
        SCOPED_TRACE(c.name);
        DrawingRecord record;
        for (const Step &step : c.steps)
            step(record);
        EXPECT_EQ(record.text(), c.expected);
    }
}

TEST(DrawingRecord, AnyNumberOfDistinctCurvesGivesABoundedText)
{
    DrawingRecord record;
    record.clientResized(595, 364);
    std::size_t longest = 0;
    // The division by 1000.0 keeps the fraction, which makes all 2000 curves distinct;
    // whole-number division would give just 0 and 1. As a0 stays below 2, the cubic keeps three
    // real zeros, so its description is a long one.
    for (int a0 = 0; a0 < 2000; ++a0) {
        // x^3 - 3x, shifted, so that every curve has points to name.
        record.plotDrawn(normalPlot(CurveKind::F0, {0, 0, 1, 0, -3, a0 / 1000.0}, 50), ',');
        // The length is taken after every plot, so a text that was too long in between counts too,
        // and not just the final one.
        longest = std::max(longest, record.text().size());
    }
    // rfind with position 0 tests whether the text starts with this sentence. Of 2000 curves the
    // last eight are described, which leaves 1992.
    EXPECT_EQ(record.text().rfind("1992 ältere Kurven, nicht beschrieben. ", 0), 0u);
    EXPECT_LT(longest, 1600u);
}

// The first curve is reported with a comma and the second with a point, yet the zero of 2x - 1 is
// expected as 0.5: the latest separator applies to the whole text, earlier curves and the scale
// included.
TEST(DrawingRecord, ANewSeparatorRewritesEveryCurve)
{
    DrawingRecord record;
    record.clientResized(595, 364);
    record.plotDrawn(normalPlot(CurveKind::F0, {0, 0, 0, 0, 2, -1}), ',');
    record.plotDrawn(normalPlot(CurveKind::F1, {0, 0, 0, 0, 2, -1}), '.');
    EXPECT_EQ(record.text(),
              "f, schwarz: Nullstelle bei x = 0.5. f Strich, rot: waagerecht bei y = 2. 1 "
              "Einheit = 10 Pixel, sichtbar von x = -30.1 bis 29.3");
}

// A surface that keeps what the plot commands report, as the drawing window does: its client area
// is the outer size less the frame.
class ReportedSurface : public recording::RecordingSurface
{
public:
    // A single plot is expected at the normal scale without a resize before it, so the record
    // starts with the client area that fits the outer size of 603 x 391.
    ReportedSurface() { record.clientResized(595, 364); }

    void setClientHeight(std::int32_t height) override
    {
        RecordingSurface::setClientHeight(height);
        // Just one dimension arrives here, while the record wants both. The other is worked out
        // from the current outer size, for example 603 - 8 = 595.
        record.clientResized(outerWidth() - frameWidth, height);
    }
    void setClientWidth(std::int32_t width) override
    {
        RecordingSurface::setClientWidth(width);
        record.clientResized(width, outerHeight() - frameHeight);
    }
    void repaint() override
    {
        RecordingSurface::repaint();
        // The record has to forget its curves together with the picture; this is what turns the
        // text back to "leer" after the clear command.
        record.erase();
    }
    void plotDrawn(const DrawnPlot &plot, char decimalSeparator) override
    {
        // Keeps the raw report beside the record, so that a test can check its fields and not just
        // the text made from them.
        reports.push_back(plot);
        record.plotDrawn(plot, decimalSeparator);
    }

    DrawingRecord record;
    std::vector<DrawnPlot> reports;
};

using Command = std::function<void(ReportedSurface &, PlotState &, const FieldReader &)>;

Command single(CurveKind kind)
{
    return [kind](ReportedSurface &surface, PlotState &state, const FieldReader &fields) {
        // The surface is passed twice because it fills two parameters of the plot command.
        plotSingleCurve(kind, surface, surface, state, fields, ',');
    };
}

const Command fullScreen
    = [](ReportedSurface &surface, PlotState &state, const FieldReader &fields) {
          plotFullScreen(surface, surface, state, fields, ',');
      };

const Command clear
    = [](ReportedSurface &surface, PlotState &, const FieldReader &) { clearDrawing(surface); };

// f(x) = x, faktor 10, with one field replaced.
std::map<int, std::string> fieldsWith(int field, std::string text)
{
    // Fields 1 to 6 hold the coefficients from a5 down to a0, so the "1" in field 5 is the factor
    // of x. Field 7 is the faktor.
    std::map<int, std::string> fields
        = {{1, "0"}, {2, "0"}, {3, "0"}, {4, "0"}, {5, "1"}, {6, "0"}, {7, "10"}};
    fields[field] = std::move(text);
    return fields;
}

// A command may throw halfway, and the record must then describe what had been drawn by that
// point. With a bad field 6, full screen still shows f''', f'' and f', which do not need a0, and
// fails at f. With faktor 0 it ends at f''', the first curve it draws.
TEST(DrawingRecord, PlotCommandsReportWhatTheyDrewUpToAFailure)
{
    struct Case
    {
        const char *name;
        std::map<int, std::string> fields;
        std::vector<Command> commands;
        std::string expected;
        std::string error;
    };
    using enum CurveKind;
    const std::vector<Case> cases = {
        {"f'", fieldsWith(7, "10"), {single(F1)}, std::string(lineF1) + ". " + normalScale, ""},
        {"full screen",
         fieldsWith(7, "10"),
         {fullScreen},
         "f drei Strich, grün: liegt auf der x-Achse. f zwei Strich, türkis: liegt auf der "
         "x-Achse. f Strich, rot: waagerecht "
         "bei y = 1. f, schwarz: Nullstelle bei x = 0. 1 Einheit = 10 Pixel, sichtbar von "
         "x = -51,6 bis 50,7",
         ""},
        {"faktor 0: the axes, then the error",
         fieldsWith(7, "0"),
         {single(F0)},
         "Achsen, f nicht gezeichnet",
         "Gleitkommadivision durch Null"},
        {"full screen with faktor 0 stops at f'''",
         fieldsWith(7, "0"),
         {fullScreen},
         "Achsen, f drei Strich nicht gezeichnet",
         "Gleitkommadivision durch Null"},
        {"a field that is no number: nothing drawn",
         fieldsWith(5, "abc"),
         {single(F0)},
         "leer",
         "'abc' ist kein gültiger Gleitkommawert"},
        {"full screen with a bad Edit6 draws f''' to f'",
         fieldsWith(6, "x"),
         {fullScreen},
         "f drei Strich, grün: liegt auf der x-Achse. f zwei Strich, türkis: liegt auf der "
         "x-Achse. f Strich, rot: waagerecht "
         "bei y = 1. 1 Einheit = 10 Pixel, sichtbar von x = -51,6 bis 50,7",
         "'x' ist kein gültiger Gleitkommawert"},
        {"Clear erases", fieldsWith(7, "10"), {single(F0), clear}, "leer", ""},
        {"f twice is one curve",
         fieldsWith(7, "10"),
         {single(F0), single(F0)},
         std::string(lineF) + ". " + normalScale,
         ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ReportedSurface surface;
        PlotState state;
        // Refers to the case instead of copying it; the case outlives the reader, which is used
        // within this pass of the loop.
        const FieldReader fields = [&c](int field) { return c.fields.at(field); };
        std::string error;
        try {
            // The first error ends the loop, and the surface lives outside the try block, so its
            // record can still be compared afterwards.
            for (const Command &command : c.commands)
                command(surface, state, fields);
        } catch (const Error &e) {
            error = e.what();
        }
        // An empty expected error means that no command threw.
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(surface.record.text(), c.expected);
    }
}

TEST(DrawingRecord, APlotReportsTheCurveItsFieldsGaveAndTheGeometryItRead)
{
    ReportedSurface surface;
    PlotState state;
    // Values that differ from the "2" of the fields, so a report built from old state would show
    // up as 7.
    state.coefficients = {7, 7, 7, 7, 7, 7}; // left from earlier commands
    const FieldReader fields = [](int field) { return std::string(field == 7 ? "-4" : "2"); };
    plotSingleCurve(CurveKind::F2, surface, surface, state, fields, ',');
    // Stops the test here if the count is wrong, since front() on an empty vector is undefined.
    ASSERT_EQ(surface.reports.size(), 1u);
    const DrawnPlot &plot = surface.reports.front();
    EXPECT_EQ(plot.kind, CurveKind::F2);
    EXPECT_EQ(plot.faktor, -4);
    EXPECT_EQ(plot.outerWidth, 603);
    EXPECT_EQ(plot.outerHeight, 391);
    EXPECT_TRUE(plot.traced);
    // a5 and a2 are the outermost of the coefficients that f'' depends on; a1 and a0 vanish in the
    // second derivative.
    EXPECT_EQ(plot.coefficients.a5, 2);
    EXPECT_EQ(plot.coefficients.a2, 2);
}

} // namespace
} // namespace kurvalon
