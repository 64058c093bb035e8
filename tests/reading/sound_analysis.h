// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

// What a listener's ear makes of a stretch of sound, measured: the strength of a tone of one
// pitch, the pitch of the strongest tone, what is left beside the tone (the rustle), and how
// bright a noise is. Used on the synthesizer's buffers and on what a sound server played.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <vector>

namespace sound_analysis {

// One channel (0 left, 1 right) of interleaved stereo samples, frames [begin, end).
inline std::vector<double> channel(const std::vector<float> &interleaved, int which,
                                   std::int64_t begin, std::int64_t end)
{
    std::vector<double> out;
    for (std::int64_t frame = begin; frame < end; ++frame)
        out.push_back(interleaved[static_cast<std::size_t>(2 * frame + which)]);
    return out;
}

inline double rms(const std::vector<double> &x)
{
    double sum = 0;
    for (const double v : x)
        sum += v * v;
    return x.empty() ? 0 : std::sqrt(sum / static_cast<double>(x.size()));
}

// The least-squares fit of a * sin + b * cos at the frequency: the tone's amplitude and the RMS
// of what remains.
struct ToneFit
{
    double amplitude;
    double residual;
};

inline ToneFit fitTone(const std::vector<double> &x, double frequency, double rate)
{
    // sin and cos of step * n by rotation, which is exact enough over a few seconds.
    const double step = 2 * std::numbers::pi * frequency / rate;
    const double turnCos = std::cos(step), turnSin = std::sin(step);
    auto rotate = [&](double &s, double &c) {
        const double next = s * turnCos + c * turnSin;
        c = c * turnCos - s * turnSin;
        s = next;
    };
    double ss = 0, cc = 0, sc = 0, xs = 0, xc = 0;
    double s = 0, c = 1;
    for (const double v : x) {
        ss += s * s;
        cc += c * c;
        sc += s * c;
        xs += v * s;
        xc += v * c;
        rotate(s, c);
    }
    const double det = ss * cc - sc * sc;
    if (det <= 0)
        return {0, rms(x)};
    const double a = (xs * cc - xc * sc) / det;
    const double b = (xc * ss - xs * sc) / det;
    double rest = 0;
    s = 0;
    c = 1;
    for (const double v : x) {
        const double r = v - a * s - b * c;
        rest += r * r;
        rotate(s, c);
    }
    return {std::hypot(a, b), std::sqrt(rest / static_cast<double>(x.size()))};
}

// The frequency in [low, high] whose tone fits the stretch best, to about 0.01 %: a scan in steps
// of 0.5 %, then golden-section search around the best step.
inline double strongestPitch(const std::vector<double> &x, double low, double high, double rate)
{
    double best = low;
    double bestAmplitude = -1;
    for (double f = low; f <= high; f *= 1.005) {
        const double amplitude = fitTone(x, f, rate).amplitude;
        if (amplitude > bestAmplitude) {
            bestAmplitude = amplitude;
            best = f;
        }
    }
    double a = best / 1.005, b = best * 1.005;
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    while (b - a > best * 1e-4) {
        const double c = b - ratio * (b - a);
        const double d = a + ratio * (b - a);
        if (fitTone(x, c, rate).amplitude > fitTone(x, d, rate).amplitude)
            b = d;
        else
            a = c;
    }
    return (a + b) / 2;
}

// The RMS of the first difference over the RMS: about 0.02 for a tone of 200 Hz at 48 kHz, 1.4
// for white noise, 1.7 for its first difference, below 0.3 for noise low-passed below 200 Hz.
inline double brightness(const std::vector<double> &x)
{
    std::vector<double> difference;
    for (std::size_t n = 1; n < x.size(); ++n)
        difference.push_back(x[n] - x[n - 1]);
    const double level = rms(x);
    return level > 0 ? rms(difference) / level : 0;
}

} // namespace sound_analysis
