// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include "curves/curve_model.h"
#include "curves/curve_picture.h"
#include "curves/drawn_plot.h"
#include "reading/curve_sound.h"
#include "reading/picture_points.h"
#include "reading/spoken_words.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kurvalon {

// One curve of the picture as a reading walks it: the plot and what of it is still on the window.
struct ReadableCurve
{
    DrawnPlot plot;
    PixelArea area;
};

// What the user asks of the reading point: a column left or right, the picture's first or last
// column, the previous or next named point of the curve, the previous or next curve.
enum class ReadingStep {
    left,
    right,
    firstColumn,
    lastColumn,
    previousPoint,
    nextPoint,
    previousCurve,
    nextCurve,
};

// A point that reads the picture column by column, for a screen reader: the keyboard's and the
// mouse's way to trace a curve. It holds the curves the picture shows (the traced plots, in
// drawing order) and a position, a curve and a pixel column; each step or click moves it and
// gives what to say there, and marker() where it stands, for the eye.
//
// Columns are those the trace drew, 0 .. min(W, area width - 1), left to right as seen (with a
// negative faktor x falls to the right). Column i shows x = (i - cx) / faktor as the trace samples
// it, and the value said is the sample that placed the column's pixel: the curve's value at that
// x, evaluated as the trace does, at the picture's resolution (d decimals, the fewest with
// 10^d >= |faktor|, ties away from zero, -0 said 0). Every x keeps its d decimals ("1,50"), so
// that each step is heard and one number style runs through the reading; values are "y". Where
// the sample's row lies above row 0 or below the picture's last row, the column says so after
// the value, or "weit oberhalb des Bildes" for a value of seven digits or more; a named point
// off the picture is said the same way ("Hochpunkt bei x = 0,0, y = 500, oberhalb des Bildes").
//
// The named points are those of the picture's model (picture_points.h: zeros, high, low and
// inflection points in the visible range, each at the column nearest it), said as the description
// says them, each kind of a column once, with "zu dicht beieinander, um sie zu unterscheiden" for
// several of one group. The curve is named (with "um 180 Grad gedreht" for a negative faktor) at
// the first reading and when Up or Down switch. Normal preset, x^2 - 1 at 50, the separator ",":
//   start          -> "f, schwarz. x = 0,00: Tiefpunkt bei x = 0,00, y = -1"
//   right          -> "x = 0,02: y = -1"
//   next point     -> "x = 1,00: Nullstelle bei x = 1,00"
//   first column   -> "x = -6,02: y = 35,24, oberhalb des Bildes, linker Rand"
//   no next point  -> "Kein weiterer Punkt rechts. x = 1,02: y = 0,04"
//   x^3 - 3x, its zero at -1.732 -> "x = -1,74: Nullstelle bei x = -1,73"
//   f' of it       -> "f Strich, rot. x = 0,00: Tiefpunkt bei x = 0,00, y = -3"
//   x^2 - 10 at -50 -> "f, schwarz, um 180 Grad gedreht. x = 0,00: Tiefpunkt bei x = 0,00,
//                      y = -10, oberhalb des Bildes"
// Without a traced curve every step and click says "Keine Kurve gezeichnet".
//
// The first step after the curves were given only starts the reading: at the column nearest
// x = 0 of the latest curve (Home and End go to their edge, the point jumps start from there).
// Every step gives a text, also one that does not move (an edge, no further point or curve).
class CurveReading
{
public:
    CurveReading() = default;
    // The picture changed: the reading ends, and the next step starts it over these curves.
    CurveReading(std::vector<ReadableCurve> curves, char decimalSeparator);

    std::string step(ReadingStep step);

    // A click at the client pixel (column, row): starts the reading, or moves it, to that column
    // (within the curve's) of the curve whose pixel in the column lies nearest the row; on a tie,
    // and where no curve has a pixel there, the one drawn last among the nearest. The curve is
    // named when the click starts the reading or changes the curve.
    std::string startAt(std::int64_t column, std::int64_t row);

    // Where the reading stands, for the eye: the curve, its column and the sample's row there
    // (side on), or the side of the picture it lies off; and what the column reads, in two lines:
    // the curve as the buttons write it, then the column's reading ("f'\nx = 0,02: y = -3").
    // Nothing before the first step, without a curve or where the curve has no column.
    struct Marker
    {
        CurveKind kind;
        std::int64_t column;
        std::int32_t row;
        CurvePicture::Side side;
        std::string text;
    };
    std::optional<Marker> marker() const;

    // The current curve for the ear (reading/curve_sound.h), or before the first step the latest
    // one, where a step would start: for each column of its picture, where the sample that placed
    // the column's pixel lies (its row, or above or below the picture), whether the value there
    // is below 0, and whether a named point lies in the column. Without a curve, or on a picture
    // without columns, there is no column. The reading stays where it is.
    SoundInput soundInput() const;
    // For all the curves in turn: how many there are, the one soundInput() gives, each one's
    // sound, its name as a change of curve says it ("f Strich, rot"), and a move of the reading
    // to a column of one of them, as the sound passes it (nothing is said).
    std::size_t curveCount() const { return curves.size(); }
    std::size_t soundCurve() const;
    SoundInput soundInput(std::size_t curve) const;
    std::string curveName(std::size_t curve) const;
    void moveTo(std::size_t curve, std::int64_t column);
    // Moves the reading to that column of the current curve (kept within its picture), as the
    // curve's sound passes it; nothing is said. Before the first step this starts the reading
    // there, on the latest curve.
    void moveTo(std::int64_t column);
    // The reading where it stands, with the curve's name first, as after a change of curve:
    // "f, schwarz. x = 5,86: y = 35,24, oberhalb des Bildes, rechter Rand". Without a curve
    // "Keine Kurve gezeichnet".
    std::string here();

private:
    // A curve with its picture; its points are found when first asked for.
    struct Curve
    {
        CurvePicture picture;
        mutable std::optional<PicturePoints> points;

        explicit Curve(const ReadableCurve &shown);
        const PicturePoints &named() const;
        std::int64_t lastColumn() const { return std::max<std::int64_t>(picture.lastColumn(), 0); }
    };

    const Curve &current() const { return curves[at.curve]; }
    std::string start(std::size_t curve, std::int64_t column);
    std::string intro(CurvePlace place = CurvePlace::among) const;
    std::string reading() const;
    std::string jump(bool forward);
    std::string switchCurve(bool forward);

    std::vector<Curve> curves;
    char separator = '.';
    bool started = false;
    struct Position
    {
        std::size_t curve;
        std::int64_t column;
    } at {0, 0};
};

} // namespace kurvalon
