/*
 * Input is faked on Qt's own X connection, which display() looks up for each call, and XFlush
 * sends it without waiting, so the effect shows only once Qt has read the resulting events.
 */
#include "tests/gui/x11_input.h"

#include "tests/gui/window_system.h"

#include <QGuiApplication>
#include <QScreen>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <vector>

namespace x11_input {

namespace {

Display *display()
{
    if (!window_system::isX11())
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

} // namespace

bool movePointerTo(QPoint global)
{
    Display *dpy = display();
    if (!dpy)
        return false;
    // XTEST takes the server's pixels: at a ratio of 1.5 the point (101, 40) becomes (151, 60),
    // the fraction cut off.
    const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    XTestFakeMotionEvent(dpy, -1, static_cast<int>(global.x() * ratio),
                         static_cast<int>(global.y() * ratio), CurrentTime);
    XFlush(dpy);
    return true;
}

bool pressChord(std::initializer_list<unsigned long> keySymbols)
{
    Display *dpy = display();
    if (!dpy)
        return false;
    std::vector<unsigned int> codes;
    // All symbols are looked up before the first press, so one without a key returns false and
    // leaves no key held down.
    for (const unsigned long symbol : keySymbols) {
        const KeyCode code = XKeysymToKeycode(dpy, symbol);
        if (code == 0)
            return false;
        codes.push_back(code);
    }
    for (const unsigned int code : codes)
        XTestFakeKeyEvent(dpy, code, True, CurrentTime);
    for (auto code = codes.rbegin(); code != codes.rend(); ++code)
        XTestFakeKeyEvent(dpy, *code, False, CurrentTime);
    XFlush(dpy);
    return true;
}

} // namespace x11_input
