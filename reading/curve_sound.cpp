// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "reading/curve_sound.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <thread>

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

// The harmonics of each timbre, scaled to the pure tone's power, so that no curve is louder.
struct Harmonics
{
    std::array<double, 5> amplitude {};
};
Harmonics harmonicsOf(Timbre timbre)
{
    Harmonics h;
    switch (timbre) {
    case Timbre::pure:
        h.amplitude = {1, 0, 0, 0, 0};
        break;
    case Timbre::octave:
        h.amplitude = {1, 0.5, 0, 0, 0};
        break;
    case Timbre::hollow:
        h.amplitude = {1, 0, 1.0 / 3, 0, 1.0 / 5};
        break;
    case Timbre::reedy:
        h.amplitude = {1, 1.0 / 2, 1.0 / 3, 1.0 / 4, 1.0 / 5};
        break;
    }
    double power = 0;
    for (const double a : h.amplitude)
        power += a * a;
    for (double &a : h.amplitude)
        a /= std::sqrt(power);
    return h;
}

// A cue's short windowed burst of a sine, starting `delay` frames into its column.
struct Burst
{
    std::int64_t delay;
    double pitch;
    std::int64_t length;
    double level;
};

// Renders columns one after the other, carrying the tone's phase, the gains, the noise and the
// cues from one to the next.
class Voice
{
public:
    Voice(const SoundColumn &first, Timbre timbre, double volume)
        : harmonics(harmonicsOf(timbre))
        , pure(timbre == Timbre::pure)
        , volume(volume)
    {
        settle(first);
    }

    void render(const SoundColumn &column, double pitch, StereoGains pan, std::int64_t frames,
                float *out)
    {
        const Targets want = targetsOf(column);
        startCues(column);
        // The tone's sine by rotation, from the phase at the column's start: a sine a frame would
        // cost the long sweeps of all curves more than their budget.
        const double advance = twoPi * pitch / soundRate;
        const double turnCos = std::cos(advance), turnSin = std::sin(advance);
        double sine = std::sin(phase), cosine = std::cos(phase);
        for (std::int64_t i = 0; i < frames; ++i) {
            approach(tone, want.tone);
            approach(rustle, want.rustle);
            approach(bright, want.bright);
            approach(dull, want.dull);

            double mono = tone * toneLevel * timbreOf(sine, cosine);
            // The noise only where a rustle sounds; its filters wait where none does.
            if (rustle > 0 || bright > 0 || dull > 0) {
                const double white = nextWhite();
                rustleState += rustlePole * (white - rustleState);
                dullState += dullPole * (white - dullState);
                const double brightValue = white - lastWhite;
                lastWhite = white;
                mono += rustle * rustleLevel * rustleScale * rustleState;
                mono += bright * offPictureLevel * brightScale * brightValue;
                mono += dull * offPictureLevel * dullScale * dullState;
            }
            if (!bursts.empty())
                mono += cuesAt();
            mono *= volume;
            const double nextSine = sine * turnCos + cosine * turnSin;
            cosine = cosine * turnCos - sine * turnSin;
            sine = nextSine;
            out[2 * i] = static_cast<float>(std::clamp(mono * pan.left, -1.0, 1.0));
            out[2 * i + 1] = static_cast<float>(std::clamp(mono * pan.right, -1.0, 1.0));
        }
        phase = std::fmod(phase + advance * static_cast<double>(frames), twoPi);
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

    // The timbre's wave at the phase whose sine and cosine are given: its harmonics by the
    // recurrence sin((k + 1) x) = 2 cos(x) sin(k x) - sin((k - 1) x).
    double timbreOf(double sine, double cosine) const
    {
        if (pure)
            return sine;
        double sum = harmonics.amplitude[0] * sine;
        double before = 0, now = sine;
        for (std::size_t k = 1; k < harmonics.amplitude.size(); ++k) {
            const double next = 2 * cosine * now - before;
            before = now;
            now = next;
            sum += harmonics.amplitude[k] * now;
        }
        return sum;
    }

    void startCues(const SoundColumn &column)
    {
        // Cues still sounding from a column before play on.
        std::erase_if(bursts,
                      [](const Playing &b) { return b.at >= b.burst.delay + b.burst.length; });
        auto add = [this](Burst burst) { bursts.push_back({burst, 0}); };
        if (column.points & zeroCue)
            add({0, clickPitch, clickFrames, clickLevel});
        if (column.points & inflectionCue) {
            add({0, clickPitch, clickFrames, clickLevel});
            add({clickSpacing, clickPitch, clickFrames, clickLevel});
        }
        if (column.points & highCue)
            add({0, highBeepPitch, beepFrames, beepLevel});
        if (column.points & lowCue)
            add({0, lowBeepPitch, beepFrames, beepLevel});
        if (column.axis)
            add({0, tickPitch, tickFrames, tickLevel});
    }

    double cuesAt()
    {
        double sum = 0;
        for (Playing &playing : bursts) {
            const Burst &b = playing.burst;
            const std::int64_t k = playing.at++ - b.delay;
            if (k < 0 || k >= b.length)
                continue;
            const double t = static_cast<double>(k);
            const double window = 0.5 * (1 - std::cos(twoPi * t / static_cast<double>(b.length)));
            sum += b.level * window * std::sin(twoPi * b.pitch * t / soundRate);
        }
        return sum;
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
    struct Playing
    {
        Burst burst;
        std::int64_t at; // frames since its column started
    };
    std::vector<Playing> bursts;
    Harmonics harmonics;
    bool pure;
    double volume;
};

// Fades the frames at out in and out over edgeFrames (or half of them, if fewer).
void fadeEdges(float *out, std::int64_t frames)
{
    const std::int64_t edge = std::min(edgeFrames, frames / 2);
    for (std::int64_t i = 0; i < edge; ++i) {
        const float gain = static_cast<float>(i) / static_cast<float>(edge);
        for (const std::int64_t frame : {i, frames - 1 - i}) {
            out[2 * frame] *= gain;
            out[2 * frame + 1] *= gain;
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

std::int64_t sweepFrameOf(std::size_t column, std::size_t columns, std::int64_t length)
{
    if (columns == 0)
        return 0;
    return static_cast<std::int64_t>(std::min(column, columns)) * length
        / static_cast<std::int64_t>(columns);
}

std::size_t sweepColumnAt(std::int64_t frame, std::size_t columns, std::int64_t length)
{
    if (columns == 0 || frame <= 0 || length <= 0)
        return 0;
    if (frame >= length)
        return columns - 1;
    // The last column c with floor(c * length / n) <= frame, that is c * length / n < frame + 1:
    // c = ceil((frame + 1) * n / length) - 1.
    const auto n = static_cast<std::int64_t>(columns);
    return static_cast<std::size_t>(((frame + 1) * n + length - 1) / length - 1);
}

namespace {

// The frames of the plan's sweep, 0 without a column or with `from` past the last one.
std::int64_t sweepLength(const SoundInput &input, const SweepPlan &plan)
{
    const std::size_t columns = input.columns.size();
    if (plan.from >= columns)
        return 0;
    if (plan.leftward)
        return sweepFrameOf(plan.from + 1, columns, plan.frames);
    return plan.frames - sweepFrameOf(plan.from, columns, plan.frames);
}

// Renders the plan's sweep into sweepLength frames at out, faded at its ends.
void renderSweep(const SoundInput &input, const SweepPlan &plan, float *out)
{
    const std::size_t columns = input.columns.size();
    const std::int64_t length = plan.frames;
    Voice voice(input.columns[plan.from], input.timbre, plan.volume);
    std::int64_t at = 0;
    const std::size_t count = plan.leftward ? plan.from + 1 : columns - plan.from;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t c = plan.leftward ? plan.from - i : plan.from + i;
        const SoundColumn &column = input.columns[c];
        const std::int64_t frames
            = sweepFrameOf(c + 1, columns, length) - sweepFrameOf(c, columns, length);
        voice.render(column, tonePitch(column.row, input.lastRow), columnPan(c, columns), frames,
                     out + 2 * at);
        at += frames;
    }
    fadeEdges(out, at);
}

} // namespace

SoundBuffer sweepSound(const SoundInput &input, const SweepPlan &plan)
{
    SoundBuffer buffer;
    const std::int64_t frames = sweepLength(input, plan);
    if (frames == 0)
        return buffer;
    buffer.samples.resize(static_cast<std::size_t>(2 * frames));
    renderSweep(input, plan, buffer.samples.data());
    return buffer;
}

std::size_t plannedColumnAt(std::int64_t frame, std::size_t columns, const SweepPlan &plan)
{
    if (columns == 0)
        return 0;
    const std::size_t from = std::min(plan.from, columns - 1);
    const std::int64_t length = plan.frames;
    if (!plan.leftward)
        return std::max(
            from,
            sweepColumnAt(sweepFrameOf(from, columns, length) + std::max<std::int64_t>(frame, 0),
                          columns, length));
    const std::int64_t back
        = sweepFrameOf(from + 1, columns, length) - 1 - std::max<std::int64_t>(frame, 0);
    return std::min(from, sweepColumnAt(back, columns, length));
}

SoundBuffer stepSound(const SoundInput &input, std::size_t column, double volume)
{
    SoundBuffer buffer;
    if (column >= input.columns.size())
        return buffer;
    buffer.samples.resize(static_cast<std::size_t>(2 * stepFrames));
    const SoundColumn &shown = input.columns[column];
    Voice voice(shown, input.timbre, volume);
    voice.render(shown, tonePitch(shown.row, input.lastRow),
                 columnPan(column, input.columns.size()), stepFrames, buffer.samples.data());
    fadeEdges(buffer.samples.data(), buffer.frames());
    return buffer;
}

CurvesSound curvesSound(const std::vector<SoundInput> &inputs, const SweepPlan &plan)
{
    CurvesSound out;
    std::vector<SweepPlan> plans(inputs.size(), plan);
    std::int64_t total = 0;
    std::vector<std::int64_t> lengths;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        if (i > 0) {
            plans[i].from = 0;
            plans[i].leftward = false;
        }
        total += namePauseFrames;
        out.starts.push_back(total);
        lengths.push_back(sweepLength(inputs[i], plans[i]));
        total += lengths.back();
    }
    // Rendered in place, each curve in a thread of its own: the sweeps of all four curves at
    // the longest length are 36 s of sound, 14 MB, and one thread takes longer than the 10 ms
    // that the key may wait for its sound.
    out.sound.samples.resize(static_cast<std::size_t>(2 * total));
    {
        std::vector<std::jthread> renderers;
        for (std::size_t i = 0; i < inputs.size(); ++i)
            if (lengths[i] > 0)
                renderers.emplace_back(renderSweep, std::cref(inputs[i]), std::cref(plans[i]),
                                       out.sound.samples.data() + 2 * out.starts[i]);
    }
    return out;
}

} // namespace kurvalon
