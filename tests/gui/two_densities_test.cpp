// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

// The drawing window moved between screens of different density. These run in a registration of
// their own on two offscreen screens side by side (tests/gui/two_screens.json), the right one at
// a device pixel ratio of 2 (QT_SCREEN_SCALE_FACTORS=rechts=2); elsewhere they skip.

#include "curves/drawing_surface.h"
#include "drawing/drawing_window.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class TwoDensities : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QList<QScreen *> screens = QGuiApplication::screens();
        if (screens.size() != 2 || screens[0]->devicePixelRatio() != 1
            || screens[1]->devicePixelRatio() != 2)
            GTEST_SKIP() << "needs two screens at device pixel ratios 1 and 2";
        left = screens[0];
        right = screens[1];
    }

    QScreen *left = nullptr;
    QScreen *right = nullptr;
};

TEST_F(TwoDensities, ThePictureTakesTheRatioOfEachScreenTheWindowMovesTo)
{
    TForm2 form;
    form.picture().setClientWidth(40);
    form.picture().setClientHeight(30);
    form.move(left->geometry().topLeft() + QPoint(50, 50));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_EQ(form.picture().image().devicePixelRatio(), 1.0);
    form.picture().setPenColor(kurvalon::clRed);
    form.picture().moveTo(0, 10);
    form.picture().lineTo(10, 10);
    const QRgb red = qRgb(255, 0, 0);
    ASSERT_EQ(form.picture().image().pixel(5, 10), red);

    // Each move: the image at the screen's ratio, the line kept as whole device blocks.
    const struct
    {
        QScreen *screen;
        qreal ratio;
    } moves[] = {{right, 2}, {left, 1}};
    for (const auto &move : moves) {
        SCOPED_TRACE(move.screen->name().toStdString());
        form.move(move.screen->geometry().topLeft() + QPoint(50, 50));
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return form.picture().image().devicePixelRatio() == move.ratio;
        })) << "the picture stayed at ratio "
            << form.picture().image().devicePixelRatio();
        const QImage &image = form.picture().image();
        const auto ratio = static_cast<int>(move.ratio);
        EXPECT_EQ(image.size(), QSize(40, 30) * ratio);
        for (int dy = 0; dy < ratio; ++dy)
            for (int dx = 0; dx < ratio; ++dx)
                EXPECT_EQ(image.pixel(5 * ratio + dx, 10 * ratio + dy), red);
        EXPECT_NE(image.pixel(5 * ratio, 11 * ratio), red);
    }
}

} // namespace
