// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <cstdint>

namespace kurvalon {

// The desktop's sound server as the drawing window plays to it: one sound at a time, interleaved
// stereo float samples at 48 kHz (reading/curve_sound.h). It lives in a module of its own
// (kurvalon-sound.so, sound/pulse_output.cpp), which the program loads at its first sound, so
// that start-up maps none of the sound server's libraries. Every call returns at once: the module
// connects, plays and keeps count in a thread of its own.
class SoundOutput
{
public:
    virtual ~SoundOutput() = default;

    // connecting until the sound server has answered, unavailable where none answers or it went
    // away (until play tries again).
    enum class Status { connecting, ready, unavailable };
    virtual Status status() const = 0;

    // Plays a copy of the samples (2 * frames of them) in place of whatever plays. While the
    // module connects, the sound waits for the connection; where no sound server answers it is
    // dropped, and the call tries to connect once more.
    virtual void play(const float *samples, std::size_t frames) = 0;
    // Stops the sound at once: the server drops what it holds of it.
    virtual void stop() = 0;

    // Whether a sound is under way (waiting, or playing; not once it played to its end, was
    // stopped or dropped), and how many of its frames the listener has heard: the server's
    // playing position with its latency taken out.
    struct Progress
    {
        bool active;
        std::int64_t heard;
    };
    virtual Progress progress() const = 0;
};

// The module's one entry point, a C function of this name: it makes the output, which the caller
// owns.
using CreateSoundOutput = SoundOutput *(*)();
inline constexpr const char *createSoundOutputName = "kurvalon_create_sound_output";

} // namespace kurvalon
