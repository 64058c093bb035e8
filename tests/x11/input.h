// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include "tests/x11/geometry.h"

#include <X11/Xlib.h>

#include <functional>
#include <initializer_list>

// Input as the user's pointer and keyboard give it, through the X server (XTEST): it reaches
// whatever window lies at the point, or has the keyboard focus, as the window manager and the
// stacking order decide. Each returns once the X server has the events (XSync); a client sees
// them when it reads its events.
namespace x11 {

// Whether the X server has the XTEST extension.
bool hasXTest(Display *dpy);

// The pointer moved to a point of the screen and left there.
void movePointerTo(Display *dpy, Point screenPoint);
// A click there: the pointer moved, the button (1 the left one, 2 the middle one) pressed and
// released.
void clickAt(Display *dpy, Point screenPoint, unsigned int button = 1);
// Two left clicks at once at a point of the screen: a double click.
void doubleClickAt(Display *dpy, Point screenPoint);
// A press and release of the key with this keysym (XK_space, XK_Return).
void pressKey(Display *dpy, KeySym keysym);
// The key pressed (down) or let go; held, the X server repeats it as a keyboard does.
void setKey(Display *dpy, KeySym keysym, bool down);
// The keys pressed in this order and released in the opposite one (XK_Control_L, XK_Left:
// Ctrl+Left). The first goes up last, after whileTheFirstIsHeld has run: a window manager's
// switcher (Alt+Tab) acts when Alt is let go, and has to have read the Tab first.
void pressChord(Display *dpy, std::initializer_list<KeySym> keysyms,
                const std::function<void()> &whileTheFirstIsHeld = {});

} // namespace x11
