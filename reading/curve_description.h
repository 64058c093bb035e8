// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include "curves/drawn_plot.h"

#include <string>

namespace kurvalon {

// What a screen reader says of one plot: the curve, and its scale with the visible range.
struct CurveDescription
{
    std::string curve;
    // Empty for axes alone; plots that share it share one mention of it.
    std::string scale;
};

// The curve's name and colour, then what the picture shows of it, in words for the ear: the
// names as they are spoken ("f", "f Strich", "f zwei Strich", "f drei Strich"), a point as
// "bei x = .., y = ..", numbers rounded as at school (see spokenNumber). The picture is this
// plot's part of the area: the columns 0 .. min(W, width - 1) and the rows 0 .. min(height - 1,
// 2 cy). Column i shows x = (i - cx) / faktor, as the trace samples it (a double), and a value v
// lies where the trace puts the sample v * faktor (CurvePicture); so with a negative faktor left
// and right and up and down are swapped, and the lists and the range run as the picture does,
// from its left edge to its right edge.
//
// The points are those of the polynomial (curveCoefficients, see curvePoints) with x from the
// first to the last column's x, both included: zeros, high and low points (the derivative changes
// sign) in the order of x, inflection points (the second derivative changes sign). The names are
// the curve's and the places the picture's: a high point shown as a valley by a negative faktor
// is still a "Hochpunkt", but one beyond the bottom edge is "unterhalb des Bildes", said instead
// of its y. Points that fall into one pixel column are named once, with "zu dicht beieinander, um
// sie zu unterscheiden". A curve with no pixel in the picture is "nicht sichtbar", and where
// every column's sample lies on one side, which: a sample near a point or an edge that the trace
// draws to inside the picture proves a pixel, and without one the plot is traced again into the
// area (the cost of one trace of W + 1 columns, some 20 microseconds at full screen). A constant
// on the axes' row "liegt auf der x-Achse", as f = 0 does. Numbers are rounded to the picture's
// resolution: d decimals, the fewest with 10^d >= |faktor| (1 -> 0, 3 and 10 -> 1, 50 and 100 ->
// 2; see pictureDecimals). The points and their numbers are those of the picture's model
// (picture_points.h): a value on a decimal tie is said away from zero, decided exactly.
//
// Normal preset (W 603, H 391, area 595 x 364, so cx 301, cy 195, x from -6.02 to 5.86 at 50):
//   x^2 - 1 at 50  -> "f, schwarz: Nullstellen bei x = -1 und x = 1; Tiefpunkt bei x = 0, y = -1"
//                     "1 Einheit = 50 Pixel, sichtbar von x = -6,02 bis 5,86"
//   x^3 - 3x at 50 -> "f, schwarz: Nullstellen bei x = -1,73, x = 0 und x = 1,73; Hochpunkt bei
//                     x = -1, y = 2 und Tiefpunkt bei x = 1, y = -2; Wendepunkt bei x = 0, y = 0"
//   x^2 - 10 at 50 -> "f, schwarz: Nullstellen bei x = -3,16 und x = 3,16; Tiefpunkt bei x = 0,
//                     y = -10, unterhalb des Bildes"
//   x^2 - 10 at -50 -> "f, schwarz: Nullstellen bei x = 3,16 und x = -3,16; Tiefpunkt bei x = 0,
//                     y = -10, oberhalb des Bildes"
//                     "1 Einheit = 50 Pixel, um 180 Grad gedreht, sichtbar von x = 6,02 bis -5,86"
//   x^3 - 0.0001x at 10 -> "...; Hochpunkt und Tiefpunkt bei x = 0, y = 0, zu dicht beieinander,
//                     um sie zu unterscheiden; ..."
//   2x - 1 at 10   -> "f, schwarz: Nullstelle bei x = 0,5"
//   x - 40 at 10   -> "f, schwarz: im sichtbaren Bereich keine Nullstelle, kein Hoch-, Tief- oder
//                     Wendepunkt"
//   0.25 at 10     -> "f, schwarz: waagerecht bei y = 0,3"
//   0 or 0.04 at 10 -> "f, schwarz: liegt auf der x-Achse"
//   x^2 + 100 at 10 -> "f, schwarz: nicht sichtbar, oberhalb des Bildes"
//   f' at faktor 0 -> "Achsen, f Strich nicht gezeichnet" and no scale
// At most five points of a kind are named, then "und weitere"; a polynomial of degree 5 has no
// more. Two points of a kind that read alike at this resolution are named once.
CurveDescription describeCurve(const DrawnPlot &plot, PixelArea area, char decimalSeparator);

} // namespace kurvalon
