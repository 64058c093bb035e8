// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "tests/x11/input.h"

#include <X11/extensions/XTest.h>

#include <vector>

namespace x11 {

bool hasXTest(Display *dpy)
{
    // Xlib fills in all four, so they need somewhere to go; only the returned answer is used.
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    return XTestQueryExtension(dpy, &event, &error, &major, &minor);
}

void movePointerTo(Display *dpy, Point screenPoint)
{
    // Screen -1 stands for the screen the pointer is on at the moment.
    XTestFakeMotionEvent(dpy, -1, screenPoint.x, screenPoint.y, CurrentTime);
    XSync(dpy, False);
}

void clickAt(Display *dpy, Point screenPoint, unsigned int button)
{
    // The motion has to come first: a fake button event carries no position and lands wherever the
    // pointer is.
    XTestFakeMotionEvent(dpy, -1, screenPoint.x, screenPoint.y, CurrentTime);
    XTestFakeButtonEvent(dpy, button, True, CurrentTime);
    XTestFakeButtonEvent(dpy, button, False, CurrentTime);
    XSync(dpy, False);
}

void doubleClickAt(Display *dpy, Point screenPoint)
{
    XTestFakeMotionEvent(dpy, -1, screenPoint.x, screenPoint.y, CurrentTime);
    // No delay between the clicks and no motion either, so they fall within a client's
    // double-click time and distance.
    for (int click = 0; click < 2; ++click) {
        XTestFakeButtonEvent(dpy, 1, True, CurrentTime);
        XTestFakeButtonEvent(dpy, 1, False, CurrentTime);
    }
    XSync(dpy, False);
}

void pressKey(Display *dpy, KeySym keysym)
{
    // Only the key itself is pressed, without modifiers: a keysym that needs Shift gives the key's
    // unshifted meaning.
    const KeyCode key = XKeysymToKeycode(dpy, keysym);
    XTestFakeKeyEvent(dpy, key, True, CurrentTime);
    XTestFakeKeyEvent(dpy, key, False, CurrentTime);
    XSync(dpy, False);
}

// A key set down stays down in the X server until a second call with down false.
void setKey(Display *dpy, KeySym keysym, bool down)
{
    XTestFakeKeyEvent(dpy, XKeysymToKeycode(dpy, keysym), down ? True : False, CurrentTime);
    XSync(dpy, False);
}

void pressChord(Display *dpy, std::initializer_list<KeySym> keysyms,
                const std::function<void()> &whileTheFirstIsHeld)
{
    std::vector<KeyCode> keys;
    for (const KeySym keysym : keysyms)
        keys.push_back(XKeysymToKeycode(dpy, keysym));
    // The release loop and keys.front() below both need at least one key.
    if (keys.empty())
        return;
    for (const KeyCode key : keys)
        XTestFakeKeyEvent(dpy, key, True, CurrentTime);
    // Stops one short of the first key. For keys A, B, C this releases C, then B, and leaves A
    // held; with a single key it releases nothing.
    for (auto key = keys.rbegin(); key + 1 != keys.rend(); ++key)
        XTestFakeKeyEvent(dpy, *key, False, CurrentTime);
    // The server must have the releases before the callback runs, or the callback could wait for
    // an effect of events still in Xlib's buffer.
    XSync(dpy, False);
    if (whileTheFirstIsHeld)
        whileTheFirstIsHeld();
    XTestFakeKeyEvent(dpy, keys.front(), False, CurrentTime);
    XSync(dpy, False);
}

} // namespace x11
