// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

namespace x11 {
class ActivationListener;
}

// What the window system itself holds of a window, read from the X server where the program
// runs on X11 (QT_QPA_PLATFORM=xcb), so that the tests compare the screen and not only what a
// widget believes. On other platforms the functions answer nullopt or empty, and the tests that
// need them skip. Here the widgets become X windows and points on Qt's own connection, and the
// waits run Qt's event loop; the X client itself is tests/x11 (no Qt).
namespace window_system {

// Whether the program talks to an X server (and a window manager may manage its windows).
bool isX11();
// Whether a window manager runs on that X server (it announces itself on the root window).
bool hasWindowManager();

// Waits until the window manager has let go of every hidden window of the program (reparented it
// back to the root window). Showing a window again while its manager still holds the old frame
// races the manager; a user's next click comes long after, a test's must wait.
void waitForWithdrawals();

// Input as the user's pointer and keyboard give it, through the X server (XTEST): a click at a
// point of the screen, in the X server's pixels, whatever window lies there (button 1 the left
// one, 2 the middle one); and a left click at the middle of a widget, where the X server has it.
// Each returns once the X server has the events; Qt sees them when its event loop runs. Nothing
// on other platforms.
void clickAt(QPoint screenPoint, unsigned int button = 1);
void clickOn(const QWidget &widget);
// Two left clicks at once at a point of the screen: a double click.
void doubleClickAt(QPoint screenPoint);
// The pointer moved to a point of the screen, in the X server's pixels, and left there.
void movePointerTo(QPoint screenPoint);
// A press and release of the key with this X keysym (XK_space, XK_Return), to the window that has
// the focus.
void pressKey(unsigned long keysym);
// The key pressed (down) or let go, to the window that has the focus; held down, the X server
// repeats it as it repeats a user's key.
void setKey(unsigned long keysym, bool down);
// The keys pressed in this order and released in the opposite one, the first a moment after the
// others (XK_Alt_L, XK_Tab: Alt+Tab).
void pressChord(std::initializer_list<unsigned long> keysyms);
// Where the X server has the middle of the widget on the screen.
std::optional<QPoint> screenPointOf(const QWidget &widget);
// Where it has the logical pixel of the widget: the middle of the pixel's device block, which Qt
// maps back to that pixel at any device pixel ratio.
std::optional<QPoint> screenPointOf(const QWidget &widget, QPoint pixel);
// Whether window (its frame) is the window on top at that point of the screen.
bool isOnTopAt(const QWidget &window, QPoint screenPoint);

// Waits until what the program asked of the window system has happened, as it has by the time a
// user's next click comes: every visible window of the program mapped, framed and exposed, and
// Qt's active window the one the X server gives the focus to.
void settle();

// Returns once the window manager has handled what the program did so far (its requests, and
// the windows it showed, hid and destroyed): a round trip to the window manager.
void syncWithWindowManager();

// From here on every top-level window of the application, before its native window is
// destroyed, waits until the window manager has handled what was done with it
// (syncWithWindowManager). metacity 3.46 dies of an X error when a window it has not yet caught
// up with is destroyed (BadWindow from XSelectInput on the window that _NET_WM_USER_TIME_WINDOW
// names, a call it makes without an error trap); tests that end a few milliseconds after showing
// a window made that likely on a loaded machine. A user's windows live longer than the window
// manager's backlog.
void letTheWindowManagerFinishBeforeWindowsGo(QApplication &application);

// A press and release of a Shift key, which no window of the program reacts to: the user's input
// time that a window manager's focus-stealing prevention asks of an activation request, for the
// tests whose input is QTest's and so never reaches the X server. The program's own request
// still has to come; only its time is the user's. Counted (userTimeStandIns) and said in the
// test's output.
void standInForUserTime();
int userTimeStandIns();

// What a task list does for the user, as a pager's requests that window managers grant at once
// (tests/x11/window_manager.h): activating a window (which also restores a minimized one),
// minimizing it, and maximizing it as the frame's maximize button does it.
void activateAsATaskListDoes(const QWidget &window);
void minimizeAsATaskListDoes(const QWidget &window);
void maximizeAsTheFrameDoes(const QWidget &window);
// The user moves the window's frame to this corner (the X server's pixels), the window manager
// doing it as for a drag of the title bar or a pager.
void moveAsTheUserDoes(const QWidget &window, QPoint frameCorner);

// The activation requests that the program itself sends to the window manager (_NET_ACTIVE_WINDOW
// from an application, source 1): what a test of the program's activation checks, rather than
// which window the window manager happened to focus (x11::ActivationListener).
class ActivationRequests
{
public:
    ActivationRequests();
    ~ActivationRequests();
    ActivationRequests(const ActivationRequests &) = delete;
    ActivationRequests &operator=(const ActivationRequests &) = delete;

    // Whether it listens (an X server is there).
    bool listening() const;
    // The requests for window that reached the X server since the last call, all read now.
    int takeFor(const QWidget &window);
    // The requests since the last call, for any window, in order, as X window ids.
    std::vector<unsigned long> take();

private:
    std::unique_ptr<x11::ActivationListener> listener;
};

// Whether the window manager manages the window and has framed it (mapped, with
// _NET_FRAME_EXTENTS), as it is when a user sees it; and how many windows it manages
// (_NET_CLIENT_LIST), boxes and windows left out of task lists included.
bool isFramed(const QWidget &window);
int managedWindowCount();

// Where the X server has the top-left corner of the window's frame: the client area's corner on
// the root window minus the frame extents the window manager announced (_NET_FRAME_EXTENTS).
std::optional<QPoint> framePosition(const QWidget &window);
// The middle of the frame's lower edge, below the client area, where a click is one on the frame
// (which raises the window, and reaches nothing of the program); nothing where the window manager
// announced no lower edge.
std::optional<QPoint> frameLowerEdgeOf(const QWidget &window);

// Where the X server has the window's frame: its corner as framePosition gives it, its size the
// client area's plus the frame extents. And the work area that the window manager announces for
// the current desktop (_NET_WORKAREA): the screen less its panels. Both in the X server's pixels.
std::optional<QRect> frameGeometry(const QWidget &window);
std::optional<QRect> workArea();
// The size of the window's client area on the X server, in its pixels.
std::optional<QSize> clientSize(const QWidget &window);
// Where the X server has the widget on the screen, in its pixels.
std::optional<QRect> screenRectOf(const QWidget &widget);
// The screen in the X server's pixels: the root window's geometry.
std::optional<QRect> screenRect();

// Whether the X server shows the window: mapped and viewable (a minimized, that is iconified,
// or hidden window is not).
std::optional<bool> isViewable(const QWidget &window);

// The window's icon as the X server holds it (_NET_WM_ICON), which window managers draw in title
// bars, task lists and switchers: per image its width, its height, then its pixels.
std::vector<unsigned long> iconOf(const QWidget &window);

// The client area's pixels as the X server holds them, at device resolution.
QImage grabClientArea(const QWidget &window);

// Asks the X server (through the window manager) to give the window's client area this size,
// waits until it has it without letting the program paint, and returns what the X server shows
// in the client area then: what the user sees of a grown window before the program paints the
// new part. Null on other platforms or when the size did not come.
QImage grownBeforePainting(const QWidget &window, QSize size);

// The titles of the windows that a task list shows (x11::taskbarEntries: libwnck's rule).
QStringList taskbarEntries();

} // namespace window_system
