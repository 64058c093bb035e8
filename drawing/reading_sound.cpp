// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "drawing/reading_sound.h"

#include "drawing/reading_point.h"
#include "reading/curve_sound.h"
#include "reading/sound_words.h"
#include "sound/sound_output.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>
#include <limits>

namespace {

Qt::KeyboardModifiers modifiersOf(const QKeyEvent &key)
{
    return key.modifiers() & ~Qt::KeypadModifier;
}

// The letters and digits of the sound, also with Shift or Caps Lock; never from the keypad,
// whose keys are a screen reader's.
bool isPlain(const QKeyEvent &key)
{
    const Qt::KeyboardModifiers modifiers = modifiersOf(key);
    return !(key.modifiers() & Qt::KeypadModifier)
        && (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier);
}

// The keys that start a curve's sound (held down, they play once).
bool isCurveKey(const QKeyEvent &key)
{
    switch (key.key()) {
    case Qt::Key_H:
    case Qt::Key_R:
    case Qt::Key_L:
    case Qt::Key_A:
    case Qt::Key_P:
        return isPlain(key);
    default:
        return false;
    }
}

std::optional<int> lengthOf(const QKeyEvent &key)
{
    if (!isPlain(key) || key.key() < Qt::Key_1 || key.key() > Qt::Key_9)
        return std::nullopt;
    return key.key() - Qt::Key_0;
}

// Louder (+1) or softer (-1): plus and minus of the main keyboard, where plus may need Shift.
int volumeChangeOf(const QKeyEvent &key)
{
    if (!isPlain(key))
        return 0;
    if (key.key() == Qt::Key_Plus)
        return 1;
    return key.key() == Qt::Key_Minus ? -1 : 0;
}

bool isEscape(const QKeyEvent &key)
{
    return key.key() == Qt::Key_Escape && modifiersOf(key) == Qt::NoModifier;
}

bool isSoundKey(const QKeyEvent &key)
{
    return isCurveKey(key) || lengthOf(key) || volumeChangeOf(key) != 0 || isEscape(key);
}

// What the ear hears is at most a frame of the screen behind: the point moves at about 60 Hz.
constexpr int followInterval = 16; // ms
// A sound server that has not answered by then is taken for none.
constexpr qint64 connectionPatience = 2000; // ms

} // namespace

ReadingSound::ReadingSound(QWidget &window, ReadingPoint &point)
    : QObject(&window)
    , window(window)
    , point(point)
{
    following.setInterval(followInterval);
    connect(&following, &QTimer::timeout, this, &ReadingSound::follow);
    // A key that stops the sound before the server answered does not end the wait for it: the
    // user has to hear that there is no sound.
    patience.setSingleShot(true);
    patience.setInterval(static_cast<int>(connectionPatience));
    connect(&patience, &QTimer::timeout, this, [this] {
        if (sound && sound->status() != kurvalon::SoundOutput::Status::ready)
            sayNoOutput();
    });
    connect(&point, &ReadingPoint::stepped, this, &ReadingSound::playStep);
    connect(&point, &ReadingPoint::restarted, this, [this] {
        stop();
        paused.reset();
    });
    window.installEventFilter(this);
}

ReadingSound::~ReadingSound() = default;

bool ReadingSound::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &window)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // A key that a shortcut takes (Ctrl+C) comes only as this, before any key press would.
        if (!isSoundKey(*static_cast<QKeyEvent *>(event)))
            stop();
        break;
    }
    case QEvent::KeyPress: {
        const auto &key = *static_cast<QKeyEvent *>(event);
        if (soundKey(key))
            return true;
        // Any other key stops the sound and does what it does.
        stop();
        break;
    }
    case QEvent::KeyRelease: {
        const auto &key = *static_cast<QKeyEvent *>(event);
        if (isCurveKey(key) && !key.isAutoRepeat()) {
            keyDown.reset();
            keyUp = std::pair {key.key(), key.timestamp()};
        }
        break;
    }
    case QEvent::WindowDeactivate:
        // Its release goes to another window.
        keyDown.reset();
        break;
    case QEvent::Hide:
        keyDown.reset();
        stop();
        break;
    default:
        break;
    }
    return false;
}

bool ReadingSound::soundKey(const QKeyEvent &key)
{
    if (isCurveKey(key)) {
        // Held down, a key goes on playing rather than starting over with every repeat. Qt's
        // own flag misses repeats on X11: there the server sends either presses alone
        // (detectable auto-repeat) or a release and a press of the same moment, whose press Qt
        // may not have read yet when it looks for it.
        const bool repeat = key.isAutoRepeat() || keyDown == key.key()
            || (keyUp && keyUp->first == key.key() && keyUp->second == key.timestamp());
        keyDown = key.key();
        if (repeat)
            return true;
        const auto marker = point.curveReading().marker();
        switch (key.key()) {
        case Qt::Key_H:
            play({});
            break;
        case Qt::Key_R:
            play({false, marker ? static_cast<std::size_t>(marker->column) : 0, false, false});
            break;
        case Qt::Key_L:
            // Without a reading, from the right edge, where play() clamps any column to.
            play({false,
                  marker ? static_cast<std::size_t>(marker->column)
                         : std::numeric_limits<std::size_t>::max(),
                  true, false});
            break;
        case Qt::Key_A:
            play({true, 0, false, false});
            break;
        default:
            pauseOrGoOn();
            break;
        }
        return true;
    }
    if (const auto length = lengthOf(key)) {
        chooseLength(*length);
        return true;
    }
    if (const int by = volumeChangeOf(key)) {
        changeVolume(by);
        return true;
    }
    if (isEscape(key)) {
        paused.reset();
        if (!stop())
            return false;
        point.announce(QString::fromStdString(point.curveReading().here()));
        return true;
    }
    return false;
}

kurvalon::SweepPlan ReadingSound::plan(std::size_t from, bool leftward) const
{
    return {seconds * static_cast<std::int64_t>(kurvalon::soundRate),
            static_cast<double>(volume) / kurvalon::volumeSteps, from, leftward};
}

void ReadingSound::play(Play what)
{
    stop();
    paused.reset();
    kurvalon::CurveReading &reading = point.curveReading();
    curves.clear();
    if (what.all) {
        for (std::size_t curve = 0; curve < reading.curveCount(); ++curve)
            curves.push_back(curve);
        // Going on after a pause: from the curve where the point is.
        if (what.onFromThePoint)
            curves.erase(curves.begin(),
                         curves.begin() + static_cast<std::ptrdiff_t>(reading.soundCurve()));
    } else if (reading.curveCount() > 0) {
        curves.push_back(reading.soundCurve());
    }
    std::vector<kurvalon::SoundInput> inputs;
    for (const std::size_t curve : curves)
        inputs.push_back(reading.soundInput(curve));
    if (inputs.empty() || inputs.front().columns.empty()) {
        curves.clear();
        point.announce(QString::fromStdString(reading.here()));
        return;
    }
    kurvalon::SoundOutput *out = output();
    if (!out) {
        curves.clear();
        sayNoOutput();
        return;
    }
    widths.clear();
    for (const kurvalon::SoundInput &input : inputs)
        widths.push_back(input.columns.size());
    what.from = std::min(what.from, widths.front() - 1);
    const kurvalon::SweepPlan first = plan(what.from, what.leftward);
    kurvalon::SoundBuffer buffer;
    starts.assign(1, 0);
    if (what.all) {
        kurvalon::CurvesSound all = kurvalon::curvesSound(inputs, first);
        buffer = std::move(all.sound);
        starts = std::move(all.starts);
    } else {
        buffer = kurvalon::sweepSound(inputs.front(), first);
    }
    out->play(buffer.samples.data(), static_cast<std::size_t>(buffer.frames()));
    if (out->status() != kurvalon::SoundOutput::Status::ready && !patience.isActive())
        patience.start();
    playing = what;
    named = 0;
    sweeping = true;
    asked.start();
    following.start();
}

void ReadingSound::pauseOrGoOn()
{
    if (sweeping) {
        const Play was = playing;
        stop();
        paused = was;
        point.announce(QString::fromUtf8(kurvalon::sound_words::paused)
                       + QString::fromStdString(point.curveReading().here()));
        return;
    }
    // Goes on from where the point is, the same way: after steps, from the column stepped to.
    // Without a pause, P plays on from the point to the right edge.
    Play next = paused.value_or(Play {});
    const auto marker = point.curveReading().marker();
    next.from = marker ? static_cast<std::size_t>(marker->column) : 0;
    next.onFromThePoint = next.all;
    play(next);
}

void ReadingSound::chooseLength(int length)
{
    seconds = std::clamp(length, kurvalon::shortestSweep, kurvalon::longestSweep);
    point.announce(QString::fromStdString(kurvalon::sound_words::sweepLength(seconds)));
}

void ReadingSound::changeVolume(int by)
{
    volume = std::clamp(volume + by, 1, kurvalon::volumeSteps);
    point.announce(QString::fromStdString(kurvalon::sound_words::volume(volume)));
}

void ReadingSound::playStep()
{
    stop();
    kurvalon::CurveReading &reading = point.curveReading();
    const auto marker = reading.marker();
    if (!marker)
        return;
    const kurvalon::SoundBuffer buffer
        = kurvalon::stepSound(reading.soundInput(), static_cast<std::size_t>(marker->column),
                              static_cast<double>(volume) / kurvalon::volumeSteps);
    if (buffer.frames() == 0)
        return;
    if (kurvalon::SoundOutput *out = output())
        out->play(buffer.samples.data(), static_cast<std::size_t>(buffer.frames()));
}

bool ReadingSound::stop()
{
    const bool curve = sweeping;
    if (sound)
        sound->stop();
    following.stop();
    sweeping = false;
    return curve;
}

void ReadingSound::follow()
{
    if (!sound || !sweeping) {
        following.stop();
        return;
    }
    using Status = kurvalon::SoundOutput::Status;
    const Status status = sound->status();
    if (status == Status::unavailable
        || (status == Status::connecting && asked.elapsed() > connectionPatience)) {
        stop();
        sayNoOutput();
        return;
    }
    if (status == Status::connecting)
        return;
    const kurvalon::SoundOutput::Progress progress = sound->progress();
    // The curve whose sweep (or the pause for its name before it) plays.
    std::size_t index = 0;
    while (index + 1 < starts.size()
           && progress.heard >= starts[index + 1] - kurvalon::namePauseFrames)
        ++index;
    kurvalon::CurveReading &reading = point.curveReading();
    const std::int64_t into = progress.heard - starts[index];
    kurvalon::SweepPlan sweep = plan(index == 0 ? playing.from : 0, index == 0 && playing.leftward);
    const auto column
        = static_cast<std::int64_t>(kurvalon::plannedColumnAt(into, widths[index], sweep));
    if (playing.all && index >= named) {
        // Each curve is named in the pause before it.
        named = index + 1;
        reading.moveTo(curves[index], column);
        point.announce(QString::fromStdString(reading.curveName(curves[index])));
    } else if (into >= 0) {
        reading.moveTo(curves[index], column);
        point.moveTo(column);
    }
    if (!progress.active) {
        // Played to its end (or the server went away while it played): the reading there.
        sweeping = false;
        following.stop();
        point.announce(QString::fromStdString(reading.here()));
    }
}

void ReadingSound::sayNoOutput()
{
    if (toldNoOutput)
        return;
    toldNoOutput = true;
    point.announce(QString::fromUtf8(noOutput));
}

kurvalon::SoundOutput *ReadingSound::output()
{
    if (sound || moduleTried)
        return sound.get();
    moduleTried = true;
    // Beside the program, never from a search path: bin/kurvalon loads lib/kurvalon/modules/....
    module.setFileName(QCoreApplication::applicationDirPath()
                       + QStringLiteral("/../" KURVALON_SOUND_MODULE));
    const auto create = reinterpret_cast<kurvalon::CreateSoundOutput>(
        module.resolve(kurvalon::createSoundOutputName));
    if (create)
        sound.reset(create());
    return sound.get();
}
