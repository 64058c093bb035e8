// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "app/designed_font.h"
#include "app/startup.h"
#include "tests/gui/activation.h"
#include "tests/gui/main_window_fixture.h"
#include "tests/gui/window_rules.h"

#include <QFontDatabase>
#include <QIcon>

#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QStyle>

#include <functional>
#include <vector>

namespace {

// Checks start-up and the main window: icon, fonts, designed layout, focus and Tab order, keys,
// closing, and the interplay with the drawing and about windows. The tables hold the expected
// layout; the tests look up each row's control by its object name in a live window and compare.
// The MainWindow tests each run on a fresh session with the main window shown and active. The
// StartUp tests work on the one QApplication of the process, so they call the set-up themselves,
// and the font test sets the application font again at its end. Requests to end the program are
// counted with a spy on closeRequested.
struct ControlRow
{
    const char *name;
    int left, top, width, height;
    const char *text;
    int pointSize;
};

// Every field and button at its designed place, size, text and font.
const ControlRow fieldsAndButtons[] = {
    {"Button1", 16, 96, 75, 25, "f zeichnen", 8},
    {"Button2", 472, 96, 75, 25, "Clear", 8},
    {"Button3", 472, 128, 75, 25, "Ende", 8},
    {"Edit1", 48, 8, 45, 28, "1", 12},
    {"Edit2", 144, 8, 45, 28, "1", 12},
    {"Edit3", 240, 8, 45, 28, "1", 12},
    {"Edit4", 336, 8, 45, 28, "1", 12},
    {"Edit5", 432, 8, 41, 28, "2", 12},
    {"Edit6", 512, 8, 41, 28, "1", 12},
    {"Edit7", 488, 192, 49, 28, "10", 12},
    {"Button7", 96, 128, 75, 25, "f' anzeigen", 8},
    {"Button8", 96, 160, 75, 25, "f'' anzeigen", 8},
    {"Button9", 96, 192, 75, 25, "f'''anzeigen", 8},
    {"Button4", 16, 128, 75, 25, "f' zeichnen", 8},
    {"Button10", 16, 160, 75, 25, "f'' zeichnen", 8},
    {"Button11", 16, 192, 75, 25, "f''' zeichnen", 8},
    {"Button12", 96, 96, 75, 25, "FullScreen", 8},
    {"Button5", 472, 64, 75, 25, "About", 8},
};

// Labels keep their designed left and top; their size follows the text (width and height are
// the designed ones, for the record).
const ControlRow labels[] = {
    {"Label1", 8, 8, 37, 24, "f(x)=", 14},
    {"Label2", 96, 8, 47, 24, "*x^5+", 14},
    {"Label3", 192, 8, 47, 24, "*x^4+", 14},
    {"Label4", 424, 192, 52, 24, "Faktor", 14},
    {"Label7", 184, 128, 84, 20, "1. Ableitung", 12},
    {"Label8", 288, 8, 47, 24, "*x^3+", 14},
    {"Label9", 384, 8, 47, 24, "*x^2+", 14},
    {"Label10", 480, 8, 28, 24, "*x+", 14},
    {"Label11", 184, 160, 84, 20, "2. Ableitung", 12},
    {"Label12", 184, 192, 84, 20, "3. Ableitung", 12},
};

// The order in which Tab visits the controls, by object name. It differs from the order of the
// table above, where Button2 and Button3 come before the fields. After the last entry the cycle
// starts again at the first.
const std::vector<QString> tabOrder = {
    "Edit1",   "Edit2",   "Edit3",    "Edit4",    "Edit5",    "Edit6",
    "Edit7",   "Button1", "Button2",  "Button3",  "Button7",  "Button8",
    "Button9", "Button4", "Button10", "Button11", "Button12", "Button5",
};

// Gives the tests below their suite name; the session in the base class builds a new window set
// for each of them.
class MainWindow : public MainWindowFixture
{
};

TEST(StartUp, NamesTheProgramAndLeavesTheEndToTheMainWindow)
{
    kurvalon::setUpApplication(*static_cast<QApplication *>(QCoreApplication::instance()));
    EXPECT_EQ(QApplication::applicationName(), QStringLiteral("Kurvalon"));
    EXPECT_EQ(QApplication::applicationDisplayName(), QStringLiteral("Kurvalon"));
    // By default Qt quits when the last visible window closes. Here the end is asked for through
    // the main window's closeRequested signal.
    EXPECT_FALSE(QApplication::quitOnLastWindowClosed());
}

// Title bars and task lists draw the small sizes, window switchers the larger ones (also on
// high-density screens): each size is an image of its own, none scaled up from another, and the
// 32-pixel one is the 16-colour picture. The small ones are there from the start, the larger ones
// follow within the first second; launchers take 128 and 256 pixels from the installed theme.
TEST(StartUp, TheWindowIconComesAtTheSizesOfTitleBarsAndThenOfWindowSwitchers)
{
    kurvalon::setUpApplication(*static_cast<QApplication *>(QCoreApplication::instance()));
    const QList<QSize> small = {{16, 16}, {32, 32}};
    // No event is processed between the set-up and this check, so it sees the icon as the set-up
    // left it. In a process that ran other tests before, the set-up must also have put the larger
    // sizes away again.
    EXPECT_EQ(QApplication::windowIcon().availableSizes(), small);
    // The small sizes are compiled in as raw pixels: the pictures of their PNG files.
    for (const QSize &size : small) {
        SCOPED_TRACE(size.width());
        const QImage file(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../data/icons/kurvalon-%1.png")
                              .arg(size.width()));
        ASSERT_FALSE(file.isNull());
        // Both as the window system gets them: through a pixmap, premultiplied.
        EXPECT_EQ(QApplication::windowIcon().pixmap(size, 1.0).toImage(),
                  QPixmap::fromImage(file).toImage());
    }
    const QList<QSize> all = {{16, 16}, {32, 32}, {48, 48}, {64, 64}};
    // qWaitFor runs the event loop while it waits, so work put off until after start-up gets its
    // turn. The lists must agree in order as well, smallest size first.
    EXPECT_TRUE(QTest::qWaitFor(
        [&all] { return QApplication::windowIcon().availableSizes() == all; }, 1000));
    const QIcon icon = QApplication::windowIcon();
    for (const QSize &size : all) {
        SCOPED_TRACE(size.width());
        // The ratio of 1.0 asks for exactly this many pixels, also on a high-density screen. QIcon
        // does not scale a pixmap up: if the largest image were 32 pixels, asking for 64 would
        // give 32 and fail the size check.
        const QImage image = icon.pixmap(size, 1.0).toImage();
        EXPECT_EQ(image.size(), size);
        EXPECT_FALSE(image.isNull());
    }
    // A QRgb holds the alpha value too, so transparent pixels count as one of the 16 values, and
    // half-transparent edges would each add more.
    QSet<QRgb> colours;
    const QImage sixteenColours = icon.pixmap(QSize(32, 32), 1.0).toImage();
    for (int y = 0; y < sixteenColours.height(); ++y) {
        for (int x = 0; x < sixteenColours.width(); ++x)
            colours.insert(sixteenColours.pixel(x, y));
    }
    EXPECT_LE(colours.size(), 16);
}

// Building the main window sets Qt's application font to the designed one for a moment (a line
// edit lays out its text in that font before it takes its own): the window's font is that one,
// and what the program shows later in Qt's font (menus, tooltips, message boxes) has the
// desktop's font again.
TEST(StartUp, TheMainWindowIsBuiltInItsDesignedFontAndLeavesQtsFontAsItWas)
{
    kurvalon::setUpApplication(*static_cast<QApplication *>(QCoreApplication::instance()));
    QFont desktops = QApplication::font();
    // Three points larger than the font in use, so that the checks below fail if building the
    // window puts back some other font than the one it found.
    desktops.setPointSize(desktops.pointSize() + 3);
    QApplication::setFont(desktops);
    {
        const TForm1 form;
        const QFont designed = kurvalon::designedWindowFont();
        EXPECT_EQ(form.font().families(), designed.families());
        EXPECT_EQ(form.font().pointSizeF(), designed.pointSizeF());
        // Checked while the form still exists: the font must be back once the constructor returns,
        // not only when the window goes. The new QWidget shows what a widget made later gets.
        EXPECT_EQ(QApplication::font(), desktops);
        EXPECT_EQ(QWidget().font(), desktops);
    }
    // The application font belongs to the whole process, so a test that runs later would otherwise
    // get the larger one.
    QApplication::setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
}

TEST_F(MainWindow, StartsAloneAtItsDesignedPlaceWithTheFocusInEdit1)
{
    EXPECT_TRUE(form1().isVisible());
    EXPECT_FALSE(form2().isVisible());
    EXPECT_FALSE(windows.form3().isVisible());
    EXPECT_EQ(form1().windowTitle(), QStringLiteral("Kurvalon"));
    // In Qt, pos() is the corner of the window with its frame, while size() leaves the frame out.
    EXPECT_EQ(form1().pos(), QPoint(224, 92));
    EXPECT_EQ(form1().size(), QSize(565, 234));
    EXPECT_EQ(form1().font().pointSize(), 8);
    EXPECT_EQ(QApplication::focusWidget(), edit(1));
    EXPECT_EQ(QApplication::activeWindow(), &form1());
}

TEST_F(MainWindow, AllThreeWindowsAreTopLevelWindowsOfTheApplicationAlone)
{
    // None is transient for another, which a window manager would keep above it.
    for (QWidget *window : {static_cast<QWidget *>(&form1()), static_cast<QWidget *>(&form2()),
                            static_cast<QWidget *>(&windows.form3())}) {
        SCOPED_TRACE(window->windowTitle().toStdString());
        EXPECT_TRUE(window->isWindow());
        EXPECT_EQ(window->parentWidget(), nullptr);
        EXPECT_EQ(window->windowType(), Qt::Window);
        // Makes the native window. The drawing and about windows have not been shown yet, and
        // without this their windowHandle() would be null.
        window->winId();
        EXPECT_EQ(window->windowHandle()->transientParent(), nullptr);
    }
}

TEST_F(MainWindow, FieldsAndButtonsHaveTheirDesignedGeometryTextAndFont)
{
    for (const ControlRow &row : fieldsAndButtons) {
        SCOPED_TRACE(row.name);
        // Looked up as a plain QWidget because the table mixes fields and buttons; the cast below
        // tells them apart.
        auto *control = form1().findChild<QWidget *>(row.name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->geometry(), QRect(row.left, row.top, row.width, row.height));
        EXPECT_EQ(control->font().pointSize(), row.pointSize);
        if (auto *field = qobject_cast<QLineEdit *>(control)) {
            EXPECT_EQ(field->text(), QString::fromUtf8(row.text));
            // QLineEdit cuts off text beyond its maximum length, 32767 by default. The largest int
            // leaves the fields practically without a limit.
            EXPECT_EQ(field->maxLength(), 2147483647);
        } else {
            auto *push = qobject_cast<QPushButton *>(control);
            ASSERT_NE(push, nullptr);
            EXPECT_EQ(push->text(), QString::fromUtf8(row.text));
            EXPECT_FALSE(push->isDefault());
            EXPECT_FALSE(push->autoDefault());
            // No caption is clipped, whatever font stands in for the designed one.
            const QStyle *style = push->style();
            // The text's width plus the style's margin and a frame on both sides must fit the
            // designed width. With a margin of 6 and a frame of 1, a 75-pixel button has 75 - 6 -
            // 2 = 67 pixels for its caption.
            const int needed = push->fontMetrics().horizontalAdvance(push->text())
                + style->pixelMetric(QStyle::PM_ButtonMargin)
                + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth);
            EXPECT_LE(needed, row.width);
        }
    }
}

TEST_F(MainWindow, LabelsKeepTheirCornerFitTheirTextAndLieBelowEveryControl)
{
    // Qt keeps child widgets in stacking order, the lowest first, so an index in this list says
    // what covers what. Only direct children count, since only siblings share one order.
    const QList<QWidget *> stacking
        = form1().findChild<QWidget *>("content")->findChildren<QWidget *>(
            Qt::FindDirectChildrenOnly);
    for (const ControlRow &row : labels) {
        SCOPED_TRACE(row.name);
        QLabel *control = label(row.name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->text(), QString::fromUtf8(row.text));
        EXPECT_EQ(control->pos(), QPoint(row.left, row.top));
        // The designed width and height of the row are not compared: they depend on the font, and
        // the label takes the size its text needs.
        EXPECT_EQ(control->size(), control->sizeHint());
        EXPECT_EQ(control->font().pointSize(), row.pointSize);
        // A filled background hides what lies under the label, so overlapping texts do not show
        // through each other.
        EXPECT_TRUE(control->autoFillBackground());
        EXPECT_EQ(control->textFormat(), Qt::PlainText);
        EXPECT_EQ(control->focusPolicy(), Qt::NoFocus);
        // Children are painted in list order: every label comes before every field and button.
        EXPECT_LT(stacking.indexOf(control), stacking.indexOf(edit(1)));
    }
    // Both labels start at the same height, Label12 at x = 184 and Label4 at x = 424. A text in
    // Label12 wider than 240 pixels reaches Label4 and must be painted over it.
    EXPECT_GT(stacking.indexOf(label("Label12")), stacking.indexOf(label("Label4")));
}

TEST_F(MainWindow, NoCaptionLiesUnderAFieldOrButtonAtStart)
{
    for (const ControlRow &labelRow : labels) {
        for (const ControlRow &controlRow : fieldsAndButtons) {
            const QWidget *control = form1().findChild<QWidget *>(controlRow.name);
            // Uses the real geometry, as the labels' sizes follow the font in use. At the designed
            // size Label1 ends at 8 + 37 = 45, three pixels before Edit1 at 48.
            EXPECT_FALSE(label(labelRow.name)->geometry().intersects(control->geometry()))
                << labelRow.name << " under " << controlRow.name;
        }
    }
}

TEST_F(MainWindow, TabAndShiftTabCycleThroughTheEighteenControlsWrapping)
{
    for (std::size_t step = 0; step < tabOrder.size(); ++step) {
        const QString &from = tabOrder[step];
        // The remainder closes the circle: after step 17, Button5, comes (17 + 1) % 18 = 0, Edit1.
        const QString &next = tabOrder[(step + 1) % tabOrder.size()];
        SCOPED_TRACE(from.toStdString());
        auto *control = form1().findChild<QWidget *>(from);
        // Sets the focus anew at each step, so that one wrong step does not shift those after it.
        control->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(control, Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), next);
        // Qt reports Shift+Tab as Key_Backtab with the Shift modifier. It goes to the control that
        // Tab reached, so each pair is checked in both directions.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), control);
    }
}

TEST_F(MainWindow, FocusReturnsToTheLastControlWhenTheWindowComesBack)
{
    button("Button9")->setFocus(Qt::TabFocusReason);
    form1().hide();
    form1().show();
    // Hiding the window takes its activation away, and QApplication::focusWidget() names a control
    // only in an active window. Showing it again need not activate it before the next line.
    QApplication::setActiveWindow(&form1());
    EXPECT_EQ(QApplication::focusWidget(), button("Button9"));
}

TEST_F(MainWindow, ScrollAreaNeverTakesTheFocusAndNeedsNoScrollBarAtStart)
{
    auto *area = form1().findChild<QScrollArea *>();
    ASSERT_NE(area, nullptr);
    // A QScrollArea accepts the focus by default and would then be one more stop in the Tab cycle.
    EXPECT_EQ(area->focusPolicy(), Qt::NoFocus);
    // The designed controls reach to x = 512 + 41 = 553 and y = 192 + 28 = 220, within the
    // window's 565 x 234.
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
}

struct KeyRow
{
    const char *name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool presses;
};

// "Ende" shows whether a key pressed the focused button: it asks the program to end.
TEST(MainWindowKeys, SpaceOrEnterWithoutShiftCtrlAltPressesTheFocusedButton)
{
    // Keypad Enter comes with KeypadModifier, which must not count as a modifier that stops the
    // key.
    const KeyRow rows[] = {
        {"Return", Qt::Key_Return, Qt::NoModifier, true},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, true},
        {"Space", Qt::Key_Space, Qt::NoModifier, true},
        {"Shift+Return", Qt::Key_Return, Qt::ShiftModifier, false},
        {"Ctrl+Return", Qt::Key_Return, Qt::ControlModifier, false},
        {"Alt+Return", Qt::Key_Return, Qt::AltModifier, false},
        {"Escape", Qt::Key_Escape, Qt::NoModifier, false},
    };
    for (const KeyRow &row : rows) {
        SCOPED_TRACE(row.name);
        CountingUrlOpener opener;
        // A window set for each row, so that a request to end in one row has no effect on the
        // next. The opener is declared first and so outlives the windows built with it.
        WindowSet windows(opener);
        windows.form1().show();
        QSignalSpy closing(&windows.form1(), &TForm1::closeRequested);
        auto *ende = windows.form1().findChild<QPushButton *>("Button3");
        ende->setFocus();
        // Sends the press and the release, and both are handled before the count is read; Qt
        // clicks a button on the release of Space, not on its press.
        QTest::keyClick(ende, row.key, row.modifiers);
        EXPECT_EQ(closing.count(), row.presses ? 1 : 0);
    }
}

TEST_F(MainWindow, EnterAndEscapeInAFieldDoNothing)
{
    QSignalSpy closing(&form1(), &TForm1::closeRequested);
    for (int number = 1; number <= 7; ++number) {
        SCOPED_TRACE(number);
        edit(number)->setFocus();
        // A message box opened by one of the keys would be closed and reported here instead of
        // holding up the test.
        const BoxReading box = readMessageBox([this, number] {
            QTest::keyClick(edit(number), Qt::Key_Return);
            QTest::keyClick(edit(number), Qt::Key_Enter, Qt::KeypadModifier);
            QTest::keyClick(edit(number), Qt::Key_Escape);
        });
        EXPECT_FALSE(box.seen);
        EXPECT_EQ(QApplication::focusWidget(), edit(number));
    }
    EXPECT_EQ(closing.count(), 0);
    // The window still shows, nothing was plotted and the first derivative's label has its
    // starting text: no key acted as a button's command.
    EXPECT_TRUE(form1().isVisible());
    EXPECT_FALSE(form2().isVisible());
    EXPECT_EQ(label("Label7")->text(), QStringLiteral("1. Ableitung"));
}

TEST(MainWindowClose, EndeAndTheFramesCloseRequestEachAskOnceToEndTheProgram)
{
    struct Row
    {
        const char *name;
        std::function<void(MainWindowSession &)> request;
    };
    const Row rows[] = {
        {"Ende", [](MainWindowSession &s) { s.click("Button3"); }},
        {"the frame's close request (close box, Alt+F4, the window menu)",
         [](MainWindowSession &s) { EXPECT_TRUE(requestCloseFromFrame(s.form1())); }},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Each way of closing gets its own session. The spy is made after the session's windows
        // and before the request, so it counts from zero.
        MainWindowSession session;
        QSignalSpy closing(&session.form1(), &TForm1::closeRequested);
        row.request(session);
        EXPECT_EQ(closing.count(), 1);
    }
}

// The taskbar entry's close item sends its request to the hidden main window's frame.
TEST_F(MainWindow, CloseRequestWhileTheAboutWindowStandsInAsksToEndTheProgram)
{
    QSignalSpy closing(&form1(), &TForm1::closeRequested);
    click("Button5");
    // The click on About has hidden the main window, which is the state this test needs: a request
    // to a hidden window must still count.
    ASSERT_FALSE(form1().isVisible());
    requestCloseFromFrame(form1());
    EXPECT_EQ(closing.count(), 1);
}

TEST_F(MainWindow, ClosingTheDrawingWindowThroughItsFrameOnlyHidesIt)
{
    QSignalSpy closing(&form1(), &TForm1::closeRequested);
    form2().show();
    ASSERT_TRUE(form2().isVisible());
    // The request must reach the drawing window, or its staying visible would say nothing about
    // how it closes.
    EXPECT_TRUE(requestCloseFromFrame(form2()));
    EXPECT_FALSE(form2().isVisible());
    EXPECT_TRUE(form1().isVisible());
    EXPECT_EQ(closing.count(), 0);
}

TEST_F(MainWindow, AboutPutsTheAboutWindowInPlaceOfTheOtherTwo)
{
    // Shown first, since the drawing window starts hidden and the check below would otherwise hold
    // without About doing anything.
    form2().show();
    click("Button5");
    EXPECT_TRUE(windows.form3().isVisible());
    EXPECT_FALSE(form2().isVisible());
    EXPECT_FALSE(form1().isVisible());
    // Visibility is settled when the click returns, but activation may come later from the window
    // system, so this waits.
    EXPECT_TRUE(waitUntilActive(windows.form3()));
}

TEST_F(MainWindow, ALocaleChangeReadsTheDecimalSeparatorAgain)
{
    // A German locale for the window, then the system's again.
    useDecimalSeparator(form1(), ',');
    // Fills Edit1 to Edit5 only; Edit6 keeps its 1, a constant that drops out of the derivative.
    // From 0,5*x^5 comes 5 * 0,5 = 2,5 for x^4, read and written with the comma.
    setFields({"0,5", "0", "0", "0", "0"});
    ASSERT_FALSE(click("Button7").seen);
    EXPECT_EQ(label("Label7")->text(), QStringLiteral("f´ (x)= 2,5*x^4+0*x^3+0*x^2+0*x+0"));

    form1().unsetLocale();
    // Taken from the system so that the test holds on any desktop: with a point it types 0.5 and
    // expects 2.5, with a comma 0,5 and 2,5.
    const QString point = QLocale::system().decimalPoint();
    edit(1)->setText(QStringLiteral("0") + point + QStringLiteral("5"));
    ASSERT_FALSE(click("Button7").seen);
    EXPECT_EQ(label("Label7")->text(),
              QStringLiteral("f´ (x)= 2") + point + QStringLiteral("5*x^4+0*x^3+0*x^2+0*x+0"));
}

} // namespace
