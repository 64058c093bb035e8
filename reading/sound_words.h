// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include <span>
#include <string>

// What the curve's sound keys say (drawing/reading_sound.h), and how the keys and the sound's
// cues are named in the drawing window's key sentence, its tooltip and its help.
namespace kurvalon::sound_words {

// The keys, as the key sentence lists them, in three lines of the tooltip.
inline constexpr const char *keyLines[] = {
    "H: die Kurve als Ton hören, R und L: vom Lesepunkt zum rechten und linken Rand",
    "A: alle Kurven nacheinander, P: Pause und weiter, Escape hält an",
    "1 bis 9: Dauer in Sekunden, Plus und Minus: lauter und leiser",
};
// The cues, said once with the help.
constexpr const char *cues
    = "Im Ton: eine Nullstelle ein Klick, ein Wendepunkt zwei Klicks, ein Hochpunkt ein hoher "
      "Piepton, ein Tiefpunkt ein tiefer, die y-Achse ein leises Ticken, unter null ein Rauschen";

// The items one after another, ", " between them and last after the last one: how the key
// sentence and the help list the keys.
std::string listed(std::span<const char *const> items, const char *last);

// The reading point's help with the sound's keys and cues after it.
std::string helpWithSound(const std::string &help);

// "Dauer 1 Sekunde", "Dauer 5 Sekunden": the sweep's length chosen.
std::string sweepLength(int seconds);
// "Lautstärke 70 Prozent": the volume chosen, in tenths of the full one.
std::string volume(int tenths);
// "Pause. " before the reading where P stopped the sound.
constexpr const char *paused = "Pause. ";

} // namespace kurvalon::sound_words
