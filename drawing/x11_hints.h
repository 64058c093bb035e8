#pragma once

class QColor;
class QWidget;

// What the drawing window tells an X11 window manager and the X server beyond what Qt tells them.
// Each function does nothing where the program does not run on X11.
namespace kurvalon::x11 {

// The drawing window is a top-level window of its own, so that windows stack freely, but it has
// no entry in task lists and pagers: the program has one, the main window's. Called while the
// window is not mapped (its show event comes before the mapping): adds
// _NET_WM_STATE_SKIP_TASKBAR and _NET_WM_STATE_SKIP_PAGER to its _NET_WM_STATE property, which the
// window manager reads when it maps the window.
void skipTaskListBeforeMapping(QWidget &window);

// The same for a mapped window, as a request to the window manager: it may have erased the
// property set above when it let go of the window at its last hiding, if that came late.
void askToSkipTaskList(QWidget &window);

// The colour the X server fills newly exposed parts of the window with until the program paints
// them (the window grows, or is uncovered): without it they show what Qt's default leaves there.
void setExposedAreaColour(QWidget &window, const QColor &colour);

} // namespace kurvalon::x11
