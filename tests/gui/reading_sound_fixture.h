// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

// The sound tests' window set and keys (tests/gui/reading_sound_test.cpp and the others): the
// real windows, the keys through the X server where a window manager runs, and what a screen
// reader reads of the reading point.

#include "drawing/reading_point.h"
#include "drawing/reading_sound.h"
#include "reading/curve_sound.h"
#include "tests/gui/main_window_fixture.h"
#include "tests/gui/sound_recording.h"
#include "tests/reading/sound_analysis.h"

#include <QAccessible>
#include <QByteArray>

#include <X11/keysym.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

namespace reading_sound_test {

inline constexpr double rate = kurvalon::soundRate;

struct Key
{
    Qt::Key key;
    bool control;
    unsigned long keysym;
    // Typed with Shift where the X server's US keymap has it on a key's second level (plus).
    bool shift = false;
};
inline const Key hKey {Qt::Key_H, false, XK_h};
inline const Key escapeKey {Qt::Key_Escape, false, XK_Escape};
inline const Key rightKey {Qt::Key_Right, false, XK_Right};
inline const Key endKey {Qt::Key_End, false, XK_End};
inline const Key nextPointKey {Qt::Key_Right, true, XK_Right};
inline const Key previousPointKey {Qt::Key_Left, true, XK_Left};

// The RMS of the second difference: 0.003 at most for the tone, 0.065 and more with the rustle.
inline double roughness(const std::vector<double> &x)
{
    std::vector<double> second;
    for (std::size_t n = 2; n < x.size(); ++n)
        second.push_back(x[n] - 2 * x[n - 1] + x[n - 2]);
    return sound_analysis::rms(second);
}

inline double milliseconds(SoundRecording::Clock::duration span)
{
    return std::chrono::duration<double, std::milli>(span).count();
}

// The sound server this test's sounds go to, for as long as it lives; the one before again after.
class SoundServerAddress
{
public:
    explicit SoundServerAddress(const QByteArray &address)
        : before(qgetenv("PULSE_SERVER"))
    {
        qputenv("PULSE_SERVER", address);
    }
    ~SoundServerAddress() { qputenv("PULSE_SERVER", before); }
    SoundServerAddress(const SoundServerAddress &) = delete;
    SoundServerAddress &operator=(const SoundServerAddress &) = delete;

private:
    QByteArray before;
};

class ReadingSoundTest : public MainWindowFixture
{
protected:
    ReadingSoundTest() { useDecimalSeparator(form1(), ','); }

    // The key as the keyboard gives it: through the X server under a window manager, to the
    // window that has the focus.
    void press(const Key &key)
    {
        if (window_system::hasWindowManager()) {
            if (key.control)
                window_system::pressChord({XK_Control_L, key.keysym});
            else if (key.shift)
                window_system::pressChord({XK_Shift_L, key.keysym});
            else
                window_system::pressKey(key.keysym);
        } else {
            QTest::keyClick(form2().windowHandle(), key.key,
                            key.control ? Qt::ControlModifier : Qt::NoModifier);
        }
    }

    ReadingPoint &point() { return *form2().findChild<ReadingPoint *>(); }

    // What a screen reader reads: the name of the reading point that has the focus.
    std::string heardName()
    {
        QWidget *focus = QApplication::focusWidget();
        // The reading point is the drawing window's own children (drawing/reading_point.h).
        if (!focus || focus->parentWidget() != &form2())
            return "<the focus is not on the reading point>";
        return focus->accessibleName().toStdString();
    }

    bool waitToHear(const std::string &text, int limit = 5000)
    {
        return QTest::qWaitFor([&] { return heardName() == text; }, limit);
    }
};

} // namespace reading_sound_test
