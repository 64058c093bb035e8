// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace kurvalon {

// A colour as $00BBGGRR: red in the lowest byte.
using TColor = std::uint32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clGreen = 0x008000; // the dark green 0, 128, 0

constexpr int redOf(TColor color)
{
    return static_cast<int>(color & 0xFFu);
}
constexpr int greenOf(TColor color)
{
    return static_cast<int>((color >> 8) & 0xFFu);
}
constexpr int blueOf(TColor color)
{
    return static_cast<int>((color >> 16) & 0xFFu);
}

// The pen the trace draws with. Coordinates are client-area pixels, origin top left, y downward;
// every 32-bit value is allowed, far outside the client area included.
class DrawingPen
{
public:
    virtual ~DrawingPen() = default;

    // The colour of the lines drawn from now on; it stays until set again.
    virtual void setPenColor(TColor color) = 0;
    virtual void moveTo(std::int32_t x, std::int32_t y) = 0;
    // A one-pixel line from the pen position to (x, y), the end pixel left out; (x, y) becomes
    // the pen position.
    virtual void lineTo(std::int32_t x, std::int32_t y) = 0;
};

// What the plotter needs of the drawing window: its place, size and showing, and the pen on its
// client area. What the window is told beside that is a PlotListener's (curves/plot_listener.h).
class DrawingSurface : public DrawingPen
{
public:
    // Resize at once so that the client area gets the size; the outer size follows. What is drawn
    // inside the remaining area stays; newly exposed area shows the background.
    virtual void setClientHeight(std::int32_t height) = 0;
    virtual void setClientWidth(std::int32_t width) = 0;
    // Move the frame's top-left corner to the screen point at once.
    virtual void setLeft(std::int32_t left) = 0;
    virtual void setTop(std::int32_t top) = 0;
    // The outer size, frame and caption bar included, after any limit the window system put on
    // the last geometry change.
    virtual std::int32_t outerWidth() const = 0;
    virtual std::int32_t outerHeight() const = 0;

    // Make visible (a hidden window shows only its background) and bring to the front as the
    // active window; any erasing this causes is finished on return.
    virtual void show() = 0;
    // Fill the whole client area with the background, erasing everything drawn.
    virtual void repaint() = 0;
};

} // namespace kurvalon
