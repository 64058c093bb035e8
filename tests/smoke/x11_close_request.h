#pragma once

#include <X11/Xlib.h>

// The close request a window manager sends for the close box or Alt+F4: a WM_PROTOCOLS client
// message carrying WM_DELETE_WINDOW. The program ends as if its close box were clicked.
inline void sendCloseRequest(Display *display, Window window)
{
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}
