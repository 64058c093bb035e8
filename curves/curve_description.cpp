#include "curves/curve_description.h"

#include "curves/curve_picture.h"
#include "curves/curve_points.h"
#include "curves/spoken_words.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace kurvalon {

namespace {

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

constexpr const char *tooClose = "zu dicht beieinander, um sie zu unterscheiden";

// The points of one section, from the picture's left to its right. Points that fall into one
// pixel column are one item, which says so: the picture cannot tell them apart. Neighbours that
// read alike are named once.
class PointTexts
{
public:
    explicit PointTexts(const CurvePicture &picture)
        : picture(picture)
    {
    }

    void add(long double x, const char *kind) { items.push_back({x, picture.columnOf(x), kind}); }

    // The items, each written by text(first x, the kinds, how many points).
    template<typename Text> std::vector<std::string> inPictureOrder(Text &&text)
    {
        const bool ascending = picture.faktor() > 0;
        std::stable_sort(items.begin(), items.end(), [ascending](const Item &a, const Item &b) {
            return ascending ? a.x < b.x : a.x > b.x;
        });
        std::vector<std::string> texts;
        for (std::size_t first = 0; first < items.size();) {
            std::size_t end = first + 1;
            std::string kinds = items[first].kind;
            while (end < items.size() && items[end].column == items[first].column) {
                if (kinds.find(items[end].kind) == std::string::npos)
                    kinds += std::string(" und ") + items[end].kind;
                ++end;
            }
            std::string item = text(items[first].x, kinds, end - first);
            if (texts.empty() || texts.back() != item)
                texts.push_back(std::move(item));
            first = end;
        }
        return texts;
    }

private:
    struct Item
    {
        long double x;
        std::int64_t column;
        const char *kind;
    };
    const CurvePicture &picture;
    std::vector<Item> items;
};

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

    // A zero's x, and where it lies when off the picture.
    std::string zero(long double x, std::size_t count) const
    {
        std::string text = "x = " + number(x);
        if (const CurvePicture::Side side = picture.sideOf(0); side != CurvePicture::Side::on)
            text += " (" + spokenSide(side) + ")";
        if (count > 1)
            text += " (" + std::to_string(count) + " Nullstellen, " + tooClose + ")";
        return text;
    }

    // "Hochpunkt bei x = -1, y = 2"; "Hochpunkt und Tiefpunkt bei ..., zu dicht ..." for points
    // in one column, "2 Wendepunkte bei ..." where they are of one kind.
    std::string point(long double x, const std::string &kinds, std::size_t count) const
    {
        const long double y = discussionValue(polynomial.highestFirst(), x);
        const bool oneKind = kinds.find(" und ") == std::string::npos;
        const std::string named
            = count > 1 && oneKind ? std::to_string(count) + " " + kinds + "e" : kinds;
        std::string text = spokenPoint(named, number(x), number(y), picture.sideOf(y));
        if (count > 1)
            text += std::string(", ") + tooClose;
        return text;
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
        if (const CurvePicture::Presence presence = picture.presence(near); !presence.pixel) {
            // Where the curve went, if it passed the picture by on one side.
            const CurvePicture::Side side = presence.side;
            return side == CurvePicture::Side::on ? "nicht sichtbar"
                                                  : "nicht sichtbar, " + spokenSide(side);
        }

        // A constant on the axes' row looks like f = 0, and is said so.
        if (constant)
            return picture.onAxis(entries.back()) ? "liegt auf der x-Achse"
                                                  : "waagerecht bei y = " + number(entries.back());

        std::vector<std::string> sections;
        PointTexts zeros(picture);
        for (const long double x : points.zeros.points())
            zeros.add(x, "Nullstelle");
        const auto zeroTexts
            = zeros.inPictureOrder([this](long double x, const std::string &, std::size_t count) {
                  return zero(x, count);
              });
        if (!zeroTexts.empty())
            sections.push_back((zeroTexts.size() == 1 ? "Nullstelle bei " : "Nullstellen bei ")
                               + listed(zeroTexts, points.zeros.more));

        auto pointText = [this](long double x, const std::string &kinds, std::size_t count) {
            return point(x, kinds, count);
        };
        PointTexts extrema(picture);
        for (const long double x : points.maxima.points())
            extrema.add(x, "Hochpunkt");
        for (const long double x : points.minima.points())
            extrema.add(x, "Tiefpunkt");
        if (const auto texts = extrema.inPictureOrder(pointText); !texts.empty())
            sections.push_back(listed(texts, points.maxima.more || points.minima.more));

        PointTexts inflections(picture);
        for (const long double x : points.inflections.points())
            inflections.add(x, "Wendepunkt");
        if (const auto texts = inflections.inPictureOrder(pointText); !texts.empty())
            sections.push_back(listed(texts, points.inflections.more));

        // The points are sought in the visible range only: it says so first.
        if (sections.empty())
            return "im sichtbaren Bereich keine Nullstelle, kein Hoch-, Tief- oder Wendepunkt";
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
    const std::string name = spokenCurveName(plot.kind);
    // faktor 0 cannot be traced: the axes alone, whatever the report says.
    if (!plot.traced || plot.faktor == 0)
        return {"Achsen, " + name + " nicht gezeichnet", {}};
    const Describer describer(plot, area, decimalSeparator);
    return {name + ", " + colourName(plot.kind) + ": " + describer.facts(), describer.scale()};
}

} // namespace kurvalon
