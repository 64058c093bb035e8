// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "curves/readable_background.h"

#include <algorithm>
#include <cmath>

namespace kurvalon {

namespace {

// One sRGB channel, 0 .. 255, as linear light.
double linearChannel(int value)
{
    const double c = value / 255.0;
    // Dark channels take the straight segment: 10 / 255 = 0.039 is divided, 11 / 255 = 0.043 goes
    // through the power.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double relativeLuminance(TColor color)
{
    return 0.2126 * linearChannel(redOf(color)) + 0.7152 * linearChannel(greenOf(color))
        + 0.0722 * linearChannel(blueOf(color));
}

} // namespace

double contrastRatio(TColor first, TColor second)
{
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    // Lighter over darker, so the argument order does not matter; 0.05 keeps black from dividing
    // by zero. Black and white give 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

TColor drawingBackground(TColor buttonFace)
{
    return contrastRatio(clBlack, buttonFace) >= minimumContrast ? buttonFace : classicButtonFace;
}

MarkerColours markerColours(TColor background, TColor curve, TColor themeFill, TColor themeText)
{
    constexpr TColor white = 0xFFFFFF;
    // Dark blue and magenta are no curve's colour; white and black are the last resort.
    constexpr TColor candidates[] = {0x800000, 0xC000C0, white, clBlack};
    auto least = [&](TColor ring) {
        // The ring must show against both colours, so the weaker contrast counts.
        return std::min(contrastRatio(ring, background), contrastRatio(ring, curve));
    };
    TColor ring = candidates[0];
    for (const TColor candidate : candidates) {
        // The first candidate that reaches the minimum wins, so the array's order is the
        // preference.
        if (least(candidate) >= minimumGraphicsContrast) {
            ring = candidate;
            break;
        }
        // Reached only while no candidate suffices: keeps the best so far, the earlier one on a
        // tie.
        if (least(candidate) > least(ring))
            ring = candidate;
    }
    auto standsOut = [](TColor from) {
        return contrastRatio(clBlack, from) >= contrastRatio(white, from) ? clBlack : white;
    };
    // Fill and text are kept or replaced together, since a mixed pair would have an unchecked
    // contrast.
    const bool themeReadable = contrastRatio(themeFill, themeText) >= minimumContrast;
    return {ring, standsOut(ring), themeReadable ? themeFill : white,
            themeReadable ? themeText : clBlack, standsOut(background)};
}

} // namespace kurvalon
