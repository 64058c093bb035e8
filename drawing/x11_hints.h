// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

class QColor;
class QPoint;
class QSize;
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

// At a scale factor other than 1 (QT_SCALE_FACTOR=1.5, or 2 with a frame of an odd number of
// pixels) Qt puts a shown window's client area at the frame's corner plus the frame's size in
// logical pixels, rounded, and the frame lands a pixel beside the corner the program asked for.
// This asks the X server for the client area where the frame's corner, in the X server's pixels
// as Qt places a new window, plus the frame the window manager announces (_NET_FRAME_EXTENTS)
// puts it, with WM_NORMAL_HINTS saying so (Static gravity). The client size goes with it in the
// X server's pixels by the rule of a new window's mapping, a half pixel rounded down (595 at
// 1.5: 892): Qt's request for a shown window rounds it up, and a window manager that grants
// sizes as asked (xfwm4) gave 893 after one plot and 892 after the next. Nothing at scale 1,
// where Qt is exact, or for a hidden window.
void placeFrameExactly(QWidget &window, QPoint corner, QSize clientSize);

} // namespace kurvalon::x11
