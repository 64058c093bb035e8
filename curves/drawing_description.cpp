/*
 * Turns the plots recorded for the drawing window into one line of German text. A single pass
 * folds equal neighbours into one counted item and holds the scale back until the curves sharing
 * it end. The traced flag, set on the latest recorded plot only, decides whether a plot reads as a
 * curve or as bare axes, so axes must be recorded before their trace is reported.
 */
#include "curves/drawing_description.h"

#include <cstdlib>

namespace kurvalon {

namespace {

// The names as the button captions write them, primes as apostrophes.
std::string curveName(CurveKind kind)
{
    return "f" + std::string(static_cast<std::size_t>(derivativeOrder(kind)), '\'');
}

std::string scaleText(std::int32_t faktor)
{
    // 64 bits: the magnitude of INT32_MIN does not fit 32.
    const std::int64_t pixels = std::llabs(std::int64_t {faktor});
    std::string text = "1 Einheit = " + std::to_string(pixels) + " Pixel";
    if (faktor < 0)
        text += ", um 180 Grad gedreht";
    return text;
}

} // namespace

void DrawingRecord::curveTraced()
{
    // With nothing recorded, as after an erase, the call has no effect.
    if (!drawn.empty())
        drawn.back().traced = true;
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

std::string describeDrawing(std::span<const DrawnPlot> plots)
{
    if (plots.empty())
        return "leer";
    std::string text;
    // The faktor of the open scale group; none is open after an axes-only plot.
    bool groupOpen = false;
    std::int32_t groupFaktor = 0;
    auto closeGroup = [&] {
        if (groupOpen)
            text += ", " + scaleText(groupFaktor);
        groupOpen = false;
    };
    for (std::size_t i = 0; i < plots.size();) {
        const DrawnPlot &plot = plots[i];
        std::size_t repeats = 1;
        // Equality includes the traced flag, so bare axes never count as a repeat of a drawn
        // curve.
        while (i + repeats < plots.size() && plots[i + repeats] == plot)
            ++repeats;
        i += repeats;

        std::string item = plot.traced ? curveName(plot.kind) + " " + colourName(plot.kind)
                                       : "Achsen, " + curveName(plot.kind) + " nicht gezeichnet";
        if (repeats > 1)
            item += " (" + std::to_string(repeats) + "-mal)";

        // Bare axes never join and also end the open group: f at 10, bare axes, f at 10 states the
        // scale twice.
        const bool joinsGroup = plot.traced && groupOpen && plot.faktor == groupFaktor;
        if (!joinsGroup) {
            closeGroup();
            if (!text.empty())
                text += "; ";
        } else {
            text += ", ";
        }
        text += item;
        if (plot.traced && !groupOpen) {
            groupOpen = true;
            groupFaktor = plot.faktor;
        }
    }
    // The last group has no successor to close it, so its scale is added here.
    closeGroup();
    return text;
}

} // namespace kurvalon
