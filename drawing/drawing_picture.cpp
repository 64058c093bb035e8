// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "drawing/drawing_picture.h"

#include "curves/line_raster.h"
#include "curves/readable_background.h"
#include "drawing/colour_conversion.h"
#include "drawing/device_pixels.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace kurvalon {

namespace {

// The frame and caption bar that the plot counts in, whatever the window manager draws: the
// outer size is the client size plus these, so the plot lands on the same pixels on every desktop.
constexpr std::int32_t frameAcross = 8;
constexpr std::int32_t frameDown = 27;

} // namespace

DrawingPicture::DrawingPicture(PictureHost &host)
    : host(host)
{
}

void DrawingPicture::setClientHeight(std::int32_t height)
{
    host.resizeClient(QSize(host.clientSize().width(), height));
    // A hidden window gets its resize event only when shown; the image must follow now.
    adoptClientSize();
}

void DrawingPicture::setClientWidth(std::int32_t width)
{
    host.resizeClient(QSize(width, host.clientSize().height()));
    adoptClientSize();
}

void DrawingPicture::setLeft(std::int32_t left)
{
    host.placeFrame(QPoint(left, host.framePosition().y()));
}

void DrawingPicture::setTop(std::int32_t top)
{
    host.placeFrame(QPoint(host.framePosition().x(), top));
}

void DrawingPicture::beginPreset()
{
    host.beginGeometry();
}

void DrawingPicture::endPreset()
{
    host.endGeometry();
    // The window may have given the preset another size than the one its steps asked for.
    adoptClientSize();
}

std::int32_t DrawingPicture::outerWidth() const
{
    return host.clientSize().width() + frameAcross;
}

std::int32_t DrawingPicture::outerHeight() const
{
    return host.clientSize().height() + frameDown;
}

void DrawingPicture::show()
{
    host.bringToFront();
}

void DrawingPicture::repaint()
{
    erase();
    markDirty(QRect(QPoint(0, 0), host.clientSize()));
}

void DrawingPicture::plotDrawn(const DrawnPlot &plot, char decimalSeparator)
{
    shown.plotDrawn(plot, decimalSeparator);
    host.describe(shown);
}

void DrawingPicture::erase()
{
    fillDue = true;
    shown.erase();
    host.describe(shown);
}

void DrawingPicture::restartEmpty()
{
    adoptClientSize();
    erase();
    painted();
}

void DrawingPicture::setPenColor(TColor color)
{
    penRgb = rgbOf(color);
}

void DrawingPicture::moveTo(std::int32_t x, std::int32_t y)
{
    penX = x;
    penY = y;
}

void DrawingPicture::lineTo(std::int32_t x, std::int32_t y)
{
    fillIfDue();
    if (!backing.isNull()) {
        auto *const pixels = reinterpret_cast<QRgb *>(backing.bits());
        const qsizetype stride = backing.bytesPerLine() / qsizetype(sizeof(QRgb));
        const QRgb rgb = penRgb;
        const bool onePixelEach = wholeRatio == 1;
        // The pixels come in order along a straight line, so the first and the last span them.
        bool drawn = false;
        QPoint first;
        QPoint last;
        rasterLine(penX, penY, x, y, logical.width(), logical.height(),
                   [&](std::int32_t px, std::int32_t py) {
                       if (onePixelEach)
                           pixels[qsizetype(py) * stride + px] = rgb;
                       else
                           plotBlock(px, py);
                       if (!drawn)
                           first = QPoint(px, py);
                       last = QPoint(px, py);
                       drawn = true;
                   });
        if (drawn)
            markDirty(QRect::span(first, last));
    }
    penX = x;
    penY = y;
}

void DrawingPicture::plotBlock(std::int32_t x, std::int32_t y)
{
    const QRgb rgb = penRgb;
    const int left = wholeRatio > 0 ? x * wholeRatio : devicepixels::edge(x, ratio);
    const int right = wholeRatio > 0 ? left + wholeRatio : devicepixels::edge(x + 1, ratio);
    const int top = wholeRatio > 0 ? y * wholeRatio : devicepixels::edge(y, ratio);
    const int bottom = wholeRatio > 0 ? top + wholeRatio : devicepixels::edge(y + 1, ratio);
    for (int row = top; row < bottom; ++row) {
        auto *const line = reinterpret_cast<QRgb *>(backing.scanLine(row));
        std::fill(line + left, line + right, rgb);
    }
}

QColor DrawingPicture::background() const
{
    return QColor(rgbOf(drawingBackground(colorOf(host.buttonFace()))));
}

void DrawingPicture::copyToClipboard() const
{
    QGuiApplication::clipboard()->setImage(image());
}

void DrawingPicture::fillIfDue() const
{
    if (!fillDue)
        return;
    backing.fill(background());
    fillDue = false;
}

void DrawingPicture::adoptClientSize()
{
    using devicepixels::extent;
    const QSize client = host.clientSize();
    const qreal newRatio = host.deviceRatio();
    if (logical == client && ratio == newRatio)
        return;
    // An image still to be filled holds only the background: nothing to keep.
    QImage old = fillDue ? QImage() : backing;
    // At a new ratio every logical pixel takes its new device block whole: nearest neighbour
    // keeps the plot sharp (each old block has one colour).
    if (newRatio != ratio && !old.isNull())
        old = old.scaled(extent(logical.width(), newRatio), extent(logical.height(), newRatio),
                         Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QImage fresh(extent(client.width(), newRatio), extent(client.height(), newRatio),
                 QImage::Format_RGB32);
    fresh.setDevicePixelRatio(newRatio);
    fillDue = old.isNull();
    if (!fillDue)
        fresh.fill(background());
    const int keptWidth = fresh.isNull() ? 0 : std::min(client.width(), logical.width());
    const int keptHeight = fresh.isNull() ? 0 : std::min(client.height(), logical.height());
    const int keptDeviceWidth = std::min({extent(keptWidth, newRatio), fresh.width(), old.width()});
    const int keptDeviceHeight
        = std::min({extent(keptHeight, newRatio), fresh.height(), old.height()});
    if (keptDeviceWidth > 0) {
        const auto rowBytes = static_cast<std::size_t>(keptDeviceWidth) * sizeof(QRgb);
        for (int row = 0; row < keptDeviceHeight; ++row)
            std::memcpy(fresh.scanLine(row), old.constScanLine(row), rowBytes);
    }
    const QRect kept(0, 0, keptWidth, keptHeight);
    const bool ratioChanged = newRatio != ratio;
    backing = std::move(fresh);
    logical = backing.isNull() ? QSize(0, 0) : client;
    shown.clientResized(logical.width(), logical.height());
    host.describe(shown);
    ratio = newRatio;
    wholeRatio = newRatio == std::floor(newRatio) ? static_cast<int>(newRatio) : 0;
    const QRect whole(QPoint(0, 0), client);
    if (ratioChanged)
        markDirty(whole);
    // The exposed area shows the background at the next paint, whatever Qt itself repaints.
    for (const QRect &exposed : QRegion(whole) - QRegion(kept))
        markDirty(exposed);
}

void DrawingPicture::markDirty(const QRect &area)
{
    if (pendingPaint.contains(area))
        return;
    pendingPaint |= area;
    host.paintLater(pendingPaint);
}

} // namespace kurvalon
