// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

// The cues of a column's named points and of the y-axis as heard in one channel from the
// column's first frame on: each cue's own pitch fitted over its own time, scaled by the cue's
// level, so that a cue that sounds gives about half (the mean of its window) and one that does not
// next to nothing.

#include "reading/curve_sound.h"
#include "tests/reading/sound_analysis.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace sound_cues {

struct Cues
{
    double click; // the first 2 ms, at the click's pitch: a zero or an inflection point
    double secondClick; // the same 10 ms later: an inflection point
    double high; // the high beep
    double low; // the low beep
    double tick; // the y-axis
};

// x holds the channel from the column's start on, at least a beep long; gain is the channel's pan.
inline Cues cuesIn(const std::vector<double> &x, double gain)
{
    auto fit = [&](std::int64_t from, std::int64_t length, double pitch, double level) {
        const auto begin = x.begin() + static_cast<std::ptrdiff_t>(from);
        const std::vector<double> part(begin, begin + static_cast<std::ptrdiff_t>(length));
        return sound_analysis::fitTone(part, pitch, kurvalon::soundRate).amplitude / (level * gain);
    };
    using namespace kurvalon;
    return {fit(0, clickFrames, clickPitch, clickLevel),
            fit(clickSpacing, clickFrames, clickPitch, clickLevel),
            fit(0, beepFrames, highBeepPitch, beepLevel),
            fit(0, beepFrames, lowBeepPitch, beepLevel), fit(0, tickFrames, tickPitch, tickLevel)};
}

} // namespace sound_cues
