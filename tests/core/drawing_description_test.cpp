/*
 * Checks the German text that describes a drawing, and the record of plots it is made from.
 * Hand-built plot lists go straight into describeDrawing first; then DrawingRecord is fed by
 * direct calls, and at last by the plot commands themselves, through a surface that forwards their
 * reports. A plot enters the record in two steps, axes and then curve, so a command that throws
 * between them leaves an entry marked as untraced. Repainting the surface empties the record,
 * which ties the text to what is still on the window.
 */
#include "curves/drawing_description.h"

#include "curves/errors.h"
#include "curves/plotter.h"
#include "tests/core/recording_surface.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace kurvalon {
namespace {

// The flag says that the curve followed its axes, which is what makes the description give a
// colour and a scale.
DrawnPlot curve(CurveKind kind, std::int32_t faktor)
{
    return {kind, faktor, true};
}

// With the flag false the curve is named as not drawn, without colour or scale, so the faktor does
// not show in the expected texts.
DrawnPlot axesOnly(CurveKind kind, std::int32_t faktor)
{
    return {kind, faktor, false};
}

TEST(DescribeDrawing, NamesCurvesColoursAndScale)
{
    struct Case
    {
        const char *name;
        std::vector<DrawnPlot> plots;
        std::string expected;
    };
    using enum CurveKind;
    // Neighbouring traced plots with the same faktor share one scale, written once after the last
    // of them; a changed faktor or an untraced plot closes the group with a semicolon. Thus the
    // faktors 10, 20, 10 give three groups although the first and last agree. The sign is part of
    // the scale: 10 and -10 are both written as 10 pixels, but only the second as turned. The
    // smallest 32-bit value has the magnitude 2147483648, one more than the type can hold, so
    // negating it in 32 bits would overflow.
    const std::vector<Case> cases = {
        {"an erased window", {}, "leer"},
        {"f", {curve(F0, 10)}, "f schwarz, 1 Einheit = 10 Pixel"},
        {"f'", {curve(F1, 10)}, "f' rot, 1 Einheit = 10 Pixel"},
        {"f''", {curve(F2, 1)}, "f'' türkis, 1 Einheit = 1 Pixel"},
        {"f'''", {curve(F3, 250)}, "f''' grün, 1 Einheit = 250 Pixel"},
        {"the full-screen picture, f''' first",
         {curve(F3, 10), curve(F2, 10), curve(F1, 10), curve(F0, 10)},
         "f''' grün, f'' türkis, f' rot, f schwarz, 1 Einheit = 10 Pixel"},
        {"a new faktor starts a new scale",
         {curve(F0, 10), curve(F1, 20)},
         "f schwarz, 1 Einheit = 10 Pixel; f' rot, 1 Einheit = 20 Pixel"},
        {"the same faktor again after another one",
         {curve(F0, 10), curve(F1, 20), curve(F2, 10)},
         "f schwarz, 1 Einheit = 10 Pixel; f' rot, 1 Einheit = 20 Pixel; f'' türkis, "
         "1 Einheit = 10 Pixel"},
        {"a negative faktor turns the graph",
         {curve(F0, -10)},
         "f schwarz, 1 Einheit = 10 Pixel, um 180 Grad gedreht"},
        {"the most negative faktor, whose magnitude needs 64 bits",
         {curve(F1, std::numeric_limits<std::int32_t>::min())},
         "f' rot, 1 Einheit = 2147483648 Pixel, um 180 Grad gedreht"},
        {"opposite faktors are different scales",
         {curve(F0, 10), curve(F0, -10)},
         "f schwarz, 1 Einheit = 10 Pixel; f schwarz, 1 Einheit = 10 Pixel, um 180 Grad gedreht"},
        {"a plot repeated right after itself is counted",
         {curve(F0, 10), curve(F0, 10), curve(F0, 10)},
         "f schwarz (3-mal), 1 Einheit = 10 Pixel"},
        {"repeats count only when adjacent",
         {curve(F0, 10), curve(F1, 10), curve(F0, 10)},
         "f schwarz, f' rot, f schwarz, 1 Einheit = 10 Pixel"},
        {"axes whose trace failed, on an empty window",
         {axesOnly(F1, 0)},
         "Achsen, f' nicht gezeichnet"},
        {"full screen with faktor 0 stops at f'''",
         {axesOnly(F3, 0)},
         "Achsen, f''' nicht gezeichnet"},
        {"axes only between two curves split the scale",
         {curve(F0, 10), axesOnly(F1, 0), curve(F2, 10)},
         "f schwarz, 1 Einheit = 10 Pixel; Achsen, f' nicht gezeichnet; f'' türkis, "
         "1 Einheit = 10 Pixel"},
        {"repeated failed plots are counted",
         {axesOnly(F0, 0), axesOnly(F0, 0)},
         "Achsen, f nicht gezeichnet (2-mal)"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(describeDrawing(c.plots), c.expected) << c.name;
}

// Drives the record by hand: axesDrawn appends an entry without its curve, and curveTraced
// completes the newest one.
TEST(DrawingRecord, KeepsThePlotsSinceTheLastErase)
{
    DrawingRecord record;
    EXPECT_TRUE(record.plots().empty());
    record.curveTraced(); // nothing to complete: no effect
    EXPECT_TRUE(record.plots().empty());

    record.axesDrawn(CurveKind::F3, 10);
    record.curveTraced();
    record.axesDrawn(CurveKind::F2, 0);
    // Must stop the test on failure, since the lines below index two entries.
    ASSERT_EQ(record.plots().size(), 2u);
    EXPECT_EQ(record.plots()[0], curve(CurveKind::F3, 10));
    EXPECT_EQ(record.plots()[1], axesOnly(CurveKind::F2, 0)) << "axes without their trace";

    record.erase();
    EXPECT_TRUE(record.plots().empty());
    // An erased record is usable again, and the text shows nothing of the f''' and f'' from
    // before.
    record.axesDrawn(CurveKind::F0, -3);
    record.curveTraced();
    EXPECT_EQ(describeDrawing(record.plots()),
              "f schwarz, 1 Einheit = 3 Pixel, um 180 Grad gedreht");
}

// A surface that keeps what the plot commands report, as the drawing window does.
class ReportedSurface : public recording::RecordingSurface
{
public:
    // The base class still gets the call. Without the erase, plots from before a clear or a
    // full-screen picture would stay in the description.
    void repaint() override
    {
        RecordingSurface::repaint();
        record.erase();
    }
    void axesDrawn(CurveKind kind, std::int32_t faktor) override { record.axesDrawn(kind, faktor); }
    void curveTraced() override { record.curveTraced(); }

    // Public so that the tests can read it after a command has returned or thrown.
    DrawingRecord record;
};

using Command = std::function<void(ReportedSurface &, PlotState &, const FieldReader &)>;

// Captures the kind by value, because the command outlives this call: the table keeps it until its
// row runs.
Command single(CurveKind kind)
{
    return [kind](ReportedSurface &surface, PlotState &state, const FieldReader &fields) {
        plotSingleCurve(kind, surface, state, fields, '.');
    };
}

const Command fullScreen
    = [](ReportedSurface &surface, PlotState &state, const FieldReader &fields) {
          plotFullScreen(surface, state, fields, '.');
      };

// f(x) = x, faktor 10, with one field replaced.
std::map<int, std::string> fieldsWith(int field, std::string text)
{
    // The keys are the field numbers that the plot commands ask for: 5 holds the coefficient of x,
    // 6 the constant and 7 the faktor.
    std::map<int, std::string> fields
        = {{1, "0"}, {2, "0"}, {3, "0"}, {4, "0"}, {5, "1"}, {6, "0"}, {7, "10"}};
    fields[field] = std::move(text);
    return fields;
}

TEST(DrawingRecord, PlotCommandsReportWhatTheyDrewUpToAFailure)
{
    struct Case
    {
        const char *name;
        std::map<int, std::string> fields;
        Command command;
        std::string expected;
        std::string error;
    };
    // The rows pin the order of work inside a plot. The fields are converted before anything is
    // drawn, so 'abc' leaves the window empty, while faktor 0 fails only after the axes. In full
    // screen the constant in Edit6 is first needed by f, so three curves already stand when it
    // fails; Edit1 is already needed by f''', the first curve.
    const std::vector<Case> cases = {
        {"f'", fieldsWith(7, "10"), single(CurveKind::F1), "f' rot, 1 Einheit = 10 Pixel", ""},
        {"full screen", fieldsWith(7, "10"), fullScreen,
         "f''' grün, f'' türkis, f' rot, f schwarz, 1 Einheit = 10 Pixel", ""},
        {"faktor 0: the axes, then the error", fieldsWith(7, "0"), single(CurveKind::F0),
         "Achsen, f nicht gezeichnet", "Gleitkommadivision durch Null"},
        {"full screen with faktor 0 stops at f'''", fieldsWith(7, "0"), fullScreen,
         "Achsen, f''' nicht gezeichnet", "Gleitkommadivision durch Null"},
        {"a field that is no number: nothing drawn", fieldsWith(5, "abc"), single(CurveKind::F0),
         "leer", "'abc' ist kein gültiger Gleitkommawert"},
        {"full screen with a bad Edit6 draws f''' to f'", fieldsWith(6, "x"), fullScreen,
         "f''' grün, f'' türkis, f' rot, 1 Einheit = 10 Pixel",
         "'x' ist kein gültiger Gleitkommawert"},
        {"full screen with a bad Edit1 draws nothing", fieldsWith(1, "x"), fullScreen, "leer",
         "'x' ist kein gültiger Gleitkommawert"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ReportedSurface surface;
        PlotState state;
        // A field number outside 1 to 7 makes at() throw std::out_of_range, which the handler for
        // Error below does not take for an expected message.
        const FieldReader fields = [&c](int field) { return c.fields.at(field); };
        std::string error;
        try {
            c.command(surface, state, fields);
        } catch (const Error &e) {
            error = e.what();
        }
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(describeDrawing(surface.record.plots()), c.expected);
    }
}

TEST(DrawingRecord, ClearAndFullScreenEraseWhatWasThere)
{
    ReportedSurface surface;
    PlotState state;
    const FieldReader fields = [](int field) { return std::string(field == 7 ? "-4" : "1"); };
    plotSingleCurve(CurveKind::F0, surface, state, fields, '.');
    plotSingleCurve(CurveKind::F2, surface, state, fields, '.');
    EXPECT_EQ(describeDrawing(surface.record.plots()),
              "f schwarz, f'' türkis, 1 Einheit = 4 Pixel, um 180 Grad gedreht");
    clearDrawing(surface);
    EXPECT_EQ(describeDrawing(surface.record.plots()), "leer");
    // This f' is drawn only to be erased: if full screen kept it, the last text would begin with
    // f' rot.
    plotSingleCurve(CurveKind::F1, surface, state, fields, '.');
    plotFullScreen(surface, state, fields, '.');
    EXPECT_EQ(describeDrawing(surface.record.plots()),
              "f''' grün, f'' türkis, f' rot, f schwarz, 1 Einheit = 4 Pixel, um 180 Grad gedreht");
}

} // namespace
} // namespace kurvalon
