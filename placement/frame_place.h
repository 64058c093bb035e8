#pragma once

#include <QObject>
#include <QPoint>

#include <optional>

class QWidget;

// Keeps a top-level window's frame where the program and the user left it, and its window state,
// from one showing to the next.
//
// A window manager takes a hidden window's frame away and, on X11, tells Qt of the bare client
// area; shown again, Qt would then put the client area where the frame belongs (the window
// moves by the frame's size each time), drop a maximized state, and a move made while the window
// was hidden may be overwritten by the window manager's late answer to the hiding. So the place
// is remembered here, when the window is hidden or moved by the program, and given back through
// the platform window just before the window is mapped again.
class FramePlace : public QObject
{
public:
    // Watches window, which owns it.
    explicit FramePlace(QWidget &window);

    // Moves the frame's top-left corner to this screen point, whether the window is shown or
    // hidden.
    void move(QPoint corner);
    // Whether the window manager has framed the window in its present state: not so from the
    // moment a shown window is asked to leave a maximized state until its answer.
    bool frameKnown() const { return !leftSizedState; }
    // Where the frame's top-left corner is, or is to be after the last move.
    QPoint position() const;
    // The window is to come back in the normal state, not in the state it was hidden in; a
    // shown window has just been asked to leave a maximized or full-screen state.
    void forgetWindowState(bool leftSizedState);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Shown, just asked to leave a maximized state, and the normal state's frame known: Qt's
    // frame is the old state's until the window manager answers.
    bool awaitsNormalFrame() const;

    QWidget &window;
    // The frame's corner and the window state to show the window with, once it was hidden.
    std::optional<QPoint> corner;
    // From the frame's corner to the client area's, as the window manager framed the window.
    QPoint frameOffset;
    Qt::WindowStates state = Qt::WindowNoState;
    // The same in the normal state, where a window manager may frame a window otherwise than
    // maximized (no borders); and whether the next move is the first after leaving that state.
    std::optional<QPoint> normalFrameOffset;
    bool leftSizedState = false;
};
