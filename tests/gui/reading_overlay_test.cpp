// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

// The reading point seen: the ring (or the triangle) and the box that the drawing window paints
// over its picture for each key and click, what reaches the screen of it, and that the picture,
// the copy and the window stay as the plot left them. On the offscreen platform the window's own
// rendering is read and the input is QTest's; on a real X server the X server's copy of the
// client area is read, and keys and clicks go in through it (XTEST), as the user's do.

#include "curves/plotter.h"
#include "curves/readable_background.h"
#include "drawing/colour_conversion.h"
#include "tests/gui/image_differences.h"
#include "tests/gui/main_window_fixture.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QPalette>
#include <QWindow>

#include <X11/keysym.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <string>

namespace {

using kurvalon::colorOf;
using kurvalon::rgbOf;

// The bounding rectangle of the pixels in which two images of one size differ; empty where none.
QRect differing(const QImage &a, const QImage &b)
{
    QRect found;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                found |= QRect(x, y, 1, 1);
    return found;
}

class ReadingOverlayTest : public MainWindowFixture
{
protected:
    ReadingOverlayTest() { useDecimalSeparator(form1(), ','); }

    bool onX11() const { return window_system::hasWindowManager(); }
    qreal ratio() { return form2().devicePixelRatioF(); }

    void plot(const char *button)
    {
        form1().activateWindow();
        ASSERT_TRUE(waitUntilActive(form1()));
        ASSERT_FALSE(click(button).seen);
        ASSERT_TRUE(waitUntilActive(form2()));
        window_system::settle();
    }

    // A key as the keyboard sends it to the active window, with Ctrl where asked.
    void press(Qt::Key key, unsigned long keysym, bool control = false)
    {
        if (onX11() && control)
            window_system::pressChord({XK_Control_L, keysym});
        else if (onX11())
            window_system::pressKey(keysym);
        else
            QTest::keyClick(form2().windowHandle(), key,
                            control ? Qt::ControlModifier : Qt::NoModifier);
    }

    // A click of the user's pointer at a logical pixel of the picture.
    void clickAt(QPoint pixel, Qt::MouseButton button = Qt::LeftButton)
    {
        if (onX11()) {
            const std::optional<QPoint> point = window_system::screenPointOf(form2(), pixel);
            ASSERT_TRUE(point);
            window_system::clickAt(*point, button == Qt::LeftButton ? 1 : 2);
        } else {
            QTest::mouseClick(form2().windowHandle(), button, {}, pixel);
        }
    }

    // What the window shows: the X server's copy of its client area, or its own rendering.
    QImage shown()
    {
        if (onX11())
            return window_system::grabClientArea(form2()).convertToFormat(QImage::Format_RGB32);
        return form2().grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // What a screen reader last heard: the name of the drawing window's child with the focus.
    std::string heard()
    {
        QWidget *focus = QApplication::focusWidget();
        if (!focus || focus->parentWidget() != &form2())
            return "<no focus on the reading point>";
        return QAccessible::queryAccessibleInterface(focus)->text(QAccessible::Name).toStdString();
    }

    // Waits until the heard text is the one expected; false, with what was heard, if it is not.
    testing::AssertionResult hears(const std::string &expected)
    {
        if (QTest::qWaitFor([&] { return heard() == expected; }, 3000))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "heard \"" << heard() << "\"";
    }

    // The device pixel in the middle of a logical pixel's block, in an image of the window.
    QPoint device(QPoint pixel)
    {
        return QPoint(static_cast<int>(std::floor((pixel.x() + 0.5) * ratio())),
                      static_cast<int>(std::floor((pixel.y() + 0.5) * ratio())));
    }

    kurvalon::MarkerColours colours(kurvalon::CurveKind kind)
    {
        const QPalette &palette = form2().palette();
        return kurvalon::markerColours(
            colorOf(form2().picture().background()), kurvalon::curveColor(kind),
            colorOf(palette.color(QPalette::Active, QPalette::ToolTipBase)),
            colorOf(palette.color(QPalette::Active, QPalette::ToolTipText)));
    }

    // Waits until the window shows the ring on the sample at the logical pixel: the ring two
    // pixels to its right, its rim one pixel to its right, the sample's own pixel as drawn.
    // Returns the shown image that ended the wait (null if it did not come).
    QImage ringShownAt(QPoint sample, kurvalon::CurveKind kind)
    {
        const kurvalon::MarkerColours expected = colours(kind);
        const QImage &picture = form2().picture().image();
        QImage image;
        const bool seen = QTest::qWaitFor(
            [&] {
                image = shown();
                return image.size() == picture.size()
                    && image.pixel(device(sample + QPoint(2, 0))) == rgbOf(expected.ring)
                    && image.pixel(device(sample + QPoint(-2, 0))) == rgbOf(expected.ring)
                    && image.pixel(device(sample + QPoint(0, 2))) == rgbOf(expected.ring)
                    && image.pixel(device(sample + QPoint(1, 0))) == rgbOf(expected.rim)
                    && image.pixel(device(sample)) == picture.pixel(device(sample));
            },
            3000);
        return seen ? image : QImage();
    }

    // Waits until the window shows nothing but the picture in that device rectangle.
    bool pictureAloneIn(const QRect &area)
    {
        const QImage &picture = form2().picture().image();
        return QTest::qWaitFor(
            [&] { return !differing(shown().copy(area), picture.copy(area)).isValid(); }, 3000);
    }
};

// f = x at faktor 10 in the normal preset: column c shows x = (c - 301) / 10, its sample at row
// 195 - (c - 301).
TEST_F(ReadingOverlayTest, TheRingGoesWithTheKeysOverThePictureAndNotIntoIt)
{
    setFields({"0", "0", "0", "0", "1", "0", "10"});
    ASSERT_NO_FATAL_FAILURE(plot("Button1"));
    const QImage picture = form2().picture().image();
    const QPoint framed = window_system::framePosition(form2()).value_or(QPoint());

    press(Qt::Key_Right, XK_Right);
    ASSERT_TRUE(hears("f, schwarz. x = 0,0: Nullstelle bei x = 0,0"));
    press(Qt::Key_Right, XK_Right);
    ASSERT_TRUE(hears("x = 0,1: y = 0,1"));
    const QImage first = ringShownAt({302, 194}, kurvalon::CurveKind::F0);
    ASSERT_FALSE(first.isNull()) << "no ring on the sample at column 302";
    // Outside the overlay the screen is the picture: the ring and the box beside it, no more.
    const QRect overlay = differing(first, picture);
    const QRect ring = QRect(device({298, 190}), device({306, 198}));
    EXPECT_TRUE(overlay.contains(ring)) << "the ring lies outside what changed";
    EXPECT_LE(overlay.width(), 320 * ratio());
    EXPECT_LE(overlay.height(), 80 * ratio());
    EXPECT_TRUE(form2().picture().image() == picture) << "the overlay went into the picture";

    // At the right edge the sample lies above the picture: a triangle at the top of column 594,
    // the ring gone.
    press(Qt::Key_End, XK_End);
    ASSERT_TRUE(hears("x = 29,3: y = 29,3, oberhalb des Bildes, rechter Rand"));
    EXPECT_TRUE(pictureAloneIn(ring));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return shown().pixel(device({594, 2})) == rgbOf(colours(kurvalon::CurveKind::F0).ring);
        },
        3000))
        << "no triangle at the top of the last column";

    // Back to the zero and on to column 302: the same reading, shown as before.
    press(Qt::Key_Left, XK_Left, true);
    ASSERT_TRUE(hears("x = 0,0: Nullstelle bei x = 0,0"));
    press(Qt::Key_Right, XK_Right);
    ASSERT_TRUE(hears("x = 0,1: y = 0,1"));
    const QImage again = ringShownAt({302, 194}, kurvalon::CurveKind::F0);
    ASSERT_FALSE(again.isNull());
    EXPECT_EQ(imagecheck::differences(again, first), "") << "the same reading, shown otherwise";

    // Inactive, the window shows its picture alone; active again, the reading is where it was.
    if (onX11())
        window_system::activateAsATaskListDoes(form1());
    else
        form1().activateWindow();
    ASSERT_TRUE(waitUntilActive(form1()));
    EXPECT_TRUE(pictureAloneIn(overlay)) << "the overlay stayed in the inactive window";
    if (onX11())
        window_system::activateAsATaskListDoes(form2());
    else
        form2().activateWindow();
    ASSERT_TRUE(waitUntilActive(form2()));
    EXPECT_FALSE(ringShownAt({302, 194}, kurvalon::CurveKind::F0).isNull())
        << "the overlay did not come back with the window's activation";
    press(Qt::Key_Right, XK_Right);
    EXPECT_TRUE(hears("x = 0,2: y = 0,2")) << "the reading was not kept";

    // A plot ends the reading, and the overlay goes with it.
    ASSERT_FALSE(click("Button1").seen);
    ASSERT_TRUE(waitUntilActive(form2()));
    EXPECT_TRUE(pictureAloneIn(overlay)) << "the overlay outlived its reading";

    // The copy is the picture as the plot drew it; the keys moved no window.
    QGuiApplication::clipboard()->clear();
    const QKeyCombination copy = QKeySequence(QKeySequence::Copy)[0];
    QTest::keyClick(form2().windowHandle(), copy.key(), copy.keyboardModifiers());
    EXPECT_TRUE(QGuiApplication::clipboard()->image() == picture);
    EXPECT_TRUE(form2().picture().image() == picture);
    EXPECT_EQ(window_system::framePosition(form2()).value_or(QPoint()), framed);
}

// f = x, then f' = 1 over it, at faktor 10: column 331 (x = 3) has f's pixel at row 165 and f''s
// at row 185.
TEST_F(ReadingOverlayTest, AClickReadsTheNearestCurveThere)
{
    setFields({"0", "0", "0", "0", "1", "0", "10"});
    ASSERT_NO_FATAL_FAILURE(plot("Button1"));
    ASSERT_NO_FATAL_FAILURE(plot("Button4"));
    const QImage picture = form2().picture().image();
    const QPoint framed = window_system::framePosition(form2()).value_or(QPoint());

    clickAt({331, 180});
    ASSERT_TRUE(hears("f Strich, rot. x = 3,0: y = 1"));
    EXPECT_FALSE(ringShownAt({331, 185}, kurvalon::CurveKind::F1).isNull());
    clickAt({331, 168});
    ASSERT_TRUE(hears("f, schwarz. x = 3,0: y = 3"));
    const QImage onF = ringShownAt({331, 165}, kurvalon::CurveKind::F0);
    EXPECT_FALSE(onF.isNull());
    // The keys go on from the click.
    press(Qt::Key_Right, XK_Right);
    ASSERT_TRUE(hears("x = 3,1: y = 3,1"));
    press(Qt::Key_Left, XK_Left);
    ASSERT_TRUE(hears("x = 3,0: y = 3"));

    // A double click reads once for each press: the second comes as the double click.
    QSignalSpy announced(qApp, &QApplication::focusChanged);
    if (onX11()) {
        window_system::doubleClickAt(*window_system::screenPointOf(form2(), {331, 180}));
    } else {
        QTest::mouseDClick(form2().windowHandle(), Qt::LeftButton, {}, QPoint(331, 180));
    }
    ASSERT_TRUE(hears("x = 3,0: y = 1"));
    QTest::qWait(100);
    EXPECT_EQ(announced.size(), 2) << "each announcement moves the focus once";

    // Moving the pointer and the middle button change nothing.
    if (onX11()) {
        window_system::movePointerTo(*window_system::screenPointOf(form2(), {100, 100}));
    } else {
        QTest::mouseMove(form2().windowHandle(), QPoint(100, 100));
    }
    clickAt({100, 300}, Qt::MiddleButton);
    QTest::qWait(100);
    EXPECT_EQ(heard(), "x = 3,0: y = 1");
    EXPECT_FALSE(ringShownAt({331, 185}, kurvalon::CurveKind::F1).isNull());
    EXPECT_TRUE(form2().picture().image() == picture) << "a click drew into the picture";
    EXPECT_EQ(window_system::framePosition(form2()).value_or(QPoint()), framed)
        << "a click moved the window";

    // On an empty picture.
    ASSERT_FALSE(click("Button2").seen);
    if (onX11())
        window_system::activateAsATaskListDoes(form2());
    else
        form2().activateWindow();
    ASSERT_TRUE(waitUntilActive(form2()));
    clickAt({331, 168});
    EXPECT_TRUE(hears("Keine Kurve gezeichnet"));
    EXPECT_TRUE(pictureAloneIn(QRect(QPoint(0, 0), form2().picture().image().size())));
}

// At any device pixel ratio (the registrations at 1.5 and 2 run it there) the ring and the box
// are sharp: every device pixel of the window is the picture's, or one of the overlay's own
// colours, except inside the box's text, which Qt renders at the device's resolution. And the
// ring is centred on the sample's device block: it is the same mirrored about that block.
class ReadingOverlayDensity : public ReadingOverlayTest
{
};

TEST_F(ReadingOverlayDensity, SharpOnTheSamplesDevicePixels)
{
    setFields({"0", "0", "0", "0", "1", "0", "10"});
    ASSERT_NO_FATAL_FAILURE(plot("Button1"));
    press(Qt::Key_Right, XK_Right);
    press(Qt::Key_Right, XK_Right);
    const QImage image = ringShownAt({302, 194}, kurvalon::CurveKind::F0);
    ASSERT_FALSE(image.isNull());
    const QImage &picture = form2().picture().image();
    const kurvalon::MarkerColours expected = colours(kurvalon::CurveKind::F0);
    const QRgb own[] = {rgbOf(expected.ring), rgbOf(expected.rim), rgbOf(expected.boxFill),
                        rgbOf(expected.boxBorder), rgbOf(expected.boxText)};

    // The box's inside: where its fill colour is, and between.
    QRect fill;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == rgbOf(expected.boxFill)
                && picture.pixel(x, y) != image.pixel(x, y))
                fill |= QRect(x, y, 1, 1);
    ASSERT_TRUE(fill.isValid()) << "no box";
    int blended = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (pixel == picture.pixel(x, y)
                || std::find(std::begin(own), std::end(own), pixel) != std::end(own)
                || fill.contains(x, y))
                continue;
            if (blended++ < 5)
                ADD_FAILURE() << "a blended pixel at " << x << ", " << y << ": "
                              << imagecheck::hex(pixel);
        }
    EXPECT_EQ(blended, 0);

    // The sample's block spans the device pixels [left, right) x [top, bottom): the ring is the
    // same mirrored about its middle.
    const int left = static_cast<int>(std::floor(302 * ratio()));
    const int right = static_cast<int>(std::floor(303 * ratio()));
    const int top = static_cast<int>(std::floor(194 * ratio()));
    const int bottom = static_cast<int>(std::floor(195 * ratio()));
    const int reach = static_cast<int>(std::ceil(5 * ratio()));
    int ringPixels = 0;
    for (int y = top - reach; y < bottom + reach; ++y)
        for (int x = left - reach; x < right + reach; ++x) {
            const bool ring = image.pixel(x, y) == rgbOf(expected.ring);
            ringPixels += ring ? 1 : 0;
            EXPECT_EQ(ring,
                      image.pixel(left + right - 1 - x, top + bottom - 1 - y)
                          == rgbOf(expected.ring))
                << "not symmetric at " << x << ", " << y;
        }
    EXPECT_GT(ringPixels, 0);
}

} // namespace
