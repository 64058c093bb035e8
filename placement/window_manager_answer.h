// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include <QMargins>
#include <QSize>

#include <chrono>
#include <memory>
#include <optional>

class QWidget;

// The window manager's answer to what a window just asked of it, and a bounded wait for it.
//
// On X11 a window manager decides a window's frame, size and place: it may give another size
// than the one asked for (a screen too small, a tiling layout), and it answers a moment later,
// or, busy or stopped, much later. A picture drawn before the answer would be drawn for a window
// that the window has not got. So after its request the window waits for the answer, at most for
// the time given: the window mapped and exposed (a hidden window shown), the client size asked
// for or one the window manager chose instead (a shown window given a new size), or the frame the
// window manager will draw (asked for a hidden window).
//
// The answer is watched on a connection to the X server of its own, which receives the same
// events of the window as Qt's: the program runs no event loop meanwhile, as during any command,
// so neither the user's input nor anything else of the program's comes between (an event loop
// run inside a command also made a window manager refuse the command's activation afterwards).
// Qt learns of the answer from its own connection once the command is done. Elsewhere (Wayland,
// offscreen) there is nothing to wait for.
class WindowManagerAnswer
{
public:
    explicit WindowManagerAnswer(QWidget &window);
    ~WindowManagerAnswer();
    WindowManagerAnswer(const WindowManagerAnswer &) = delete;
    WindowManagerAnswer &operator=(const WindowManagerAnswer &) = delete;

    // Call right before the request: what the window manager says from here on answers it.
    void beforeRequest();
    // The shown window asked for this client size (logical pixels), having had before. Where it
    // also left a maximized or full-screen state, whose answer comes first with the size of the
    // state it returns to, only the size asked for ends the wait.
    void sizeAsked(QSize asked, QSize before, bool leftState);
    // The hidden window was just shown.
    void mappingAsked();
    // Waits for what was asked since beforeRequest, at most budget; nothing is awaited
    // afterwards. Returns the client size (logical pixels) the window manager last gave the
    // window meanwhile, if it gave one.
    std::optional<QSize> wait(std::chrono::milliseconds budget);

    // The frame that the window manager will draw around the hidden window, in logical pixels:
    // asked for (EWMH _NET_REQUEST_FRAME_EXTENTS) and waited for, at most budget. None where the
    // window manager does not answer such requests, or there is none.
    std::optional<QMargins> frameExtents(std::chrono::milliseconds budget);

private:
    struct Watch;

    QWidget &window;
    std::unique_ptr<Watch> watch;
};
