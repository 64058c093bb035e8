// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "reading/curve_reading.h"

#include "reading/spoken_words.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

namespace kurvalon {

namespace {

// The cues of a column's named points, by kind.
std::uint8_t pointCues(const NamedColumn *named)
{
    // The caller passes what at(column) gave, null for a column without a named point, and such a
    // column has no cue.
    if (!named)
        return 0;
    std::uint8_t cues = 0;
    if (named->zeros)
        cues |= zeroCue;
    if (named->inflections)
        cues |= inflectionCue;
    // One column can hold several kinds, so the bits are combined: a maximum and a minimum in the
    // same column set both highCue and lowCue.
    if (named->extrema)
        for (const PointKind kind : named->extrema->kindsSeen())
            cues |= kind == PointKind::maximum ? highCue : lowCue;
    return cues;
}

} // namespace

CurveReading::Curve::Curve(const ReadableCurve &shown)
    : picture(shown.plot, shown.area)
{
}

const PicturePoints &CurveReading::Curve::named() const
{
    // The points are computed on the first call and kept in the mutable member, so a curve that is
    // never read or sounded costs no search. They stay valid because the picture is set once, in
    // the constructor.
    if (!points) {
        const DrawnPlot &plot = picture.plot();
        // The coefficients are a temporary that lives until the end of this statement; keep the
        // call in one expression, or give them a named variable.
        points = picturePoints(picture,
                               curveCoefficients(plot.kind, plot.coefficients).highestFirst());
    }
    return *points;
}

CurveReading::CurveReading(std::vector<ReadableCurve> shown, char decimalSeparator)
    : separator(decimalSeparator)
{
    // Indices in this class count only the curves kept here, not the plots handed in. Dropping a
    // faktor of 0 is what lets reading() and soundInput() divide by it.
    for (const ReadableCurve &curve : shown)
        if (curve.plot.traced && curve.plot.faktor != 0)
            curves.emplace_back(curve);
}

std::string CurveReading::intro(CurvePlace place) const
{
    const CurvePicture &picture = current().picture;
    return readingIntro(picture.plot().kind, picture.faktor() < 0, place) + ". ";
}

std::string CurveReading::reading() const
{
    const Curve &curve = current();
    const CurvePicture &picture = curve.picture;
    // Curve::lastColumn() is never below 0, so the position can be column 0 of a picture without
    // columns; this test has to come before any sample is taken.
    if (picture.lastColumn() < 0)
        return words::notInPicture;
    const int decimals = pictureDecimals(picture.faktor());
    const CurvePicture::Sample sample = picture.sampleAt(at.column);
    const std::string x = spokenNumber(sample.x, decimals, separator, Zeros::kept);
    const NamedColumn *named = curve.named().at(at.column);
    // A named point takes the place of the column's own value. Otherwise the scaled sample is
    // divided by faktor to get the value back: x^2 - 1 at 50 in the column x = 0.02 has -49.98,
    // which gives -0.9996 and is said as -1.
    const std::string what = named
        ? namedPoints(*named, decimals, separator)
        : columnValue(spokenNumber(sample.scaled / static_cast<long double>(picture.faktor()),
                                   decimals, separator),
                      sample.side);
    // In a picture one column wide both tests hold, and the column is read as the left edge.
    const Edge edge = at.column == 0        ? Edge::left
        : at.column == picture.lastColumn() ? Edge::right
                                            : Edge::none;
    return columnReading(x, what, edge);
}

std::string CurveReading::start(std::size_t curve, std::int64_t column)
{
    // Decided before started and the position are overwritten, as it compares with the old ones.
    // The caller must pass a valid curve index.
    const bool named = !started || curve != at.curve;
    started = true;
    at = {curve, std::clamp<std::int64_t>(column, 0, curves[curve].lastColumn())};
    return named ? intro() : std::string();
}

std::string CurveReading::jump(bool forward)
{
    // The search relies on the columns being in ascending order: forward stops at the first one
    // beyond the position, backward keeps the last one before it. With points at 251, 301 and 351
    // and the reading at 301, they give 351 and 251. The strict comparisons keep a jump from
    // finding its own column again.
    const std::vector<NamedColumn> &named = current().named().columns;
    const NamedColumn *target = nullptr;
    for (const NamedColumn &candidate : named) {
        if (forward && candidate.column > at.column) {
            target = &candidate;
            break;
        }
        if (!forward && candidate.column < at.column)
            target = &candidate;
    }
    // Nowhere to go: where the reading stands, so that the user keeps the place.
    if (!target)
        return noFurtherPoint(forward) + ". " + reading();
    at.column = target->column;
    return reading();
}

std::string CurveReading::switchCurve(bool forward)
{
    // There is no wrapping round. At either end the position stays, and the intro says which end
    // it is, or that the curve is the only one.
    const bool atEnd = forward ? at.curve + 1 == curves.size() : at.curve == 0;
    if (atEnd) {
        const CurvePlace place = curves.size() == 1 ? CurvePlace::only
            : forward                               ? CurvePlace::last
                                                    : CurvePlace::first;
        return intro(place) + reading();
    }
    at.curve = forward ? at.curve + 1 : at.curve - 1;
    // The pixel column is carried over, cut to the new curve's last one; at.curve must already be
    // changed, since current() reads it.
    at.column = std::min(at.column, current().lastColumn());
    return intro() + reading();
}

std::string CurveReading::step(ReadingStep step)
{
    if (curves.empty())
        return words::noCurve;
    std::string prefix;
    if (!started) {
        const std::size_t latest = curves.size() - 1;
        prefix = start(latest, curves[latest].picture.columnOf(0));
        // For these steps the first press only announces the starting place. The others go on
        // below from that place, with the curve's name kept in prefix.
        if (step == ReadingStep::left || step == ReadingStep::right
            || step == ReadingStep::previousCurve || step == ReadingStep::nextCurve)
            return prefix + reading();
    }
    switch (step) {
    case ReadingStep::left:
        at.column = std::max<std::int64_t>(at.column - 1, 0);
        break;
    case ReadingStep::right:
        at.column = std::min(at.column + 1, current().lastColumn());
        break;
    case ReadingStep::firstColumn:
        at.column = 0;
        break;
    case ReadingStep::lastColumn:
        at.column = current().lastColumn();
        break;
    case ReadingStep::previousPoint:
    case ReadingStep::nextPoint:
        return prefix + jump(step == ReadingStep::nextPoint);
    case ReadingStep::previousCurve:
    case ReadingStep::nextCurve:
        // No prefix is needed: a first step of this kind has already returned above, and
        // switchCurve names the curve itself.
        return switchCurve(step == ReadingStep::nextCurve);
    }
    return prefix + reading();
}

std::string CurveReading::startAt(std::int64_t column, std::int64_t row)
{
    if (curves.empty())
        return words::noCurve;
    // The nearest pixel decides; a curve without one in the column comes after every curve with
    // one, ranked by its sample's row. Later curves win ties: they lie on top.
    constexpr std::int64_t noPixel = std::numeric_limits<std::int64_t>::max() / 2;
    std::size_t chosen = curves.size() - 1;
    std::int64_t best = std::numeric_limits<std::int64_t>::max();
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const CurvePicture &picture = curves[i].picture;
        // If every picture is without columns, chosen stays at the latest curve.
        if (picture.lastColumn() < 0)
            continue;
        const std::int64_t inPicture = std::clamp<std::int64_t>(column, 0, picture.lastColumn());
        const std::optional<std::int64_t> distance = picture.rowDistance(inPicture, row);
        // Half the maximum leaves room for the added row distance without overflow. The largest
        // sum is still below the initial best, so the first curve with columns is always taken. A
        // pixel 3 rows away ranks 3; a curve without one, its sample 120 rows away, ranks noPixel
        // + 120.
        const std::int64_t rank = distance ? *distance
                                           : noPixel
                + std::min<std::int64_t>(noPixel - 1,
                                         std::llabs(picture.sampleAt(inPicture).row - row));
        if (rank <= best) {
            best = rank;
            chosen = i;
        }
    }
    const std::string prefix = start(chosen, column);
    return prefix + reading();
}

std::optional<CurveReading::Marker> CurveReading::marker() const
{
    if (!started || curves.empty() || current().picture.lastColumn() < 0)
        return std::nullopt;
    const CurvePicture &picture = current().picture;
    const CurvePicture::Sample sample = picture.sampleAt(at.column);
    return Marker {picture.plot().kind, at.column, sample.row, sample.side,
                   writtenCurveName(picture.plot().kind) + "\n" + reading()};
}

SoundInput CurveReading::soundInput() const
{
    if (curves.empty())
        return {};
    return soundInput(soundCurve());
}

std::size_t CurveReading::soundCurve() const
{
    // Without curves the subtraction wraps to the largest index, which the range checks in
    // soundInput(index) and moveTo turn away.
    return started ? at.curve : curves.size() - 1;
}

SoundInput CurveReading::soundInput(std::size_t index) const
{
    SoundInput input;
    if (index >= curves.size())
        return input;
    const Curve &curve = curves[index];
    const CurvePicture &picture = curve.picture;
    input.lastRow = picture.lastRow();
    // The cast needs Timbre's enumerators to be numbered like the derivative orders.
    input.timbre = static_cast<Timbre>(derivativeOrder(picture.plot().kind));
    const auto faktor = static_cast<long double>(picture.faktor());
    // Every column adds one entry, so an index into input.columns is the pixel column itself, as
    // moveTo takes it.
    for (std::int64_t column = 0; column <= picture.lastColumn(); ++column) {
        const CurvePicture::Sample sample = picture.sampleAt(column);
        SoundColumn sound;
        switch (sample.side) {
        case CurvePicture::Side::above:
            sound.place = SoundColumn::Place::above;
            break;
        case CurvePicture::Side::below:
            sound.place = SoundColumn::Place::below;
            break;
        case CurvePicture::Side::on:
            sound.row = sample.row;
            break;
        }
        // The sign is taken after the division because a negative faktor flips the scaled sample:
        // the value -1 at -50 is scaled to 50, and 50 / -50 is below 0 again.
        sound.negative = sample.scaled / faktor < 0;
        sound.points = pointCues(curve.named().at(column));
        // The exact comparison works because x is (i - cx) / faktor, which is zero just in the
        // column cx.
        sound.axis = sample.x == 0;
        input.columns.push_back(sound);
    }
    return input;
}

void CurveReading::moveTo(std::size_t curve, std::int64_t column)
{
    if (curve >= curves.size())
        return;
    // The name start() returns is dropped, yet the reading now counts as started, so a later step
    // on this curve does not name it.
    if (!started) {
        (void)start(curve, column);
        return;
    }
    at.curve = curve;
    at.column = std::clamp<std::int64_t>(column, 0, current().lastColumn());
}

std::string CurveReading::curveName(std::size_t curve) const
{
    return curve < curves.size() ? curveHeading(curves[curve].picture.plot().kind) : std::string();
}

void CurveReading::moveTo(std::int64_t column)
{
    moveTo(soundCurve(), column);
}

std::string CurveReading::here()
{
    if (curves.empty())
        return words::noCurve;
    if (!started) {
        const std::size_t latest = curves.size() - 1;
        (void)start(latest, curves[latest].picture.columnOf(0));
    }
    return intro() + reading();
}

} // namespace kurvalon
