// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "curves/readable_background.h"

#include <gtest/gtest.h>

#include <ostream>

namespace kurvalon {
namespace {

struct BackgroundCase
{
    const char *name;
    TColor buttonFace;
    TColor expected;
};

void PrintTo(const BackgroundCase &row, std::ostream *os)
{
    *os << row.name;
}

class DrawingBackground : public ::testing::TestWithParam<BackgroundCase>
{
};

TEST_P(DrawingBackground, KeepsTheButtonFaceOnlyWhereBlackIsReadableOnIt)
{
    EXPECT_EQ(drawingBackground(GetParam().buttonFace), GetParam().expected);
}

// 0x757575 (117, 117, 117) gives black a contrast of 4.56 and 0x747474 one of 4.49: the boundary.
INSTANTIATE_TEST_SUITE_P(
    Faces, DrawingBackground,
    ::testing::Values(BackgroundCase {"Fusion light face", 0xEFEFEF, 0xEFEFEF},
                      BackgroundCase {"classic Windows face", 0xC8D0D4, 0xC8D0D4},
                      BackgroundCase {"white", 0xFFFFFF, 0xFFFFFF},
                      BackgroundCase {"Adwaita dark face", 0x323232, classicButtonFace},
                      BackgroundCase {"Breeze dark face", 0x31363B, classicButtonFace},
                      BackgroundCase {"black", 0x000000, classicButtonFace},
                      BackgroundCase {"the lightest grey that is too dark", 0x747474,
                                      classicButtonFace},
                      BackgroundCase {"the darkest grey that is readable", 0x757575, 0x757575},
                      // Luminance weighs green most: a saturated blue face is dark, green light.
                      BackgroundCase {"pure blue", 0xFF0000, classicButtonFace},
                      BackgroundCase {"pure green", 0x00FF00, 0x00FF00}),
    [](const auto &info) { return std::to_string(info.index); });

TEST(ContrastRatio, SpansOneToTwentyOneInEitherOrder)
{
    EXPECT_EQ(contrastRatio(clBlack, 0xFFFFFF), contrastRatio(0xFFFFFF, clBlack));
    EXPECT_EQ(contrastRatio(0x808080, 0x808080), 1.0);
    EXPECT_NEAR(contrastRatio(clBlack, 0xFFFFFF), 21.0, 1e-12);
    // The dark theme's face of the fault report, and the classic face that replaces it.
    EXPECT_NEAR(contrastRatio(clBlack, 0x323232), 1.64, 0.005);
    EXPECT_NEAR(contrastRatio(clBlack, classicButtonFace), 18.43, 0.005);
}

// The reading point must be seen on every drawing background the program uses (a light desktop
// face as it is, the classic face under a dark theme, down to the darkest face it keeps) and on
// each curve's colour, and its box read in the light and the dark tooltip colours.
TEST(MarkerColours, StandOutFromTheBackgroundAndTheCurve)
{
    const TColor backgrounds[]
        = {0xEFEFEF, drawingBackground(0x323232), 0xC8D0D4, 0x757575, 0xFFFFFF};
    const TColor curves[] = {clBlack, clRed, clAqua, clGreen};
    // Tooltip fill and text: Fusion's light pair, Adwaita dark's, and one too faint to read.
    const TColor themes[][2] = {{0xDCFFFF, clBlack}, {0x202020, 0xFFFFFF}, {0xC0C0C0, 0xA0A0A0}};
    for (const TColor background : backgrounds)
        for (const TColor curve : curves)
            for (const auto &theme : themes) {
                SCOPED_TRACE(testing::Message() << std::hex << "background " << background
                                                << ", curve " << curve << ", tooltip " << theme[0]);
                const MarkerColours colours = markerColours(background, curve, theme[0], theme[1]);
                EXPECT_GE(contrastRatio(colours.ring, background), minimumGraphicsContrast);
                EXPECT_GE(contrastRatio(colours.ring, curve), minimumGraphicsContrast);
                EXPECT_GE(contrastRatio(colours.rim, colours.ring), minimumGraphicsContrast);
                EXPECT_GE(contrastRatio(colours.boxText, colours.boxFill), minimumContrast);
                EXPECT_GE(contrastRatio(colours.boxBorder, background), minimumGraphicsContrast);
            }
    // The theme's own tooltip colours where they are readable.
    const MarkerColours dark = markerColours(0xF0F0F0, clRed, 0x202020, 0xFFFFFF);
    EXPECT_EQ(dark.boxFill, 0x202020u);
    EXPECT_EQ(dark.boxText, 0xFFFFFFu);
}

} // namespace
} // namespace kurvalon
