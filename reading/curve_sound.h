// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kurvalon {

// The curve as sound, for the ear: one curve of the picture, column by column from left to right,
// turned into samples for the desktop's sound server. Plain data in, samples out; the window only
// plays them.
//
// What is heard in a column:
// - on the picture, a sine tone whose pitch follows the sample's row on a logarithmic scale: the
//   last (bottom) row 220 Hz, row 0 (top) 880 Hz, two octaves. The phase runs on from column to
//   column, so a change of pitch does not click.
// - where y < 0 there, a soft rustle (noise, most of its energy above 1 kHz) mixed into the tone.
// - off the picture, no tone, only a faint rustle: bright (high-passed) above the picture, dull
//   (low-passed below 200 Hz) below it, so that the gap is heard, not silent.
// - at a named point in the column, a cue of its kind at the column's start, each told apart at
//   the sweep's speed (a column lasts 3 to 16 ms of the full-width sweep): a zero one click (2 ms
//   of 3 kHz), an inflection point two clicks 10 ms apart, a high point a high beep (12 ms of
//   4 kHz), a low point a low one (12 ms of 1.5 kHz).
// - where the column shows x = 0 (the y-axis), a soft tick: 3 ms of 6 kHz.
// Each curve has a timbre of its own, so that f and its derivatives are told apart by ear: f a
// pure tone, f' with its octave, f'' hollow (odd harmonics), f''' reedy (five harmonics), each
// at the same loudness.
// The sound pans from the left to the right with the column (equal power: the left gain is
// cos(p * pi / 2), the right sin(p * pi / 2), p = column / (columns - 1), constant in a column).
// Tone, rustles and click fade in and out over 2 ms where they start and stop, the whole sound
// over 5 ms at its ends, so that nothing pops.
constexpr int soundRate = 48000; // frames per second
constexpr std::int64_t sweepFrames = 3 * soundRate; // the whole curve in 3 s, whatever its width
constexpr std::int64_t stepFrames = soundRate * 80 / 1000; // one column's tone, 80 ms

constexpr float toneLevel = 0.35f; // the tone's peak
constexpr float rustleLevel = 0.05f; // the standard deviation of the rustle where y < 0
constexpr float offPictureLevel = 0.035f; // the same, of the rustle off the picture
constexpr float clickLevel = 0.4f; // the click's peak
constexpr double clickPitch = 3000; // Hz
constexpr std::int64_t clickFrames = soundRate / 500; // 2 ms
constexpr std::int64_t clickSpacing = soundRate / 100; // the inflection point's two clicks
constexpr float beepLevel = 0.3f; // a high or low point's beep
constexpr double highBeepPitch = 4000; // Hz
constexpr double lowBeepPitch = 1500; // Hz
constexpr std::int64_t beepFrames = soundRate * 12 / 1000;
constexpr float tickLevel = 0.25f; // the y-axis' tick
constexpr double tickPitch = 6000; // Hz
constexpr std::int64_t tickFrames = soundRate * 3 / 1000;

// The sweep's lengths the user can choose, in seconds, 3 at the start.
constexpr int shortestSweep = 1;
constexpr int longestSweep = 9;
constexpr int firstSweep = 3;
// The volume in steps of a tenth, 1 (full) at the start; the full volume is the levels above.
constexpr int volumeSteps = 10;

// The named points of a column, as bits: each kind has its cue.
enum PointCue : std::uint8_t {
    zeroCue = 1,
    highCue = 2,
    lowCue = 4,
    inflectionCue = 8,
};

// One pixel column of the curve as the ear gets it.
struct SoundColumn
{
    enum class Place { on, above, below };
    // Where the column's sample lies: on the picture at row (0 at the top .. lastRow), or off it.
    Place place = Place::on;
    std::int64_t row = 0;
    // The curve's value there is below 0.
    bool negative = false;
    // The kinds of named points of the curve that lie in the column (PointCue bits).
    std::uint8_t points = 0;
    // The column shows x = 0.
    bool axis = false;

    bool named() const { return points != 0; }
};

// The curves' timbres, in drawing order: f, f', f'', f'''.
enum class Timbre { pure, octave, hollow, reedy };

// The columns of one curve, left to right as seen, the picture's last row and the curve's timbre.
struct SoundInput
{
    std::vector<SoundColumn> columns;
    std::int64_t lastRow = 0;
    Timbre timbre = Timbre::pure;
};

// What part of the curve a sweep plays, how fast and how loud: from the column `from` on to the
// right edge, or back to the left edge, at `frames` for the whole width (each column its share),
// at a volume of 0 .. 1.
struct SweepPlan
{
    std::int64_t frames = sweepFrames;
    double volume = 1;
    std::size_t from = 0;
    bool leftward = false;
};

// Interleaved stereo samples at soundRate, left first, each in [-1, 1].
struct SoundBuffer
{
    std::vector<float> samples;

    std::int64_t frames() const { return static_cast<std::int64_t>(samples.size() / 2); }
};

// The tone's pitch in Hz at the row of a picture whose last row is lastRow: 220 * 4^t with
// t = (lastRow - row) / lastRow, so 220 at the bottom, 440 half way, 880 at the top. A picture of
// one row (lastRow <= 0) has 440.
double tonePitch(std::int64_t row, std::int64_t lastRow);

// The left and right gains of the column of a curve of that many columns (one column: the
// middle).
struct StereoGains
{
    double left;
    double right;
};
StereoGains columnPan(std::size_t column, std::size_t columns);

// Where the sweep plays a column: frames [sweepFrameOf(c), sweepFrameOf(c + 1)), with
// sweepFrameOf(c) = c * sweepFrames / columns, so every column has its share of the 3 s
// (a column of 1025 has 140 or 141 frames). sweepColumnAt is the column that a frame of the
// sweep belongs to; frames past the end belong to the last column.
// A sweep of another length has its columns' shares of that length.
std::int64_t sweepFrameOf(std::size_t column, std::size_t columns,
                          std::int64_t length = sweepFrames);
std::size_t sweepColumnAt(std::int64_t frame, std::size_t columns,
                          std::int64_t length = sweepFrames);

// The curve as the plan has it, by default the whole curve from the left to the right in
// sweepFrames frames; none without a column (or with `from` past the last one). A sweep from a
// column plays each column as the whole width's sweep does.
SoundBuffer sweepSound(const SoundInput &input, const SweepPlan &plan = {});
// The column that a frame of the plan's sweep plays; frames past its end belong to its last one.
std::size_t plannedColumnAt(std::int64_t frame, std::size_t columns, const SweepPlan &plan);

// The column's tone for a step of the reading point: stepFrames frames of what the sweep plays
// there (its tone or rustle, its pan, its cues), faded in and out; none without that column.
SoundBuffer stepSound(const SoundInput &input, std::size_t column, double volume = 1);

// Several curves one after another, each after a pause in which its name is said: the samples,
// and where each curve's sweep starts (its pause lies just before).
constexpr std::int64_t namePauseFrames = soundRate * 6 / 5; // 1.2 s
struct CurvesSound
{
    SoundBuffer sound;
    std::vector<std::int64_t> starts;
};
CurvesSound curvesSound(const std::vector<SoundInput> &inputs, const SweepPlan &plan);

} // namespace kurvalon
