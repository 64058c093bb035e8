// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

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

// The least contrast of a graphical object that must be seen, such as the reading point's ring,
// against what lies next to it (WCAG 2.1, 1.4.11).
constexpr double minimumGraphicsContrast = 3.0;

// The colours of the reading point as the drawing window shows it over the picture: a ring on
// the curve, drawn in ring with a one-pixel rim of rim on both sides, and a box with the text.
struct MarkerColours
{
    TColor ring;
    TColor rim;
    TColor boxFill;
    TColor boxText;
    TColor boxBorder;
};

// The ring takes the first of dark blue, magenta, white and black that reaches
// minimumGraphicsContrast against both the drawing's background and the curve, or where none
// does, the one whose lesser contrast is the greatest; the rim is black or white, whichever
// stands out more from the ring, and parts the ring from any other curve that crosses it. The
// box has the theme's tooltip colours where its text reaches minimumContrast on its fill (black
// on white where not), and a border of black or white, whichever stands out more from the
// background.
//   on 0xF0F0F0: f (black) -> a magenta ring; f', f'' and f''' -> a dark blue one
MarkerColours markerColours(TColor background, TColor curve, TColor themeFill, TColor themeText);

} // namespace kurvalon
