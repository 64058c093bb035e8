// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "reading/curve_description.h"

#include "curves/curve_picture.h"
#include "reading/picture_points.h"
#include "reading/spoken_words.h"

#include <cstdlib>
#include <vector>

namespace kurvalon {

namespace {

// One section of the description: the items of its group, left to right; neighbours that read
// alike at the picture's resolution are named once.
template<typename Text>
std::vector<std::string> sectionItems(const PicturePoints &points,
                                      std::optional<PointGroup> NamedColumn::*group, Text &&text)
{
    std::vector<std::string> items;
    for (const NamedColumn &column : points.columns) {
        if (!(column.*group))
            continue;
        std::string item = text(*(column.*group));
        if (items.empty() || items.back() != item)
            items.push_back(std::move(item));
    }
    return items;
}

class Describer
{
public:
    Describer(const DrawnPlot &plot, PixelArea area, char separator)
        : picture(plot, area)
        , polynomial(curveCoefficients(plot.kind, plot.coefficients))
        , decimals(pictureDecimals(plot.faktor))
        , separator(separator)
    {
    }

    std::string number(long double value) const { return spokenNumber(value, decimals, separator); }

    std::string scale() const
    {
        // 64 bits: the magnitude of INT32_MIN does not fit 32.
        const std::int64_t pixels = std::llabs(std::int64_t {picture.faktor()});
        const bool columns = picture.lastColumn() >= 0;
        return scaleText(pixels, picture.faktor() < 0, columns ? number(picture.xAt(0)) : "",
                         columns ? number(picture.xAt(picture.lastColumn())) : "");
    }

    // What the picture shows of the curve.
    std::string facts() const
    {
        if (picture.lastColumn() < 0)
            return words::notVisible;
        const PicturePoints points = picturePoints(picture, polynomial.highestFirst());
        if (const CurvePicture::Presence presence = picture.presence(nearColumns(points));
            !presence.pixel)
            return notVisible(presence.side);
        // A constant on the axes' row looks like f = 0, and is said so.
        if (points.constant)
            return picture.onAxis(*points.constant) ? words::onAxis
                                                    : horizontalAt(number(*points.constant));
        std::string text;
        for (const std::string &section : sections(points))
            text += (text.empty() ? "" : "; ") + section;
        // The points are sought in the visible range only: it says so.
        return text.empty() ? words::noPointsInRange : text;
    }

private:
    // Where the curve most likely has a pixel: at the edges and at its points.
    std::vector<std::int64_t> nearColumns(const PicturePoints &points) const
    {
        std::vector<std::int64_t> columns {0, picture.lastColumn()};
        for (const NamedColumn &column : points.columns)
            columns.push_back(column.column);
        return columns;
    }

    // The zeros, the high and low points, the inflection points: each section that has any.
    std::vector<std::string> sections(const PicturePoints &points) const
    {
        std::vector<std::string> sections;
        const auto zeros = sectionItems(points, &NamedColumn::zeros, [this](const PointGroup &g) {
            return describedZero(number(g.x), g.side, g.count);
        });
        if (!zeros.empty())
            sections.push_back(zerosSection(zeros, points.moreZeros));
        auto point
            = [this](const PointGroup &g) { return describedPoint(g, number(g.x), number(g.y)); };
        if (const auto extrema = sectionItems(points, &NamedColumn::extrema, point);
            !extrema.empty())
            sections.push_back(spokenList(extrema, points.moreExtrema));
        if (const auto inflections = sectionItems(points, &NamedColumn::inflections, point);
            !inflections.empty())
            sections.push_back(spokenList(inflections, points.moreInflections));
        return sections;
    }

    CurvePicture picture;
    CurvePolynomial polynomial;
    int decimals;
    char separator;
};

} // namespace

CurveDescription describeCurve(const DrawnPlot &plot, PixelArea area, char decimalSeparator)
{
    // faktor 0 cannot be traced: the axes alone, whatever the report says.
    if (!plot.traced || plot.faktor == 0)
        return {axesAlone(plot.kind), {}};
    const Describer describer(plot, area, decimalSeparator);
    return {curveHeading(plot.kind) + ": " + describer.facts(), describer.scale()};
}

} // namespace kurvalon
