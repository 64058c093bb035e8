// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

// What the private sound server of the sound test plays (tests/sound/run_sound.sh: PulseAudio
// with a null sink and nothing else), recorded from the sink's monitor with parec as it comes,
// each piece with the moment it arrived. The test's event loop must run for the pieces to come.

#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QTest>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

class SoundRecording
{
public:
    using Clock = std::chrono::steady_clock;

    // The monitor of the private sound server, where the sound test runs (it sets PULSE_SERVER
    // to that server and KURVALON_SOUND_MONITOR to its null sink's monitor); nothing elsewhere.
    static std::optional<QString> monitor()
    {
        const char *name = std::getenv("KURVALON_SOUND_MONITOR");
        if (!name || !std::getenv("PULSE_SERVER"))
            return std::nullopt;
        return QString::fromLocal8Bit(name);
    }

    // Starts recording 48 kHz stereo float samples in pieces of 10 ms.
    explicit SoundRecording(const QString &monitor)
    {
        QObject::connect(&parec, &QProcess::readyReadStandardOutput, [this] {
            data += parec.readAllStandardOutput();
            arrivals.emplace_back(Clock::now(), data.size());
        });
        parec.start(QStringLiteral("parec"),
                    {QStringLiteral("--device=") + monitor, QStringLiteral("--format=float32le"),
                     QStringLiteral("--rate=48000"), QStringLiteral("--channels=2"),
                     QStringLiteral("--latency-msec=10"), QStringLiteral("--raw")});
    }

    ~SoundRecording()
    {
        parec.kill();
        parec.waitForFinished(2000);
    }

    SoundRecording(const SoundRecording &) = delete;
    SoundRecording &operator=(const SoundRecording &) = delete;

    // Waits until parec delivers, which takes up to a second or two after its start: from then
    // on what the server plays arrives as it plays.
    bool waitUntilAttached()
    {
        return QTest::qWaitFor([this] { return !data.isEmpty(); }, 5000);
    }

    // Records on for that long.
    void recordFor(std::chrono::milliseconds span)
    {
        QElapsedTimer since;
        since.start();
        while (since.elapsed() < span.count())
            QTest::qWait(5);
    }

    // Records on until what was recorded ends in silence of that many frames after some sound,
    // for at most the limit: the recorder's pieces can come a few hundred milliseconds late on a
    // loaded machine, after the program has seen its sound end.
    void recordUntilQuiet(std::int64_t quiet,
                          std::chrono::milliseconds limit = std::chrono::seconds(3))
    {
        QElapsedTimer since;
        since.start();
        while (since.elapsed() < limit.count()) {
            const std::vector<float> all = samples();
            const auto frames = static_cast<std::int64_t>(all.size() / 2);
            std::int64_t last = -1;
            for (std::int64_t frame = frames - 1; frame >= 0 && last < 0; --frame)
                if (all[static_cast<std::size_t>(2 * frame)] != 0
                    || all[static_cast<std::size_t>(2 * frame + 1)] != 0)
                    last = frame;
            if (last >= 0 && frames - 1 - last >= quiet)
                return;
            QTest::qWait(10);
        }
    }

    // The samples so far, interleaved left and right.
    std::vector<float> samples() const
    {
        std::vector<float> out(static_cast<std::size_t>(data.size()) / sizeof(float));
        std::memcpy(out.data(), data.constData(), out.size() * sizeof(float));
        return out;
    }

    // When the piece that holds the frame arrived.
    std::optional<Clock::time_point> arrivalOf(std::int64_t frame) const
    {
        for (const auto &[at, size] : arrivals)
            if (size >= (frame + 1) * 8)
                return at;
        return std::nullopt;
    }

    // How many frames had arrived by then.
    std::int64_t framesBy(Clock::time_point moment) const
    {
        qsizetype size = 0;
        for (const auto &[at, total] : arrivals) {
            if (at > moment)
                break;
            size = total;
        }
        return static_cast<std::int64_t>(size / 8);
    }

    // The stretches of sound, each [first, end) frame, that silences of at least gap frames part.
    static std::vector<std::pair<std::int64_t, std::int64_t>>
    soundBursts(const std::vector<float> &samples, std::int64_t gap)
    {
        std::vector<std::pair<std::int64_t, std::int64_t>> bursts;
        const auto frames = static_cast<std::int64_t>(samples.size() / 2);
        for (std::int64_t frame = 0; frame < frames; ++frame) {
            const auto at = static_cast<std::size_t>(2 * frame);
            if (samples[at] == 0 && samples[at + 1] == 0)
                continue;
            if (bursts.empty() || frame - bursts.back().second >= gap)
                bursts.emplace_back(frame, frame + 1);
            else
                bursts.back().second = frame + 1;
        }
        return bursts;
    }

private:
    QProcess parec;
    QByteArray data;
    std::vector<std::pair<Clock::time_point, qsizetype>> arrivals;
};
