// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

// Where a frame goes on the available area of the screen: exactly where it is while it fits,
// else moved in keeping its size, and shrunk only in the direction in which it is larger.
#include "placement/screen_fit.h"

#include <QRect>

#include <gtest/gtest.h>

#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QRect &rect, std::ostream *out)
{
    *out << rect.x() << ", " << rect.y() << ", " << rect.width() << " x " << rect.height();
}
QT_END_NAMESPACE

namespace {

TEST(ScreenFit, AFrameMovesIntoTheAreaAndShrinksOnlyWhereItIsLarger)
{
    struct Case
    {
        const char *name;
        QRect frame;
        QRect area;
        QRect fitted;
    };
    const QRect large(0, 0, 1280, 1024);
    const QRect small(0, 0, 1366, 768);
    // A panel of 32 pixels at the top of a 1920 x 1080 screen.
    const QRect belowAPanel(0, 32, 1920, 1048);
    const Case cases[] = {
        {"the normal preset on a large screen", {192, 327, 597, 391}, large, {192, 327, 597, 391}},
        {"touching the edges", {0, 0, 1280, 1024}, large, {0, 0, 1280, 1024}},
        {"full screen, too tall for 1366 x 768", {0, 0, 1026, 795}, small, {0, 0, 1026, 768}},
        {"beyond the right edge", {448, 92, 1132, 300}, small, {234, 92, 1132, 300}},
        {"beyond the lower edge", {241, 436, 746, 480}, small, {241, 288, 746, 480}},
        {"above and left of the area", {-20, 0, 300, 200}, belowAPanel, {0, 32, 300, 200}},
        {"larger in both directions", {10, 10, 2000, 1200}, belowAPanel, belowAPanel},
        {"no screen", {5, 5, 100, 100}, QRect(), {5, 5, 100, 100}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kurvalon::placement::fitInto(c.frame, c.area), c.fitted);
    }
}

} // namespace
