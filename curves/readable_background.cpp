#include "curves/readable_background.h"

#include <algorithm>
#include <cmath>

namespace kurvalon {

namespace {

// One sRGB channel, 0 .. 255, as linear light.
double linearChannel(int value)
{
    const double c = value / 255.0;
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
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

TColor drawingBackground(TColor buttonFace)
{
    return contrastRatio(clBlack, buttonFace) >= minimumContrast ? buttonFace : classicButtonFace;
}

} // namespace kurvalon
