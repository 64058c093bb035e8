#pragma once

#include "curves/curve_model.h"
#include "curves/curve_picture.h"

#include <cstdint>
#include <string>

namespace kurvalon {

// The words of the texts that screen readers speak: the drawing window's description and its
// reading point. They are written for the ear: a reader at its usual punctuation level says no
// apostrophe, and a student hears a value as school rounds it.

// "f", "f Strich", "f zwei Strich", "f drei Strich": the curves' names as a German maths lesson
// says them (the captions and formulas keep their primes).
std::string spokenCurveName(CurveKind kind);

// The fewest decimals that resolve one pixel, 1 / |faktor| units: 1 -> 0, 3 and 10 -> 1, 50 and
// 100 -> 2.
int pictureDecimals(std::int32_t faktor);

// The value at that many decimals, ties away from zero, trailing zeros dropped, -0 said "0"
// (formatFixed): (2.25, 1) -> "2,3", (-0.04, 1) -> "0".
std::string spokenNumber(long double value, int decimals, char decimalSeparator);

// A point as it is heard: its kind (or kinds), its x and, on the picture, its y; off it, where
// it lies instead of the y, which may have fifteen digits that the picture cannot show.
//   ("Tiefpunkt", "0", "-1", on)    -> "Tiefpunkt bei x = 0, y = -1"
//   ("Hochpunkt", "1", "5", above)  -> "Hochpunkt bei x = 1, oberhalb des Bildes"
std::string spokenPoint(const std::string &kinds, const std::string &x, const std::string &y,
                        CurvePicture::Side side);

// "oberhalb des Bildes", "unterhalb des Bildes"; empty on the picture.
std::string spokenSide(CurvePicture::Side side);

} // namespace kurvalon
