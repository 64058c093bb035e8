/*
 * Turns the drawn curves into spoken German text, one pixel column at a time, and into a
 * column-by-column input for sound. One position, a curve and a column, is shared by the calls: it
 * is set at the first reading or move, and later steps change it. The text for a column joins the
 * value the trace samples there with the zeros, extrema and inflection points that fall into it.
 * Those points are worked out once per curve and then kept, and the sound input and the jumps from
 * point to point use the same list.
 */
#include "curves/curve_reading.h"

#include "curves/curve_description.h"
#include "curves/curve_points.h"
#include "curves/spoken_words.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kurvalon {

namespace {

// The text with its fraction filled up to the decimals: "1,5" -> "1,50", "0" -> "0,00". A text in
// the general format (a magnitude too large for the decimals) stays as it is.
std::string padded(std::string text, int decimals, char separator)
{
    // With 0 decimals a whole number must not gain a separator with nothing after it.
    if (decimals <= 0 || text.find('E') != std::string::npos)
        return text;
    std::size_t point = text.find(separator);
    if (point == std::string::npos) {
        point = text.size();
        text += separator;
    }
    const std::size_t have = text.size() - point - 1;
    const auto wanted = static_cast<std::size_t>(decimals);
    // "1,5" at two decimals has one digit after the separator and gets one zero; "3" has just
    // become "3," and gets two. The min keeps the unsigned difference from wrapping when the text
    // already has more digits than wanted.
    text.append(wanted - std::min(have, wanted), '0');
    return text;
}

// The order matters: it breaks ties when the points of one column are sorted, so zeros come first
// and inflection points last.
enum class PointKind { zero, maximum, minimum, inflection };

struct NamedPoint
{
    long double x;
    PointKind kind;
    // The pixel column nearest to x, by which points are grouped; x itself stays unrounded for the
    // spoken coordinates.
    std::int64_t column;
};

} // namespace

CurveReading::Curve::Curve(const ReadableCurve &shown)
    : shown(shown)
    , picture(shown.plot, shown.area)
    , sampler(shown.plot.kind, shown.plot.coefficients, shown.plot.faktor)
    , decimals(pictureDecimals(shown.plot.faktor))
{
}

CurveReading::CurveReading(std::vector<ReadableCurve> shown, char decimalSeparator)
    : separator(decimalSeparator)
{
    // A faktor of 0 has to be kept out, since the readings divide by it. The position's curve
    // index counts the curves kept here, not those passed in.
    for (const ReadableCurve &curve : shown)
        if (curve.plot.traced && curve.plot.faktor != 0)
            curves.emplace_back(curve);
}

std::optional<CurveReading::Position> CurveReading::position() const
{
    if (!started || curves.empty())
        return std::nullopt;
    return at;
}

std::string CurveReading::number(const Curve &curve, long double value) const
{
    return spokenNumber(value, curve.decimals, separator);
}

// Fills the curve's list on the first call and returns the kept one afterwards. It holds at most
// one entry per column, in ascending order; step() and soundInput() rely on both.
const std::vector<CurveReading::NamedColumn> &CurveReading::namedColumns(Curve &curve) const
{
    if (curve.named)
        return *curve.named;
    // Set before the early returns, so that a curve without points also counts as done and is not
    // examined again.
    curve.named.emplace();
    const CurvePicture &picture = curve.picture;
    if (picture.lastColumn() < 0)
        return *curve.named;
    const DrawnPlot &plot = curve.shown.plot;
    const CurvePolynomial polynomial = curveCoefficients(plot.kind, plot.coefficients);
    const auto entries = polynomial.highestFirst();
    // A constant has no single points to name: f = 0 would be zero at every x.
    if (std::all_of(entries.begin(), entries.end() - 1, [](long double c) { return c == 0; }))
        return *curve.named;
    const long double left = picture.xAt(0);
    const long double right = picture.xAt(picture.lastColumn());
    // With a negative faktor x falls from left to right, so the two edges have to be put in order
    // first.
    const CurvePoints points = curvePoints(entries, std::min(left, right), std::max(left, right));

    std::vector<NamedPoint> found;
    auto add = [&](const PointList &list, PointKind kind) {
        for (const long double x : list.points())
            found.push_back({x, kind, picture.columnOf(x)});
    };
    add(points.zeros, PointKind::zero);
    add(points.maxima, PointKind::maximum);
    add(points.minima, PointKind::minimum);
    add(points.inflections, PointKind::inflection);
    std::stable_sort(found.begin(), found.end(), [](const NamedPoint &a, const NamedPoint &b) {
        return a.column != b.column ? a.column < b.column : a.kind < b.kind;
    });

    // Each pass takes the run of points that share a column, which the sort has made adjacent, and
    // turns it into one entry.
    for (std::size_t first = 0; first < found.size();) {
        std::size_t end = first;
        while (end < found.size() && found[end].column == found[first].column)
            ++end;
        const std::int64_t column = found[first].column;
        // As the description names them: the zeros, then the high and low points, then the
        // inflection points of the column, each kind once with the first point's place; several
        // of one group are too close for the picture to tell apart (a touching zero is one zero
        // and one low point, not too close).
        std::size_t zeros = 0;
        // Pointers into found stay valid because nothing is added to it after the sort.
        std::vector<const NamedPoint *> extrema;
        std::vector<const NamedPoint *> inflections;
        for (std::size_t i = first; i < end; ++i) {
            if (found[i].kind == PointKind::zero)
                ++zeros;
            else if (found[i].kind == PointKind::inflection)
                inflections.push_back(&found[i]);
            else
                extrema.push_back(&found[i]);
        }
        std::vector<std::string> names;
        auto name = [&](const std::vector<const NamedPoint *> &group) {
            if (group.empty())
                return;
            std::string kinds;
            for (const NamedPoint *point : group) {
                const char *kind = point->kind == PointKind::maximum ? "Hochpunkt"
                    : point->kind == PointKind::minimum              ? "Tiefpunkt"
                                                                     : "Wendepunkt";
                if (kinds.find(kind) == std::string::npos)
                    kinds += (kinds.empty() ? "" : " und ") + std::string(kind);
            }
            // Two inflection points become "2 Wendepunkte"; a maximum with a minimum stays
            // "Hochpunkt und Tiefpunkt", without a number.
            if (group.size() > 1 && kinds.find(" und ") == std::string::npos)
                kinds = std::to_string(group.size()) + " " + kinds + "e";
            const long double x = group.front()->x;
            // The value at the point's own x, not the column's sample, which may lie up to about
            // half a pixel beside it.
            const long double value = discussionValue(entries, x);
            names.push_back(
                spokenPoint(kinds, number(curve, x), number(curve, value), picture.sideOf(value)));
        };
        name(extrema);
        name(inflections);
        std::string text;
        if (zeros > 0)
            text = zeros == 1 ? "Nullstelle" : std::to_string(zeros) + " Nullstellen";
        for (const std::string &named : names)
            text += (text.empty() ? "" : ", ") + named;
        if (zeros > 1 || extrema.size() > 1 || inflections.size() > 1)
            text += ", zu dicht beieinander, um sie zu unterscheiden";
        // The last field is true for a column with zeros alone: their text has no coordinates, so
        // reading() puts the sampled value in front. The other points bring their own y.
        curve.named->push_back({column, std::move(text), names.empty()});
        first = end;
    }
    return *curve.named;
}

std::string CurveReading::reading(Curve &curve, std::int64_t column) const
{
    const CurvePicture &picture = curve.picture;
    // Has to come before xAt(), which needs a column of the picture.
    if (picture.lastColumn() < 0)
        return "nicht im Bild";
    const DrawnPlot &plot = curve.shown.plot;
    const long double x = picture.xAt(column);
    // The sample that placed the column's pixel, and its value.
    const long double scaled = curve.sampler.at(static_cast<double>(x));
    const CurvePicture::Side side = picture.sideOfSample(scaled);
    std::string value = spokenCurveName(plot.kind) + "(x) ";
    // The sample carries faktor, so dividing by it gives back the curve's value: 150 at faktor 50
    // is spoken as 3. Off the picture, the side is said in place of a number.
    value += side == CurvePicture::Side::on
        ? "= " + number(curve, scaled / static_cast<long double>(plot.faktor))
        : spokenSide(side);

    // Only x is padded, so that it keeps its number of decimals from step to step: at faktor 100,
    // 1,5 is read as 1,50.
    std::string text = "x = " + padded(number(curve, x), curve.decimals, separator) + ": ";
    const std::vector<NamedColumn> &named = namedColumns(curve);
    const auto point = std::find_if(named.begin(), named.end(),
                                    [column](const NamedColumn &c) { return c.column == column; });
    if (point == named.end())
        text += value;
    else if (point->afterValue)
        text += value + ", " + point->text;
    else
        text += point->text;
    // In a picture of a single column the left edge wins, and the right one is not mentioned.
    if (column == 0)
        text += ", linker Rand";
    else if (column == picture.lastColumn())
        text += ", rechter Rand";
    return text;
}

// Begins on the last curve, at the column nearest to x = 0 or at the picture's edge if that lies
// outside. Further calls change nothing, so the other methods can call it freely.
void CurveReading::start()
{
    if (started || curves.empty())
        return;
    started = true;
    at.curve = curves.size() - 1;
    at.column = current().picture.columnOf(0);
}

std::string CurveReading::intro(const Curve &curve)
{
    return spokenCurveName(curve.shown.plot.kind) + ", " + colourName(curve.shown.plot.kind);
}

SoundInput CurveReading::soundInput()
{
    SoundInput input;
    if (curves.empty())
        return input;
    // Before the start this takes the curve that start() would choose, but without setting a
    // position: asking for the sound does not count as the first reading.
    Curve &curve = started ? current() : curves.back();
    const CurvePicture &picture = curve.picture;
    input.lastRow = picture.lastRow();
    const std::vector<NamedColumn> &named = namedColumns(curve);
    auto point = named.begin();
    const auto faktor = static_cast<long double>(curve.shown.plot.faktor);
    for (std::int64_t column = 0; column <= picture.lastColumn(); ++column) {
        const long double scaled = curve.sampler.at(static_cast<double>(picture.xAt(column)));
        SoundColumn sound;
        switch (picture.sideOfSample(scaled)) {
        case CurvePicture::Side::above:
            sound.place = SoundColumn::Place::above;
            break;
        case CurvePicture::Side::below:
            sound.place = SoundColumn::Place::below;
            break;
        case CurvePicture::Side::on:
            sound.row = picture.rowOfSample(scaled);
            break;
        }
        // Divided by faktor to get the curve's own sign: at faktor -50 the value 2 is sampled as
        // -100, yet it is not negative.
        sound.negative = scaled / faktor < 0;
        // Columns and named points both ascend, so the iterator only moves forward and one pass
        // serves the whole picture.
        while (point != named.end() && point->column < column)
            ++point;
        sound.named = point != named.end() && point->column == column;
        input.columns.push_back(sound);
    }
    return input;
}

void CurveReading::moveTo(std::int64_t column)
{
    if (curves.empty())
        return;
    // Has to precede the assignment, or the first call would overwrite the requested column with
    // the starting one.
    start();
    // The inner max keeps the upper bound at 0 for a picture without columns, where lastColumn()
    // is negative and clamp would get its bounds reversed.
    at.column = std::clamp<std::int64_t>(column, 0,
                                         std::max<std::int64_t>(current().picture.lastColumn(), 0));
}

std::string CurveReading::here()
{
    if (curves.empty())
        return noCurve;
    start();
    return intro(current()) + ". " + reading(current(), at.column);
}

// Moves the position and returns the text for the new place. A step that finds nothing further
// says so and leaves the position as it was.
std::string CurveReading::step(ReadingStep step)
{
    if (curves.empty())
        return noCurve;
    auto lastOf
        = [](const Curve &curve) { return std::max<std::int64_t>(curve.picture.lastColumn(), 0); };

    std::string prefix;
    if (!started) {
        start();
        prefix = intro(current()) + ". ";
        // As the first key, these four steps only announce the starting place. The jumps to an
        // edge or a point are carried out at once, with the curve's name in front.
        if (step == ReadingStep::left || step == ReadingStep::right
            || step == ReadingStep::previousCurve || step == ReadingStep::nextCurve)
            return prefix + reading(current(), at.column);
    }

    Curve &curve = current();
    switch (step) {
    case ReadingStep::left:
        at.column = std::max<std::int64_t>(at.column - 1, 0);
        break;
    case ReadingStep::right:
        at.column = std::min(at.column + 1, lastOf(curve));
        break;
    case ReadingStep::firstColumn:
        at.column = 0;
        break;
    case ReadingStep::lastColumn:
        at.column = lastOf(curve);
        break;
    case ReadingStep::previousPoint:
    case ReadingStep::nextPoint: {
        const bool forward = step == ReadingStep::nextPoint;
        const std::vector<NamedColumn> &named = namedColumns(curve);
        const NamedColumn *target = nullptr;
        // With named columns 40, 120 and 300 and the position at 120, forward stops at the first
        // one beyond, 300; backward keeps overwriting the target until the last one before, 40.
        for (const NamedColumn &candidate : named) {
            if (forward && candidate.column > at.column) {
                target = &candidate;
                break;
            }
            if (!forward && candidate.column < at.column)
                target = &candidate;
        }
        if (!target)
            return prefix + (forward ? "Kein weiterer Punkt rechts" : "Kein weiterer Punkt links");
        at.column = target->column;
        break;
    }
    case ReadingStep::previousCurve:
    case ReadingStep::nextCurve: {
        const bool forward = step == ReadingStep::nextCurve;
        // The curves do not wrap around: at either end the same curve and column are read again,
        // with a word on why.
        const bool atEnd = forward ? at.curve + 1 == curves.size() : at.curve == 0;
        if (atEnd) {
            const char *where = curves.size() == 1 ? ", einzige Kurve. "
                : forward                          ? ", letzte Kurve. "
                                                   : ", erste Kurve. ";
            return intro(curve) + where + reading(curve, at.column);
        }
        at.curve = forward ? at.curve + 1 : at.curve - 1;
        // The column is kept so that curves can be compared at one place, and drawn in only if the
        // new picture is narrower: 700 becomes 639 where that is the last column.
        at.column = std::min(at.column, lastOf(current()));
        return intro(current()) + ". " + reading(current(), at.column);
    }
    }
    return prefix + reading(current(), at.column);
}

} // namespace kurvalon
