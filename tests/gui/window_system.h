#pragma once

#include <QImage>
#include <QPoint>
#include <QStringList>
#include <QWidget>

#include <optional>

// What the window system itself holds of a window, read from the X server where the program
// runs on X11 (QT_QPA_PLATFORM=xcb), so that the tests compare the screen and not only what a
// widget believes. On other platforms the functions answer nullopt or empty, and the tests that
// need them skip.
namespace window_system {

// Whether the program talks to an X server (and a window manager may manage its windows).
bool isX11();
// Whether a window manager runs on that X server (it announces itself on the root window).
bool hasWindowManager();

// Waits until the window manager has let go of every hidden window of the program (reparented it
// back to the root window). Showing a window again while its manager still holds the old frame
// races the manager; a user's next click comes long after, a test's must wait.
void waitForWithdrawals();

// Gives the window the input focus the way a click of the user's makes the window manager do it,
// for the window managers that refuse an activation request without a recent user time (the
// tests' synthetic input never reaches the X server, so their requests have none). Nothing on
// other platforms.
void focusAsAUserClickWould(const QWidget &window);

// Where the X server has the top-left corner of the window's frame: the client area's corner on
// the root window minus the frame extents the window manager announced (_NET_FRAME_EXTENTS).
std::optional<QPoint> framePosition(const QWidget &window);

// Whether the X server shows the window: mapped and viewable (a minimized, that is iconified,
// or hidden window is not).
std::optional<bool> isViewable(const QWidget &window);

// The client area's pixels as the X server holds them, at device resolution.
QImage grabClientArea(const QWidget &window);

// The titles of the windows that a taskbar lists: the window manager's client list without the
// windows that ask to be skipped (_NET_WM_STATE_SKIP_TASKBAR) and without dialogs transient for
// another window (the rule of GNOME's, Xfce's and LXDE's task lists).
QStringList taskbarEntries();

} // namespace window_system
