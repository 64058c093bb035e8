// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

// What the reading gives the ear: the columns of its curve as the trace placed their samples, and
// the point moving with the sound.

#include "reading/curve_reading.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kurvalon {
namespace {

using Place = SoundColumn::Place;

// The normal preset: outer 603 x 391 (cx 301, cy 195), client 595 x 364: columns 0 .. 594, rows
// 0 .. 363.
ReadableCurve normal(CurveKind kind, CoefficientSet coefficients, std::int32_t faktor)
{
    return {{kind, coefficients, faktor, 603, 391, true}, {595, 364}};
}

struct Column
{
    std::int64_t column;
    SoundColumn expected;
};

void expectColumns(const char *name, CurveReading reading, const std::vector<Column> &columns)
{
    SCOPED_TRACE(name);
    const SoundInput input = reading.soundInput();
    ASSERT_EQ(input.columns.size(), 595u);
    EXPECT_EQ(input.lastRow, 363);
    for (const Column &column : columns) {
        SCOPED_TRACE("column " + std::to_string(column.column));
        const SoundColumn &got = input.columns[static_cast<std::size_t>(column.column)];
        EXPECT_EQ(got.place, column.expected.place);
        if (got.place == Place::on) {
            EXPECT_EQ(got.row, column.expected.row);
        }
        EXPECT_EQ(got.negative, column.expected.negative);
        EXPECT_EQ(got.points, column.expected.points) << "the named points' kinds";
        // The normal preset shows x = 0 at column 301.
        EXPECT_EQ(got.axis, column.column == 301);
    }
}

TEST(ReadingSoundInput, EachColumnAsTheTracePlacedItsSample)
{
    // x^2 - 1 at 50: row 195 - round(50 (x^2 - 1)), x = (column - 301) / 50; zeros at the columns
    // 251 and 351, the low point at 301.
    const CoefficientSet parabola {0, 0, 0, 1, 0, -1};
    expectColumns("x^2 - 1", CurveReading({normal(CurveKind::F0, parabola, 50)}, ','),
                  {
                      {0, {Place::above, 0, false, false}},
                      // x = -2.22: 196.42 above the axis, one row above the picture.
                      {190, {Place::above, 0, false, false}},
                      {191, {Place::on, 3, false, false}},
                      {251, {Place::on, 195, false, zeroCue}},
                      // x = -0.98: -1.98 rounds to -2.
                      {252, {Place::on, 197, true, false}},
                      // x = 0.5 exactly: -37.5 rounds half to even, to -38.
                      {326, {Place::on, 233, true, false}},
                      {301, {Place::on, 245, true, lowCue}},
                      {350, {Place::on, 197, true, false}},
                      {351, {Place::on, 195, false, zeroCue}},
                      {594, {Place::above, 0, false, false}},
                  });
    // The same at -50, the picture turned: the low point is drawn above the axis, its value is
    // still below 0.
    expectColumns("x^2 - 1 turned", CurveReading({normal(CurveKind::F0, parabola, -50)}, ','),
                  {
                      {0, {Place::below, 0, false, false}},
                      {301, {Place::on, 145, true, lowCue}},
                      {351, {Place::on, 195, false, zeroCue}},
                  });
    // -x^2 falls off the bottom; at 0 it has its high point and a double zero.
    expectColumns("-x^2", CurveReading({normal(CurveKind::F0, {0, 0, 0, -1, 0, 0}, 50)}, ','),
                  {
                      {0, {Place::below, 0, true, false}},
                      {301, {Place::on, 195, false, zeroCue | highCue}},
                  });
}

TEST(ReadingSoundInput, TheSoundMovesTheReadingAlong)
{
    // f and then f' of x^2 - 1: before the first step the sound is the latest curve's, f' = 2x,
    // and the reading starts only where the sound moves it.
    const CoefficientSet parabola {0, 0, 0, 1, 0, -1};
    CurveReading reading({normal(CurveKind::F0, parabola, 50), normal(CurveKind::F1, parabola, 50)},
                         ',');
    const SoundInput input = reading.soundInput();
    EXPECT_FALSE(reading.marker());
    EXPECT_EQ(input.columns[301].row, 195);
    EXPECT_EQ(input.columns[302].row, 193) << "f' = 2x rises two rows a column";

    auto at = [&reading] {
        const auto marker = reading.marker();
        return marker ? std::optional(std::pair(marker->kind, marker->column)) : std::nullopt;
    };
    reading.moveTo(594);
    EXPECT_EQ(at(), std::pair(CurveKind::F1, std::int64_t {594}));
    EXPECT_EQ(reading.here(),
              "f Strich, rot. x = 5,86: y = 11,72, oberhalb des Bildes, rechter Rand");
    reading.moveTo(5000);
    EXPECT_EQ(at(), std::pair(CurveKind::F1, std::int64_t {594}));
    reading.moveTo(-3);
    EXPECT_EQ(at(), std::pair(CurveKind::F1, std::int64_t {0}));
    EXPECT_EQ(reading.step(ReadingStep::right), "x = -6,00: y = -12, unterhalb des Bildes");

    // All curves in turn: each with its timbre and name, and the sound moves the reading onto
    // the one it plays.
    ASSERT_EQ(reading.curveCount(), 2u);
    EXPECT_EQ(reading.soundInput(0).timbre, Timbre::pure);
    EXPECT_EQ(reading.soundInput(1).timbre, Timbre::octave);
    EXPECT_EQ(reading.curveName(1), "f Strich, rot");
    reading.moveTo(0, 10);
    EXPECT_EQ(at(), std::pair(CurveKind::F0, std::int64_t {10}));
    EXPECT_EQ(reading.soundCurve(), 0u);

    CurveReading none;
    EXPECT_TRUE(none.soundInput().columns.empty());
    EXPECT_EQ(none.here(), words::noCurve);
    none.moveTo(3);
    EXPECT_FALSE(none.marker());

    // After a step the sound is the current curve's.
    CurveReading stepped({normal(CurveKind::F0, parabola, 50), normal(CurveKind::F1, parabola, 50)},
                         ',');
    stepped.step(ReadingStep::right);
    stepped.step(ReadingStep::previousCurve);
    EXPECT_EQ(stepped.soundInput().columns[301].row, 245) << "f = x^2 - 1 at its low point";
}

} // namespace
} // namespace kurvalon
