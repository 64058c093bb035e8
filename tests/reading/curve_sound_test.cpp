// The curve as sound: what the ear gets from each column of the buffer, measured on the samples
// (the pitch of the tone, the pan, the rustle, the clicks), against the rows they came from.

#include "reading/curve_sound.h"
#include "tests/reading/sound_analysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using kurvalon::SoundColumn;
using kurvalon::SoundInput;
using Place = SoundColumn::Place;
using namespace sound_analysis;

constexpr double rate = kurvalon::soundRate;
// A column's own sound, away from the 2 ms in which gains move and the click.
constexpr std::int64_t settle = kurvalon::soundRate / 200;

SoundColumn on(std::int64_t row, bool negative = false, bool named = false)
{
    return {Place::on, row, negative, named};
}

struct Segment
{
    std::vector<double> left;
    std::vector<double> right;
};

// The steady middle of the sweep's column.
Segment middleOf(const kurvalon::SoundBuffer &sound, std::size_t column, std::size_t columns)
{
    const std::int64_t begin = kurvalon::sweepFrameOf(column, columns) + settle;
    const std::int64_t end = kurvalon::sweepFrameOf(column + 1, columns) - settle;
    return {channel(sound.samples, 0, begin, end), channel(sound.samples, 1, begin, end)};
}

TEST(CurveSound, EveryFrameOfTheSweepBelongsToOneColumnInOrder)
{
    for (const std::size_t columns : {1u, 2u, 3u, 7u, 595u, 1025u, 143999u, 144000u}) {
        SCOPED_TRACE(std::to_string(columns) + " columns");
        EXPECT_EQ(kurvalon::sweepFrameOf(0, columns), 0);
        EXPECT_EQ(kurvalon::sweepFrameOf(columns, columns), kurvalon::sweepFrames);
        std::int64_t shortest = kurvalon::sweepFrames, longest = 0;
        for (std::size_t c = 0; c < columns; ++c) {
            const std::int64_t length
                = kurvalon::sweepFrameOf(c + 1, columns) - kurvalon::sweepFrameOf(c, columns);
            shortest = std::min(shortest, length);
            longest = std::max(longest, length);
        }
        EXPECT_LE(longest - shortest, 1) << "each column has its share of the 3 s";
        for (std::int64_t frame = 0; frame < kurvalon::sweepFrames; frame += 7) {
            const std::size_t c = kurvalon::sweepColumnAt(frame, columns);
            ASSERT_LE(kurvalon::sweepFrameOf(c, columns), frame) << frame;
            ASSERT_GT(kurvalon::sweepFrameOf(c + 1, columns), frame) << frame;
        }
        EXPECT_EQ(kurvalon::sweepColumnAt(kurvalon::sweepFrames + 100, columns), columns - 1);
    }
}

TEST(CurveSound, TheSweepLastsThreeSecondsWhateverTheWidth)
{
    for (const std::size_t columns : {1u, 10u, 595u, 1025u, 3841u}) {
        const SoundInput input {std::vector<SoundColumn>(columns, on(100)), 363};
        const kurvalon::SoundBuffer sound = kurvalon::sweepSound(input);
        EXPECT_EQ(sound.frames(), kurvalon::sweepFrames) << columns;
        // It fades in from and out to silence.
        EXPECT_EQ(sound.samples.front(), 0.0f);
        EXPECT_EQ(sound.samples.back(), 0.0f);
    }
    EXPECT_EQ(kurvalon::sweepSound({}).frames(), 0);
    EXPECT_EQ(kurvalon::stepSound({}, 0).frames(), 0);
    EXPECT_EQ(kurvalon::stepSound({{on(5)}, 10}, 1).frames(), 0) << "no such column";
}

TEST(CurveSound, PitchFollowsTheRowOnALogarithmicScale)
{
    struct Row
    {
        const char *name;
        std::int64_t row;
        std::int64_t lastRow;
        double hertz;
    };
    const std::vector<Row> rows = {
        {"bottom row", 363, 363, 220}, {"top row", 0, 363, 880},
        {"half way", 181, 362, 440},   {"a quarter up", 270, 360, 220 * std::sqrt(2.0)},
        {"one row", 0, 0, 440},        {"below the last row", 400, 363, 220},
        {"above row 0", -3, 363, 880},
    };
    for (const Row &row : rows)
        EXPECT_NEAR(kurvalon::tonePitch(row.row, row.lastRow), row.hertz, row.hertz * 1e-12)
            << row.name;

    // Measured in the sound: each column's tone has its row's pitch, to 0.05 %.
    const SoundInput input {{on(363), on(300), on(181), on(90), on(0), on(45), on(362)}, 363};
    const kurvalon::SoundBuffer sound = kurvalon::sweepSound(input);
    for (std::size_t c = 0; c < input.columns.size(); ++c) {
        SCOPED_TRACE("column " + std::to_string(c));
        const double expected = kurvalon::tonePitch(input.columns[c].row, input.lastRow);
        const Segment segment = middleOf(sound, c, input.columns.size());
        // The louder channel, as the pan leaves it.
        const std::vector<double> &heard
            = rms(segment.left) > rms(segment.right) ? segment.left : segment.right;
        EXPECT_NEAR(strongestPitch(heard, 150, 1000, rate), expected, expected * 5e-4);
    }
}

TEST(CurveSound, TheTonesPhaseRunsOnFromColumnToColumn)
{
    // A rising curve over a full-screen width: a jump of the phase at a column's border would step
    // the wave by up to twice its peak; a continuous sine moves at most its peak times its phase
    // step per frame.
    SoundInput input;
    input.lastRow = 767;
    for (std::int64_t c = 0; c < 1025; ++c)
        input.columns.push_back(on(767 - (c * 767) / 1024));
    const kurvalon::SoundBuffer sound = kurvalon::sweepSound(input);
    const double largestStep = kurvalon::toneLevel * 2 * std::numbers::pi * 880 / rate;
    for (int which : {0, 1}) {
        double step = 0;
        for (std::int64_t frame = 1; frame < sound.frames(); ++frame)
            step = std::max(step,
                            std::abs(static_cast<double>(
                                sound.samples[static_cast<std::size_t>(2 * frame + which)]
                                - sound.samples[static_cast<std::size_t>(2 * frame - 2 + which)])));
        EXPECT_LE(step, largestStep * 1.01) << "channel " << which;
    }
}

TEST(CurveSound, TheSoundPansFromLeftToRightWithEqualPower)
{
    const std::size_t columns = 5;
    const SoundInput input {std::vector<SoundColumn>(columns, on(120)), 363};
    const kurvalon::SoundBuffer sound = kurvalon::sweepSound(input);
    const double pitch = kurvalon::tonePitch(120, 363);
    for (std::size_t c = 0; c < columns; ++c) {
        SCOPED_TRACE("column " + std::to_string(c));
        const Segment segment = middleOf(sound, c, columns);
        const double left = fitTone(segment.left, pitch, rate).amplitude;
        const double right = fitTone(segment.right, pitch, rate).amplitude;
        const double angle
            = static_cast<double>(c) / static_cast<double>(columns - 1) * std::numbers::pi / 2;
        EXPECT_NEAR(left, kurvalon::toneLevel * std::cos(angle), 1e-5);
        EXPECT_NEAR(right, kurvalon::toneLevel * std::sin(angle), 1e-5);
    }
    // The first column is on the left alone.
    const Segment first = middleOf(sound, 0, columns);
    EXPECT_EQ(rms(first.right), 0.0);
}

TEST(CurveSound, ARustleIsMixedInWhereTheValueIsBelowZero)
{
    const SoundInput input {{on(250, false), on(250, true), on(200, true), on(150, false),
                             on(181, true), on(181, false)},
                            362};
    const kurvalon::SoundBuffer sound = kurvalon::sweepSound(input);
    for (std::size_t c = 0; c < input.columns.size(); ++c) {
        SCOPED_TRACE("column " + std::to_string(c));
        const Segment segment = middleOf(sound, c, input.columns.size());
        const double pitch = kurvalon::tonePitch(input.columns[c].row, input.lastRow);
        const kurvalon::StereoGains pan = kurvalon::columnPan(c, input.columns.size());
        const ToneFit left = fitTone(segment.left, pitch, rate);
        const ToneFit right = fitTone(segment.right, pitch, rate);
        // The tone stays, at full strength; the rest, over both channels, is the rustle alone.
        EXPECT_NEAR(std::hypot(left.amplitude, right.amplitude), kurvalon::toneLevel, 2e-3);
        const double rest
            = std::hypot(left.residual, right.residual) / std::hypot(pan.left, pan.right);
        if (input.columns[c].negative) {
            EXPECT_NEAR(rest, kurvalon::rustleLevel, kurvalon::rustleLevel * 0.1);
        } else {
            EXPECT_LT(rest, 1e-4);
        }
    }
}

TEST(CurveSound, OffThePictureOnlyAFaintRustleBrightAboveDullBelow)
{
    const SoundInput input {{{Place::below, 0, true, false},
                             on(300),
                             {Place::above, 0, false, false},
                             {Place::below, 0, false, false},
                             {Place::above, 0, true, false}},
                            363};
    const kurvalon::SoundBuffer sound = kurvalon::sweepSound(input);
    for (std::size_t c = 0; c < input.columns.size(); ++c) {
        SCOPED_TRACE("column " + std::to_string(c));
        const SoundColumn &column = input.columns[c];
        const Segment segment = middleOf(sound, c, input.columns.size());
        const kurvalon::StereoGains pan = kurvalon::columnPan(c, input.columns.size());
        const double level = std::hypot(rms(segment.left), rms(segment.right));
        const std::vector<double> &louder = pan.left > pan.right ? segment.left : segment.right;
        if (column.place == Place::on) {
            EXPECT_NEAR(level, kurvalon::toneLevel / std::sqrt(2.0), 1e-3);
            continue;
        }
        // No tone anywhere in the range of pitches, and the rustle's level whatever the sign.
        const double strongest = strongestPitch(louder, 200, 900, rate);
        EXPECT_LT(fitTone(louder, strongest, rate).amplitude, kurvalon::offPictureLevel / 4);
        EXPECT_NEAR(level, kurvalon::offPictureLevel, kurvalon::offPictureLevel * 0.15);
        if (column.place == Place::above)
            EXPECT_GT(brightness(louder), 1.5);
        else
            EXPECT_LT(brightness(louder), 0.3);
    }
}

TEST(CurveSound, AClickMarksEachColumnWithANamedPoint)
{
    const SoundInput input {{on(300),
                             on(181, false, true),
                             on(100),
                             on(100, true, true),
                             {Place::above, 0, false, true},
                             on(50),
                             on(20, true)},
                            362};
    const kurvalon::SoundBuffer sound = kurvalon::sweepSound(input);
    float peak = 0;
    for (const float sample : sound.samples)
        peak = std::max(peak, std::abs(sample));
    EXPECT_LT(peak, 0.95f) << "tone, rustle and click together stay clear of clipping";

    for (std::size_t c = 0; c < input.columns.size(); ++c) {
        SCOPED_TRACE("column " + std::to_string(c));
        const std::int64_t start = kurvalon::sweepFrameOf(c, input.columns.size());
        const kurvalon::StereoGains pan = kurvalon::columnPan(c, input.columns.size());
        double click = 0;
        for (int which : {0, 1}) {
            const double gain = which == 0 ? pan.left : pan.right;
            if (gain > 0.3)
                click = std::max(
                    click,
                    fitTone(channel(sound.samples, which, start, start + kurvalon::clickFrames),
                            kurvalon::clickPitch, rate)
                            .amplitude
                        / gain);
        }
        if (input.columns[c].named)
            EXPECT_GT(click, kurvalon::clickLevel * 0.4);
        else
            EXPECT_LT(click, kurvalon::clickLevel * 0.1);
    }
}

TEST(CurveSound, AStepPlaysItsColumnsToneAtItsPlaceFor80ms)
{
    const SoundInput input {{on(363), on(200, true), on(0), on(181, false, true)}, 362};
    for (std::size_t c = 0; c < input.columns.size(); ++c) {
        SCOPED_TRACE("column " + std::to_string(c));
        const kurvalon::SoundBuffer sound = kurvalon::stepSound(input, c);
        ASSERT_EQ(sound.frames(), kurvalon::stepFrames);
        EXPECT_EQ(sound.samples.front(), 0.0f);
        EXPECT_EQ(sound.samples.back(), 0.0f);
        const std::int64_t begin = kurvalon::clickFrames + settle;
        const std::int64_t end = kurvalon::stepFrames - settle;
        const std::vector<double> left = channel(sound.samples, 0, begin, end);
        const std::vector<double> right = channel(sound.samples, 1, begin, end);
        const double pitch = kurvalon::tonePitch(input.columns[c].row, input.lastRow);
        const kurvalon::StereoGains pan = kurvalon::columnPan(c, input.columns.size());
        const std::vector<double> &louder = pan.left > pan.right ? left : right;
        EXPECT_NEAR(strongestPitch(louder, 150, 1000, rate), pitch, pitch * 2e-3);
        EXPECT_NEAR(fitTone(left, pitch, rate).amplitude, kurvalon::toneLevel * pan.left, 3e-3);
        EXPECT_NEAR(fitTone(right, pitch, rate).amplitude, kurvalon::toneLevel * pan.right, 3e-3);
    }
}

} // namespace
