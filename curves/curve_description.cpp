#include "curves/curve_description.h"

#include "curves/curve_picture.h"
#include "curves/curve_points.h"
#include "curves/number_format.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace kurvalon {

namespace {

// The names as the button captions write them, primes as apostrophes.
std::string curveName(CurveKind kind)
{
    return "f" + std::string(static_cast<std::size_t>(derivativeOrder(kind)), '\'');
}

// The fewest decimals that resolve one pixel, 1 / |faktor| units.
int decimalsFor(std::int32_t faktor)
{
    const std::int64_t pixels = std::llabs(std::int64_t {faktor});
    int decimals = 0;
    for (std::int64_t power = 1; power < pixels; power *= 10)
        ++decimals;
    return decimals;
}

// "a", "a und b", "a, b und c"; after five, "und weitere".
std::string listed(const std::vector<std::string> &items, bool more)
{
    constexpr std::size_t named = 5;
    std::string text;
    const std::size_t count = std::min(items.size(), named);
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0)
            text += i + 1 == count && !(more || items.size() > named) ? " und " : ", ";
        text += items[i];
    }
    if (more || items.size() > named)
        text += " und weitere";
    return text;
}

// The items of a point list, from the picture's left to its right, neighbours that read alike once.
class PointTexts
{
public:
    explicit PointTexts(bool leftToRight)
        : ascending(leftToRight)
    {
    }

    void add(long double x, std::string text) { items.push_back({x, std::move(text)}); }

    std::vector<std::string> inPictureOrder()
    {
        std::stable_sort(items.begin(), items.end(), [this](const Item &a, const Item &b) {
            return ascending ? a.x < b.x : a.x > b.x;
        });
        std::vector<std::string> texts;
        for (const Item &item : items)
            if (texts.empty() || texts.back() != item.text)
                texts.push_back(item.text);
        return texts;
    }

private:
    struct Item
    {
        long double x;
        std::string text;
    };
    bool ascending;
    std::vector<Item> items;
};

class Describer
{
public:
    Describer(const DrawnPlot &plot, PixelArea area, char separator)
        : picture(plot, area)
        , polynomial(curveCoefficients(plot.kind, plot.coefficients))
        , decimals(decimalsFor(plot.faktor))
        , separator(separator)
    {
    }

    std::string number(long double value) const { return formatFixed(value, decimals, separator); }

    std::string where(long double value) const
    {
        switch (picture.sideOf(value)) {
        case CurvePicture::Side::above:
            return " (oberhalb des Bildes)";
        case CurvePicture::Side::below:
            return " (unterhalb des Bildes)";
        case CurvePicture::Side::on:
            break;
        }
        return "";
    }

    std::string point(long double x) const
    {
        const long double y = discussionValue(polynomial.highestFirst(), x);
        return "(" + number(x) + " | " + number(y) + ")" + where(y);
    }

    std::string scale() const
    {
        // 64 bits: the magnitude of INT32_MIN does not fit 32.
        const std::int64_t pixels = std::llabs(std::int64_t {picture.faktor()});
        std::string text = "1 Einheit = " + std::to_string(pixels) + " Pixel";
        if (picture.faktor() < 0)
            text += ", um 180 Grad gedreht";
        if (picture.lastColumn() >= 0)
            text += ", sichtbar von x = " + number(picture.xAt(0)) + " bis "
                + number(picture.xAt(picture.lastColumn()));
        return text;
    }

    // What the picture shows of the curve.
    std::string facts() const
    {
        if (picture.lastColumn() < 0)
            return "nicht sichtbar";
        const auto entries = polynomial.highestFirst();
        const long double left = picture.xAt(0);
        const long double right = picture.xAt(picture.lastColumn());
        const bool constant
            = std::all_of(entries.begin(), entries.end() - 1, [](long double c) { return c == 0; });
        const CurvePoints points = constant
            ? CurvePoints {}
            : curvePoints(entries, std::min(left, right), std::max(left, right));

        // Where the curve is most likely on the picture: at its points and at the edges.
        std::vector<long double> near {left, right};
        for (const PointList *list :
             {&points.zeros, &points.maxima, &points.minima, &points.inflections})
            near.insert(near.end(), list->points().begin(), list->points().end());
        if (!picture.hasPixel(near))
            return "nicht sichtbar";

        if (constant)
            return entries.back() == 0 ? "liegt auf der x-Achse"
                                       : "waagerecht bei y = " + number(entries.back());
        const bool leftToRight = picture.faktor() > 0;

        std::vector<std::string> sections;
        PointTexts zeros(leftToRight);
        for (const long double x : points.zeros.points())
            zeros.add(x, "x = " + number(x) + where(0));
        if (const auto texts = zeros.inPictureOrder(); !texts.empty())
            sections.push_back((texts.size() == 1 ? "Nullstelle bei " : "Nullstellen bei ")
                               + listed(texts, points.zeros.more));

        PointTexts extrema(leftToRight);
        for (const long double x : points.maxima.points())
            extrema.add(x, "Hochpunkt " + point(x));
        for (const long double x : points.minima.points())
            extrema.add(x, "Tiefpunkt " + point(x));
        if (const auto texts = extrema.inPictureOrder(); !texts.empty())
            sections.push_back(listed(texts, points.maxima.more || points.minima.more));

        PointTexts inflections(leftToRight);
        for (const long double x : points.inflections.points())
            inflections.add(x, point(x));
        if (const auto texts = inflections.inPictureOrder(); !texts.empty())
            sections.push_back((texts.size() == 1 ? "Wendepunkt " : "Wendepunkte ")
                               + listed(texts, points.inflections.more));

        if (sections.empty())
            return "keine Nullstelle, kein Hoch-, Tief- oder Wendepunkt";
        std::string text;
        for (const std::string &section : sections)
            text += (text.empty() ? "" : "; ") + section;
        return text;
    }

private:
    CurvePicture picture;
    CurvePolynomial polynomial;
    int decimals;
    char separator;
};

} // namespace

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

CurveDescription describeCurve(const DrawnPlot &plot, PixelArea area, char decimalSeparator)
{
    const std::string name = curveName(plot.kind);
    // faktor 0 cannot be traced: the axes alone, whatever the report says.
    if (!plot.traced || plot.faktor == 0)
        return {"Achsen, " + name + " nicht gezeichnet", {}};
    const Describer describer(plot, area, decimalSeparator);
    return {name + " " + colourName(plot.kind) + ": " + describer.facts(), describer.scale()};
}

} // namespace kurvalon
