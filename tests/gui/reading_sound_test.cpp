// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

// The drawing window's curve as sound, as the desktop's sound server plays it: H plays the
// reading's curve, each step its column's tone, a key or a new picture stops it, and the reading
// point follows the sweep. The sound goes to a private PulseAudio with a null sink
// (tests/sound/run_sound.sh), whose monitor the tests record with parec; the recorded pitch, pan,
// rustle and clicks are measured against the columns of the curve. Without that server those
// tests skip. Without any sound server, H says "Kein Tonausgang" once and nothing else changes:
// that test runs everywhere, with a sound server address where none answers.

#include "drawing/reading_point.h"
#include "drawing/reading_sound.h"
#include "reading/curve_sound.h"
#include "tests/gui/reading_sound_fixture.h"
#include "tests/gui/sound_recording.h"
#include "tests/reading/sound_analysis.h"
#include "tests/reading/sound_cues.h"

#include <QAccessible>

#include <X11/keysym.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using namespace sound_analysis;
using kurvalon::SoundColumn;
using Clock = SoundRecording::Clock;
using Place = SoundColumn::Place;
using namespace reading_sound_test;

// The sweep as recorded from its first frame on, measured column by column against the curve's
// columns as the window has them: the pitch of each run of eight columns on the picture (returned,
// in column order), the pan, the rustle where the value is below 0, the faint rustles off the
// picture, the cue of each named point and the y-axis' tick.
std::vector<double> expectSweepFollows(const std::vector<float> &samples, std::int64_t start,
                                       const kurvalon::SoundInput &input)
{
    const std::size_t columns = input.columns.size();
    auto framesOf = [&](std::size_t first, std::size_t end) {
        return std::pair {start + kurvalon::sweepFrameOf(first, columns),
                          start + kurvalon::sweepFrameOf(end, columns)};
    };
    auto namedNear = [&](std::size_t c) {
        for (std::size_t k = c > 2 ? c - 2 : 0; k <= std::min(c + 2, columns - 1); ++k)
            if (input.columns[k].named())
                return true;
        return false;
    };
    std::vector<double> pitches;
    for (std::size_t first = 0; first + 8 <= columns; first += 8) {
        const Place place = input.columns[first].place;
        const bool alike = std::all_of(input.columns.begin() + static_cast<long>(first),
                                       input.columns.begin() + static_cast<long>(first + 8),
                                       [&](const SoundColumn &c) { return c.place == place; });
        if (!alike || namedNear(first) || namedNear(first + 7))
            continue;
        SCOPED_TRACE("columns " + std::to_string(first) + " .. " + std::to_string(first + 7));
        const auto [begin, end] = framesOf(first, first + 8);
        const std::vector<double> left = channel(samples, 0, begin, end);
        const std::vector<double> right = channel(samples, 1, begin, end);
        const kurvalon::StereoGains pan = kurvalon::columnPan(first + 4, columns);
        const std::vector<double> &louder = pan.left > pan.right ? left : right;
        if (place != Place::on) {
            // No tone, a faint rustle: bright above the picture, dull below it.
            EXPECT_NEAR(std::hypot(rms(left), rms(right)), kurvalon::offPictureLevel,
                        kurvalon::offPictureLevel * 0.4);
            if (place == Place::above)
                EXPECT_GT(brightness(louder), 1.2);
            else
                EXPECT_LT(brightness(louder), 0.4);
            continue;
        }
        double expected = 0, lowest = 1e9, highest = 0;
        for (std::size_t c = first; c < first + 8; ++c) {
            const double pitch = kurvalon::tonePitch(input.columns[c].row, input.lastRow);
            expected += pitch / 8;
            lowest = std::min(lowest, pitch);
            highest = std::max(highest, pitch);
        }
        const double pitch = strongestPitch(louder, 150, 1000, rate);
        // Where the pitch glides by more than 6 % over the eight columns, the strongest pitch is
        // not their mean: there only the order of the pitches is checked.
        if (highest < lowest * 1.06) {
            EXPECT_NEAR(pitch, expected, expected * 0.02);
        }
        pitches.push_back(pitch);
        const double angle = std::atan2(fitTone(right, pitch, rate).amplitude,
                                        fitTone(left, pitch, rate).amplitude);
        EXPECT_NEAR(angle, std::atan2(pan.right, pan.left), 0.03) << "pan";
    }
    for (std::size_t c = 1; c + 1 < columns; ++c) {
        const SoundColumn &column = input.columns[c];
        SCOPED_TRACE("column " + std::to_string(c));
        const auto [begin, end] = framesOf(c, c + 1);
        if (column.named()) {
            // The cue of each kind there, and none of another kind.
            const kurvalon::StereoGains pan = kurvalon::columnPan(c, columns);
            const int which = pan.left > pan.right ? 0 : 1;
            const sound_cues::Cues cues
                = sound_cues::cuesIn(channel(samples, which, begin, begin + kurvalon::beepFrames),
                                     std::max(pan.left, pan.right));
            const bool clicks
                = (column.points & (kurvalon::zeroCue | kurvalon::inflectionCue)) != 0;
            EXPECT_EQ(cues.click > 0.3, clicks) << cues.click;
            EXPECT_EQ(cues.secondClick > 0.3, (column.points & kurvalon::inflectionCue) != 0)
                << cues.secondClick;
            EXPECT_EQ(cues.high > 0.3, (column.points & kurvalon::highCue) != 0) << cues.high;
            EXPECT_EQ(cues.low > 0.3, (column.points & kurvalon::lowCue) != 0) << cues.low;
            EXPECT_EQ(cues.tick > 0.3, column.axis) << cues.tick;
        }
        const bool steady = input.columns[c - 1].negative == column.negative
            && input.columns[c + 1].negative == column.negative
            && input.columns[c - 1].place == Place::on && input.columns[c + 1].place == Place::on;
        if (column.place != Place::on || !steady || namedNear(c))
            continue;
        const double rough = std::hypot(roughness(channel(samples, 0, begin, end)),
                                        roughness(channel(samples, 1, begin, end)));
        if (column.negative)
            EXPECT_GT(rough, 0.02) << "a rustle where y < 0";
        else
            EXPECT_LT(rough, 0.02) << "no rustle where y >= 0";
    }
    return pitches;
}

TEST_F(ReadingSoundTest, HPlaysTheCurveFromLeftToRightAndThePointFollowsIt)
{
    const auto monitor = SoundRecording::monitor();
    if (!monitor)
        GTEST_SKIP() << "no private sound server to record: tests/sound/run_sound.sh";
    struct Curve
    {
        const char *name;
        std::array<const char *, 7> fields; // Edit1 .. Edit7
        const char *end; // what is said where the sound ends
        bool fallsFirst; // falls to the middle of the picture, then rises
    };
    const std::vector<Curve> curves = {
        // Below the picture at the left, rising through it, above it at the right.
        {"f(x) = x",
         {"0", "0", "0", "0", "1", "0", "50"},
         "f, schwarz. x = 5,86: y = 5,86, oberhalb des Bildes, rechter Rand",
         false},
        // Falls to its low point at x = 0, then rises; below 0 between its zeros at -1 and 1.
        {"f(x) = x^2 - 1",
         {"0", "0", "0", "1", "0", "-1", "50"},
         "f, schwarz. x = 5,86: y = 33,34, oberhalb des Bildes, rechter Rand",
         true},
    };
    for (const Curve &curve : curves) {
        SCOPED_TRACE(curve.name);
        for (int number = 1; number <= 7; ++number)
            edit(number)->setText(
                QString::fromUtf8(curve.fields[static_cast<std::size_t>(number - 1)]));
        ASSERT_NO_FATAL_FAILURE(plotToDrawingWindow("Button1"));
        const kurvalon::SoundInput input = point().curveReading().soundInput();
        ASSERT_GT(input.columns.size(), 100u);

        SoundRecording recording(*monitor);
        ASSERT_TRUE(recording.waitUntilAttached()) << "parec delivers nothing";
        const Clock::time_point sent = Clock::now();
        press(hKey);
        // The reading point moves with the sound, until it says where the sound ended.
        std::vector<std::pair<Clock::time_point, std::int64_t>> moves;
        const bool ended = QTest::qWaitFor(
            [&] {
                if (const auto at = point().curveReading().marker())
                    if (moves.empty() || moves.back().second != at->column)
                        moves.emplace_back(Clock::now(), at->column);
                return heardName() == curve.end;
            },
            8000);
        EXPECT_TRUE(ended) << "heard at the end: " << heardName();
        recording.recordUntilQuiet(kurvalon::soundRate / 20);

        const std::vector<float> samples = recording.samples();
        const auto bursts = SoundRecording::soundBursts(samples, kurvalon::soundRate / 50);
        ASSERT_EQ(bursts.size(), 1u) << "one sound, without a gap";
        // The sweep's last frame is silent, faded out. (Its first millisecond or so the null
        // sink's monitor can lose: the sink rewinds what it had rendered ahead when the stream
        // comes, and the monitor has already passed that on.)
        const std::int64_t start = bursts.front().second + 1 - kurvalon::sweepFrames;
        ASSERT_GE(start, 0);
        EXPECT_LT(bursts.front().first - start, rate / 100) << "about 3 s";
        const auto heardFirst = recording.arrivalOf(bursts.front().first);
        ASSERT_TRUE(heardFirst);
        std::printf("%s: key to first sound at the server's monitor %.1f ms (the recorder's 10 ms "
                    "included)\n",
                    curve.name, milliseconds(*heardFirst - sent));
        // What the server played is the window's sweep, sample for sample: no gap, no change.
        const kurvalon::SoundBuffer sweep = kurvalon::sweepSound(input);
        std::int64_t differing = 0;
        for (std::int64_t frame = bursts.front().first - start; frame < sweep.frames(); ++frame)
            for (int which : {0, 1})
                differing += sweep.samples[static_cast<std::size_t>(2 * frame + which)]
                    != samples[static_cast<std::size_t>(2 * (start + frame) + which)];
        EXPECT_EQ(differing, 0) << "samples changed on the way";

        // The point went from the left edge to the right one, column by column with the sound
        // as the recorder got it, give or take a tenth of the sweep (0.3 s).
        ASSERT_GE(moves.size(), 20u) << "the point follows in steps";
        EXPECT_LE(moves.front().second, static_cast<std::int64_t>(input.columns.size()) / 20);
        EXPECT_EQ(moves.back().second, static_cast<std::int64_t>(input.columns.size()) - 1);
        for (std::size_t i = 1; i < moves.size(); ++i) {
            EXPECT_GT(moves[i].second, moves[i - 1].second) << "move " << i;
            const double soundAt = milliseconds(moves[i].first - *heardFirst) * rate / 1000
                + static_cast<double>(bursts.front().first - start);
            const double column = static_cast<double>(
                kurvalon::sweepColumnAt(static_cast<std::int64_t>(soundAt), input.columns.size()));
            EXPECT_NEAR(static_cast<double>(moves[i].second), column,
                        static_cast<double>(input.columns.size()) / 10)
                << "move " << i << " at " << soundAt / rate << " s";
        }

        const std::vector<double> pitches = expectSweepFollows(samples, start, input);
        ASSERT_GE(pitches.size(), 10u);
        const auto lowest = std::min_element(pitches.begin(), pitches.end()) - pitches.begin();
        // f = x rises all the way; x^2 - 1 falls to the middle, then rises.
        if (!curve.fallsFirst)
            EXPECT_EQ(lowest, 0);
        else
            EXPECT_NEAR(static_cast<double>(lowest), static_cast<double>(pitches.size()) / 2, 1.5);
        for (std::size_t i = 1; i < pitches.size(); ++i) {
            if (static_cast<long>(i) <= lowest)
                EXPECT_LT(pitches[i], pitches[i - 1]) << "falling at " << i;
            else
                EXPECT_GT(pitches[i], pitches[i - 1]) << "rising at " << i;
        }
    }
}

TEST_F(ReadingSoundTest, EachStepPlaysItsColumnsTone)
{
    const auto monitor = SoundRecording::monitor();
    if (!monitor)
        GTEST_SKIP() << "no private sound server to record: tests/sound/run_sound.sh";
    setFields({"0", "0", "0", "1", "0", "-1", "50"}); // x^2 - 1
    ASSERT_NO_FATAL_FAILURE(plotToDrawingWindow("Button1"));
    const kurvalon::SoundInput input = point().curveReading().soundInput();
    SoundRecording recording(*monitor);
    ASSERT_TRUE(recording.waitUntilAttached()) << "parec delivers nothing";

    struct Step
    {
        Key key;
        std::string heard;
        std::int64_t column;
    };
    const std::vector<Step> steps = {
        {rightKey, "f, schwarz. x = 0,00: Tiefpunkt bei x = 0,00, y = -1", 301},
        {nextPointKey, "x = 1,00: Nullstelle bei x = 1,00", 351},
        {endKey, "x = 5,86: y = 33,34, oberhalb des Bildes, rechter Rand", 594},
        {previousPointKey, "x = 1,00: Nullstelle bei x = 1,00", 351},
        {previousPointKey, "x = 0,00: Tiefpunkt bei x = 0,00, y = -1", 301},
    };
    for (const Step &step : steps) {
        press(step.key);
        ASSERT_TRUE(waitToHear(step.heard)) << "heard: " << heardName();
        // The tone is over before the next key.
        recording.recordFor(150ms);
    }
    recording.recordUntilQuiet(kurvalon::soundRate / 20);

    const std::vector<float> samples = recording.samples();
    const auto bursts = SoundRecording::soundBursts(samples, kurvalon::soundRate / 50);
    ASSERT_EQ(bursts.size(), steps.size()) << "one tone a step";
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i + 1));
        const auto [begin, end] = bursts[i];
        // 80 ms, of which the null sink's monitor can lose the first few (see above).
        EXPECT_LE(end - begin, kurvalon::stepFrames);
        EXPECT_GE(end - begin, kurvalon::stepFrames - kurvalon::soundRate / 100);
        const SoundColumn &column = input.columns[static_cast<std::size_t>(steps[i].column)];
        const kurvalon::StereoGains pan
            = kurvalon::columnPan(static_cast<std::size_t>(steps[i].column), input.columns.size());
        const std::int64_t settled = begin + kurvalon::clickFrames + kurvalon::soundRate / 200;
        const std::int64_t fading = end - kurvalon::soundRate / 200;
        const std::vector<double> left = channel(samples, 0, settled, fading);
        const std::vector<double> right = channel(samples, 1, settled, fading);
        const std::vector<double> &louder = pan.left > pan.right ? left : right;
        if (column.place == Place::on) {
            const double expected = kurvalon::tonePitch(column.row, input.lastRow);
            EXPECT_NEAR(strongestPitch(louder, 150, 1000, rate), expected, expected * 0.005);
            EXPECT_NEAR(std::atan2(rms(right), rms(left)), std::atan2(pan.right, pan.left), 0.03);
        } else {
            EXPECT_LT(std::hypot(rms(left), rms(right)), kurvalon::offPictureLevel * 1.4)
                << "no tone above the picture";
            EXPECT_GT(brightness(louder), 1.2) << "the bright rustle above the picture";
        }
    }
}

TEST_F(ReadingSoundTest, EscapeAnotherKeyOrANewPictureStopsTheSoundAtOnce)
{
    const auto monitor = SoundRecording::monitor();
    if (!monitor)
        GTEST_SKIP() << "no private sound server to record: tests/sound/run_sound.sh";
    setFields({"0", "0", "0", "0", "1", "0", "50"}); // f(x) = x
    ASSERT_NO_FATAL_FAILURE(plotToDrawingWindow("Button1"));
    const kurvalon::SoundInput input = point().curveReading().soundInput();
    const auto columns = static_cast<std::int64_t>(input.columns.size());

    struct Stop
    {
        const char *name;
        std::function<void()> stop;
        // Where the reading is afterwards: Escape says where the sound stopped, Right steps on
        // from there with its tone; a new picture ends the reading.
        enum { said, stepped, ended } reading;
    };
    const std::vector<Stop> stops = {
        {"Escape", [&] { press(escapeKey); }, Stop::said},
        {"Right", [&] { press(rightKey); }, Stop::stepped},
        {"Clear", [&] { ASSERT_FALSE(click("Button2").seen); }, Stop::ended},
        {"a new size", [&] { form2().resize(form2().width() - 100, form2().height()); },
         Stop::ended},
    };
    for (const Stop &stop : stops) {
        SCOPED_TRACE(stop.name);
        if (stop.reading == Stop::ended) {
            ASSERT_NO_FATAL_FAILURE(plotToDrawingWindow("Button1"));
        }
        SoundRecording recording(*monitor);
        ASSERT_TRUE(recording.waitUntilAttached()) << "parec delivers nothing";
        press(hKey);
        // Stopped when the point has gone a third of the way, where the curve is on the picture.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const auto at = point().curveReading().marker();
                return at && at->column >= columns / 3;
            },
            5000));
        const std::int64_t before = point().curveReading().marker()->column;
        const Clock::time_point stopped = Clock::now();
        stop.stop();
        switch (stop.reading) {
        case Stop::said: {
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return heardName().rfind("f, schwarz. x = ", 0) == 0; }));
            const auto at = point().curveReading().marker();
            ASSERT_TRUE(at);
            EXPECT_LT(at->column, columns / 2) << "the point stays where the sound stopped";
            EXPECT_EQ(heardName(), point().curveReading().here());
            break;
        }
        case Stop::stepped:
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return point().curveReading().marker()->column != before; }));
            EXPECT_LT(point().curveReading().marker()->column, columns / 2);
            break;
        case Stop::ended:
            ASSERT_TRUE(QTest::qWaitFor([&] { return !point().curveReading().marker(); }));
            break;
        }
        recording.recordFor(700ms);

        const std::vector<float> samples = recording.samples();
        const auto bursts = SoundRecording::soundBursts(samples, kurvalon::soundRate / 50);
        ASSERT_FALSE(bursts.empty());
        const auto lastSound = recording.arrivalOf(bursts.back().second - 1);
        ASSERT_TRUE(lastSound);
        const double after = milliseconds(*lastSound - stopped);
        std::printf("%s: the last sound reached the recorder %.1f ms after the stop was sent\n",
                    stop.name, after);
        EXPECT_LT(bursts.back().second - bursts.front().first, kurvalon::sweepFrames * 2 / 3)
            << "the sweep did not play on";
        if (stop.reading == Stop::stepped) {
            // The sweep stops, and the step's tone follows at once: its column's pitch.
            EXPECT_LT(after, 80 + 400);
            const auto column = static_cast<std::size_t>(point().curveReading().marker()->column);
            const SoundColumn &stepped = input.columns[column];
            ASSERT_EQ(stepped.place, Place::on);
            const double pitch = kurvalon::tonePitch(stepped.row, input.lastRow);
            const std::int64_t end = bursts.back().second - kurvalon::soundRate / 200;
            EXPECT_NEAR(strongestPitch(channel(samples, 0, end - kurvalon::stepFrames / 2, end),
                                       150, 1000, rate),
                        pitch, pitch * 0.005);
        } else {
            EXPECT_EQ(bursts.size(), 1u) << "nothing after the stop";
            // A sweep that played on would take another second and more.
            EXPECT_LT(after, 400) << "the sound stops at once";
        }
        form2().activateWindow();
        ASSERT_TRUE(waitUntilActive(form2()));
    }
}

TEST_F(ReadingSoundTest, WithoutASoundServerTheFirstHSaysSoAndNothingElseChanges)
{
    // An address where no sound server answers, for this window set's connection.
    const SoundServerAddress nowhere("unix:/nonexistent/kurvalon-test/native");

    setFields({"0", "0", "0", "1", "0", "-1", "50"}); // x^2 - 1
    ASSERT_NO_FATAL_FAILURE(plotToDrawingWindow("Button1"));
    const QImage picture = form2().picture().image();
    press(hKey);
    ASSERT_TRUE(waitToHear(ReadingSound::noOutput, 5000)) << "heard: " << heardName();
    EXPECT_FALSE(point().curveReading().marker()) << "the reading did not start";

    // The next H says nothing: the focus and what it reads stay.
    QWidget *const focus = QApplication::focusWidget();
    press(hKey);
    QTest::qWait(300);
    EXPECT_EQ(QApplication::focusWidget(), focus);
    EXPECT_EQ(heardName(), ReadingSound::noOutput);

    // The keys read as they do without sound, from the start.
    press(rightKey);
    EXPECT_TRUE(waitToHear("f, schwarz. x = 0,00: Tiefpunkt bei x = 0,00, y = -1"))
        << "heard: " << heardName();
    press(nextPointKey);
    EXPECT_TRUE(waitToHear("x = 1,00: Nullstelle bei x = 1,00")) << "heard: " << heardName();
    EXPECT_TRUE(form2().picture().image() == picture);
}

} // namespace
