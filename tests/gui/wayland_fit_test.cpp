// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

// FullScreen and "f zeichnen" natively on Wayland, on an output smaller than FullScreen's
// 1024 x 768 in logical pixels (683 x 384 at scale 2, as a 1366 x 768 laptop at 200 %): a client
// cannot place its window there, but it asks for no more than fits the output, and the picture
// is drawn for the client size the compositor gives, also where it gives a tile of its own
// choosing after the command.
// tests/gui/run_on_wayland.sh runs it on weston at scales 2 and 1 and on sway at 2; elsewhere it
// skips.
#include "tests/gui/main_window_fixture.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>

#include <iostream>

namespace {

TEST(WaylandFit, PresetsAskForNoMoreThanTheOutputAndDrawForTheSizeGiven)
{
    if (QGuiApplication::platformName() != QLatin1String("wayland"))
        GTEST_SKIP() << "needs a Wayland compositor";
    const SetUpApplication application;
    CountingUrlOpener opener;
    WindowSet windows(opener);
    TForm1 &main = windows.form1();
    TForm2 &drawing = windows.form2();
    useDecimalSeparator(main, '.');
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    const char *fields[] = {"0", "0", "0", "1", "0", "-1", "20"};
    for (int number = 1; number <= 7; ++number)
        main.findChild<QLineEdit *>(QStringLiteral("Edit%1").arg(number))
            ->setText(QString::fromLatin1(fields[number - 1]));
    struct Preset
    {
        const char *button;
        QSize designed;
    };
    // FullScreen, then "f zeichnen" into the window that FullScreen left.
    std::optional<QSize> tile;
    for (const Preset &row : {Preset {"Button12", {1024, 768}}, Preset {"Button1", {595, 364}}}) {
        SCOPED_TRACE(row.button);
        QTest::mouseClick(main.findChild<QPushButton *>(QString::fromLatin1(row.button)),
                          Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&drawing));
        // The compositor's configure may follow the first one: settled once the size stays.
        QSize last;
        for (int still = 0; still < 5; QTest::qWait(60))
            still = drawing.size() == last ? still + 1 : (last = drawing.size(), 0);

        const QRect output = drawing.screen()->availableGeometry();
        const QRect frame = drawing.frameGeometry();
        std::cout << "output " << output.width() << " x " << output.height() << " logical at scale "
                  << drawing.devicePixelRatioF() << ", " << row.button << ": client "
                  << drawing.width() << " x " << drawing.height() << ", frame " << frame.width()
                  << " x " << frame.height() << "\n";
        EXPECT_LE(frame.width(), output.width());
        EXPECT_LE(frame.height(), output.height());
        // The largest client up to the preset's size that fits, where the compositor grants what is
        // asked for; a tiling one (sway) gives its tile instead.
        const QSize around = frame.size() - drawing.size();
        if (qEnvironmentVariableIsSet("KURVALON_TEST_TILING")) {
            // The tile stays what it is: "f zeichnen" draws for it, not for a smaller picture in
            // its corner.
            if (!tile)
                tile = drawing.size();
            EXPECT_EQ(drawing.size(), *tile);
        } else {
            EXPECT_EQ(drawing.width(),
                      std::min(row.designed.width(), output.width() - around.width()));
            EXPECT_EQ(drawing.height(),
                      std::min(row.designed.height(), output.height() - around.height()));
        }

        // Drawn for that size: the picture is the client area's, and the axes cross at the middle
        // of the outer size the plotter counts with (the client plus 8 and 27).
        const QImage picture = drawing.picture().image();
        EXPECT_EQ(picture.size(), drawing.size() * drawing.devicePixelRatioF());
        const qreal ratio = picture.devicePixelRatio();
        const int cx = (drawing.width() + 8) / 2;
        const int cy = (drawing.height() + 27) / 2;
        // The share of a logical column or row of the picture that is black: an axis's is all but
        // where the curves cross it.
        const auto blackColumn = [&](int x) {
            int count = 0;
            for (int y = 0; y < drawing.height(); ++y)
                count += picture.pixel(int(x * ratio), int(y * ratio)) == qRgb(0, 0, 0) ? 1 : 0;
            return double(count) / drawing.height();
        };
        const auto blackRow = [&](int y) {
            int count = 0;
            for (int x = 0; x < drawing.width(); ++x)
                count += picture.pixel(int(x * ratio), int(y * ratio)) == qRgb(0, 0, 0) ? 1 : 0;
            return double(count) / drawing.width();
        };
        EXPECT_GT(blackColumn(cx), 0.9) << "the y-axis is not at x = " << cx;
        EXPECT_GT(blackRow(cy), 0.9) << "the x-axis is not at y = " << cy;
        EXPECT_LT(blackColumn(cx + 3), 0.1);
        EXPECT_LT(blackRow(cy + 3), 0.1);
    }
    main.hide();
    drawing.hide();
}

} // namespace
