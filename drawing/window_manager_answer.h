#pragma once

#include <QAbstractNativeEventFilter>
#include <QSize>

#include <chrono>

class QEventLoop;
class QWidget;

// The window manager's answer to the geometry a window just asked for, and a bounded wait for it.
//
// On X11 a window manager decides a window's size and place: it may give another size than the
// one asked for (a screen too small, a tiling layout), and it answers a moment later, or, busy or
// stopped, much later. A picture drawn before the answer would be drawn for a window that the
// window has not got. So after its request the window waits for the answer: running the window
// system's events, and no user input, until the X server reports the window mapped and exposed
// (a hidden window shown), and the client size asked for or one the window manager chose instead
// (a shown window given a new size); at most for the time given. Elsewhere (Wayland, offscreen)
// there is nothing to wait for.
class WindowManagerAnswer : public QAbstractNativeEventFilter
{
public:
    explicit WindowManagerAnswer(QWidget &window);
    ~WindowManagerAnswer() override;
    WindowManagerAnswer(const WindowManagerAnswer &) = delete;
    WindowManagerAnswer &operator=(const WindowManagerAnswer &) = delete;

    // The shown window asked for this client size (logical pixels), having had before. Where it
    // also left a maximized or full-screen state, whose answer comes first with the size of the
    // state it returns to, only the size asked for ends the wait.
    void sizeAsked(QSize asked, QSize before, bool leftState);
    // The hidden window was just shown.
    void mappingAsked();
    // Waits for what was asked since the last wait, at most budget; nothing is awaited afterwards.
    void wait(std::chrono::milliseconds budget);

protected:
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    void listen();
    void answered();

    QWidget &window;
    unsigned int id = 0;
    bool listening = false;
    bool mappingAwaited = false;
    bool sizeAwaited = false;
    QSize asked;
    QSize before;
    bool onlyTheSizeAsked = false;
    QEventLoop *loop = nullptr;
};
