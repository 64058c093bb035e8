#include "drawing/reading_sound.h"

#include "drawing/reading_point.h"
#include "reading/curve_sound.h"
#include "sound/sound_output.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

// The one key that plays the curve: H, also with Shift or Caps Lock.
bool isCurveKey(const QKeyEvent &key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    return key.key() == Qt::Key_H
        && (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier);
}

bool isEscape(const QKeyEvent &key)
{
    return key.key() == Qt::Key_Escape && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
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
    connect(&point, &ReadingPoint::stepped, this, &ReadingSound::playStep);
    connect(&point, &ReadingPoint::restarted, this, [this] { stop(); });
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
        const auto &key = *static_cast<QKeyEvent *>(event);
        if (!isCurveKey(key) && !isEscape(key))
            stop();
        break;
    }
    case QEvent::KeyPress: {
        const auto &key = *static_cast<QKeyEvent *>(event);
        if (isCurveKey(key)) {
            // Held down, H goes on playing rather than starting over with every repeat.
            if (!key.isAutoRepeat())
                playCurve();
            return true;
        }
        if (isEscape(key)) {
            if (!stop())
                return false;
            point.announce(QString::fromStdString(point.curveReading().here()));
            return true;
        }
        // Any other key stops the sound and does what it does.
        stop();
        break;
    }
    case QEvent::Hide:
        stop();
        break;
    default:
        break;
    }
    return false;
}

void ReadingSound::playCurve()
{
    stop();
    kurvalon::CurveReading &reading = point.curveReading();
    const kurvalon::SoundInput input = reading.soundInput();
    if (input.columns.empty()) {
        point.announce(QString::fromStdString(reading.here()));
        return;
    }
    kurvalon::SoundOutput *out = output();
    if (!out) {
        sayNoOutput();
        return;
    }
    const kurvalon::SoundBuffer buffer = kurvalon::sweepSound(input);
    out->play(buffer.samples.data(), static_cast<std::size_t>(buffer.frames()));
    columns = input.columns.size();
    asked.start();
    following.start();
}

void ReadingSound::playStep()
{
    stop();
    kurvalon::CurveReading &reading = point.curveReading();
    const auto marker = reading.marker();
    if (!marker)
        return;
    const kurvalon::SoundBuffer buffer
        = kurvalon::stepSound(reading.soundInput(), static_cast<std::size_t>(marker->column));
    if (buffer.frames() == 0)
        return;
    if (kurvalon::SoundOutput *out = output())
        out->play(buffer.samples.data(), static_cast<std::size_t>(buffer.frames()));
}

bool ReadingSound::stop()
{
    const bool curve = columns > 0;
    if (sound)
        sound->stop();
    following.stop();
    columns = 0;
    return curve;
}

void ReadingSound::follow()
{
    if (!sound || columns == 0) {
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
    point.moveTo(static_cast<std::int64_t>(kurvalon::sweepColumnAt(progress.heard, columns)));
    if (!progress.active) {
        // Played to its end (or the server went away while it played): the reading there.
        columns = 0;
        following.stop();
        point.announce(QString::fromStdString(point.curveReading().here()));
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
