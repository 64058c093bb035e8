// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

// What the tests on a real display server share: on X11 (QT_QPA_PLATFORM=xcb) with a window
// manager they read the X server itself and give their input through it; on other platforms they
// skip, naming what is missing.
#include "drawing/reading_overlay.h"
#include "tests/gui/image_differences.h"
#include "tests/gui/main_window_fixture.h"
#include "tests/gui/window_system.h"

#include <QImage>
#include <QStringList>
#include <QTest>
#include <QtMath>

#include <string>

class RealDesktopFixture : public ::testing::Test, public MainWindowSession
{
protected:
    void SetUp() override
    {
        if (!window_system::isX11())
            GTEST_SKIP() << "needs an X server: the offscreen platform has no screen to read";
        useDecimalSeparator(form1(), '.');
    }

    void TearDown() override
    {
        windows.form3().hide();
        form2().hide();
        form1().hide();
    }

    void requireWindowManager()
    {
        if (!window_system::hasWindowManager())
            GTEST_SKIP() << "needs a window manager on the X server";
    }

    // Waits until the X server shows the drawing window's picture; empty then, else how the
    // last grab differs. The grab that ends the wait is the one compared. Where the reading
    // point's overlay stands (a click in the picture starts a reading, and a window manager
    // without a lower frame edge leaves no other place to click), the screen shows the overlay
    // over the picture: only the pixels outside it are compared.
    std::string screenAgainstPicture()
    {
        std::string found;
        (void)QTest::qWaitFor(
            [&] {
                const QImage screen = window_system::grabClientArea(form2());
                found = imagecheck::differences(screen, pictureOutsideTheOverlay(screen));
                return found.empty();
            },
            2000);
        if (!found.empty()) {
            const QPoint at = window_system::framePosition(form2()).value_or(QPoint(-1, -1));
            found += " (frame at " + std::to_string(at.x()) + ", " + std::to_string(at.y())
                + ", client " + std::to_string(form2().width()) + " x "
                + std::to_string(form2().height()) + ", viewable "
                + std::to_string(window_system::isViewable(form2()).value_or(false)) + ", state "
                + std::to_string(form2().windowState().toInt()) + ", main state "
                + std::to_string(form1().windowState().toInt()) + ")";
        }
        return found;
    }

    // The picture, with the screen's pixels where the overlay stands.
    QImage pictureOutsideTheOverlay(const QImage &screen)
    {
        QImage expected = form2().picture().image();
        const ReadingOverlay *overlay = form2().findChild<ReadingOverlay *>();
        const QRect area = overlay ? overlay->area() : QRect();
        if (area.isEmpty() || screen.size() != expected.size())
            return expected;
        const qreal ratio = expected.devicePixelRatio();
        const QRect device = QRect(QPoint(qFloor(area.left() * ratio), qFloor(area.top() * ratio)),
                                   QPoint(qCeil((area.right() + 1) * ratio) - 1,
                                          qCeil((area.bottom() + 1) * ratio) - 1))
                                 .intersected(expected.rect());
        for (int y = device.top(); y <= device.bottom(); ++y)
            for (int x = device.left(); x <= device.right(); ++x)
                expected.setPixel(x, y, screen.pixel(x, y));
        return expected;
    }

    // The task list's entries once the window manager has done what the last command asked,
    // an error box it has let go of included.
    QStringList taskListAfterwards()
    {
        window_system::settle();
        EXPECT_TRUE(boxesDropped());
        return window_system::taskbarEntries();
    }

    // Waits until the window manager has let go of every box: it manages exactly the program's
    // visible windows.
    bool boxesDropped()
    {
        return QTest::qWaitFor([this] {
            int visible = 0;
            for (const QWidget *window :
                 {static_cast<QWidget *>(&form1()), static_cast<QWidget *>(&form2()),
                  static_cast<QWidget *>(&windows.form3())})
                visible += window->isVisible() ? 1 : 0;
            return window_system::managedWindowCount() == visible;
        });
    }

    // A click of the user's on the drawing window's frame, at its lower edge, where the main
    // window does not reach in either preset: the window manager raises the window. The frame,
    // not the picture: a click in the picture would start the reading point there. Where the
    // frame has no lower edge (metacity's), at the foot of its title bar, a few pixels above the
    // picture and still below the main window; without a frame, near the picture's lower right
    // corner.
    void clickTheDrawingWindow()
    {
        // The user clicks once the window manager has done what the program asked of it (the
        // drawing window brought back under the main window), which would stack it again.
        window_system::settle();
        std::optional<QPoint> point = window_system::frameLowerEdgeOf(form2());
        const std::optional<QPoint> top
            = window_system::screenPointOf(form2(), {form2().width() / 2, 0});
        const std::optional<QRect> frame = window_system::frameGeometry(form2());
        if (!point && top && frame && top->y() - frame->top() >= 8)
            point = *top - QPoint(0, 4);
        if (!point) {
            const std::optional<QPoint> middle = window_system::screenPointOf(form2());
            if (!middle)
                return;
            point = *middle
                + QPoint(form2().width() / 2 - 10, form2().height() / 2 - 10)
                    * form2().devicePixelRatioF();
        }
        window_system::clickAt(*point);
        (void)QTest::qWaitFor([&] { return window_system::isOnTopAt(form2(), *point); });
        // Raised once the window manager has handled the click, above the main window also
        // where the point shows no difference: a compositing window manager (metacity) draws
        // the shadow of the window in front over the picture.
        window_system::settle();
    }

    static inline const QStringList oneEntry {QStringLiteral("Kurvalon")};
};
