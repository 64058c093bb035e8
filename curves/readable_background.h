#pragma once

#include "curves/drawing_surface.h"

namespace kurvalon {

// The light neutral button face of the classic desktop, which the curve colours were chosen for.
constexpr TColor classicButtonFace = 0xF0F0F0;

// The least contrast of black lines on the drawing's background: WCAG's level for normal text,
// which one-pixel lines need at least as much as text does.
constexpr double minimumContrast = 4.5;

// The contrast ratio of two colours as WCAG 2 defines it, from 1 (the same luminance) to 21
// (black on white); the order of the two does not matter.
//   contrastRatio(clBlack, 0xFFFFFF) -> 21
//   contrastRatio(clBlack, 0x323232) -> 1.64 (the button face of a dark desktop theme)
double contrastRatio(TColor first, TColor second);

// The background of the drawing: the desktop's button face where black lines on it reach
// minimumContrast, otherwise classicButtonFace, so that the axes and f (black), f' (red), f''
// (aqua) and f''' (dark green) keep their colours and stay readable under a dark theme.
//   drawingBackground(0xEFEFEF) -> 0xEFEFEF
//   drawingBackground(0x323232) -> classicButtonFace
TColor drawingBackground(TColor buttonFace);

} // namespace kurvalon
