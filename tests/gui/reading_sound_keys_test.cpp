// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

// The sound's keys beyond H, as the private PulseAudio of tests/sound/run_sound.sh plays them:
// the sweep's length and the volume (said, kept for the session), from the reading point to an
// edge, pause and go on, and all curves in turn. Each sound is recorded from the null sink's
// monitor and checked sample for sample against what the window's plan gives: its length, its
// way and order, its volume, its timbres and cues. Without that server the tests skip.

#include "tests/gui/reading_sound_fixture.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace std::chrono_literals;
using namespace reading_sound_test;
using Burst = std::pair<std::int64_t, std::int64_t>;

const Key fiveKey {Qt::Key_5, false, XK_5};
const Key oneKey {Qt::Key_1, false, XK_1};
const Key minusKey {Qt::Key_Minus, false, XK_minus};
const Key plusKey {Qt::Key_Plus, false, XK_plus, true};
const Key rKey {Qt::Key_R, false, XK_r};
const Key lKey {Qt::Key_L, false, XK_l};
const Key pKey {Qt::Key_P, false, XK_p};
const Key aKey {Qt::Key_A, false, XK_a};

const char *const endOfParabola
    = "f, schwarz. x = 5,86: y = 33,34, oberhalb des Bildes, rechter Rand";

class ReadingSoundKeysTest : public ReadingSoundTest
{
protected:
    void SetUp() override
    {
        monitor = SoundRecording::monitor();
        if (!monitor)
            GTEST_SKIP() << "no private sound server to record: tests/sound/run_sound.sh";
    }

    void plotParabola()
    {
        setFields({"0", "0", "0", "1", "0", "-1", "50"}); // x^2 - 1
        ASSERT_NO_FATAL_FAILURE(plotToDrawingWindow("Button1"));
    }

    // A recorder whose first piece, which can hold the end of an earlier sound, is left out.
    struct Recorder
    {
        SoundRecording recording;
        std::ptrdiff_t before = 0;

        std::vector<float> samples() const
        {
            const std::vector<float> all = recording.samples();
            return {all.begin() + before, all.end()};
        }
        std::vector<Burst> bursts() const
        {
            return SoundRecording::soundBursts(samples(), kurvalon::soundRate / 50);
        }
    };
    std::unique_ptr<Recorder> record()
    {
        std::unique_ptr<Recorder> recorder(new Recorder {SoundRecording(*monitor)});
        EXPECT_TRUE(recorder->recording.waitUntilAttached()) << "parec delivers nothing";
        recorder->recording.recordFor(100ms);
        recorder->before = static_cast<std::ptrdiff_t>(recorder->recording.samples().size());
        return recorder;
    }

    // Presses the key and waits until the screen reader has the text.
    void pressToHear(const Key &key, const std::string &text)
    {
        press(key);
        ASSERT_TRUE(waitToHear(text, 12000)) << "heard: " << heardName();
    }

    // H, and the parabola's sweep heard once, as planned.
    void expectHPlays(const kurvalon::SweepPlan &plan);

    std::optional<QString> monitor;
};

// The burst is the expected sound, sample for sample, from where the burst begins to its end,
// which is silent, faded out. The monitor loses the sound's head up to the recorder's piece
// (10 ms) that was under way when the sound began: the server had sent that piece's silence
// already. That piece can lie before the recorder's cut, so the sound's first frame, where the
// end puts it, can come before the recording's first one.
void expectPlayed(const std::vector<float> &samples, Burst burst,
                  const kurvalon::SoundBuffer &expected)
{
    const std::int64_t start = burst.second + 1 - expected.frames();
    ASSERT_LE(start, burst.first) << "longer than planned";
    EXPECT_LT(burst.first - start, kurvalon::soundRate / 100) << "as long as planned";
    std::int64_t differing = 0;
    for (std::int64_t frame = burst.first - start; frame < expected.frames(); ++frame)
        for (int which : {0, 1})
            differing += expected.samples[static_cast<std::size_t>(2 * frame + which)]
                != samples[static_cast<std::size_t>(2 * (start + frame) + which)];
    EXPECT_EQ(differing, 0) << "not the planned sound";
}

kurvalon::SweepPlan planOf(int seconds, int tenths, std::size_t from = 0, bool leftward = false)
{
    return {seconds * std::int64_t {kurvalon::soundRate}, tenths / 10.0, from, leftward};
}

void ReadingSoundKeysTest::expectHPlays(const kurvalon::SweepPlan &plan)
{
    const auto recorder = record();
    pressToHear(hKey, endOfParabola);
    recorder->recording.recordUntilQuiet(kurvalon::soundRate / 20);
    const auto bursts = recorder->bursts();
    ASSERT_EQ(bursts.size(), 1u);
    expectPlayed(recorder->samples(), bursts.front(),
                 kurvalon::sweepSound(point().curveReading().soundInput(), plan));
}

TEST_F(ReadingSoundKeysTest, TheLengthAndTheVolumeAreSaidAndKeptForTheSession)
{
    ASSERT_NO_FATAL_FAILURE(plotParabola());
    pressToHear(fiveKey, "Dauer 5 Sekunden");
    for (const char *said :
         {"Lautstärke 90 Prozent", "Lautstärke 80 Prozent", "Lautstärke 70 Prozent"})
        pressToHear(minusKey, said);
    // A new picture ends the reading, not the choices.
    ASSERT_NO_FATAL_FAILURE(plotParabola());
    ASSERT_NO_FATAL_FAILURE(expectHPlays(planOf(5, 7)));
    pressToHear(oneKey, "Dauer 1 Sekunde");
    // Four steps up from 70 stop at the full volume.
    for (const char *said : {"Lautstärke 80 Prozent", "Lautstärke 90 Prozent",
                             "Lautstärke 100 Prozent", "Lautstärke 100 Prozent"})
        pressToHear(plusKey, said);
    expectHPlays(planOf(1, 10));
}

TEST_F(ReadingSoundKeysTest, RAndLPlayFromTheReadingPointToTheRightAndBackToTheLeftEdge)
{
    ASSERT_NO_FATAL_FAILURE(plotParabola());
    // The first step starts the reading at the low point, column 301.
    pressToHear(rightKey, "f, schwarz. x = 0,00: Tiefpunkt bei x = 0,00, y = -1");
    const kurvalon::SoundInput input = point().curveReading().soundInput();
    QTest::qWait(150);
    struct Way
    {
        Key key;
        kurvalon::SweepPlan plan;
        std::string end;
    };
    const std::vector<Way> ways = {
        {rKey, planOf(3, 10, 301), endOfParabola},
        {lKey, planOf(3, 10, 594, true),
         "f, schwarz. x = -6,02: y = 35,24, oberhalb des Bildes, linker Rand"},
    };
    for (const Way &way : ways) {
        SCOPED_TRACE(way.end);
        const auto recorder = record();
        pressToHear(way.key, way.end);
        recorder->recording.recordUntilQuiet(kurvalon::soundRate / 20);
        const auto bursts = recorder->bursts();
        ASSERT_EQ(bursts.size(), 1u);
        expectPlayed(recorder->samples(), bursts.front(), kurvalon::sweepSound(input, way.plan));
    }
}

TEST_F(ReadingSoundKeysTest, PPausesAndGoesOnWhereItPaused)
{
    ASSERT_NO_FATAL_FAILURE(plotParabola());
    const kurvalon::SoundInput input = point().curveReading().soundInput();
    const auto recorder = record();
    press(hKey);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const auto at = point().curveReading().marker();
        return at && at->column >= 200;
    }));
    press(pKey);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return heardName().rfind("Pause. f, schwarz. x = ", 0) == 0;
    })) << "heard: "
        << heardName();
    const auto paused = static_cast<std::size_t>(point().curveReading().marker()->column);
    EXPECT_LT(paused, 300u);
    recorder->recording.recordFor(500ms);
    pressToHear(pKey, endOfParabola);
    recorder->recording.recordUntilQuiet(kurvalon::soundRate / 20);

    const auto bursts = recorder->bursts();
    ASSERT_EQ(bursts.size(), 2u) << "the sweep up to the pause, and on from there";
    // The second part goes on from the column where the point stopped.
    expectPlayed(recorder->samples(), bursts[1],
                 kurvalon::sweepSound(input, planOf(3, 10, paused)));
    const std::int64_t first = bursts[0].second - bursts[0].first;
    EXPECT_NEAR(static_cast<double>(first),
                static_cast<double>(kurvalon::sweepFrameOf(paused, 595)), kurvalon::soundRate * 0.1)
        << "the first part ended where the point stopped";
}

TEST_F(ReadingSoundKeysTest, APlaysAllCurvesInDrawingOrderEachNamedBeforeIt)
{
    ASSERT_NO_FATAL_FAILURE(plotParabola());
    ASSERT_NO_FATAL_FAILURE(plotToDrawingWindow("Button4")); // f' = 2x over it
    kurvalon::CurveReading &reading = point().curveReading();
    ASSERT_EQ(reading.curveCount(), 2u);
    const std::vector<kurvalon::SoundInput> inputs = {reading.soundInput(0), reading.soundInput(1)};
    const auto recorder = record();
    press(aKey);
    std::vector<std::string> heard;
    const std::string end = "f Strich, rot. x = 5,86: y = 11,72, oberhalb des Bildes, rechter Rand";
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            if (heard.empty() || heard.back() != heardName())
                heard.push_back(heardName());
            return heardName() == end;
        },
        15000));
    recorder->recording.recordUntilQuiet(kurvalon::soundRate / 20);
    // Each name is said before its curve plays (the focus may still hold the last reading first).
    const std::vector<std::string> names = {"f, schwarz", "f Strich, rot", end};
    auto from = heard.begin();
    for (const std::string &name : names) {
        from = std::find(from, heard.end(), name);
        EXPECT_NE(from, heard.end()) << name << " in order";
    }

    const auto bursts = recorder->bursts();
    ASSERT_EQ(bursts.size(), 2u) << "f, then f', parted by the pause for the name";
    const kurvalon::CurvesSound all = kurvalon::curvesSound(inputs, planOf(3, 10));
    const std::vector<float> samples = recorder->samples();
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE("curve " + std::to_string(i));
        const auto begin = all.sound.samples.begin() + 2 * all.starts[i];
        kurvalon::SoundBuffer sweep;
        sweep.samples.assign(begin, begin + 2 * kurvalon::sweepFrames);
        expectPlayed(samples, bursts[i], sweep);
    }
    const std::int64_t gap = bursts[1].first - bursts[0].second;
    EXPECT_NEAR(static_cast<double>(gap), static_cast<double>(kurvalon::namePauseFrames),
                kurvalon::soundRate / 50);
}

} // namespace
