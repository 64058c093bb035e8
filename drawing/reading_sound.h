// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include "reading/curve_sound.h"

#include <QElapsedTimer>
#include <QLibrary>
#include <QObject>
#include <QTimer>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QKeyEvent;
class QWidget;
class ReadingPoint;
namespace kurvalon {
class SoundOutput;
}

// The reading point for the ear (reading/curve_sound.h). Its keys in the drawing window, plain
// letters and digits of the main keyboard, none of a screen reader's (Orca takes Insert and the
// keypad):
//   H        the reading's curve from the left edge to the right,
//   R, L     from the reading point on to the right edge, or back to the left edge,
//   A        all curves one after another in drawing order, each named before it,
//   P        pause, and go on from where the point is,
//   1 .. 9   the sweep's length in seconds (3 at the start), said,
//   + and -  louder and softer in tenths (full at the start), said.
// Length and volume are kept for the session. Each step of the reading point plays its column's
// tone for 80 ms. Escape or any other key stops the sound at once, and so do a new picture (a
// plot, "Clear", a change of the client size) and hiding the window. While a curve plays, the
// reading point moves with what is heard; where the sound stops (at the edge, or where Escape or
// P stopped it) its reading is announced, with the curve's name. A key held down plays once.
//
// The sound goes to the desktop's sound server through a module loaded at the first sound
// (sound/sound_output.h): start-up maps none of the sound libraries. Nothing here waits for the
// server: the module connects and plays in a thread of its own, and while the curve plays a timer
// asks it how far the listener has heard. Where no sound server answers (none connects within
// 2 s of a curve's key, whatever key comes between, or the module cannot be loaded), that is
// announced: "Kein Tonausgang", once; the keys and their readings go on as without sound.
class ReadingSound : public QObject
{
public:
    static constexpr const char *noOutput = "Kein Tonausgang";

    ReadingSound(QWidget &window, ReadingPoint &point);
    ~ReadingSound() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // What a curve key plays: the reading's curve (from a column, either way) or all curves.
    struct Play
    {
        bool all = false;
        std::size_t from = 0; // the first column of the first curve
        bool leftward = false;
        bool onFromThePoint = false; // all curves from the point's one on
    };
    bool soundKey(const QKeyEvent &key);
    void play(Play what);
    void playStep();
    void pauseOrGoOn();
    void chooseLength(int seconds);
    void changeVolume(int by);
    // Stops whatever sound plays; whether that was a curve.
    bool stop();
    void follow();
    void sayNoOutput();
    kurvalon::SweepPlan plan(std::size_t from, bool leftward) const;
    kurvalon::SoundOutput *output();

    QWidget &window;
    ReadingPoint &point;
    QLibrary module;
    std::unique_ptr<kurvalon::SoundOutput> sound;
    bool moduleTried = false;
    QTimer following;
    QTimer patience; // for the server to answer a curve's sound, whatever stops the sound
    QElapsedTimer asked; // since the curve was asked for
    bool toldNoOutput = false;

    int seconds = kurvalon::firstSweep;
    int volume = kurvalon::volumeSteps; // tenths

    // Whether curves play: one, or all in drawing order (curves[i] starts at frame starts[i],
    // named once `named` passes it).
    bool sweeping = false;
    Play playing;
    std::vector<std::size_t> curves;
    std::vector<std::int64_t> starts;
    std::vector<std::size_t> widths;
    std::size_t named = 0;
    // P stopped it, and P goes on the same way.
    std::optional<Play> paused;

    // A held key repeats; Qt's own flag misses the repeats on X11 (see soundKey).
    std::optional<int> keyDown;
    std::optional<std::pair<int, quint64>> keyUp; // which key was let go, when
};
