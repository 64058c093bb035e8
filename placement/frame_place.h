// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>

#include <memory>
#include <optional>

class QWidget;

// Keeps a top-level window's frame where the program and the user left it, and its window state,
// from one showing to the next, and the window within the screen's reach.
//
// A window manager takes a hidden window's frame away and, on X11, tells Qt of the bare client
// area; shown again, Qt would then put the client area where the frame belongs (the window
// moves by the frame's size each time), drop a maximized state, and a move made while the window
// was hidden may be overwritten by the window manager's late answer to the hiding. So the place
// is remembered here, when the window is hidden or moved by the program, and given back as the
// frame's corner just before the window is mapped again.
//
// Each showing keeps the window inside the available area of its screen (the work area without
// panels): a place and size that fit stay exactly as they are; otherwise the frame moves into the
// area, keeping its size, and shrinks only where it is larger than the area. Where the frame that
// the window manager draws is not known yet (the program's first window) and the window comes
// near the area's edge, the window manager is asked for it before the window is mapped.
//
// With several monitors a window opens where the user works: a window that follows another (the
// main window) opens on the monitor that holds the larger part of that one, at the same place
// from its top-left corner as its own place lies from its monitor's; any other window opens on
// the primary monitor the first time.
class WindowManagerAnswer;

class FramePlace : public QObject
{
public:
    // Watches window, which owns it.
    explicit FramePlace(QWidget &window);
    ~FramePlace() override;

    // From here on the window opens on the monitor of leader, which outlives it.
    void opensBeside(const QWidget &leader);
    // Where a window about to open at this frame corner opens: on the leader's monitor, or for the
    // first showing of a window without one, on the primary monitor.
    QPoint opening(QPoint corner) const;

    // Moves the frame's top-left corner to this screen point and gives the client area this size,
    // whether the window is shown or hidden; a shown window asks the window system once.
    void place(QPoint corner, QSize clientSize);
    // Whether the window manager has framed the window in its present state: not so from the
    // moment a shown window is asked to leave a maximized state until its answer.
    bool frameKnown() const { return !leftSizedState; }
    // Where the frame's top-left corner is, or is to be after the last move.
    QPoint position() const;
    // The window is to come back in the normal state, not in the state it was hidden in; a
    // shown window has just been asked to leave a maximized or full-screen state.
    void forgetWindowState(bool leftSizedState);

    // The frame's corner and the client size (as a rectangle of the client's size at the frame's
    // corner) that keep the window inside the available area of the screen it is to be on.
    QRect fitted(QPoint corner, QSize clientSize) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Shown, just asked to leave a maximized state, and the normal state's frame known: Qt's
    // frame is the old state's until the window manager answers.
    bool awaitsNormalFrame() const;
    // The frame around the client area in the normal state: this window's as the window manager
    // last drew it, else that of another framed window of the program (the same window manager
    // draws the same frame), else none known.
    std::optional<QMargins> frameMargins() const;
    // The same with margins given.
    QRect fittedWith(QPoint corner, QSize clientSize, const QMargins &margins) const;
    // Where a hidden window is to be shown: fitted with the frame known, or else asked of the
    // window manager where the client area alone comes near the area's edge.
    QRect fittedForShowing(QPoint corner, QSize clientSize);
    // Places a hidden window's frame for its mapping.
    void placeHidden(QPoint corner, QSize clientSize);

    QWidget &window;
    const QWidget *leader = nullptr;
    // The frame's corner and the window state to show the window with, once it was hidden.
    std::optional<QPoint> corner;
    Qt::WindowStates state = Qt::WindowNoState;
    // The frame around the client area in the normal state, where a window manager may frame a
    // window otherwise than maximized (no borders); and whether the next move is the first after
    // leaving that state.
    std::optional<QMargins> normalMargins;
    bool leftSizedState = false;
    std::unique_ptr<WindowManagerAnswer> answer;
};
