#pragma once

#include "curves/curve_model.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kurvalon {

// One plot on the drawing window: the axes of a curve of this kind at this faktor, and whether
// its trace followed (a trace that fails leaves the axes alone on the window).
struct DrawnPlot
{
    CurveKind kind = CurveKind::F0;
    std::int32_t faktor = 0;
    bool traced = false;

    bool operator==(const DrawnPlot &) const = default;
};

// What the drawing window shows since it was last erased, in drawing order. The window keeps
// it: it knows when it is erased, the plot commands tell it what they drew.
class DrawingRecord
{
public:
    void erase() { drawn.clear(); }
    // The axes of a kind's plot are on the window; its trace comes next.
    void axesDrawn(CurveKind kind, std::int32_t faktor) { drawn.push_back({kind, faktor, false}); }
    // The trace of the plot whose axes came last is complete.
    void curveTraced();

    std::span<const DrawnPlot> plots() const { return drawn; }

private:
    std::vector<DrawnPlot> drawn;
};

// "schwarz", "rot", "türkis", "grün": the German names of the pen colours of f .. f'''.
std::string colourName(CurveKind kind);

// The text a screen reader gives for the drawing window: its plots in drawing order, each curve
// by name and colour; consecutive plots at one faktor share the scale, and a plot repeated
// right after itself is counted. One unit is |faktor| pixels; a negative faktor turns the graph
// by 180 degrees about the axes' crossing, which the text says. A plot whose trace did not
// follow shows only its axes.
//   {}                                -> "leer"
//   {f' at 10}                        -> "f' rot, 1 Einheit = 10 Pixel"
//   {f''', f'', f', f at 10}          -> "f''' grün, f'' türkis, f' rot, f schwarz, 1 Einheit = 10
//   Pixel" {f at 10, f at 10, f' at -5}      -> "f schwarz (2-mal), 1 Einheit = 10 Pixel; f' rot,
//                                         1 Einheit = 5 Pixel, um 180 Grad gedreht"
//   {f''' axes only at 0}             -> "Achsen, f''' nicht gezeichnet"
std::string describeDrawing(std::span<const DrawnPlot> plots);

} // namespace kurvalon
