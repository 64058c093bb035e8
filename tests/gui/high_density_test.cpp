// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "drawing/drawing_window.h"
#include "tests/gui/image_differences.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// These run in a registration of their own with QT_SCALE_FACTOR=2; at ratio 1 they skip.
namespace {

// Checks the drawing window at a device pixel ratio of 2: the sizes of its image, the pixels of
// its lines, and what painting, resizing and copying make of them. Each test draws through
// form.picture() in logical pixels and compares whole images in device pixels, so a stray or
// blurred pixel anywhere fails it. The fixture shows a 40 x 30 client area first, and the tests
// rely on that size.
constexpr int ratio = 2;

using imagecheck::differences;
using imagecheck::hex;

// The device image of a client area of that logical size: background, and each listed logical
// pixel as its whole ratio x ratio block in ink.
QImage expectedDeviceImage(QSize client, QRgb background, const std::vector<QPoint> &pixels,
                           QRgb ink)
{
    // A client of 40 x 30 gives 80 x 60 device pixels. Logical pixel (3, 3) becomes the block from
    // (6, 6) to (7, 7).
    QImage image(client * ratio, QImage::Format_RGB32);
    image.fill(background);
    for (const QPoint &pixel : pixels)
        for (int dy = 0; dy < ratio; ++dy)
            for (int dx = 0; dx < ratio; ++dx)
                image.setPixel(pixel.x() * ratio + dx, pixel.y() * ratio + dy, ink);
    return image;
}

class HighDensity : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The form is a member, so it exists before SetUp and knows its ratio without being shown.
        // A skip here keeps the test body from running.
        if (form.devicePixelRatioF() != ratio)
            GTEST_SKIP() << "needs a device pixel ratio of 2 (QT_SCALE_FACTOR=2)";
        form.picture().setClientWidth(40);
        form.picture().setClientHeight(30);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    QRgb background() const { return form.picture().background().rgb(); }

    TForm2 form;
};

TEST_F(HighDensity, TheImageHasTwiceThePixelsInEachDirection)
{
    EXPECT_EQ(form.size(), QSize(40, 30)) << "the geometry stays in logical pixels";
    // The outer size is logical too: 8 more than the client's 40 across and 27 more than its 30
    // down.
    EXPECT_EQ(form.picture().outerWidth(), 48);
    EXPECT_EQ(form.picture().outerHeight(), 57);
    EXPECT_EQ(form.picture().image().size(), QSize(80, 60));
    EXPECT_EQ(form.picture().image().devicePixelRatio(), 2.0);
    EXPECT_EQ(form.picture().image().format(), QImage::Format_RGB32);
}

TEST_F(HighDensity, EachLogicalPixelOfALineFillsItsDeviceBlock)
{
    struct LineCase
    {
        const char *name;
        QPoint from;
        QPoint to;
        std::vector<QPoint> pixels;
    };
    // The end point is not drawn: from x = 2 to 6 leaves 2 to 5. In the shallow line a half step
    // rounds up, so x = 1 lies at y = 1. The last line loses (40, 30) and (41, 31), which lie
    // outside the client area.
    const std::vector<LineCase> cases = {
        {"horizontal", {2, 3}, {6, 3}, {{2, 3}, {3, 3}, {4, 3}, {5, 3}}},
        {"vertical upward", {7, 9}, {7, 5}, {{7, 9}, {7, 8}, {7, 7}, {7, 6}}},
        {"diagonal", {10, 10}, {13, 13}, {{10, 10}, {11, 11}, {12, 12}}},
        {"shallow", {0, 0}, {4, 2}, {{0, 0}, {1, 1}, {2, 1}, {3, 2}}},
        {"through the right and lower edges", {37, 27}, {42, 32}, {{37, 27}, {38, 28}, {39, 29}}},
    };
    for (const LineCase &c : cases) {
        SCOPED_TRACE(c.name);
        // The comparison covers the whole image, so the line of the case before must be gone.
        form.picture().repaint();
        form.picture().setPenColor(kurvalon::clRed);
        form.picture().moveTo(c.from.x(), c.from.y());
        form.picture().lineTo(c.to.x(), c.to.y());
        const QImage expected
            = expectedDeviceImage(form.size(), background(), c.pixels, qRgb(255, 0, 0));
        EXPECT_EQ(differences(form.picture().image(), expected), "");
    }
}

TEST_F(HighDensity, PaintShowsTheImageOneToOneInDevicePixels)
{
    form.picture().setPenColor(kurvalon::clGreen);
    form.picture().moveTo(1, 1);
    form.picture().lineTo(30, 20);
    form.picture().moveTo(5, 25);
    form.picture().lineTo(35, 25);
    const QImage shown = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.devicePixelRatio(), 2.0);
    EXPECT_EQ(differences(shown, form.picture().image()), "");
}

TEST_F(HighDensity, AResizeKeepsTheSharpBlocksThatRemain)
{
    form.picture().setPenColor(kurvalon::clBlack);
    form.picture().moveTo(30, 4);
    form.picture().lineTo(34, 4);
    // The line covers x = 30 to 33; a width of 32 cuts off 32 and 33 and must leave 30 and 31
    // unscaled.
    form.picture().setClientWidth(32);
    const QImage expected
        = expectedDeviceImage(QSize(32, 30), background(), {{30, 4}, {31, 4}}, qRgb(0, 0, 0));
    EXPECT_EQ(differences(form.picture().image(), expected), "");
}

TEST_F(HighDensity, CopyPutsTheDevicePixelsOnTheClipboard)
{
    form.picture().setPenColor(kurvalon::clAqua);
    form.picture().moveTo(0, 15);
    form.picture().lineTo(40, 15);
    QTest::keyClick(&form, Qt::Key_C, Qt::ControlModifier);
    const QImage copied
        = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(copied.size(), QSize(80, 60));
    EXPECT_EQ(differences(copied, form.picture().image()), "");
}

} // namespace
