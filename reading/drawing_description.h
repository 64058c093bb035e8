// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include "reading/curve_description.h"
#include "reading/curve_reading.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kurvalon {

// What the drawing window shows since it was last erased, and the text a screen reader gives for
// it. The window keeps it: it knows when it is erased and how large its client area is; the plot
// commands tell it what they drew.
//
// Each curve is named once, in drawing order: a plot of a curve that is already on the window
// (same kind, coefficients, faktor and geometry) draws the same pixels again, on top, so it moves
// to the end. Only the last eight plots are described (two full-screen pictures); the curves
// before them are counted, so the text stays bounded however long the user plots without erasing
// (a plot of theirs that comes again is described again, and still counted: the record keeps no
// more than the eight).
// Everything a description needs is worked out when a plot comes and when the client area cuts
// it, never when the text is read.
//
// The text: the descriptions in drawing order, joined by ". "; after each run of curves with one
// scale and visible range, that scale, once (see describeCurve):
//   erased                       -> "leer"
//   x^2 - 1 at 50, normal preset -> "f, schwarz: Nullstellen bei x = -1 und x = 1; Tiefpunkt
//                                    bei x = 0, y = -1. 1 Einheit = 50 Pixel, sichtbar von
//                                    x = -6,02 bis 5,86"
//   f' then f of x at 10         -> "f Strich, rot: waagerecht bei y = 1. f, schwarz: Nullstelle
//                                    bei x = 0. 1 Einheit = 10 Pixel, sichtbar von x = -30,1 bis
//                                    29,3"
//   f at 10, then f at 5         -> "f, schwarz: .... 1 Einheit = 10 Pixel, sichtbar von ... .
//                                    f, schwarz: .... 1 Einheit = 5 Pixel, sichtbar von ..."
//   ten distinct curves          -> "2 ältere Kurven, nicht beschrieben. f, schwarz: ..." and the
//                                    last eight
class DrawingRecord
{
public:
    static constexpr std::size_t describedPlots = 8;

    // The client area now has this size: every plot on it keeps only what still fits.
    void clientResized(std::int32_t width, std::int32_t height);
    void erase();
    // A plot is complete (its axes, and its curve if traced); numbers in the text from now on use
    // this separator.
    void plotDrawn(const DrawnPlot &plot, char decimalSeparator);

    std::string text() const;
    // A reading point over the described curves, in drawing order, with what of each is still on
    // the window and the separator of the text.
    CurveReading reading() const;

private:
    struct Entry
    {
        DrawnPlot plot;
        PixelArea kept;
        CurveDescription description;
    };

    std::vector<Entry> entries; // oldest first, at most describedPlots
    std::size_t olderCurves = 0;
    PixelArea client;
    char separator = '.';
};

} // namespace kurvalon
