// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "drawing/drawing_window.h"
#include "tests/gui/activation.h"
#include "tests/gui/image_differences.h"
#include "tests/gui/window_rules.h"

#include <QCoreApplication>
#include <QExposeEvent>
#include <QPointer>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using kurvalon::TColor;

// Draws on a TForm2 through its picture() and compares the pixels with images built here
// independently. run lists the pixels that a straight line should leave, expectedImage paints them
// on the window's background colour, and differences yields an empty string when two images agree.
// Several tests read the result twice: picture().image() is the stored drawing, shownPixels is
// what reaches the screen, so a drift between the two is noticed. Tests that need an exposed
// window call showAndWait before they draw, because showing a hidden window erases the plot.
constexpr std::int32_t int32Min = std::numeric_limits<std::int32_t>::min();
// A line from int32Min to int32Max spans 4294967295 steps, more than a signed 32-bit difference
// can hold; the line cases below rely on that.
constexpr std::int32_t int32Max = std::numeric_limits<std::int32_t>::max();

QRgb backgroundOf(const TForm2 &window)
{
    return window.picture().background().rgb();
}

// count pixels from start, each one step further.
std::vector<QPoint> run(QPoint start, QPoint step, int count)
{
    std::vector<QPoint> pixels;
    // The last pixel is start + (count - 1) * step: run({10, 20}, {1, 0}, 5) ends at (14, 20), so
    // count is the length of a line whose end pixel is left out.
    for (int i = 0; i < count; ++i)
        pixels.push_back(start + i * step);
    return pixels;
}

// Format_RGB32 ignores the alpha byte, so an ink of 0 gives the same black pixel as qRgb(0, 0, 0).
// The pixels must lie inside size, since QImage only warns about others and the expectation would
// lack them.
QImage expectedImage(QSize size, QRgb background, const std::vector<QPoint> &pixels, QRgb ink)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(background);
    for (const QPoint &pixel : pixels)
        image.setPixel(pixel, ink);
    return image;
}

using imagecheck::differences;
using imagecheck::hex;

// What the window puts on the screen, read through its own paintEvent.
QImage shownPixels(TForm2 &form)
{
    // The pixmap's own format depends on the platform; the conversion brings it to the format of
    // the picture's image, so that both can be compared with the same expectation.
    return form.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void drawPath(TForm2 &form, const std::vector<QPoint> &path)
{
    kurvalon::DrawingPicture &picture = form.picture();
    // The path needs at least one point, as front() of an empty vector is undefined. Each lineTo
    // leaves the pen at its end, so the next line starts there without another moveTo.
    picture.moveTo(path.front().x(), path.front().y());
    for (std::size_t i = 1; i < path.size(); ++i)
        picture.lineTo(path[i].x(), path[i].y());
}

void showAndWait(TForm2 &form)
{
    form.picture().show();
    // A failed ASSERT leaves only this helper: the calling test records the failure and still runs
    // on with a window that may not be exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
}

TEST(DrawingWindow, StartsAsTheStoredDescriptionSays)
{
    QWidget mainWindow;
    TForm2 form;
    EXPECT_TRUE(form.isWindow());
    EXPECT_TRUE(form.isHidden());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Zeichenebene"));
    EXPECT_EQ(form.size(), QSize(595, 364));
    EXPECT_EQ(form.pos(), QPoint(206, 351));
    // The outer size adds 8 pixels of frame to the width and 27 to the height: 595 + 8 = 603 and
    // 364 + 27 = 391.
    EXPECT_EQ(form.picture().outerWidth(), 603);
    EXPECT_EQ(form.picture().outerHeight(), 391);
    EXPECT_EQ(form.picture().image().format(), QImage::Format_RGB32);

    mainWindow.show();
    // windowHandle() is null until the native window exists, so the check of the transient parent
    // has to follow the show.
    showAndWait(form);
    // A window of its own, transient for no other: windows stack freely.
    EXPECT_EQ(form.windowHandle()->transientParent(), nullptr);
    EXPECT_EQ(form.picture().image().pixel(0, 0), backgroundOf(form));
    EXPECT_EQ(differences(shownPixels(form), form.picture().image()), "");
}

// One path and the pixels it must ink on a new window of 595 by 364 pixels; everything else has to
// stay background.
struct LineCase
{
    const char *name;
    std::vector<QPoint> path; // move to the first point, line to each further one
    std::vector<QPoint> pixels;
};

// A line leaves out its end pixel, but a following line inks it as its own start. For (10, 10) to
// (12, 10) to (12, 12), the second line supplies (12, 10), and (12, 12) stays blank.
TEST(DrawingWindow, LinesDrawTheirPixelsWithoutTheEndPixel)
{
    // Counts follow from clipping to columns 0 to 594 and rows 0 to 363. From x = 590 to 600 the
    // columns 590 to 594 remain, 5 pixels; from row 50 upward, rows 50 to 0 remain, 51 pixels. The
    // shallow line is at y = 10.33 for x = 11 and at 10.67 for x = 12, hence rows 10 and 11. The
    // steep line has all but reached x = 101 when it enters at row 0, so its ten visible pixels
    // share that column.
    const std::vector<LineCase> cases = {
        {"horizontal", {{10, 20}, {15, 20}}, run({10, 20}, {1, 0}, 5)},
        {"vertical, drawn upward", {{30, 40}, {30, 36}}, run({30, 40}, {0, -1}, 4)},
        {"diagonal", {{0, 0}, {4, 4}}, run({0, 0}, {1, 1}, 4)},
        {"diagonal from right to left", {{20, 10}, {16, 14}}, run({20, 10}, {-1, 1}, 4)},
        {"shallow line steps at the nearest row",
         {{10, 10}, {13, 11}},
         {{10, 10}, {11, 10}, {12, 11}}},
        {"zero length draws nothing", {{5, 5}, {5, 5}}, {}},
        {"line to moves the pen",
         {{10, 10}, {12, 10}, {12, 12}},
         {{10, 10}, {11, 10}, {12, 10}, {12, 11}}},
        {"ends just past the right edge", {{590, 100}, {600, 100}}, run({590, 100}, {1, 0}, 5)},
        {"entirely outside draws nothing", {{-10, -10}, {-1, -5}}, {}},
        {"toward a point far above, clipped at row 0",
         {{100, 50}, {100, -2000000000}},
         run({100, 50}, {0, -1}, 51)},
        {"from a point far above", {{100, -2000000000}, {100, 10}}, run({100, 0}, {0, 1}, 10)},
        {"steep entry from far above lands in the end column",
         {{100, -2000000000}, {101, 10}},
         run({101, 0}, {0, 1}, 10)},
        {"across the whole 32-bit range", {{int32Min, 5}, {int32Max, 5}}, run({0, 5}, {1, 0}, 595)},
        {"down the last column from INT32_MIN to INT32_MAX",
         {{594, int32Min}, {594, int32Max}},
         run({594, 0}, {0, 1}, 364)},
        {"corner to corner of the 32-bit plane",
         {{int32Min, int32Min}, {int32Max, int32Max}},
         run({0, 0}, {1, 1}, 364)},
    };
    for (const LineCase &c : cases) {
        SCOPED_TRACE(c.name);
        // A new window for each case keeps earlier lines out of the image. It stays hidden, as
        // drawing into the picture does not need a shown window.
        TForm2 form;
        form.picture().setPenColor(kurvalon::clRed);
        drawPath(form, c.path);
        const QImage expected
            = expectedImage(form.size(), backgroundOf(form), c.pixels, qRgb(255, 0, 0));
        EXPECT_EQ(differences(form.picture().image(), expected), "");
    }
}

// A TColor keeps red in the low byte and blue in the high one, the reverse of QRgb: 0x00FF0000
// must come out as qRgb(0, 0, 255).
TEST(DrawingWindow, PenColoursAreTheirRgbValues)
{
    struct ColourCase
    {
        const char *name;
        TColor color;
        QRgb rgb;
    };
    const ColourCase cases[] = {
        {"clBlack", kurvalon::clBlack, qRgb(0, 0, 0)},
        {"clRed", kurvalon::clRed, qRgb(255, 0, 0)},
        {"clAqua", kurvalon::clAqua, qRgb(0, 255, 255)},
        {"clGreen is the dark green", kurvalon::clGreen, qRgb(0, 128, 0)},
        {"blue in the high byte", 0x00FF0000, qRgb(0, 0, 255)},
    };
    for (const ColourCase &c : cases) {
        SCOPED_TRACE(c.name);
        TForm2 form;
        form.picture().setPenColor(c.color);
        // The end pixel is left out, so this path inks the single pixel (1, 1), the one read next.
        drawPath(form, {{1, 1}, {2, 1}});
        EXPECT_EQ(hex(form.picture().image().pixel(1, 1)), hex(c.rgb));
    }
    // A new window's pen is black.
    TForm2 form;
    drawPath(form, {{1, 1}, {2, 1}});
    EXPECT_EQ(hex(form.picture().image().pixel(1, 1)), hex(qRgb(0, 0, 0)));
}

TEST(DrawingWindow, PenColourStaysAcrossCommands)
{
    TForm2 form;
    form.picture().setPenColor(kurvalon::clGreen);
    showAndWait(form);
    form.picture().repaint();
    form.picture().setClientWidth(300);
    form.close();
    form.picture().show();
    // Drawn only after the last show, which would have erased it; (3, 4) also lies within the
    // narrowed width of 300.
    drawPath(form, {{3, 4}, {4, 4}});
    EXPECT_EQ(hex(form.picture().image().pixel(3, 4)), hex(qRgb(0, 128, 0)));
}

// What each way of showing, painting or placing a visible window does to a plot on it.
TEST(DrawingWindow, OnlyRepaintAndShowingAHiddenWindowErase)
{
    struct EraseCase
    {
        const char *name;
        std::function<void(TForm2 &)> act;
        // Whether the diagonal drawn before act must be gone afterwards. The action has to leave
        // the window visible, which the loop checks too.
        bool erases;
    };
    const std::vector<EraseCase> cases = {
        {"the picture's repaint", [](TForm2 &f) { f.picture().repaint(); }, true},
        {"the picture's show after hide",
         [](TForm2 &f) {
             f.hide();
             f.picture().show();
         },
         true},
        {"Qt's show after hide",
         [](TForm2 &f) {
             f.hide();
             f.show();
         },
         true},
        {"show after a close request",
         [](TForm2 &f) {
             f.close();
             f.picture().show();
         },
         true},
        {"show of a visible window", [](TForm2 &f) { f.picture().show(); }, false},
        {"update asked by the window system",
         [](TForm2 &f) {
             f.update();
             // update() only schedules a paint event; without this turn of the event loop the case
             // would end before any painting.
             QCoreApplication::processEvents();
         },
         false},
        {"Qt's own repaint", [](TForm2 &f) { f.repaint(); }, false},
        {"expose from the window system",
         [](TForm2 &f) {
             QExposeEvent event(QRegion(f.rect()));
             QCoreApplication::sendEvent(f.windowHandle(), &event);
         },
         false},
        {"restore after minimizing",
         [](TForm2 &f) {
             // A minimized window still counts as visible to Qt, so the show below is no show of a
             // hidden window and must keep the plot.
             f.showMinimized();
             QCoreApplication::processEvents();
             f.picture().show();
             QCoreApplication::processEvents();
         },
         false},
        {"move",
         [](TForm2 &f) {
             f.picture().setLeft(0);
             f.picture().setTop(0);
         },
         false},
        {"setting the current size",
         [](TForm2 &f) {
             // 364 and 595 are the start size, so these calls change nothing and must not cost the
             // plot.
             f.picture().setClientHeight(364);
             f.picture().setClientWidth(595);
         },
         false},
    };
    // The line from (0, 0) to (100, 100) inks (0, 0) to (99, 99), 100 pixels, in the black of a
    // new pen.
    const std::vector<QPoint> diagonal = run({0, 0}, {1, 1}, 100);
    for (const EraseCase &c : cases) {
        SCOPED_TRACE(c.name);
        TForm2 form;
        showAndWait(form);
        drawPath(form, {{0, 0}, {100, 100}});
        c.act(form);
        EXPECT_TRUE(form.isVisible());
        const QImage expected = expectedImage(form.size(), backgroundOf(form),
                                              c.erases ? std::vector<QPoint> {} : diagonal, 0);
        EXPECT_EQ(differences(form.picture().image(), expected), "");
        EXPECT_EQ(differences(shownPixels(form), expected), "");
    }
}

TEST(DrawingWindow, ShowBringsAHiddenWindowUpEmptyAndActive)
{
    TForm2 form;
    drawPath(form, {{0, 10}, {50, 10}});
    form.picture().repaint();
    EXPECT_TRUE(form.isHidden()) << "repaint must not show a hidden window";
    // The path is drawn again so that the show below has something to erase, whatever the repaint
    // left.
    drawPath(form, {{0, 10}, {50, 10}});

    form.picture().show();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(
        differences(form.picture().image(), expectedImage(form.size(), backgroundOf(form), {}, 0)),
        "");
    // Activated when the command is done, once.
    form.activateAfterPlot();
    // The window system grants activation some time after the request, so the test waits for it.
    EXPECT_TRUE(waitUntilActive(form));

    form.showMinimized();
    QCoreApplication::processEvents();
    ASSERT_TRUE(form.isMinimized());
    form.picture().show();
    EXPECT_FALSE(form.isMinimized()) << "the plot drawn next must be in sight";
}

TEST(DrawingWindow, GeometryChangesKeepWhatRemains)
{
    struct ResizeCase
    {
        const char *name;
        std::function<void(TForm2 &)> act;
        QSize size;
        // Length of the diagonal from (0, 0) that must survive: the smallest width or height the
        // window has had. Narrowed to 300 it keeps 300 pixels, and widening again brings none
        // back; enlarged to 1024 by 768 it still has the 364 of the old height, as new area starts
        // as background.
        int diagonalKept;
    };
    const std::vector<ResizeCase> cases = {
        {"narrower", [](TForm2 &f) { f.picture().setClientWidth(300); }, {300, 364}, 300},
        {"shorter", [](TForm2 &f) { f.picture().setClientHeight(100); }, {595, 100}, 100},
        {"narrower, then wide again: the cut part is gone",
         [](TForm2 &f) {
             f.picture().setClientWidth(300);
             f.picture().setClientWidth(595);
         },
         {595, 364},
         300},
        {"full screen preset",
         [](TForm2 &f) {
             f.picture().setLeft(0);
             f.picture().setTop(0);
             f.picture().setClientHeight(768);
             f.picture().setClientWidth(1024);
         },
         {1024, 768},
         364},
        {"resized by the window manager", [](TForm2 &f) { f.resize(200, 150); }, {200, 150}, 150},
    };
    for (const ResizeCase &c : cases) {
        SCOPED_TRACE(c.name);
        TForm2 form;
        showAndWait(form);
        form.picture().setPenColor(kurvalon::clAqua);
        // The far end point makes the diagonal run to the last row, 363, so each change of size
        // meets a line that reaches the edge.
        drawPath(form, {{0, 0}, {int32Max, int32Max}});
        c.act(form);
        EXPECT_EQ(form.size(), c.size);
        const QImage expected = expectedImage(
            c.size, backgroundOf(form), run({0, 0}, {1, 1}, c.diagonalKept), qRgb(0, 255, 255));
        EXPECT_EQ(differences(form.picture().image(), expected), "");
        EXPECT_EQ(differences(shownPixels(form), expected), "");
    }
}

// The frame's 8 by 27 pixels stay the same for each client size: 1024 + 8 = 1032 and 768 + 27 =
// 795, and an empty client area leaves just 8 by 27.
TEST(DrawingWindow, OuterSizeIsClientSizePlusTheFrame)
{
    struct PresetCase
    {
        const char *name;
        int left, top, clientHeight, clientWidth;
        int outerWidth, outerHeight;
    };
    const PresetCase cases[] = {
        {"normal", 193, 349, 364, 595, 603, 391},
        {"full screen", 0, 0, 768, 1024, 1032, 795},
        {"empty client area", 10, 20, 0, 0, 8, 27},
    };
    // Each preset runs on a hidden and on a shown window, since size and position must read back
    // alike in both states.
    for (bool visible : {false, true}) {
        for (const PresetCase &c : cases) {
            SCOPED_TRACE(std::string(c.name) + (visible ? ", visible" : ", hidden"));
            TForm2 form;
            if (visible)
                showAndWait(form);
            form.picture().setClientHeight(c.clientHeight);
            form.picture().setClientWidth(c.clientWidth);
            form.picture().setLeft(c.left);
            form.picture().setTop(c.top);
            EXPECT_EQ(form.picture().outerWidth(), c.outerWidth);
            EXPECT_EQ(form.picture().outerHeight(), c.outerHeight);
            EXPECT_EQ(form.pos(), QPoint(c.left, c.top));
            EXPECT_EQ(form.picture().image().size(), QSize(c.clientWidth, c.clientHeight));
            // Lines on an empty client area have nowhere to go.
            drawPath(form, {{0, 0}, {5, 5}});
        }
    }
}

TEST(DrawingWindow, CloseRequestOnlyHides)
{
    struct CloseCase
    {
        const char *name;
        std::function<void(TForm2 &)> request;
    };
    const CloseCase cases[] = {
        {"the program's own request", [](TForm2 &f) { EXPECT_TRUE(f.close()); }},
        {"the frame's request", [](TForm2 &f) { EXPECT_TRUE(requestCloseFromFrame(f)); }},
    };
    for (const CloseCase &c : cases) {
        SCOPED_TRACE(c.name);
        // QPointer turns null when the window is destroyed, so the test can tell a hidden window
        // from a deleted one without touching freed memory.
        QPointer<TForm2> form = new TForm2;
        showAndWait(*form);
        c.request(*form);
        // A window that deletes itself on close does so through a deferred delete event.
        // Delivering such events here makes the deletion happen before the null check instead of
        // after the test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(form.isNull());
        EXPECT_TRUE(form->isHidden());
        // The window has no parent, so the test owns it and frees it once the checks are done.
        delete form;
    }
}

} // namespace
