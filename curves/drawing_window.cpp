#include "curves/drawing_window.h"

#include "curves/line_raster.h"
#include "ui_drawing_window.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QResizeEvent>
#include <QShowEvent>

#include <algorithm>
#include <cmath>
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

// The first device pixel of logical pixel p: logical pixel p covers the device pixels from
// deviceEdge(p) up to deviceEdge(p + 1), exclusive; the extent of n logical pixels is
// deviceEdge(n) rounded up, so that no device pixel of the client area is left without one.
int deviceEdge(int p, qreal ratio)
{
    return static_cast<int>(std::floor(p * ratio));
}

int deviceExtent(int n, qreal ratio)
{
    return static_cast<int>(std::ceil(n * ratio));
}

QRect deviceRect(const QRect &area, qreal ratio)
{
    const int left = deviceEdge(area.left(), ratio);
    const int top = deviceEdge(area.top(), ratio);
    return QRect(left, top, deviceExtent(area.right() + 1, ratio) - left,
                 deviceExtent(area.bottom() + 1, ratio) - top);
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
    describe();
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
    erase();
    markDirty(rect());
}

void TForm2::plotDrawn(const kurvalon::DrawnPlot &plot, char decimalSeparator)
{
    shown.plotDrawn(plot, decimalSeparator);
    describe();
}

void TForm2::erase()
{
    backing.fill(background());
    shown.erase();
    describe();
}

void TForm2::describe()
{
    // Qt announces every call as a change (DescriptionChanged), so only a new text is set.
    const QString text = QString::fromStdString(shown.text());
    if (text != accessibleDescription())
        setAccessibleDescription(text);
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
        const bool onePixelEach = wholeRatio == 1;
        // The pixels come in order along a straight line, so the first and the last span them.
        bool drawn = false;
        QPoint first;
        QPoint last;
        kurvalon::rasterLine(penX, penY, x, y, logical.width(), logical.height(),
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
            markDirty(QRect(first, last).normalized());
    }
    penX = x;
    penY = y;
}

void TForm2::plotBlock(std::int32_t x, std::int32_t y)
{
    const QRgb rgb = penRgb;
    const int left = wholeRatio > 0 ? x * wholeRatio : deviceEdge(x, ratio);
    const int right = wholeRatio > 0 ? left + wholeRatio : deviceEdge(x + 1, ratio);
    const int top = wholeRatio > 0 ? y * wholeRatio : deviceEdge(y, ratio);
    const int bottom = wholeRatio > 0 ? top + wholeRatio : deviceEdge(y + 1, ratio);
    for (int row = top; row < bottom; ++row) {
        auto *const line = reinterpret_cast<QRgb *>(backing.scanLine(row));
        std::fill(line + left, line + right, rgb);
    }
}

void TForm2::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // The source rectangle in device pixels, drawn at the image's own ratio: 1:1 on the screen.
    for (const QRect &area : event->region())
        painter.drawImage(QPointF(area.topLeft()), backing, deviceRect(area, ratio));
    // Only where the image could not take the client size (an allocation that failed).
    for (const QRect &area : event->region() - QRegion(QRect(QPoint(0, 0), logical)))
        painter.fillRect(area, background());
    // Qt has now painted all that update() was asked for.
    pendingUpdate = QRect();
}

void TForm2::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    adoptClientSize();
    describe();
}

void TForm2::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        QGuiApplication::clipboard()->setImage(backing);
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool TForm2::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    // Moved to a screen of another density: the image follows the new device pixel ratio.
    if (event->type() == QEvent::ScreenChangeInternal
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        || event->type() == QEvent::DevicePixelRatioChange
#endif
    )
        adoptClientSize();
    return handled;
}

void TForm2::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Shown after being hidden, by whatever path: it starts empty. A restore from minimized or a
    // desktop switch comes as a spontaneous event and keeps the plot.
    if (!event->spontaneous()) {
        adoptClientSize();
        erase();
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
    const qreal newRatio = devicePixelRatioF();
    if (logical == client && ratio == newRatio)
        return;
    QImage old = backing;
    // At a new ratio every logical pixel takes its new device block whole: nearest neighbour
    // keeps the plot sharp (each old block has one colour).
    if (newRatio != ratio && !old.isNull())
        old = old.scaled(deviceExtent(logical.width(), newRatio),
                         deviceExtent(logical.height(), newRatio), Qt::IgnoreAspectRatio,
                         Qt::FastTransformation);
    QImage fresh(deviceExtent(client.width(), newRatio), deviceExtent(client.height(), newRatio),
                 QImage::Format_RGB32);
    fresh.setDevicePixelRatio(newRatio);
    fresh.fill(background());
    const int keptWidth = fresh.isNull() ? 0 : std::min(client.width(), logical.width());
    const int keptHeight = fresh.isNull() ? 0 : std::min(client.height(), logical.height());
    const int keptDeviceWidth
        = std::min({deviceExtent(keptWidth, newRatio), fresh.width(), old.width()});
    const int keptDeviceHeight
        = std::min({deviceExtent(keptHeight, newRatio), fresh.height(), old.height()});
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
    ratio = newRatio;
    wholeRatio = newRatio == std::floor(newRatio) ? static_cast<int>(newRatio) : 0;
    if (ratioChanged)
        markDirty(rect());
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
