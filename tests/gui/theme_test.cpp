// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

// The drawing under light and dark desktop themes: black lines stay readable on its background,
// and the curve colours stay as they are; the main window follows the theme.
#include "curves/readable_background.h"
#include "tests/gui/main_window_fixture.h"

#include <QImage>
#include <QPalette>

#include <ostream>

namespace {

constexpr QRgb black = 0xFF000000;

kurvalon::TColor colourOf(const QColor &colour)
{
    return kurvalon::TColor(colour.red()) | kurvalon::TColor(colour.green()) << 8
        | kurvalon::TColor(colour.blue()) << 16;
}

// Plots f = 1 at faktor 10 and reads the picture's background (a corner far from the curve and
// the axes) and an axis pixel.
struct PlottedPicture
{
    QRgb background;
    QRgb axis;
    QColor mainWindowFace;
};

PlottedPicture plotUnderTheCurrentPalette()
{
    MainWindowSession session;
    useDecimalSeparator(session.form1(), '.');
    session.setFields({"0", "0", "0", "0", "0", "1", "10"});
    EXPECT_FALSE(session.click("Button1").seen);
    const QImage image = session.form2().picture().image();
    return {image.pixel(5, 5), image.pixel(5, 195),
            session.form1().palette().color(QPalette::Active, QPalette::Button)};
}

struct ThemeCase
{
    const char *name;
    QColor face;
    QRgb expectedBackground;
};

void PrintTo(const ThemeCase &row, std::ostream *os)
{
    *os << row.name;
}

class Themes : public ::testing::TestWithParam<ThemeCase>
{
protected:
    void TearDown() override { QApplication::setPalette(original); }

    const QPalette original = QApplication::palette();
};

TEST_P(Themes, BlackStaysReadableOnTheDrawingAndTheMainWindowFollowsTheTheme)
{
    const ThemeCase &c = GetParam();
    QPalette theme(c.face, c.face);
    QApplication::setPalette(theme);
    const PlottedPicture picture = plotUnderTheCurrentPalette();
    EXPECT_EQ(QColor(picture.background).name(), QColor(c.expectedBackground).name());
    EXPECT_EQ(picture.axis, black);
    EXPECT_EQ(picture.mainWindowFace, c.face);
}

INSTANTIATE_TEST_SUITE_P(Faces, Themes,
                         ::testing::Values(ThemeCase {"light: the face stays",
                                                      QColor(239, 239, 239), qRgb(239, 239, 239)},
                                           ThemeCase {"Adwaita dark: the classic light face",
                                                      QColor(50, 50, 50), qRgb(240, 240, 240)},
                                           ThemeCase {"Breeze dark: the classic light face",
                                                      QColor(49, 54, 59), qRgb(240, 240, 240)}),
                         [](const auto &info) { return std::to_string(info.index); });

// Whatever theme the desktop gives (./test.sh runs it also under GTK's Adwaita dark through Qt's
// gtk3 platform theme): black on the drawing reaches the readable contrast, and the drawing keeps
// the desktop's face wherever that is readable.
TEST(DesktopTheme, KeepsTheDrawingReadable)
{
    const QColor face = QApplication::palette().color(QPalette::Active, QPalette::Button);
    const PlottedPicture picture = plotUnderTheCurrentPalette();
    const kurvalon::TColor background = colourOf(QColor(picture.background));
    const double contrast = kurvalon::contrastRatio(kurvalon::clBlack, background);
    RecordProperty("buttonFace", face.name().toStdString());
    RecordProperty("contrastOfBlack", std::to_string(contrast));
    std::cout << "desktop button face " << face.name().toStdString() << ", drawing background "
              << QColor(picture.background).name().toStdString() << ", black on it " << contrast
              << " : 1\n";
    EXPECT_GE(contrast, kurvalon::minimumContrast);
    if (kurvalon::contrastRatio(kurvalon::clBlack, colourOf(face)) >= kurvalon::minimumContrast) {
        EXPECT_EQ(QColor(picture.background), face);
    }
    EXPECT_EQ(picture.axis, black);
}

} // namespace
