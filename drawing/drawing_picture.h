// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include "curves/drawing_surface.h"
#include "curves/plot_listener.h"
#include "drawing/picture_host.h"
#include "reading/drawing_description.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>

#include <cstdint>

namespace kurvalon {

// The picture of the drawing window: the DrawingSurface the plot commands draw on, and the
// PlotListener they tell of their presets and of what they drew.
//
// Every line goes straight into a retained image of the client size; the window copies it to the
// screen when Qt asks. So a paint that the window system asks for (uncovered, restored, exposed)
// shows the plot again instead of erasing it; only repaint(), showing a hidden window and the
// area that a geometry change exposes show the background.
//
// The plot works in logical pixels. At a device pixel ratio above 1 the image has device pixels
// and each logical pixel of a line fills its whole device block, so lines stay one logical pixel
// wide and sharp.
//
// It keeps the record of what it shows (DrawingRecord) and hands it to the host at every change.
// Geometry and showing are the window's: it asks the host for them.
class DrawingPicture : public DrawingSurface, public PlotListener
{
public:
    explicit DrawingPicture(PictureHost &host);
    DrawingPicture(const DrawingPicture &) = delete;
    DrawingPicture &operator=(const DrawingPicture &) = delete;

    void setClientHeight(std::int32_t height) override;
    void setClientWidth(std::int32_t width) override;
    void setLeft(std::int32_t left) override;
    void setTop(std::int32_t top) override;
    void beginPreset() override;
    void endPreset() override;
    std::int32_t outerWidth() const override;
    std::int32_t outerHeight() const override;
    void show() override;
    void repaint() override;
    void setPenColor(TColor color) override;
    void moveTo(std::int32_t x, std::int32_t y) override;
    void lineTo(std::int32_t x, std::int32_t y) override;
    void plotDrawn(const DrawnPlot &plot, char decimalSeparator) override;

    // Exactly what the client area shows, Format_RGB32, at device resolution: client size times
    // the device pixel ratio, which the image carries (at ratio 1, one pixel per client pixel).
    // Null, with size() (0, 0), only where the image could not be allocated.
    const QImage &image() const
    {
        fillIfDue();
        return backing;
    }
    // The client size the image was made for, in logical pixels.
    QSize size() const { return logical; }
    // What repaint() fills with: the host's button face, or a light one where black is not
    // readable on it (a dark theme).
    QColor background() const;

    // The host's client size or device pixel ratio may have changed: the image takes them,
    // keeping what fits (sharp, at a new ratio) and filling the rest.
    void adoptClientSize();
    // Shown after being hidden, or new: the image takes the client size and starts empty. What
    // was to be painted while hidden is forgotten; Qt paints a window that is shown whole.
    void restartEmpty();
    // The window has copied all that paintLater asked for to the screen.
    void painted() { pendingPaint = QRect(); }
    // Puts the image, at device resolution, on the clipboard.
    void copyToClipboard() const;

private:
    // Empties the image and the record of what it shows.
    void erase();
    // An image with nothing to keep is filled with the background at its first use, not when it
    // is made or erased: filling a window's worth of fresh memory takes most of a millisecond,
    // which start-up need not spend on the hidden drawing window.
    void fillIfDue() const;
    // Writes the logical pixel (x, y), inside the client area, as its device block.
    void plotBlock(std::int32_t x, std::int32_t y);
    void markDirty(const QRect &area);

    PictureHost &host;
    mutable QImage backing;
    mutable bool fillDue = false;
    DrawingRecord shown;
    // The image's device pixel ratio, and the same as a whole number of device pixels per logical
    // pixel where it is one (0 for a fractional ratio).
    qreal ratio = 1;
    int wholeRatio = 1;
    QSize logical {0, 0};
    QRgb penRgb = qRgb(0, 0, 0);
    std::int32_t penX = 0;
    std::int32_t penY = 0;
    // All that was handed to paintLater since the last paint: a line inside it needs no new call,
    // which keeps Qt's dirty region one rectangle however many segments a curve has.
    QRect pendingPaint;
};

} // namespace kurvalon
