// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "drawing/reading_overlay.h"

#include "curves/plotter.h"
#include "curves/readable_background.h"
#include "drawing/colour_conversion.h"
#include "drawing/device_pixels.h"
#include "drawing/drawing_picture.h"

#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

using kurvalon::colorOf;
using kurvalon::rgbOf;
using kurvalon::devicepixels::edge;
using kurvalon::devicepixels::extent;

// In logical pixels. The ring: its line from 1.5 to 3.5 from the centre, the rim one pixel on
// either side of it; so the sample's pixel itself stays visible in the middle.
constexpr qreal ringInner = 1.5;
constexpr qreal ringOuter = 3.5;
constexpr qreal rimWidth = 1;
// The triangle: its apex on the edge, its base this far into the picture, this wide.
constexpr qreal triangleHeight = 7;
constexpr qreal triangleHalfWidth = 5;
// The box: the text's widest line, wrapped beyond; its padding, and its gap from the mark.
constexpr int textWidth = 260;
constexpr int padding = 4;
constexpr int gap = 4;

} // namespace

ReadingOverlay::ReadingOverlay(QWidget &window, const kurvalon::DrawingPicture &picture)
    : QObject(&window)
    , window(window)
    , picture(picture)
{
    window.installEventFilter(this);
}

void ReadingOverlay::show(std::optional<kurvalon::CurveReading::Marker> next)
{
    const QRect before = area();
    marker = std::move(next);
    window.update(before);
    window.update(area());
}

bool ReadingOverlay::shown() const
{
    return marker && window.isActiveWindow();
}

bool ReadingOverlay::eventFilter(QObject *watched, QEvent *event)
{
    // Shown only in the active window: it goes with the activation and comes back with it.
    if (watched == &window
        && (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate))
        window.update(area());
    return QObject::eventFilter(watched, event);
}

std::optional<ReadingOverlay::Layout> ReadingOverlay::layout() const
{
    if (!marker)
        return std::nullopt;
    const qreal ratio = window.devicePixelRatioF();
    const QSize client(extent(window.width(), ratio), extent(window.height(), ratio));
    const auto column = static_cast<int>(std::clamp<std::int64_t>(marker->column, 0, 1 << 24));
    const qreal middle = (edge(column, ratio) + edge(column + 1, ratio)) / 2.0;

    Layout parts {};
    parts.ratio = ratio;
    const qreal radius = (ringOuter + rimWidth) * ratio;
    if (marker->side == kurvalon::CurvePicture::Side::on) {
        const qreal row = (edge(marker->row, ratio) + edge(marker->row + 1, ratio)) / 2.0;
        parts.centre = QPointF(middle, row);
        parts.mark = QRect(QPoint(static_cast<int>(std::floor(middle - radius)),
                                  static_cast<int>(std::floor(row - radius))),
                           QPoint(static_cast<int>(std::ceil(middle + radius)),
                                  static_cast<int>(std::ceil(row + radius))));
    } else {
        const bool above = marker->side == kurvalon::CurvePicture::Side::above;
        parts.centre = QPointF(middle, above ? 0 : client.height());
        const int halfWidth = static_cast<int>(std::ceil((triangleHalfWidth + rimWidth) * ratio));
        const int height = static_cast<int>(std::ceil((triangleHeight + rimWidth) * ratio));
        const int left = static_cast<int>(std::floor(middle)) - halfWidth;
        parts.mark = QRect(left, above ? 0 : client.height() - height, 2 * halfWidth + 1, height);
    }

    // The box: the text's lines wrapped at textWidth, padded and bordered, beside the mark on
    // the right where it fits, else on the left, within the window.
    const QFontMetrics metrics(window.font());
    const QRect text = metrics.boundingRect(QRect(0, 0, textWidth, 1 << 16), Qt::TextWordWrap,
                                            QString::fromStdString(marker->text));
    const int border = std::max(1, static_cast<int>(std::round(ratio)));
    const int inset = border + extent(padding, ratio);
    const QSize box(extent(text.width(), ratio) + 2 * inset,
                    extent(text.height(), ratio) + 2 * inset);
    const int space = extent(gap, ratio);
    int left = parts.mark.right() + 1 + space;
    if (left + box.width() > client.width())
        left = parts.mark.left() - space - box.width();
    left = std::clamp(left, 0, std::max(0, client.width() - box.width()));
    const int top = std::clamp(static_cast<int>(std::round(parts.centre.y())) - box.height() / 2, 0,
                               std::max(0, client.height() - box.height()));
    parts.box = QRect(QPoint(left, top), box);
    parts.text = parts.box.adjusted(inset, inset, -inset, -inset);
    return parts;
}

namespace {

// The logical pixels that hold any of those device pixels.
QRect logicalPixels(const QRect &device, qreal ratio)
{
    const QPoint topLeft(static_cast<int>(std::floor(device.left() / ratio)),
                         static_cast<int>(std::floor(device.top() / ratio)));
    const QPoint bottomRight(static_cast<int>(std::ceil((device.right() + 1) / ratio)) - 1,
                             static_cast<int>(std::ceil((device.bottom() + 1) / ratio)) - 1);
    return QRect(topLeft, bottomRight);
}

} // namespace

QRect ReadingOverlay::area() const
{
    const std::optional<Layout> parts = layout();
    if (!parts)
        return {};
    return logicalPixels(parts->mark | parts->box, parts->ratio) & window.rect();
}

QRect ReadingOverlay::markArea() const
{
    const std::optional<Layout> parts = layout();
    if (!parts)
        return {};
    return logicalPixels(parts->mark, parts->ratio) & window.rect();
}

void ReadingOverlay::paintRing(QPainter &painter, const Layout &parts, QRgb ring, QRgb rim) const
{
    // Each device pixel by the distance of its middle from the centre, in logical pixels: a ring
    // of whole device pixels, the same on every side.
    QImage pixels(parts.mark.size(), QImage::Format_ARGB32_Premultiplied);
    pixels.fill(Qt::transparent);
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            const qreal distance = std::hypot(parts.mark.left() + x + 0.5 - parts.centre.x(),
                                              parts.mark.top() + y + 0.5 - parts.centre.y())
                / parts.ratio;
            if (distance >= ringInner && distance <= ringOuter)
                pixels.setPixel(x, y, ring);
            else if (distance >= ringInner - rimWidth && distance <= ringOuter + rimWidth)
                pixels.setPixel(x, y, rim);
        }
    }
    painter.drawImage(parts.mark.topLeft(), pixels);
}

void ReadingOverlay::paintTriangle(QPainter &painter, const Layout &parts, QRgb ring,
                                   QRgb rim) const
{
    const bool above = parts.centre.y() == 0;
    const qreal apex = parts.centre.y();
    const qreal base
        = above ? apex + triangleHeight * parts.ratio : apex - triangleHeight * parts.ratio;
    const qreal middle = std::floor(parts.centre.x()) + 0.5;
    const qreal half = triangleHalfWidth * parts.ratio;
    const QPolygonF triangle(
        {QPointF(middle, apex), QPointF(middle + half, base), QPointF(middle - half, base)});
    painter.setPen(QPen(QColor(rim), rimWidth * parts.ratio));
    painter.setBrush(QColor(ring));
    painter.drawPolygon(triangle);
}

void ReadingOverlay::paint(QPainter &painter) const
{
    if (!shown())
        return;
    const std::optional<Layout> parts = layout();
    if (!parts)
        return;
    const QPalette &palette = window.palette();
    const kurvalon::MarkerColours colours
        = kurvalon::markerColours(colorOf(picture.background()), kurvalon::curveColor(marker->kind),
                                  colorOf(palette.color(QPalette::Active, QPalette::ToolTipBase)),
                                  colorOf(palette.color(QPalette::Active, QPalette::ToolTipText)));

    painter.save();
    // Device pixels: every edge on a device pixel's edge, nothing blended.
    const QTransform logical = painter.worldTransform();
    painter.setWorldTransform(QTransform::fromScale(1 / parts->ratio, 1 / parts->ratio) * logical);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (marker->side == kurvalon::CurvePicture::Side::on)
        paintRing(painter, *parts, rgbOf(colours.ring), rgbOf(colours.rim));
    else
        paintTriangle(painter, *parts, rgbOf(colours.ring), rgbOf(colours.rim));
    painter.fillRect(parts->box, QColor(rgbOf(colours.boxBorder)));
    const int border = std::max(1, static_cast<int>(std::round(parts->ratio)));
    painter.fillRect(parts->box.adjusted(border, border, -border, -border),
                     QColor(rgbOf(colours.boxFill)));
    // The text in logical pixels, which Qt draws at the device's resolution.
    painter.setWorldTransform(logical);
    painter.setPen(QColor(rgbOf(colours.boxText)));
    painter.setFont(window.font());
    const QRectF text(parts->text.left() / parts->ratio, parts->text.top() / parts->ratio,
                      parts->text.width() / parts->ratio, parts->text.height() / parts->ratio);
    painter.drawText(text, Qt::TextWordWrap, QString::fromStdString(marker->text));
    painter.restore();
}
