// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

// The curve as sound: what the ear gets from each column of the buffer, measured on the samples
// (the pitch of the tone, the pan, the rustle, the clicks), against the rows they came from.

#include "reading/curve_sound.h"
#include "tests/reading/sound_analysis.h"
#include "tests/reading/sound_cues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using kurvalon::SoundColumn;
using kurvalon::SoundInput;
using Place = SoundColumn::Place;
using namespace sound_analysis;

// The sample rate as a double, because the sine fits and pitch searches below divide by it or take
// it as a real number, whereas frame positions stay in integers.
constexpr double rate = kurvalon::soundRate;
// A column's own sound, away from the 2 ms in which gains move and the click.
constexpr std::int64_t settle = kurvalon::soundRate / 200;

// A column whose curve lies on the picture. Rows count downwards from 0 at the top, so a larger
// row means a lower tone; the two flags default to a plain column that carries neither rustle nor
// click.
SoundColumn on(std::int64_t row, bool negative = false, bool named = false)
{
    return {Place::on, row, negative, named};
}

// The same span of frames for both channels, kept apart because the pan gives them different
// levels and a test may have to pick the louder one.
struct Segment
{
    std::vector<double> left;
    std::vector<double> right;
};

// The steady middle of the sweep's column.
Segment middleOf(const kurvalon::SoundBuffer &sound, std::size_t column, std::size_t columns)
{
    // Trimming 5 ms at both ends keeps the neighbours' gains and pitches out of the measurement.
    // The column must therefore last longer than 10 ms, or nothing remains between begin and end;
    // the test with 300 columns cuts its window itself for that reason.
    const std::int64_t begin = kurvalon::sweepFrameOf(column, columns) + settle;
    const std::int64_t end = kurvalon::sweepFrameOf(column + 1, columns) - settle;
    return {channel(sound.samples, 0, begin, end), channel(sound.samples, 1, begin, end)};
}

// sweepFrameOf gives a column's first frame and sweepColumnAt goes back from a frame to its
// column. The two must agree at the borders, or the column shown and the column heard would drift
// apart.
TEST(CurveSound, EveryFrameOfTheSweepBelongsToOneColumnInOrder)
{
    for (const std::size_t columns : {1u, 2u, 3u, 7u, 595u, 1025u, 143999u, 144000u}) {
        SCOPED_TRACE(std::to_string(columns) + " columns");
        EXPECT_EQ(kurvalon::sweepFrameOf(0, columns), 0);
        EXPECT_EQ(kurvalon::sweepFrameOf(columns, columns), kurvalon::sweepFrames);
        // Both start at the opposite extreme, so the first column sets them. With one column both
        // end at sweepFrames and the difference is 0.
        std::int64_t shortest = kurvalon::sweepFrames, longest = 0;
        for (std::size_t c = 0; c < columns; ++c) {
            const std::int64_t length
                = kurvalon::sweepFrameOf(c + 1, columns) - kurvalon::sweepFrameOf(c, columns);
            shortest = std::min(shortest, length);
            longest = std::max(longest, length);
        }
        // Whole frames cannot share the time out exactly: a share of 10.3 frames becomes 10 in
        // some columns and 11 in others, but a difference of 2 would mean that the rounding errors
        // add up.
        EXPECT_LE(longest - shortest, 1) << "each column has its share of the 3 s";
        // A column owns the frames from its start up to, but not including, the next column's
        // start. The stride of 7 saves time, and ASSERT ends the test at the first wrong frame
        // instead of reporting thousands.
        for (std::int64_t frame = 0; frame < kurvalon::sweepFrames; frame += 7) {
            const std::size_t c = kurvalon::sweepColumnAt(frame, columns);
            ASSERT_LE(kurvalon::sweepFrameOf(c, columns), frame) << frame;
            ASSERT_GT(kurvalon::sweepFrameOf(c + 1, columns), frame) << frame;
        }
        // A position past the end stays on the last column, so the result can still be used as an
        // index.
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
        // Samples alternate left and right, so front() is the first left sample and back() the
        // last right one. Across several columns these are the channels that carry the sound at
        // the two ends, where silence has to come from the fade.
        EXPECT_EQ(sound.samples.back(), 0.0f);
    }
    // No columns give an empty buffer, not three seconds of silence.
    EXPECT_EQ(kurvalon::sweepSound({}).frames(), 0);
    EXPECT_EQ(kurvalon::stepSound({}, 0).frames(), 0);
    EXPECT_EQ(kurvalon::stepSound({{on(5)}, 10}, 1).frames(), 0) << "no such column";
}

// The rows span two octaves: 220 Hz times 4 to the power of the height's share. Row 270 of 360 is
// a quarter of the way up, so 220 * 4^0.25 = 220 * sqrt 2, about 311 Hz.
TEST(CurveSound, PitchFollowsTheRowOnALogarithmicScale)
{
    struct Row
    {
        const char *name;
        std::int64_t row;
        std::int64_t lastRow;
        double hertz;
    };
    // With lastRow 0 there is no height to take a share of, and the middle pitch of 440 Hz stands
    // in for a division by zero. Rows outside the picture are clamped to the nearer end of the
    // scale.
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
    // The rows jump between the extremes and also sit one apart (363 and 362), so both large leaps
    // and fine differences of pitch must survive the synthesis.
    const kurvalon::SoundBuffer sound = kurvalon::sweepSound(input);
    for (std::size_t c = 0; c < input.columns.size(); ++c) {
        SCOPED_TRACE("column " + std::to_string(c));
        const double expected = kurvalon::tonePitch(input.columns[c].row, input.lastRow);
        const Segment segment = middleOf(sound, c, input.columns.size());
        // The louder channel, as the pan leaves it.
        const std::vector<double> &heard
            = rms(segment.left) > rms(segment.right) ? segment.left : segment.right;
        // The search from 150 to 1000 Hz reaches beyond the scale's 220 and 880 Hz, so a tone that
        // is too low or too high shows up as itself and not as the edge of the range.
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
    // Integer division spreads the 768 rows over 1025 columns: column 0 gets row 767, column 512
    // gets 767 - 383 = 384, and column 1024 gets row 0. The pitch thus climbs through the whole
    // scale.
    for (std::int64_t c = 0; c < 1025; ++c)
        input.columns.push_back(on(767 - (c * 767) / 1024));
    const kurvalon::SoundBuffer sound = kurvalon::sweepSound(input);
    // A sine of peak A and pitch f changes by at most A * 2 pi f / rate per frame. 880 Hz, the
    // pitch of row 0, gives the largest step that the sweep may contain.
    const double largestStep = kurvalon::toneLevel * 2 * std::numbers::pi * 880 / rate;
    for (int which : {0, 1}) {
        double step = 0;
        // The channels are interleaved, so the previous sample of the same channel lies two floats
        // back; comparing direct neighbours would measure the pan instead.
        for (std::int64_t frame = 1; frame < sound.frames(); ++frame)
            step = std::max(step,
                            std::abs(static_cast<double>(
                                sound.samples[static_cast<std::size_t>(2 * frame + which)]
                                - sound.samples[static_cast<std::size_t>(2 * frame - 2 + which)])));
        // The 1 % leaves room for the small changes of gain as the pan moves from column to
        // column.
        EXPECT_LE(step, largestStep * 1.01) << "channel " << which;
    }
}

// The gains are the cosine and sine of one angle, whose squares add up to 1, so the loudness stays
// the same on the way across. Of five columns the middle one has 45 degrees and a gain of about
// 0.707 on both sides.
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
    // Exactly zero, not merely quiet: the sine of angle 0 is 0. This also requires the pan to
    // stand still within a column instead of gliding towards the next one.
    EXPECT_EQ(rms(first.right), 0.0);
}

TEST(CurveSound, ARustleIsMixedInWhereTheValueIsBelowZero)
{
    // Columns 0 and 1, and likewise 4 and 5, share a row and differ only in the sign, so a
    // difference between them can come only from the rustle.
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
        // What the fitted tone leaves over is joined across both channels and divided by the joint
        // gain, so one level holds for columns at the far left, in the middle and at the far
        // right.
        const double rest
            = std::hypot(left.residual, right.residual) / std::hypot(pan.left, pan.right);
        if (input.columns[c].negative) {
            // Noise over a limited stretch varies in strength, hence the 10 %; the tone alone
            // leaves almost nothing over.
            EXPECT_NEAR(rest, kurvalon::rustleLevel, kurvalon::rustleLevel * 0.1);
        } else {
            EXPECT_LT(rest, 1e-4);
        }
    }
}

TEST(CurveSound, OffThePictureOnlyAFaintRustleBrightAboveDullBelow)
{
    // The columns off the picture carry row 0, which on the picture would sound at 880 Hz. A tone
    // played by mistake would thus fall inside the range searched below. Above and below each
    // occur with both signs.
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
            // A sine's rms is its peak divided by sqrt 2; the equal-power pan lets the two
            // channels add up to that value wherever the column lies.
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
    // Named columns are 1, 3 and 4: a plain one, one with rustle, and one above the picture, where
    // the click has to sound without a tone.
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
        // The click begins with the column's first frame, so this window starts there, without the
        // margin that middleOf leaves out.
        const std::int64_t start = kurvalon::sweepFrameOf(c, input.columns.size());
        const kurvalon::StereoGains pan = kurvalon::columnPan(c, input.columns.size());
        double click = 0;
        for (int which : {0, 1}) {
            const double gain = which == 0 ? pan.left : pan.right;
            // Dividing by a gain near 0 would inflate stray sound into a click. One channel of an
            // equal-power pan has a gain of at least 0.707, so at least one is measured.
            if (gain > 0.3)
                click = std::max(
                    click,
                    fitTone(channel(sound.samples, which, start, start + kurvalon::clickFrames),
                            kurvalon::clickPitch, rate)
                            .amplitude
                        / gain);
        }
        if (input.columns[c].named())
            EXPECT_GT(click, kurvalon::clickLevel * 0.4);
        else
            EXPECT_LT(click, kurvalon::clickLevel * 0.1);
    }
}

// The cues are bits that may be combined in one column, and the axis tick is a separate flag. Each
// case checks the cues that must sound and also those that must stay silent.
TEST(CurveSound, EachKindOfNamedPointAndTheAxisHaveACueOfTheirOwn)
{
    using namespace kurvalon;
    struct Case
    {
        const char *name;
        std::uint8_t points;
        bool axis;
    };
    const std::vector<Case> cases = {
        {"nothing", 0, false},
        {"a zero: one click", zeroCue, false},
        {"an inflection point: two clicks", inflectionCue, false},
        {"a high point: a high beep", highCue, false},
        {"a low point: a low beep", lowCue, false},
        {"the y-axis: a tick", 0, true},
        {"a zero on the y-axis", zeroCue, true},
        {"a high and a low point in one column", highCue | lowCue, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The cue's column in the middle of a sweep of 300 columns (10 ms each) of one tone.
        SoundInput input {std::vector<SoundColumn>(300, on(150)), 300};
        input.columns[150].points = c.points;
        input.columns[150].axis = c.axis;
        const SoundBuffer sound = sweepSound(input);
        const std::int64_t start = sweepFrameOf(150, 300);
        // The window is as long as a beep, counted from the column's start. Passing the left gain,
        // about 0.7 in the middle of the sweep, lets the cue strengths be judged apart from the
        // pan.
        const sound_cues::Cues heard = sound_cues::cuesIn(
            channel(sound.samples, 0, start, start + beepFrames), columnPan(150, 300).left);
        // An inflection point also begins with a click, so the first click does not tell it from a
        // zero; the second one does.
        const bool clicks = (c.points & (zeroCue | inflectionCue)) != 0;
        EXPECT_EQ(heard.click > 0.3, clicks) << heard.click;
        EXPECT_EQ(heard.secondClick > 0.3, (c.points & inflectionCue) != 0) << heard.secondClick;
        EXPECT_EQ(heard.high > 0.3, (c.points & highCue) != 0) << heard.high;
        EXPECT_EQ(heard.low > 0.3, (c.points & lowCue) != 0) << heard.low;
        EXPECT_EQ(heard.tick > 0.3, c.axis) << heard.tick;
    }
}

TEST(CurveSound, APlanSetsTheLengthThePartTheWayAndTheVolume)
{
    using kurvalon::SweepPlan;
    // 595 columns, each a row lower than the one before (the pitch falls to the right).
    SoundInput input;
    // Two neighbouring columns share a row, so the rows run from 0 to 594 / 2 = 297 and stay
    // within lastRow.
    for (std::int64_t c = 0; c < 595; ++c)
        input.columns.push_back(on(c / 2));
    input.lastRow = 363;
    const std::int64_t second = kurvalon::soundRate;
    struct Case
    {
        const char *name;
        SweepPlan plan;
        std::int64_t frames;
        std::size_t first, last; // the columns it plays first and last
    };
    // The plan's length is that of the full width, and a part takes its share of it. From column
    // 200 of 595 to the right edge, 395 columns play for about 1.99 of 3 s; back to the left edge,
    // columns 200 to 0 are 201 columns and take about 1.01 s.
    const std::vector<Case> cases = {
        {"1 s", {second, 1, 0, false}, second, 0, 594},
        {"9 s", {9 * second, 1, 0, false}, 9 * second, 0, 594},
        {"from column 200 to the right edge",
         {3 * second, 1, 200, false},
         kurvalon::sweepFrames - kurvalon::sweepFrameOf(200, 595),
         200,
         594},
        {"from column 200 back to the left edge",
         {3 * second, 1, 200, true},
         kurvalon::sweepFrameOf(201, 595),
         200,
         0},
        {"from the right edge back", {2 * second, 1, 594, true}, 2 * second, 594, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const kurvalon::SoundBuffer sound = kurvalon::sweepSound(input, c.plan);
        EXPECT_EQ(sound.frames(), c.frames);
        EXPECT_EQ(kurvalon::plannedColumnAt(0, 595, c.plan), c.first);
        EXPECT_EQ(kurvalon::plannedColumnAt(c.frames - 1, 595, c.plan), c.last);
        EXPECT_EQ(kurvalon::plannedColumnAt(c.frames + 500, 595, c.plan), c.last);
        // The pitch where it starts and where it ends, in the middle of those columns' time.
        auto pitchNear = [&](std::int64_t frame) {
            // The window is a twentieth of the sound, at most 4800 frames, so that the pitch
            // hardly moves within it. The clamp shifts it inwards at both ends: asked for frame 0
            // it starts there, asked for c.frames it ends there.
            const std::int64_t span = std::min<std::int64_t>(c.frames / 20, 4800);
            const std::int64_t from
                = std::clamp<std::int64_t>(frame - span / 2, 0, c.frames - span);
            return strongestPitch(channel(sound.samples, 0, from, from + span), 150, 1000, rate);
        };
        const double firstPitch = kurvalon::tonePitch(input.columns[c.first].row, 363);
        const double lastPitch = kurvalon::tonePitch(input.columns[c.last].row, 363);
        // The window covers several columns, so only the direction of the pitch is compared, not
        // its value. Forwards it falls; backwards from column 200 it rises from row 100 to row 0.
        EXPECT_EQ(pitchNear(0) > pitchNear(c.frames), firstPitch > lastPitch) << "its way";
    }
    EXPECT_EQ(kurvalon::sweepSound(input, {second, 1, 595, false}).frames(), 0) << "past the end";

    // The volume scales every sample, the step's too.
    const kurvalon::SoundBuffer full = kurvalon::sweepSound(input);
    const kurvalon::SoundBuffer soft = kurvalon::sweepSound(input, {kurvalon::sweepFrames, 0.3});
    ASSERT_EQ(soft.frames(), full.frames());
    // The odd stride lands on left and right samples in turn, so both channels are checked.
    for (std::size_t i = 0; i < full.samples.size(); i += 997)
        EXPECT_NEAR(soft.samples[i], 0.3f * full.samples[i], 1e-6f) << i;
    EXPECT_NEAR(rms(channel(kurvalon::stepSound(input, 300, 0.5).samples, 0, 0, 3840)),
                0.5 * rms(channel(kurvalon::stepSound(input, 300).samples, 0, 0, 3840)), 1e-6);
}

TEST(CurveSound, AllCurvesPlayInTurnEachAfterAPauseForItsNameWithItsTimbre)
{
    using kurvalon::Timbre;
    std::vector<SoundInput> inputs;
    for (const Timbre timbre : {Timbre::pure, Timbre::octave, Timbre::hollow, Timbre::reedy})
        inputs.push_back({std::vector<SoundColumn>(100, on(181)), 362, timbre});
    const kurvalon::CurvesSound all = kurvalon::curvesSound(inputs, {kurvalon::soundRate, 1});
    ASSERT_EQ(all.starts.size(), 4u);
    // Each curve takes its pause plus one second, and the first has a pause too. The starts point
    // behind the pause, to the frame where the tone begins.
    const std::int64_t each = kurvalon::namePauseFrames + kurvalon::soundRate;
    EXPECT_EQ(all.sound.frames(), 4 * each);
    double firstPower = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE("curve " + std::to_string(i));
        EXPECT_EQ(all.starts[i], static_cast<std::int64_t>(i) * each + kurvalon::namePauseFrames);
        const std::int64_t start = all.starts[i];
        EXPECT_EQ(rms(channel(all.sound.samples, 0, start - kurvalon::namePauseFrames, start)), 0)
            << "silent while the name is said";
        // Its middle: one pitch (440 Hz), the fundamental strongest, the harmonics its own.
        const std::vector<double> middle
            = channel(all.sound.samples, 0, start + 20000, start + 28000);
        EXPECT_NEAR(strongestPitch(middle, 150, 1000, rate), 440, 2);
        const double fundamental = fitTone(middle, 440, rate).amplitude;
        // Index 0 holds the second harmonic and index 3 the fifth, each relative to the
        // fundamental.
        std::array<double, 4> ratio {};
        for (int k = 2; k <= 5; ++k)
            ratio[static_cast<std::size_t>(k - 2)]
                = fitTone(middle, 440.0 * k, rate).amplitude / fundamental;
        switch (inputs[i].timbre) {
        case Timbre::pure:
            EXPECT_LT(*std::max_element(ratio.begin(), ratio.end()), 0.01);
            break;
        case Timbre::octave:
            EXPECT_NEAR(ratio[0], 0.5, 0.02);
            EXPECT_LT(ratio[1], 0.01);
            break;
        case Timbre::hollow:
            EXPECT_LT(ratio[0], 0.01) << "odd harmonics only";
            EXPECT_NEAR(ratio[1], 1.0 / 3, 0.02);
            break;
        // The harmonics checked here fall as 1/k: the second at 1/2, the fifth at 1/5.
        case Timbre::reedy:
            EXPECT_NEAR(ratio[0], 0.5, 0.02);
            EXPECT_NEAR(ratio[3], 0.2, 0.02);
            break;
        }
        // As loud as the pure tone.
        const double power = rms(middle);
        // The pure tone is the reference, so it must stay first in the list. The window lies at
        // the same place in each curve, so the pan does not distort the comparison.
        if (i == 0)
            firstPower = power;
        EXPECT_NEAR(power, firstPower, firstPower * 0.02);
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
        // Starting after the click keeps the named point of column 3 out of the tone's
        // measurement.
        const std::int64_t begin = kurvalon::clickFrames + settle;
        const std::int64_t end = kurvalon::stepFrames - settle;
        const std::vector<double> left = channel(sound.samples, 0, begin, end);
        const std::vector<double> right = channel(sound.samples, 1, begin, end);
        const double pitch = kurvalon::tonePitch(input.columns[c].row, input.lastRow);
        const kurvalon::StereoGains pan = kurvalon::columnPan(c, input.columns.size());
        const std::vector<double> &louder = pan.left > pan.right ? left : right;
        // A step leaves far less sound to measure than a column of the seven-column sweep, so the
        // tolerance for the pitch is wider.
        EXPECT_NEAR(strongestPitch(louder, 150, 1000, rate), pitch, pitch * 2e-3);
        // The tolerance is absolute because the pan's gain is 0 on one side at either edge, where
        // a relative one would allow nothing; it also absorbs the rustle of column 1.
        EXPECT_NEAR(fitTone(left, pitch, rate).amplitude, kurvalon::toneLevel * pan.left, 3e-3);
        EXPECT_NEAR(fitTone(right, pitch, rate).amplitude, kurvalon::toneLevel * pan.right, 3e-3);
    }
}

} // namespace
