// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "reading/spoken_words.h"

#include "numbers/number_format.h"
#include "reading/sound_words.h"

#include <algorithm>
#include <cctype>

namespace kurvalon {

namespace {

// Builds the German phrases from small pieces: a number's text, a side, a kind's name, then whole
// points, columns and lists. No function keeps state, so the order of calls is free. Most take
// their numbers as finished text, while namedPoints formats its own through spokenNumber.
// describedPoint and namedPoints both go through groupName and spokenPoint, which leaves the value
// to columnValue, so a point and a plain column off the picture are worded alike.
const char *kindName(PointKind kind)
{
    switch (kind) {
    case PointKind::zero:
        return "Nullstelle";
    case PointKind::maximum:
        return "Hochpunkt";
    case PointKind::minimum:
        return "Tiefpunkt";
    case PointKind::inflection:
        break;
    }
    return "Wendepunkt";
}

// The digits before the separator of a number text, where it is written in fixed form.
std::size_t integerDigits(const std::string &number)
{
    // A minus is no digit: "-12,5" starts at 1, the scan stops at the comma at 3, and the result
    // is 2.
    const std::size_t start = !number.empty() && number[0] == '-' ? 1 : 0;
    std::size_t end = start;
    // isdigit is undefined for negative values other than EOF, which a plain char can hold for
    // bytes outside ASCII; hence the cast.
    while (end < number.size() && std::isdigit(static_cast<unsigned char>(number[end])))
        ++end;
    return end - start;
}

// The drawing window's keys and what each does; the click last.
constexpr const char *keys[] = {
    "Pfeil links und rechts, Pos1 und Ende lesen die Kurve",
    "Strg mit Pfeil von Punkt zu Punkt",
    "Pfeil auf und ab von Kurve zu Kurve",
    sound_words::keyLines[0],
    sound_words::keyLines[1],
    sound_words::keyLines[2],
};
// Must begin with a one-byte "e": keysTooltip skips the first byte and writes "E" in its place.
constexpr const char *click = "ein Klick liest die Kurve an der Stelle";

} // namespace

std::string keysSentence()
{
    // listed also puts "; " after the last key, which is what separates the keys from the click.
    return "Tasten: " + sound_words::listed(keys, "; ") + click;
}

std::string keysTooltip()
{
    std::string text;
    for (const char *key : keys)
        text += std::string(key) + "\n";
    // A line of its own begins with a capital.
    return text + "E" + (click + 1);
}

std::string spokenCurveName(CurveKind kind)
{
    switch (kind) {
    case CurveKind::F0:
        return "f";
    case CurveKind::F1:
        return "f Strich";
    case CurveKind::F2:
        return "f zwei Strich";
    case CurveKind::F3:
        return "f drei Strich";
    }
    return "f";
}

std::string writtenCurveName(CurveKind kind)
{
    // One prime for each order, so order 2 gives "f''". The order must not be negative, as the
    // cast would turn it into a huge length.
    return "f" + std::string(static_cast<std::size_t>(derivativeOrder(kind)), '\'');
}

std::string colourName(CurveKind kind)
{
    switch (kind) {
    case CurveKind::F0:
        return "schwarz";
    case CurveKind::F1:
        return "rot";
    case CurveKind::F2:
        return "türkis";
    case CurveKind::F3:
        return "grün";
    }
    return {};
}

std::string curveHeading(CurveKind kind)
{
    return spokenCurveName(kind) + ", " + colourName(kind);
}

std::string axesAlone(CurveKind kind)
{
    return "Achsen, " + spokenCurveName(kind) + " nicht gezeichnet";
}

std::string spokenNumber(long double value, int decimals, char decimalSeparator, Zeros zeros)
{
    return formatFixed(value, decimals, decimalSeparator, Ties::awayFromZero, zeros);
}

std::string spokenSide(CurvePicture::Side side)
{
    switch (side) {
    case CurvePicture::Side::above:
        return "oberhalb des Bildes";
    case CurvePicture::Side::below:
        return "unterhalb des Bildes";
    case CurvePicture::Side::on:
        break;
    }
    return {};
}

std::string notVisible(CurvePicture::Side side)
{
    // The inner parentheses make a std::string first; two C strings cannot be joined with +.
    return side == CurvePicture::Side::on ? words::notVisible
                                          : words::notVisible + (", " + spokenSide(side));
}

std::string horizontalAt(const std::string &y)
{
    return "waagerecht bei y = " + y;
}

std::string spokenPoint(const std::string &kinds, const std::string &x, const std::string &y,
                        CurvePicture::Side side)
{
    return kinds + " bei x = " + x + ", " + columnValue(y, side);
}

std::string groupName(const PointGroup &group)
{
    std::string kinds;
    for (const PointKind kind : group.kindsSeen())
        kinds += (kinds.empty() ? "" : " und ") + std::string(kindName(kind));
    // Only several points of a single kind are counted. With two kinds the names alone are said,
    // even where the group holds three points.
    if (group.count <= 1 || group.kindCount > 1)
        return kinds;
    // One kind is left here, so kinds[0] decides the plural: "2 Nullstellen", but "2 Wendepunkte"
    // and "2 Hochpunkte".
    return std::to_string(group.count) + " " + kinds
        + (group.kinds[0] == PointKind::zero ? "n" : "e");
}

std::string spokenList(const std::vector<std::string> &items, bool more)
{
    constexpr std::size_t named = 5;
    const bool further = more || items.size() > named;
    const std::size_t count = std::min(items.size(), named);
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        // " und " joins the last item only where the list is complete. Three items give "a, b und
        // c"; six give five joined by commas, and the " und " comes with "weitere" below.
        if (i > 0)
            text += i + 1 == count && !further ? " und " : ", ";
        text += items[i];
    }
    if (further)
        text += " und weitere";
    return text;
}

std::string zerosSection(const std::vector<std::string> &zeros, bool more)
{
    return (zeros.size() == 1 ? "Nullstelle bei " : "Nullstellen bei ") + spokenList(zeros, more);
}

std::string describedZero(const std::string &x, CurvePicture::Side side, std::size_t count)
{
    std::string text = "x = " + x;
    if (side != CurvePicture::Side::on)
        text += " (" + spokenSide(side) + ")";
    if (count > 1)
        text += " (" + std::to_string(count) + " Nullstellen, " + words::tooClose + ")";
    return text;
}

std::string describedPoint(const PointGroup &group, const std::string &x, const std::string &y)
{
    std::string text = spokenPoint(groupName(group), x, y, group.side);
    if (group.tooClose())
        text += std::string(", ") + words::tooClose;
    return text;
}

std::string scaleText(std::int64_t pixels, bool turned, const std::string &from,
                      const std::string &to)
{
    std::string text = "1 Einheit = " + std::to_string(pixels) + " Pixel";
    if (turned)
        text += std::string(", ") + words::turned;
    // from alone decides whether the range is said; to is ignored where from is empty.
    if (!from.empty())
        text += ", sichtbar von x = " + from + " bis " + to;
    return text;
}

std::string olderCurves(std::size_t count)
{
    return std::to_string(count) + (count == 1 ? " ältere Kurve" : " ältere Kurven")
        + ", nicht beschrieben";
}

std::string readingIntro(CurveKind kind, bool turned, CurvePlace place)
{
    std::string text = curveHeading(kind);
    if (turned)
        text += std::string(", ") + words::turned;
    switch (place) {
    case CurvePlace::among:
        break;
    case CurvePlace::only:
        text += ", einzige Kurve";
        break;
    case CurvePlace::first:
        text += ", erste Kurve";
        break;
    case CurvePlace::last:
        text += ", letzte Kurve";
        break;
    }
    return text;
}

std::string columnValue(const std::string &y, CurvePicture::Side side)
{
    if (side == CurvePicture::Side::on)
        return "y = " + y;
    // A value of seven digits or more, or one without a fixed form, is no help to the ear.
    constexpr std::size_t mostDigits = 6;
    // The test for E cannot be left to the digit count: "1,5E+20" has a single digit before the
    // comma and would pass as short. "-123456,5" has six digits and is said with its value,
    // "1234567" has seven and becomes "weit".
    if (y.empty() || y.find('E') != std::string::npos || integerDigits(y) > mostDigits)
        return "weit " + spokenSide(side);
    return "y = " + y + ", " + spokenSide(side);
}

std::string namedPoints(const NamedColumn &column, int decimals, char decimalSeparator)
{
    // x keeps its trailing zeros and y drops them: at two decimals 0 is said "0,00" as x, and -1
    // is said "-1" as y.
    auto x = [&](const PointGroup &group) {
        return spokenNumber(group.x, decimals, decimalSeparator, Zeros::kept);
    };
    auto y = [&](const PointGroup &group) {
        return spokenNumber(group.y, decimals, decimalSeparator);
    };
    std::string text;
    auto add = [&text](const std::string &part) { text += (text.empty() ? "" : ", ") + part; };
    // A zero's y is left out, since it is 0 by definition; only its side is added where it lies
    // off the picture.
    if (column.zeros) {
        const PointGroup &zeros = *column.zeros;
        add(groupName(zeros) + " bei x = " + x(zeros)
            + (zeros.side == CurvePicture::Side::on ? "" : ", " + spokenSide(zeros.side)));
    }
    // High and low points come before inflection points whatever their x, as the groups have a
    // fixed order within the column.
    for (const std::optional<PointGroup> *group : {&column.extrema, &column.inflections})
        if (*group)
            add(spokenPoint(groupName(**group), x(**group), y(**group), (*group)->side));
    // Said once for the whole column, even where two groups hold several points each;
    // describedPoint says it for each group.
    if (column.tooClose())
        add(words::tooClose);
    return text;
}

std::string columnReading(const std::string &x, const std::string &what, Edge edge)
{
    std::string text = "x = " + x + ": " + what;
    // Edge::none matches neither branch and leaves the reading without an ending.
    if (edge == Edge::left)
        text += ", linker Rand";
    else if (edge == Edge::right)
        text += ", rechter Rand";
    return text;
}

std::string noFurtherPoint(bool right)
{
    return right ? "Kein weiterer Punkt rechts" : "Kein weiterer Punkt links";
}

} // namespace kurvalon
