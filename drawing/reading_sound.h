#pragma once

#include <QElapsedTimer>
#include <QLibrary>
#include <QObject>
#include <QTimer>

#include <cstddef>
#include <memory>

class QKeyEvent;
class QWidget;
class ReadingPoint;
namespace kurvalon {
class SoundOutput;
}

// The reading point for the ear (reading/curve_sound.h): H in the drawing window plays the
// reading's curve from the left edge to the right in 3 s, and each step of the reading point its
// column's tone for 80 ms. Escape or any other key stops the sound at once, and so do a new
// picture (a plot, "Clear", a change of the client size) and hiding the window. While the curve
// plays, the reading point moves with what is heard; where the sound stops (at the right edge,
// or where Escape stopped it) its reading is announced, with the curve's name.
//
// The sound goes to the desktop's sound server through a module loaded at the first sound
// (sound/sound_output.h): start-up maps none of the sound libraries. Nothing here waits for the
// server: the module connects and plays in a thread of its own, and while the curve plays a timer
// asks it how far the listener has heard. Where no sound server answers (none connects within
// 2 s, or the module cannot be loaded), the first H announces "Kein Tonausgang", once; the keys
// and their readings go on as without sound.
class ReadingSound : public QObject
{
public:
    static constexpr const char *noOutput = "Kein Tonausgang";

    ReadingSound(QWidget &window, ReadingPoint &point);
    ~ReadingSound() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void playCurve();
    void playStep();
    // Stops whatever sound plays; whether that was the curve.
    bool stop();
    void follow();
    void sayNoOutput();
    kurvalon::SoundOutput *output();

    QWidget &window;
    ReadingPoint &point;
    QLibrary module;
    std::unique_ptr<kurvalon::SoundOutput> sound;
    bool moduleTried = false;
    QTimer following;
    QElapsedTimer asked; // since the curve was asked for
    std::size_t columns = 0; // of the curve that plays, 0 while none does
    bool toldNoOutput = false;
};
