#include "curves/curve_description.h"

#include "curves/curve_points.h"
#include "curves/drawing_surface.h"
#include "curves/line_raster.h"
#include "curves/number_format.h"
#include "curves/plotter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>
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

// Where the plot's pixels lie on the window, as the trace places them.
struct Picture
{
    std::int32_t faktor;
    std::int32_t cx;
    std::int32_t cy;
    // The last column and row of the picture; -1 or less when it has none.
    std::int64_t lastColumn;
    std::int64_t lastRow;

    Picture(const DrawnPlot &plot, PixelArea area)
        : faktor(plot.faktor)
        , cx(plot.outerWidth / 2)
        , cy(plot.outerHeight / 2)
        , lastColumn(std::min<std::int64_t>(plot.outerWidth, std::int64_t {area.width} - 1))
        , lastRow(std::min<std::int64_t>(std::int64_t {area.height} - 1, 2 * std::int64_t {cy}))
    {
    }

    // The abscissa the trace samples at column i: the quotient rounded to a double.
    long double xAt(std::int64_t column) const
    {
        const auto offset = static_cast<long double>(column - cx);
        return static_cast<double>(offset / static_cast<long double>(faktor));
    }

    // Whether the trace draws a line to the sample of this column that leaves a pixel on the
    // picture: a column from 1 on whose sample lies in the rows 1 .. lastRow - 1. The line comes
    // from the column before, and whatever its slope, its pixel next to the end is on the picture.
    bool drawsInsideAt(const CurveSampler &sampler, std::int64_t column) const
    {
        if (column < 1 || column > lastColumn)
            return false;
        const long double rounded = std::nearbyint(sampler.at(static_cast<double>(xAt(column))));
        return rounded <= cy - 1 && rounded >= static_cast<long double>(cy - lastRow + 1);
    }

    // The column nearest to the abscissa, within the picture's.
    std::int64_t columnOf(long double x) const
    {
        const long double column = std::nearbyint(cx + x * static_cast<long double>(faktor));
        return static_cast<std::int64_t>(std::clamp(
            column, 0.0L, static_cast<long double>(std::max<std::int64_t>(lastColumn, 0))));
    }

    // +1 above the picture, -1 below, 0 on it: the row of the value as the trace rounds it.
    int sideOf(long double value) const
    {
        const long double rounded = std::nearbyint(value * static_cast<long double>(faktor));
        if (rounded > cy)
            return 1;
        if (rounded < static_cast<long double>(cy - lastRow))
            return -1;
        return 0;
    }
};

// Traces the plot again and notes whether any pixel of its lines falls into the area, clipped
// exactly as the drawing window clips them.
class PixelProbe : public DrawingSurface
{
public:
    PixelProbe(const DrawnPlot &plot, PixelArea area)
        : width(plot.outerWidth)
        , height(plot.outerHeight)
        , clip(area)
    {
    }

    void setClientHeight(std::int32_t) override { }
    void setClientWidth(std::int32_t) override { }
    void setLeft(std::int32_t) override { }
    void setTop(std::int32_t) override { }
    std::int32_t outerWidth() const override { return width; }
    std::int32_t outerHeight() const override { return height; }
    void show() override { }
    void repaint() override { }
    void setPenColor(TColor) override { }
    void moveTo(std::int32_t x, std::int32_t y) override
    {
        penX = x;
        penY = y;
    }
    void lineTo(std::int32_t x, std::int32_t y) override
    {
        if (!seen)
            rasterLine(penX, penY, x, y, clip.width, clip.height,
                       [this](std::int32_t, std::int32_t) { seen = true; });
        penX = x;
        penY = y;
    }

    bool seen = false;

private:
    std::int32_t width;
    std::int32_t height;
    PixelArea clip;
    std::int32_t penX = 0;
    std::int32_t penY = 0;
};

// Whether the plot has a pixel in the area. Cheaply, if a sample next to one of the abscissas is
// drawn to inside the picture; else exactly, by tracing the plot again.
bool hasPixelIn(const DrawnPlot &plot, PixelArea area, const Picture &picture,
                std::span<const long double> nearAbscissas)
{
    const CurveSampler sampler(plot.kind, plot.coefficients, plot.faktor);
    for (const long double x : nearAbscissas) {
        const std::int64_t column = picture.columnOf(x);
        for (const std::int64_t near : {column - 1, column, column + 1})
            if (picture.drawsInsideAt(sampler, near))
                return true;
    }

    PixelProbe probe(plot, area);
    PlotState state;
    state.coefficients = plot.coefficients;
    state.faktor = plot.faktor;
    traceCurve(plot.kind, probe, state);
    return probe.seen;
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
        : plot(plot)
        , area(area)
        , picture(plot, area)
        , polynomial(curveCoefficients(plot.kind, plot.coefficients))
        , decimals(decimalsFor(plot.faktor))
        , separator(separator)
    {
    }

    std::string number(long double value) const { return formatFixed(value, decimals, separator); }

    std::string where(long double value) const
    {
        const int side = picture.sideOf(value);
        return side > 0 ? " (oberhalb des Bildes)" : side < 0 ? " (unterhalb des Bildes)" : "";
    }

    long double valueAt(long double x) const
    {
        long double sum = 0;
        for (const long double entry : polynomial.highestFirst())
            sum = sum * x + entry;
        return sum;
    }

    std::string point(long double x) const
    {
        const long double y = valueAt(x);
        return "(" + number(x) + " | " + number(y) + ")" + where(y);
    }

    std::string scale() const
    {
        // 64 bits: the magnitude of INT32_MIN does not fit 32.
        const std::int64_t pixels = std::llabs(std::int64_t {picture.faktor});
        std::string text = "1 Einheit = " + std::to_string(pixels) + " Pixel";
        if (picture.faktor < 0)
            text += ", um 180 Grad gedreht";
        if (picture.lastColumn >= 0)
            text += ", sichtbar von x = " + number(picture.xAt(0)) + " bis "
                + number(picture.xAt(picture.lastColumn));
        return text;
    }

    // What the picture shows of the curve.
    std::string facts() const
    {
        if (picture.lastColumn < 0)
            return "nicht sichtbar";
        const auto entries = polynomial.highestFirst();
        const long double left = picture.xAt(0);
        const long double right = picture.xAt(picture.lastColumn);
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
        if (!hasPixelIn(plot, area, picture, near))
            return "nicht sichtbar";

        if (constant)
            return entries.back() == 0 ? "liegt auf der x-Achse"
                                       : "waagerecht bei y = " + number(entries.back());
        const bool leftToRight = picture.faktor > 0;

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
    const DrawnPlot &plot;
    PixelArea area;
    Picture picture;
    CurvePolynomial polynomial;
    int decimals;
    char separator;
};

} // namespace

bool DrawnPlot::operator==(const DrawnPlot &other) const
{
    if (kind != other.kind || faktor != other.faktor || outerWidth != other.outerWidth
        || outerHeight != other.outerHeight || traced != other.traced)
        return false;
    // The entries are exact multiples of the coefficients: equal exactly when those are.
    const CurvePolynomial mine = curveCoefficients(kind, coefficients);
    const CurvePolynomial theirs = curveCoefficients(kind, other.coefficients);
    return std::ranges::equal(mine.highestFirst(), theirs.highestFirst());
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
