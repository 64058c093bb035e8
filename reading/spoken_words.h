// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include "curves/curve_model.h"
#include "curves/curve_picture.h"
#include "numbers/number_format.h"
#include "reading/picture_points.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kurvalon {

// The German words of the texts that screen readers speak: the drawing window's description and
// its reading point. Which facts are said, and when, is theirs (curve_description.h,
// drawing_description.h, curve_reading.h); how each is said is here. They are written for the
// ear: a reader at its usual punctuation level says no apostrophe, and a student hears a value as
// school rounds it.
namespace words {

constexpr const char *empty = "leer";
constexpr const char *tooClose = "zu dicht beieinander, um sie zu unterscheiden";
constexpr const char *notVisible = "nicht sichtbar";
constexpr const char *onAxis = "liegt auf der x-Achse";
constexpr const char *noPointsInRange
    = "im sichtbaren Bereich keine Nullstelle, kein Hoch-, Tief- oder Wendepunkt";
constexpr const char *turned = "um 180 Grad gedreht";
constexpr const char *noCurve = "Keine Kurve gezeichnet";
constexpr const char *notInPicture = "nicht im Bild";
// The reading point's name while no reading is under way.
constexpr const char *readingPoint = "Lesepunkt";
// The drawing window's picture, as the object that lies under the pointer.
constexpr const char *picture = "Bild";

// The same at length, said once, with the first reading; the sound's keys and cues follow it
// (reading/sound_words.h).
constexpr const char *keysHelp
    = "Pfeil links und rechts: eine Spalte, Pos1 und Ende: zum Bildrand, Strg mit Pfeil links und "
      "rechts: zum vorigen und nächsten benannten Punkt, Pfeil auf und ab: zur vorigen und "
      "nächsten Kurve, ein Klick ins Bild: die Kurve an dieser Stelle";

} // namespace words

// The drawing window's keys: one short sentence that ends its description, and the same in lines
// for its tooltip.
//   "Tasten: Pfeil links und rechts, Pos1 und Ende lesen die Kurve, Strg mit Pfeil von Punkt zu
//    Punkt, Pfeil auf und ab von Kurve zu Kurve, H: die Kurve als Ton hören, R und L: vom
//    Lesepunkt zum rechten und linken Rand, A: alle Kurven nacheinander, P: Pause und weiter,
//    Escape hält an, 1 bis 9: Dauer in Sekunden, Plus und Minus: lauter und leiser; ein Klick
//    liest die Kurve an der Stelle"
std::string keysSentence();
std::string keysTooltip();

// "f", "f Strich", "f zwei Strich", "f drei Strich": the curves' names as a German maths lesson
// says them (the captions and formulas keep their primes).
std::string spokenCurveName(CurveKind kind);
// "f", "f'", "f''", "f'''": the names as the buttons write them, for the eye.
std::string writtenCurveName(CurveKind kind);
// "schwarz", "rot", "türkis", "grün": the German names of the pen colours of f .. f'''.
std::string colourName(CurveKind kind);
// "f, schwarz": a curve as its description and reading introduce it.
std::string curveHeading(CurveKind kind);
// "Achsen, f Strich nicht gezeichnet": a plot whose trace failed.
std::string axesAlone(CurveKind kind);

// The value at that many decimals, ties away from zero, -0 said "0" (formatFixed); trailing
// zeros dropped, or kept where every x of a reading is said alike:
//   (2.25, 1) -> "2,3"   (-0.04, 1) -> "0"   kept: (1.5, 2) -> "1,50"
std::string spokenNumber(long double value, int decimals, char decimalSeparator,
                         Zeros zeros = Zeros::dropped);

// "oberhalb des Bildes", "unterhalb des Bildes"; empty on the picture.
std::string spokenSide(CurvePicture::Side side);
// "nicht sichtbar", "nicht sichtbar, oberhalb des Bildes": a curve without a pixel.
std::string notVisible(CurvePicture::Side side);
// "waagerecht bei y = 2": a constant off the axis.
std::string horizontalAt(const std::string &y);

// A point as it is heard: its kind (or kinds), its x and its value as a column says it, so that
// a point off the picture sounds like the columns beside it (columnValue):
//   ("Tiefpunkt", "0", "-1", on)         -> "Tiefpunkt bei x = 0, y = -1"
//   ("Hochpunkt", "1", "5", above)       -> "Hochpunkt bei x = 1, y = 5, oberhalb des Bildes"
//   ("Hochpunkt", "1", "5000000", above) -> "Hochpunkt bei x = 1, weit oberhalb des Bildes"
std::string spokenPoint(const std::string &kinds, const std::string &x, const std::string &y,
                        CurvePicture::Side side);

// The name of a group of points in one column: "Nullstelle", "2 Nullstellen", "Tiefpunkt",
// "2 Wendepunkte", "Hochpunkt und Tiefpunkt" (of two kinds, not counted).
std::string groupName(const PointGroup &group);

// "a", "a und b", "a, b und c"; after five, or where more were found than listed, "und weitere".
std::string spokenList(const std::vector<std::string> &items, bool more);

// The description's sections: "Nullstelle bei x = 1" or "Nullstellen bei " and the list; a zero
// in the list, "x = 1", with where it lies off the picture and how many a column holds:
// "x = 0 (unterhalb des Bildes) (2 Nullstellen, zu dicht beieinander, um sie zu unterscheiden)".
std::string zerosSection(const std::vector<std::string> &zeros, bool more);
std::string describedZero(const std::string &x, CurvePicture::Side side, std::size_t count);
// A high, low or inflection point of the description: "Tiefpunkt bei x = 0, y = -1", and for
// several in one column "2 Wendepunkte bei ..., zu dicht beieinander, um sie zu unterscheiden".
std::string describedPoint(const PointGroup &group, const std::string &x, const std::string &y);

// "1 Einheit = 50 Pixel", "um 180 Grad gedreht" where faktor is negative, and the visible range
// from the left edge to the right one where the picture has columns (from is empty where not):
//   "1 Einheit = 50 Pixel, um 180 Grad gedreht, sichtbar von x = 6,02 bis -5,86"
std::string scaleText(std::int64_t pixels, bool turned, const std::string &from,
                      const std::string &to);
// "1 ältere Kurve, nicht beschrieben", "2 ältere Kurven, nicht beschrieben".
std::string olderCurves(std::size_t count);

// The reading point's words. A reading introduces its curve at the first step and when Up or
// Down switch: "f, schwarz", with "um 180 Grad gedreht" for a turned picture, and where Up or
// Down found no other curve, which: "f, schwarz, einzige Kurve".
enum class CurvePlace { among, only, first, last };
std::string readingIntro(CurveKind kind, bool turned, CurvePlace place);
// A column's value: "y = -0,06"; off the picture with the value where it has at most six digits
// before the comma ("y = 12,5, oberhalb des Bildes"), beyond that "weit oberhalb des Bildes".
std::string columnValue(const std::string &y, CurvePicture::Side side);
// A column's named points, each group once: "Nullstelle bei x = 1,73" (a zero says where it is,
// and off the picture where it lies: "Nullstelle bei x = 1,00, unterhalb des Bildes"), then the
// high or low point and the inflection point as spokenPoint says them, then "zu dicht
// beieinander, um sie zu unterscheiden" where a group holds several; x with the reading's
// decimals kept ("Tiefpunkt bei x = 0,00, y = -1").
std::string namedPoints(const NamedColumn &column, int decimals, char decimalSeparator);
// "x = 0,02: y = -0,06", and ", linker Rand" or ", rechter Rand" at the picture's edges.
enum class Edge { none, left, right };
std::string columnReading(const std::string &x, const std::string &what, Edge edge);
// "Kein weiterer Punkt rechts", "Kein weiterer Punkt links".
std::string noFurtherPoint(bool right);

} // namespace kurvalon
