#include "reading/curve_sound.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kurvalon {

namespace {

constexpr double twoPi = 2 * std::numbers::pi;
// Gains move to where a column wants them over 2 ms, the whole sound fades over 5 ms.
constexpr double gainStep = 1.0 / (soundRate / 500);
constexpr std::int64_t edgeFrames = soundRate / 200;

// The noise filters: one-pole low passes y += a * (w - y). The bright rustle is the white noise's
// first difference. Each is scaled to a standard deviation of 1 for the uniform white noise w in
// [-1, 1) (variance 1/3): a one-pole low pass keeps a / (2 - a) of the variance, the difference
// doubles it.
constexpr double rustlePole = 0.5; // about 5 kHz
constexpr double dullPole = 0.025; // about 190 Hz
const double rustleScale = 1 / std::sqrt(rustlePole / (2 - rustlePole) / 3);
const double dullScale = 1 / std::sqrt(dullPole / (2 - dullPole) / 3);
const double brightScale = 1 / std::sqrt(2.0 / 3);

// Renders columns one after the other, carrying the tone's phase, the gains and the noise from
// one to the next.
class Voice
{
public:
    explicit Voice(const SoundColumn &first) { settle(first); }

    void render(const SoundColumn &column, double pitch, StereoGains pan, std::int64_t frames,
                float *out)
    {
        const Targets want = targetsOf(column);
        if (column.named)
            clickAt = 0;
        const double advance = twoPi * pitch / soundRate;
        for (std::int64_t i = 0; i < frames; ++i) {
            approach(tone, want.tone);
            approach(rustle, want.rustle);
            approach(bright, want.bright);
            approach(dull, want.dull);

            const double white = nextWhite();
            rustleState += rustlePole * (white - rustleState);
            dullState += dullPole * (white - dullState);
            const double brightValue = white - lastWhite;
            lastWhite = white;

            double mono = tone * toneLevel * std::sin(phase);
            mono += rustle * rustleLevel * rustleScale * rustleState;
            mono += bright * offPictureLevel * brightScale * brightValue;
            mono += dull * offPictureLevel * dullScale * dullState;
            if (clickAt < clickFrames) {
                const double k = static_cast<double>(clickAt);
                const double window = 0.5 * (1 - std::cos(twoPi * k / clickFrames));
                mono += clickLevel * window * std::sin(twoPi * clickPitch * k / soundRate);
                ++clickAt;
            }
            phase += advance;
            if (phase >= twoPi)
                phase -= twoPi;
            out[2 * i] = static_cast<float>(std::clamp(mono * pan.left, -1.0, 1.0));
            out[2 * i + 1] = static_cast<float>(std::clamp(mono * pan.right, -1.0, 1.0));
        }
    }

private:
    struct Targets
    {
        double tone, rustle, bright, dull;
    };

    static Targets targetsOf(const SoundColumn &column)
    {
        using Place = SoundColumn::Place;
        const bool on = column.place == Place::on;
        return {on ? 1.0 : 0.0, on && column.negative ? 1.0 : 0.0,
                column.place == Place::above ? 1.0 : 0.0, column.place == Place::below ? 1.0 : 0.0};
    }

    // The first column starts at its gains: the sound's own fade-in covers it.
    void settle(const SoundColumn &column)
    {
        const Targets want = targetsOf(column);
        tone = want.tone;
        rustle = want.rustle;
        bright = want.bright;
        dull = want.dull;
    }

    static void approach(double &gain, double target)
    {
        gain
            = gain < target ? std::min(gain + gainStep, target) : std::max(gain - gainStep, target);
    }

    // xorshift32: the same rustle at every run, so that what is heard can be checked.
    double nextWhite()
    {
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        return static_cast<double>(static_cast<std::int32_t>(noise)) / 2147483648.0;
    }

    double phase = 0;
    double tone = 0, rustle = 0, bright = 0, dull = 0;
    std::uint32_t noise = 0x9e3779b9u;
    double lastWhite = 0;
    double rustleState = 0;
    double dullState = 0;
    std::int64_t clickAt = clickFrames;
};

// Fades the buffer in and out over edgeFrames (or half of it, if shorter).
void fadeEdges(SoundBuffer &buffer)
{
    const std::int64_t frames = buffer.frames();
    const std::int64_t edge = std::min(edgeFrames, frames / 2);
    for (std::int64_t i = 0; i < edge; ++i) {
        const float gain = static_cast<float>(i) / static_cast<float>(edge);
        for (const std::int64_t frame : {i, frames - 1 - i}) {
            buffer.samples[static_cast<std::size_t>(2 * frame)] *= gain;
            buffer.samples[static_cast<std::size_t>(2 * frame + 1)] *= gain;
        }
    }
}

} // namespace

double tonePitch(std::int64_t row, std::int64_t lastRow)
{
    const double height = lastRow > 0
        ? std::clamp(static_cast<double>(lastRow - row) / static_cast<double>(lastRow), 0.0, 1.0)
        : 0.5;
    return 220 * std::pow(4.0, height);
}

StereoGains columnPan(std::size_t column, std::size_t columns)
{
    const double place = columns > 1
        ? static_cast<double>(std::min(column, columns - 1)) / static_cast<double>(columns - 1)
        : 0.5;
    const double angle = place * std::numbers::pi / 2;
    return {std::cos(angle), std::sin(angle)};
}

std::int64_t sweepFrameOf(std::size_t column, std::size_t columns)
{
    if (columns == 0)
        return 0;
    return static_cast<std::int64_t>(std::min(column, columns)) * sweepFrames
        / static_cast<std::int64_t>(columns);
}

std::size_t sweepColumnAt(std::int64_t frame, std::size_t columns)
{
    if (columns == 0 || frame <= 0)
        return 0;
    if (frame >= sweepFrames)
        return columns - 1;
    // The last column c with floor(c * sweepFrames / n) <= frame, that is c * sweepFrames / n <
    // frame + 1: c = ceil((frame + 1) * n / sweepFrames) - 1.
    const auto n = static_cast<std::int64_t>(columns);
    return static_cast<std::size_t>(((frame + 1) * n + sweepFrames - 1) / sweepFrames - 1);
}

SoundBuffer sweepSound(const SoundInput &input)
{
    SoundBuffer buffer;
    const std::size_t columns = input.columns.size();
    if (columns == 0)
        return buffer;
    buffer.samples.resize(static_cast<std::size_t>(2 * sweepFrames));
    Voice voice(input.columns.front());
    for (std::size_t c = 0; c < columns; ++c) {
        const SoundColumn &column = input.columns[c];
        const std::int64_t start = sweepFrameOf(c, columns);
        voice.render(column, tonePitch(column.row, input.lastRow), columnPan(c, columns),
                     sweepFrameOf(c + 1, columns) - start,
                     buffer.samples.data() + 2 * static_cast<std::size_t>(start));
    }
    fadeEdges(buffer);
    return buffer;
}

SoundBuffer stepSound(const SoundInput &input, std::size_t column)
{
    SoundBuffer buffer;
    if (column >= input.columns.size())
        return buffer;
    buffer.samples.resize(static_cast<std::size_t>(2 * stepFrames));
    const SoundColumn &shown = input.columns[column];
    Voice voice(shown);
    voice.render(shown, tonePitch(shown.row, input.lastRow),
                 columnPan(column, input.columns.size()), stepFrames, buffer.samples.data());
    fadeEdges(buffer);
    return buffer;
}

} // namespace kurvalon
