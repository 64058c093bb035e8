// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "curves/plotter.h"

#include "numbers/errors.h"
#include "tests/curves/map_fields.h"
#include "tests/curves/recording_surface.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace kurvalon {
namespace {

using recording::Call;
using recording::Op;
using recording::RecordingSurface;
namespace rec = recording;

// Compares the ordered log of a recording surface with call lists worked out by hand. The same
// surface is passed as drawing target and as listener, so resizing, pen work and the closing
// report land in one sequence and their order is tested too. The coefficients and faktor of a full
// plot come from a map of texts that notes which fields were read, while the tests of a lone trace
// set the outer size and a PlotState directly. In a trace, column i stands for x = (i - cx) /
// faktor, and its row is cy minus the rounded y.
constexpr std::int32_t int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t int32Max = std::numeric_limits<std::int32_t>::max();

// The coefficients run from x^5 down to the constant term, so {0, 0, 0, 1, 0, 0} is x^2.
PlotState stateWith(CoefficientSet coefficients, std::int32_t faktor)
{
    PlotState state;
    state.coefficients = coefficients;
    state.faktor = faktor;
    return state;
}

// The calls of one trace alone, one per column.
std::vector<Call> traceOf(CurveKind kind, PlotState &state, std::int32_t width, std::int32_t height)
{
    RecordingSurface surface;
    // The size is set directly because traceCurve applies no preset. The state is taken by
    // reference so that a test can look at the x and y the trace leaves in it.
    surface.setOuterSize(width, height);
    traceCurve(kind, surface, state);
    return surface.calls;
}

// Builds width + 1 calls, since a trace covers columns 0 to width inclusive. Column 0 is a move
// even when the row is in the band, because there is no earlier point to draw from. Meant for
// widths of 0 or more.
std::vector<Call> expectedConstantTrace(std::int32_t width, std::int32_t row, bool drawn)
{
    std::vector<Call> calls {rec::moveTo(0, row)};
    for (std::int32_t i = 1; i <= width; ++i) {
        calls.push_back(drawn ? rec::lineTo(i, row) : rec::moveTo(i, row));
    }
    return calls;
}

// f with a1 = 1, faktor 10 on the normal preset: row = 496 - i.
TEST(PlotSingleCurve, WorkedExampleGivesTheExactCallSequence)
{
    RecordingSurface surface;
    PlotState state;
    // Field 5 holds a1 and field 7 faktor. With cx = 603 / 2 = 301 and cy = 391 / 2 = 195, column
    // i has x = (i - 301) / 10 and y = i - 301, which gives row 195 - (i - 301) = 496 - i.
    MapFields fields({{1, "0"}, {2, "0"}, {3, "0"}, {4, "0"}, {5, "1"}, {6, "0"}, {7, "10"}});

    plotSingleCurve(CurveKind::F0, surface, surface, state, fields.reader(), ',');

    std::vector<Call> expected {
        rec::beginPreset(),
        rec::clientHeight(364),
        rec::clientWidth(595),
        rec::left(193),
        rec::top(349),
        rec::endPreset(),
        rec::show(),
        rec::penColor(clBlack),
        rec::moveTo(0, 195),
        rec::lineTo(603, 195),
        rec::moveTo(301, 391),
        rec::lineTo(301, 0),
        rec::penColor(clBlack),
    };
    // Column 0 has y = -301 and would be a move in any case, so it stands apart from the loops.
    expected.push_back(rec::moveTo(0, 496));
    for (std::int32_t i = 1; i <= 105; ++i) {
        expected.push_back(rec::moveTo(i, 496 - i)); // y from -300 to -196: below the band
    }
    // The band includes both limits: column 106 lands on row 390 and column 496 on row 0, which
    // makes 391 lines.
    for (std::int32_t i = 106; i <= 496; ++i) {
        expected.push_back(rec::lineTo(i, 496 - i)); // y from -195 to 195
    }
    for (std::int32_t i = 497; i <= 603; ++i) {
        expected.push_back(rec::moveTo(i, 496 - i)); // above the window
    }
    // The report comes once, after the last column, and says that the trace ran to its end.
    expected.push_back(rec::plotDrawn(true, ','));
    EXPECT_EQ(surface.calls, expected);
    EXPECT_EQ(fields.fieldsRead(), (std::vector<int> {1, 2, 3, 4, 5, 6, 7}));
    // The last column stays in the state.
    EXPECT_EQ(state.x, 30.2);
    // Column 603 lies 302 columns right of the crossing, so x = 302 / 10 and y = 302, although
    // that column was only moved to.
    EXPECT_EQ(state.y, 302);
}

// One row of the constant-curve test. The constant times faktor, rounded to a whole number, is y;
// the expected row is 10 - y.
struct ConstantCase
{
    const char *name;
    double a0;
    std::int32_t faktor;
    // Worked out from the full y and then clamped to 32 bits, so a huge positive y gives int32Min
    // and a huge negative one int32Max.
    std::int32_t row;
    bool drawn;
    // Kept apart from the row because the state holds y in 32 bits: the low 32 bits while the
    // rounded value fits int64, the nearest int32 limit beyond that.
    std::int32_t storedY;
};

// Names the row in CTest and in failure messages instead of dumping its bytes.
void PrintTo(const ConstantCase &row, std::ostream *os)
{
    *os << row.name;
}

class TraceOfAConstant : public testing::TestWithParam<ConstantCase>
{
};

// Outer 11 x 21: cx 5, cy 10, band rows 0 .. 20. Column 0 only ever moves.
TEST_P(TraceOfAConstant, DrawsInsideTheBandAndOnlyMovesOutside)
{
    const ConstantCase &row = GetParam();
    // With the constant term alone, each column has the same y and x has no influence on the
    // result.
    PlotState state = stateWith({0, 0, 0, 0, 0, row.a0}, row.faktor);
    EXPECT_EQ(traceOf(CurveKind::F0, state, 11, 21), expectedConstantTrace(11, row.row, row.drawn));
    // Must come after the trace, which is what writes y into the state.
    EXPECT_EQ(state.y, row.storedY);
}

// The halves are exact in binary, so they test the rounding rule itself: 0.25 * 10 = 2.5 goes to 2
// and row 8, while 0.75 * 10 = 7.5 goes to 8 and row 2. In the last two rows 1e308 times faktor
// leaves the range of double, and the sign alone still decides the side.
INSTANTIATE_TEST_SUITE_P(
    Samples, TraceOfAConstant,
    testing::Values(
        ConstantCase {"TopEdgeCyIsDrawnAtRow0", 10, 1, 0, true, 10},
        ConstantCase {"AboveTopEdgeOnlyMoves", 11, 1, -1, false, 11},
        ConstantCase {"BottomEdgeMinusCyIsDrawnAtRow2Cy", -10, 1, 20, true, -10},
        ConstantCase {"BelowBottomEdgeOnlyMoves", -11, 1, 21, false, -11},
        ConstantCase {"HalfwayTwoAndAHalfGoesToEven2", 0.25, 10, 8, true, 2},
        ConstantCase {"HalfwayMinusTwoAndAHalfGoesToEvenMinus2", -0.25, 10, 12, true, -2},
        ConstantCase {"HalfwaySevenAndAHalfGoesToEven8", 0.75, 10, 2, true, 8},
        // The wrapped y (100) would lie in the band; the full value does not.
        ConstantCase {"TwoTo32Plus100OnlyMovesAboveTheWindow", 4294967396.0, 1, int32Min, false,
                      100},
        ConstantCase {"MinusTwoTo32Minus100OnlyMovesBelowTheWindow", -4294967396.0, 1, int32Max,
                      false, -100},
        ConstantCase {"TwoTo62FitsInt64AndIsClamped", 0x1p62, 1, int32Min, false, 0},
        // The int64 limits: 2^63 - 1024 and -2^63 fit (y their low 32 bits), 2^63 does not.
        ConstantCase {"LargestDoubleBelowTwoTo63Fits", 0x1.fffffffffffffp62, 1, int32Min, false,
                      -1024},
        ConstantCase {"MinusTwoTo63Fits", -0x1p63, 1, int32Max, false, 0},
        ConstantCase {"TwoTo63IsBeyondInt64", 0x1p63, 1, int32Min, false, int32Max},
        // Beyond int64: outside the band on its own side, not an error.
        ConstantCase {"OneE19MovesAboveWithoutError", 1e19, 1, int32Min, false, int32Max},
        ConstantCase {"MinusOneE19MovesBelowWithoutError", -1e19, 1, int32Max, false, int32Min},
        ConstantCase {"HugeTimesFaktorMovesAbove", 1e308, int32Max, int32Min, false, int32Max},
        ConstantCase {"HugeTimesNegativeFaktorMovesBelow", 1e308, int32Min, int32Max, false,
                      int32Min}),
    [](const testing::TestParamInfo<ConstantCase> &info) { return info.param.name; });

// A curve so steep that only the sample at the axes' crossing lies in the band: that one column
// is drawn to, and every other sample only moves the pen, to its row clamped into 32 bits.
TEST(TraceCurve, SteepQuinticDrawsItsMiddleAndClampsTheRest)
{
    PlotState state = stateWith({1e12, 0, 0, 0, 0, 0}, 1);
    const std::vector<Call> trace = traceOf(CurveKind::F0, state, 603, 391);
    // Fatal on a wrong size, because the checks below index up to column 603.
    ASSERT_EQ(trace.size(), 604u);
    // Only x = 0 (column 301) lies in the band: 1e12 * 1 already leaves it.
    EXPECT_EQ(trace[301], rec::lineTo(301, 195));
    // Column 300 is x = -1, so y = -1e12 and the row 195 + 1e12 is far beyond int32Max. Column 302
    // is its mirror image above the window.
    EXPECT_EQ(trace[300], rec::moveTo(300, int32Max));
    EXPECT_EQ(trace[302], rec::moveTo(302, int32Min));
    // Column 0: -1e12 * 301^5 is beyond int64, below the window.
    EXPECT_EQ(trace[0], rec::moveTo(0, int32Max));
    EXPECT_EQ(trace[603], rec::moveTo(603, int32Min));
    const auto lines = std::count_if(trace.begin(), trace.end(),
                                     [](const Call &call) { return call.op == Op::LineTo; });
    // The spot checks above cover five columns; the count shows that none of the others was drawn
    // to either.
    EXPECT_EQ(lines, 1);
}

// A negative faktor turns the picture by 180 degrees about the axes' crossing (301, 195).
TEST(TraceCurve, NegativeFaktorTurnsTheParabola)
{
    PlotState up = stateWith({0, 0, 0, 1, 0, 0}, 10);
    // A negative faktor acts twice: it flips the sign of x in the division and the sign of y in
    // the multiplication, which together make a half turn.
    PlotState down = stateWith({0, 0, 0, 1, 0, 0}, -10);
    const std::vector<Call> upward = traceOf(CurveKind::F0, up, 603, 391);
    const std::vector<Call> downward = traceOf(CurveKind::F0, down, 603, 391);

    EXPECT_EQ(upward[301], rec::lineTo(301, 195));
    EXPECT_EQ(upward[311], rec::lineTo(311, 185)); // x = 1: y = 10
    EXPECT_EQ(downward[301], rec::lineTo(301, 195));
    EXPECT_EQ(downward[311], rec::lineTo(311, 205)); // x = -1: y = -10
    // Column i is paired with column 602 - i, so the loop stops at 602; column 603 would need a
    // partner at -1. For example, column 311 pairs with 291, where the upward curve is on row 185,
    // and 390 - 185 = 205.
    for (std::int32_t i = 0; i <= 602; ++i) {
        const Call &turned = upward[static_cast<std::size_t>(602 - i)];
        EXPECT_EQ(downward[static_cast<std::size_t>(i)].b, 2 * 195 - turned.b) << "column " << i;
    }
}

TEST(TraceCurve, OuterWidthZeroGivesOneColumnAndNegativeGivesNone)
{
    PlotState state = stateWith({0, 0, 0, 0, 0, 1}, 10);
    // Width 0 gives cx = 0 and still has column 0: x = 0, y = 1 * 10, row 195 - 10 = 185.
    EXPECT_EQ(traceOf(CurveKind::F0, state, 0, 391), (std::vector<Call> {rec::moveTo(0, 185)}));
    EXPECT_EQ(traceOf(CurveKind::F0, state, -5, 391), std::vector<Call> {});
    // No column divides, so not even faktor 0 fails.
    PlotState zero = stateWith({0, 0, 0, 0, 0, 1}, 0);
    // The smallest int32 is tried as well because negating it or subtracting from it would
    // overflow.
    EXPECT_EQ(traceOf(CurveKind::F0, zero, int32Min, 391), std::vector<Call> {});
}

// One row of the zero-faktor test. The width decides cx and with it the numerator of the first
// division, hence which of two errors is raised.
struct ZeroFaktorCase
{
    const char *name;
    std::int32_t width;
    const char *message;
};

// Names the row in CTest and in failure messages instead of dumping its bytes.
void PrintTo(const ZeroFaktorCase &row, std::ostream *os)
{
    *os << row.name;
}

class PlotWithZeroFaktor : public testing::TestWithParam<ZeroFaktorCase>
{
};

TEST_P(PlotWithZeroFaktor, FailsAtTheFirstColumnAfterTheAxes)
{
    const ZeroFaktorCase &row = GetParam();
    RecordingSurface surface;
    surface.setOuterSize(row.width, 391);
    PlotState state;
    // F2 reads fields 1 to 4 and 7, so the map needs no entries for 5 and 6.
    MapFields fields({{1, "1"}, {2, "1"}, {3, "1"}, {4, "1"}, {7, "0"}});
    try {
        plotCurve(CurveKind::F2, surface, surface, state, fields.reader(), ',');
        // Reached only when nothing was thrown. It is not fatal, so the call list below is still
        // compared.
        ADD_FAILURE() << "no error";
    } catch (const Error &error) {
        EXPECT_STREQ(error.what(), row.message);
    }
    const std::int32_t cx = row.width / 2;
    // The axes are complete and the curve's pen is set, but column 0 leaves no move because its
    // division fails first. The listener still gets a report, with traced false. No preset calls
    // appear, since plotCurve does not resize.
    EXPECT_EQ(
        surface.calls,
        (std::vector<Call> {rec::show(), rec::penColor(clBlack), rec::moveTo(0, 195),
                            rec::lineTo(row.width, 195), rec::moveTo(cx, 391), rec::lineTo(cx, 0),
                            rec::penColor(clAqua), rec::plotDrawn(false, ',')}));
}

// Width 603 has cx = 301, so column 0 computes -301 / 0, a division by zero. Widths 1 and 0 have
// cx = 0 and compute 0 / 0, an invalid operation.
INSTANTIATE_TEST_SUITE_P(
    Widths, PlotWithZeroFaktor,
    testing::Values(ZeroFaktorCase {"NormalWidthDividesByZero", 603,
                                    "Gleitkommadivision durch Null"},
                    ZeroFaktorCase {"WidthOneIsZeroByZero", 1, "Ungültige Gleitkommaoperation"},
                    ZeroFaktorCase {"WidthZeroIsZeroByZero", 0, "Ungültige Gleitkommaoperation"}),
    [](const testing::TestParamInfo<ZeroFaktorCase> &info) { return info.param.name; });

TEST(Presets, SetTheirPropertiesInOrderAsOneChange)
{
    RecordingSurface surface;
    applyNormalPreset(surface, surface);
    applyFullScreenPreset(surface, surface);
    clearDrawing(surface);
    // The two presets differ in order as well as in values: the normal one sets the size before
    // the position, the full-screen one the position before the size. Each is bracketed by a begin
    // and an end.
    EXPECT_EQ(
        surface.calls,
        (std::vector<Call> {rec::beginPreset(), rec::clientHeight(364), rec::clientWidth(595),
                            rec::left(193), rec::top(349), rec::endPreset(), rec::beginPreset(),
                            rec::left(0), rec::top(0), rec::clientHeight(768),
                            rec::clientWidth(1024), rec::endPreset(), rec::repaint()}));
}

TEST(CurveColors, AreBlackRedAquaGreen)
{
    EXPECT_EQ(curveColor(CurveKind::F0), 0x000000u);
    // Red sits in the lowest byte of a TColor and blue in the third, so 0x0000FF is red and
    // 0xFFFF00 is aqua.
    EXPECT_EQ(curveColor(CurveKind::F1), 0x0000FFu);
    EXPECT_EQ(curveColor(CurveKind::F2), 0xFFFF00u);
    EXPECT_EQ(curveColor(CurveKind::F3), 0x008000u);
}

// Also drops the axes, which are made of the same moves and lines. Tests that use it therefore
// check the total number of calls separately.
std::vector<Call> nonTraceCalls(const std::vector<Call> &calls)
{
    std::vector<Call> kept;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(kept),
                 [](const Call &call) { return call.op != Op::MoveTo && call.op != Op::LineTo; });
    return kept;
}

// Valid texts for all seven fields, so a test can spoil exactly one and know which field caused
// the error.
const std::map<int, std::string> initialTexts {{1, "1"}, {2, "1"}, {3, "1"}, {4, "1"},
                                               {5, "2"}, {6, "1"}, {7, "10"}};

// Takes the map by value, so the shared initialTexts stay as they are for the next test.
std::map<int, std::string> with(std::map<int, std::string> texts, int field, std::string text)
{
    texts[field] = std::move(text);
    return texts;
}

std::vector<Call> fullScreenStart()
{
    return {rec::repaint(),         rec::beginPreset(),     rec::left(0),    rec::top(0),
            rec::clientHeight(768), rec::clientWidth(1024), rec::endPreset()};
}

// What remains of one curve once moves and lines are filtered out. The two pen colours stand side
// by side because the axes drawn between them are gone; for F0 both are black.
std::vector<Call> curveFrame(TColor color)
{
    return {rec::show(), rec::penColor(clBlack), rec::penColor(color), rec::plotDrawn(true, ',')};
}

std::vector<Call> concat(std::initializer_list<std::vector<Call>> parts)
{
    std::vector<Call> all;
    for (const auto &part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

TEST(PlotFullScreen, DrawsF3ToFEachReadAfresh)
{
    RecordingSurface surface;
    PlotState state;
    MapFields fields(initialTexts);
    plotFullScreen(surface, surface, state, fields.reader(), ',');

    // Each curve reads its own coefficients and then faktor: three coefficients for F3, one more
    // for each following curve, six for F.
    EXPECT_EQ(fields.fieldsRead(), (std::vector<int> {1, 2, 3, 7, 1, 2, 3, 4, 7, 1, 2,
                                                      3, 4, 5, 7, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(nonTraceCalls(surface.calls),
              concat({fullScreenStart(), curveFrame(clGreen), curveFrame(clAqua), curveFrame(clRed),
                      curveFrame(clBlack)}));
    // 1032 x 795: four axes of 4 calls and four traces of 1033 columns.
    EXPECT_EQ(surface.calls.size(), 7u + 4u * (4u + 4u + 1033u));
    // The outer height is 768 + 27 = 795, so cy = 397. Index 7 is the first show and index 8 the
    // black pen.
    EXPECT_EQ(surface.calls[7 + 2], rec::moveTo(0, 397)); // the first axis, after show and pen
}

TEST(PlotFullScreen, InvalidEdit6StopsBeforeF)
{
    RecordingSurface surface;
    PlotState state;
    MapFields fields(with(initialTexts, 6, "abc"));
    try {
        plotFullScreen(surface, surface, state, fields.reader(), ',');
        ADD_FAILURE() << "no error";
    } catch (const Error &error) {
        EXPECT_STREQ(error.what(), "'abc' ist kein gültiger Gleitkommawert");
    }
    // F3, F2 and F1 do not read field 6, so they are finished and stay. F fails while reading and
    // adds no call, not even show.
    EXPECT_EQ(
        nonTraceCalls(surface.calls),
        concat({fullScreenStart(), curveFrame(clGreen), curveFrame(clAqua), curveFrame(clRed)}));
    EXPECT_EQ(surface.calls.size(), 7u + 3u * (4u + 4u + 1033u));
}

TEST(PlotFullScreen, InvalidEdit1DrawsNothingButClearsAndResizes)
{
    RecordingSurface surface;
    PlotState state;
    // The decimal separator passed in is a comma, so a number written with a point is rejected.
    MapFields fields(with(initialTexts, 1, "1.5"));
    try {
        plotFullScreen(surface, surface, state, fields.reader(), ',');
        ADD_FAILURE() << "no error";
    } catch (const Error &error) {
        EXPECT_STREQ(error.what(), "'1.5' ist kein gültiger Gleitkommawert");
    }
    // Clearing and resizing come before the first field is read, so they have happened even though
    // no curve could start.
    EXPECT_EQ(surface.calls, fullScreenStart());
    EXPECT_EQ(fields.fieldsRead(), (std::vector<int> {1}));
}

TEST(PlotSingleCurve, NeverRepaintsAndStopsBeforeShowOnAFieldError)
{
    RecordingSurface surface;
    PlotState state;
    // The trailing space alone makes faktor invalid; the text is not trimmed.
    MapFields fields(with(initialTexts, 7, "10 "));
    try {
        plotSingleCurve(CurveKind::F1, surface, surface, state, fields.reader(), ',');
        ADD_FAILURE() << "no error";
    } catch (const Error &error) {
        EXPECT_STREQ(error.what(), "'10 ' ist kein gültiger Integerwert");
    }
    // The preset is in place before the fields are read. After the failure there is no show, no
    // axis and no report to the listener.
    EXPECT_EQ(surface.calls,
              (std::vector<Call> {rec::beginPreset(), rec::clientHeight(364), rec::clientWidth(595),
                                  rec::left(193), rec::top(349), rec::endPreset()}));
}

} // namespace
} // namespace kurvalon
