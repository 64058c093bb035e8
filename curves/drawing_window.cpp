#include "curves/drawing_window.h"

#include "curves/line_raster.h"
#include "ui_drawing_window.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QResizeEvent>
#include <QShowEvent>

#include <algorithm>
#include <cstring>

namespace {

// The frame and caption bar that the plot counts in, whatever the window manager draws: the
// outer size is the client size plus these, so the plot lands on the same pixels on every desktop.
constexpr std::int32_t frameAcross = 8;
constexpr std::int32_t frameDown = 27;

QRgb rgbOf(kurvalon::TColor color)
{
    return qRgb(kurvalon::redOf(color), kurvalon::greenOf(color), kurvalon::blueOf(color));
}

} // namespace

TForm2::TForm2(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    Ui::TForm2 ui;
    ui.setupUi(this);
    setBackgroundRole(QPalette::Button);
    // paintEvent covers every pixel from the image, so Qt need neither fill nor repaint what stays.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_StaticContents);
    setAttribute(Qt::WA_QuitOnClose, false);
    adoptClientSize();
}

TForm2::~TForm2() = default;

void TForm2::setClientHeight(std::int32_t height)
{
    resize(width(), height);
    // A hidden window gets its resize event only when shown; the image must follow now.
    adoptClientSize();
}

void TForm2::setClientWidth(std::int32_t width)
{
    resize(width, height());
    adoptClientSize();
}

void TForm2::setLeft(std::int32_t left)
{
    move(left, y());
}

void TForm2::setTop(std::int32_t top)
{
    move(x(), top);
}

std::int32_t TForm2::outerWidth() const
{
    return width() + frameAcross;
}

std::int32_t TForm2::outerHeight() const
{
    return height() + frameDown;
}

void TForm2::show()
{
    // A minimized window is restored, or the plot drawn next would stay out of sight.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    QWidget::show();
    raise();
    activateWindow();
}

void TForm2::repaint()
{
    backing.fill(background());
    markDirty(rect());
}

void TForm2::setPenColor(kurvalon::TColor color)
{
    pen = color;
    penRgb = rgbOf(color);
}

void TForm2::moveTo(std::int32_t x, std::int32_t y)
{
    penX = x;
    penY = y;
}

void TForm2::lineTo(std::int32_t x, std::int32_t y)
{
    if (!backing.isNull()) {
        auto *const pixels = reinterpret_cast<QRgb *>(backing.bits());
        const qsizetype stride = backing.bytesPerLine() / qsizetype(sizeof(QRgb));
        const QRgb rgb = penRgb;
        // The pixels come in order along a straight line, so the first and the last span them.
        bool drawn = false;
        QPoint first;
        QPoint last;
        kurvalon::rasterLine(penX, penY, x, y, backing.width(), backing.height(),
                             [&](std::int32_t px, std::int32_t py) {
                                 pixels[qsizetype(py) * stride + px] = rgb;
                                 if (!drawn)
                                     first = QPoint(px, py);
                                 last = QPoint(px, py);
                                 drawn = true;
                             });
        if (drawn)
            markDirty(QRect(first, last).normalized());
    }
    penX = x;
    penY = y;
}

void TForm2::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    for (const QRect &area : event->region())
        painter.drawImage(area, backing, area);
    // Only where the image could not take the client size (an allocation that failed).
    for (const QRect &area : event->region() - QRegion(backing.rect()))
        painter.fillRect(area, background());
    // Qt has now painted all that update() was asked for.
    pendingUpdate = QRect();
}

void TForm2::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    adoptClientSize();
}

void TForm2::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Shown after being hidden, by whatever path: it starts empty. A restore from minimized or a
    // desktop switch comes as a spontaneous event and keeps the plot.
    if (!event->spontaneous()) {
        adoptClientSize();
        backing.fill(background());
        pendingUpdate = QRect();
    }
}

QColor TForm2::background() const
{
    // One colour group, so an image filled while inactive does not show two shades later.
    return palette().color(QPalette::Active, backgroundRole());
}

void TForm2::adoptClientSize()
{
    const QSize client = size();
    if (backing.size() == client)
        return;
    QImage fresh(client, QImage::Format_RGB32);
    fresh.fill(background());
    const int keptWidth = std::min(fresh.width(), backing.width());
    const int keptHeight = std::min(fresh.height(), backing.height());
    if (keptWidth > 0) {
        const auto rowBytes = static_cast<std::size_t>(keptWidth) * sizeof(QRgb);
        for (int row = 0; row < keptHeight; ++row)
            std::memcpy(fresh.scanLine(row), backing.constScanLine(row), rowBytes);
    }
    const QRect kept(0, 0, keptWidth, keptHeight);
    backing = std::move(fresh);
    // The exposed area shows the background at the next paint, whatever Qt itself repaints.
    for (const QRect &exposed : QRegion(rect()) - QRegion(kept))
        markDirty(exposed);
}

void TForm2::markDirty(const QRect &area)
{
    if (pendingUpdate.contains(area))
        return;
    pendingUpdate |= area;
    update(pendingUpdate);
}
