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
// - at a named point (a zero, a high, low or inflection point) in the column, a short click at
//   the column's start: 2 ms of 3 kHz.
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

// One pixel column of the curve as the ear gets it.
struct SoundColumn
{
    enum class Place { on, above, below };
    // Where the column's sample lies: on the picture at row (0 at the top .. lastRow), or off it.
    Place place = Place::on;
    std::int64_t row = 0;
    // The curve's value there is below 0.
    bool negative = false;
    // A named point of the curve lies in the column.
    bool named = false;
};

// The columns of one curve, left to right as seen, and the picture's last row.
struct SoundInput
{
    std::vector<SoundColumn> columns;
    std::int64_t lastRow = 0;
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
std::int64_t sweepFrameOf(std::size_t column, std::size_t columns);
std::size_t sweepColumnAt(std::int64_t frame, std::size_t columns);

// The whole curve from the left to the right: sweepFrames frames, or none without a column.
SoundBuffer sweepSound(const SoundInput &input);

// The column's tone for a step of the reading point: stepFrames frames of what the sweep plays
// there (its tone or rustle, its pan, its click), faded in and out; none without that column.
SoundBuffer stepSound(const SoundInput &input, std::size_t column);

} // namespace kurvalon
