#pragma once

#include "curves/curve_model.h"
#include "curves/curve_picture.h"
#include "curves/curve_sound.h"
#include "curves/drawn_plot.h"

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

// A point that reads the picture column by column, for a screen reader: the keyboard's way to
// trace a curve. It holds the curves the picture shows (the traced plots, in drawing order) and
// a position, a curve and a pixel column; each step moves it and gives what to say there.
//
// Columns are those the trace drew, 0 .. min(W, area width - 1), left to right as seen (with a
// negative faktor x falls to the right). Column i shows x = (i - cx) / faktor as the trace samples
// it, and the value said is the sample that placed the column's pixel: the curve's value at that
// x, evaluated as the trace does, at the picture's resolution (d decimals, the fewest with
// 10^d >= |faktor|, ties away from zero, -0 said 0). Where the sample's row lies above row 0 or
// below the picture's last row, the column says "oberhalb des Bildes" or "unterhalb des Bildes"
// instead of the value. The x of the column keeps its d decimals ("1,50"), so that each step is
// heard.
//
// The named points are the description's (curvePoints: zeros, high, low and inflection points in
// the visible range), each at the column nearest it. Normal preset, x^2 - 1 at faktor 50, the
// separator ",":
//   start          -> "f, schwarz. x = 0,00: Tiefpunkt bei x = 0, y = -1"
//   right          -> "x = 0,02: f(x) = -1"
//   next point     -> "x = 1,00: f(x) = 0, Nullstelle"
//   first column   -> "x = -6,02: f(x) oberhalb des Bildes, linker Rand"
//   x^3 - 3x, at x = -1 -> "x = -1,00: Hochpunkt bei x = -1, y = 2"
//   f' of it       -> "f Strich, rot. x = 0,00: Tiefpunkt bei x = 0, y = -3"
// The points of one column are named as the description names them, each kind once; where the
// column holds several zeros, extrema or inflection points, "zu dicht beieinander, um sie zu
// unterscheiden" follows (x^2 - 0.01 at 3: "x = 0,0: 2 Nullstellen, Tiefpunkt bei x = 0, y = 0,
// zu dicht beieinander, um sie zu unterscheiden"). Without a traced curve every step says "Keine
// Kurve gezeichnet".
//
// The first step after the curves were given only starts the reading: at the column nearest
// x = 0 of the latest curve (Home and End go to their edge, the point jumps start from there).
// Every step gives a text, also one that does not move (an edge, no further point or curve).
class CurveReading
{
public:
    static constexpr const char *noCurve = "Keine Kurve gezeichnet";

    CurveReading() = default;
    // The picture changed: the reading ends, and the next step starts it over these curves.
    CurveReading(std::vector<ReadableCurve> curves, char decimalSeparator);

    std::string step(ReadingStep step);

    // Where the reading is; nothing before the first step and without a curve.
    struct Position
    {
        std::size_t curve;
        std::int64_t column;

        bool operator==(const Position &) const = default;
    };
    std::optional<Position> position() const;

    // The current curve for the ear (curves/curve_sound.h), or before the first step the latest
    // one, where a step would start: for each column of its picture, where the sample that placed
    // the column's pixel lies (its row, or above or below the picture), whether the value there
    // is below 0, and whether a named point lies in the column. Without a curve, or on a picture
    // without columns, there is no column. The reading stays where it is.
    SoundInput soundInput();
    // Moves the reading to that column of the current curve (kept within its picture), as the
    // curve's sound passes it; nothing is said. Before the first step this starts the reading
    // there, on the latest curve.
    void moveTo(std::int64_t column);
    // The reading where it stands, with the curve's name first, as after a change of curve:
    // "f, schwarz. x = 5,86: f(x) oberhalb des Bildes, rechter Rand". Without a curve noCurve.
    std::string here();

private:
    // A column with the named points nearest it, in x order.
    struct NamedColumn
    {
        std::int64_t column;
        std::string text;
        // Only zeros: the column's value comes first ("f(x) = 0, Nullstelle").
        bool afterValue;
    };
    // A curve with its picture's geometry; its named columns are found when first asked for.
    struct Curve
    {
        ReadableCurve shown;
        CurvePicture picture;
        CurveSampler sampler;
        int decimals;
        std::optional<std::vector<NamedColumn>> named;

        explicit Curve(const ReadableCurve &shown);
    };

    Curve &current() { return curves[at.curve]; }
    // Starts the reading, if it has not started: at the column nearest x = 0 of the latest curve.
    void start();
    static std::string intro(const Curve &curve);
    std::string reading(Curve &curve, std::int64_t column) const;
    const std::vector<NamedColumn> &namedColumns(Curve &curve) const;
    std::string number(const Curve &curve, long double value) const;

    std::vector<Curve> curves;
    char separator = '.';
    bool started = false;
    Position at {0, 0};
};

} // namespace kurvalon
