// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include "drawing/drawing_picture.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

// The drawing window "Zeichenebene". It owns the picture that the plot commands draw on
// (picture(), the DrawingSurface), paints it 1:1 in device pixels, tells it of every change of
// size, device pixel ratio and showing, and keeps the accessible description of what it shows.
//
// The arrow keys, Home and End and a left click move a reading point along the curves
// (ReadingPoint), announced for screen readers and shown over the picture (ReadingOverlay); the
// picture itself does not change. Its tooltip and the end of its description name the keys. H
// plays the reading's curve as sound, and each step its column's tone (ReadingSound).
//
// Ctrl+C (the platform's copy key) and the context menu's "Bild kopieren" (right click or the
// menu key) put the picture, at device resolution, on the clipboard.
//
// A top-level window of its own, transient for no other window, with no task-list entry of its own
// (on X11; on Wayland the desktop groups it with the main window by the program's app id). A
// close request only hides it.
//
// A preset's place and size go to the window system as one request, kept within the screen's
// available area (FramePlace). Under an X11 window manager the window then waits, a quarter of a
// second at most, for the window manager's answer (WindowManagerAnswer), and the picture takes
// the client size the window got: the plot is drawn for the window the user sees.
class FramePlace;
class QWindow;
class ReadingOverlay;
class ReadingPoint;
class ReadingSound;
class WindowManagerAnswer;

class TForm2 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm2(QWidget *parent = nullptr);
    ~TForm2() override;

    kurvalon::DrawingPicture &picture() { return drawing; }
    const kurvalon::DrawingPicture &picture() const { return drawing; }

    // From here on the window opens on the monitor of the main window, which outlives it: the
    // presets' places are taken from that monitor's top-left corner.
    void opensBeside(const QWidget &mainWindow);

    // Runs redraw, a replay of the plot commands, with the presets' sizes and places held back:
    // the picture is drawn for the client size the window has.
    void keepSizeDuring(const std::function<void()> &redraw);

    // A plot shows the window in front and leaves its activation to the end of the command,
    // after the picture and its description are done: this activates it if a plot showed it
    // since the last call. One activation per command.
    void activateAfterPlot();

signals:
    // The window system gave the window a client size of its own choosing soon after a plot
    // command (a compositor's tile or later configure on Wayland, a window manager's late or
    // second answer on X11): the picture shown is the one drawn for another size.
    void clientSizeChosen();
    // A plot command brought the window in front.
    void shownByPlot();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;

private:
    // The window as the picture sees it (kurvalon::PictureHost).
    class Host;

    // Leaves a maximized or full-screen state, for a preset's size and place; whether it was in
    // one.
    bool showNormalState();
    // Asks the window system for the frame's corner and client size asked for since the last
    // call, fitted to the screen, and waits for a shown window's answer.
    void sendGeometry();
    // Waits, bounded, for the window manager's answer to what was asked of it; the picture then
    // takes the client size the window got.
    void awaitWindowManager();
    // The accessible description: what a screen reader says the window shows.
    void describe(const kurvalon::DrawingRecord &shown);

    std::unique_ptr<Host> host;
    kurvalon::DrawingPicture drawing;
    FramePlace *place; // owned by the window, as its child
    ReadingOverlay *overlay; // the reading point over the picture, a child
    ReadingPoint
        *readingPoint; // the keys' reading of the curves (drawing/reading_point.h), a child
    ReadingSound *readingSound; // the reading for the ear (drawing/reading_sound.h), a child
    bool activationDue = false;
    // The window handle whose screen changes the picture follows.
    QPointer<QWindow> watchedHandle;
    std::unique_ptr<WindowManagerAnswer> answer;
    // The frame's corner and client size asked for and not yet sent (a preset in progress).
    std::optional<QRect> asked;
    bool inPreset = false;
    // The client size the window manager gave, until Qt hears of it.
    std::optional<QSize> answeredSize;
    // The client size the last plot command drew for, and since when.
    std::optional<QSize> drawnFor;
    QElapsedTimer sinceDrawn;
    bool keepingSize = false;
    // The compositor answered a preset with a size of its own (a tiling one): from then on until
    // the window is hidden, the presets keep the size it gives.
    bool compositorChooses = false;
    bool presetsHeld() const { return keepingSize || compositorChooses; }
    bool choiceAnnounced = false;
};
