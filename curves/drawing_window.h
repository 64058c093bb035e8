#pragma once

#include "curves/drawing_description.h"
#include "curves/drawing_surface.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>

#include <cstdint>

// The drawing window "Zeichenebene": the DrawingSurface on Qt.
//
// Every line goes straight into a retained image of the client size, which paintEvent copies to
// the screen. So a paint that the window system asks for (uncovered, restored, exposed) shows the
// plot again instead of erasing it; only repaint(), showing a hidden window and the area that a
// geometry change exposes show the background.
//
// The plot works in logical pixels. At a device pixel ratio above 1 the image has device pixels
// and each logical pixel of a line fills its whole device block, so lines stay one logical pixel
// wide and sharp; paint copies the image 1:1 in device pixels.
//
// Its accessible description says what it shows (DrawingRecord), kept with every plot, erase and
// client size change.
//
// Ctrl+C (the platform's copy key) puts the image, at device resolution, on the clipboard.
//
// It is always a top-level window, also when created with a parent: with the main window as
// parent it is a transient window of it (one taskbar entry). A close request only hides it.
class TForm2 : public QWidget, public kurvalon::DrawingSurface
{
    Q_OBJECT

public:
    explicit TForm2(QWidget *parent = nullptr);
    ~TForm2() override;

    void setClientHeight(std::int32_t height) override;
    void setClientWidth(std::int32_t width) override;
    void setLeft(std::int32_t left) override;
    void setTop(std::int32_t top) override;
    std::int32_t outerWidth() const override;
    std::int32_t outerHeight() const override;
    // Hides QWidget::show(); Qt's own show through a QWidget pointer also empties a hidden window.
    void show() override;
    // Hides QWidget::repaint() on purpose, for the surface it must erase; Qt's own repaint through
    // a QWidget pointer stays reachable and only copies the retained image to the screen again.
    void repaint() override;
    void setPenColor(kurvalon::TColor color) override;
    void moveTo(std::int32_t x, std::int32_t y) override;
    void lineTo(std::int32_t x, std::int32_t y) override;
    void plotDrawn(const kurvalon::DrawnPlot &plot, char decimalSeparator) override;

    // Exactly what the client area shows, Format_RGB32, at device resolution: client size times
    // the device pixel ratio, which the image carries (at ratio 1, one pixel per client pixel).
    QImage image() const { return backing; }
    kurvalon::TColor penColor() const { return pen; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;

private:
    QColor background() const;
    // Gives the image the window's client size at its device pixel ratio, keeping what fits and
    // filling the rest.
    void adoptClientSize();
    // Empties the image and the record of what it shows.
    void erase();
    void describe();
    // Writes the logical pixel (x, y), inside the client area, as its device block.
    void plotBlock(std::int32_t x, std::int32_t y);
    // Asks Qt to copy this area of the image to the screen at the next paint.
    void markDirty(const QRect &area);

    QImage backing;
    kurvalon::DrawingRecord shown;
    // The image's device pixel ratio, and the same as a whole number of device pixels per logical
    // pixel where it is one (0 for a fractional ratio).
    qreal ratio = 1;
    int wholeRatio = 1;
    // The client size the image was made for, in logical pixels; (0, 0) while it has none.
    QSize logical {0, 0};
    kurvalon::TColor pen = kurvalon::clBlack;
    QRgb penRgb = qRgb(0, 0, 0);
    std::int32_t penX = 0;
    std::int32_t penY = 0;
    // All that was handed to update() since the last paint: a line inside it needs no new call,
    // which keeps Qt's dirty region one rectangle however many segments a curve has.
    QRect pendingUpdate;
};
