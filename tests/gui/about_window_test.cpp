// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "about/about_info.h"
#include "about/about_window.h"
#include "about/url_opener.h"
#include "app/main_window.h"
#include "app/window_set.h"
#include "drawing/drawing_window.h"
#include "tests/gui/activation.h"
#include "tests/gui/counting_url_opener.h"
#include "tests/gui/event_loop.h"
#include "tests/gui/window_rules.h"
#include "tests/gui/window_system.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

#include <optional>

#include <vector>

namespace {

// Drives the About window with clicks, keys and close requests, first alone and then as part of
// the whole window set. AboutWindow gives it a plain widget as main window and checks design, web
// line, keyboard and closing; AboutState starts from the real main window and checks the way there
// and back. A counting opener stands in for the browser in both, so opening the page shows up as
// an entry in a list. Tests first make the window active, since focus and activation arrive from
// the platform with a delay.
const QString webAddress = QString::fromUtf8(kurvalon::about::webAddress);

// Looks a widget up by object name and throws when there is none, so a renamed widget ends the
// test with its name in the message instead of a null dereference.
template<typename Widget> Widget &child(const QWidget &window, const char *name)
{
    auto *widget = window.findChild<Widget *>(QString::fromLatin1(name));
    if (!widget)
        throw std::runtime_error(std::string("no child ") + name);
    return *widget;
}

void showActive(QWidget &window)
{
    // Activation changes arrive from the platform later; let the ones already under way land
    // first, or a window just hidden would still count as active.
    QCoreApplication::processEvents();
    // Waits for windows hidden earlier to be gone from the screen as well, which matters when a
    // test shows windows several times.
    window_system::waitForWithdrawals();
    // The test's own setting-up: its request needs the user's input time, as the program's do.
    window_system::standInForUserTime();
    window.show();
    window.raise();
    window.activateWindow();
    // Not fatal: the failure is recorded and the calling test goes on.
    if (!waitUntilActive(window))
        ADD_FAILURE() << "the window did not become active";
}

// The About window on its own, with a plain window standing in for the main window.
class AboutWindow : public ::testing::Test
{
protected:
    // The windows are hidden rather than closed, because closing the About window brings up its
    // main window.
    void TearDown() override
    {
        form3.hide();
        mainStandIn.hide();
    }

    QLabel &label(const char *name) { return child<QLabel>(form3, name); }
    QPushButton &closeButton() { return child<QPushButton>(form3, "Button1"); }

    // Declared before form3, which receives both in its constructor; members are built in this
    // order and destroyed in reverse.
    QWidget mainStandIn;
    CountingUrlOpener opener;
    TForm3 form3 {mainStandIn, opener};
};

TEST_F(AboutWindow, FirstShowingUsesTheDesignedWindow)
{
    EXPECT_FALSE(form3.isVisible());
    // Without a parent it is a window of its own, and hiding the main window does not take it
    // along.
    EXPECT_EQ(form3.parent(), nullptr);
    EXPECT_TRUE(form3.isWindow());
    showActive(form3);
    // A skip raised inside a helper leaves only that helper, so the test body has to return by
    // itself.
    if (IsSkipped())
        return;
    EXPECT_EQ(form3.windowTitle(), QStringLiteral("About"));
    // pos() counts from the window frame while size() leaves the frame out, so the two checks use
    // different corners.
    EXPECT_EQ(form3.pos(), QPoint(261, 260)); // the frame's corner
    EXPECT_EQ(form3.size(), QSize(471, 155)); // the client area
    EXPECT_FALSE(form3.isMaximized());
    EXPECT_FALSE(form3.isMinimized());
    // family() returns the family that was asked for, so this holds on systems without that font
    // too.
    EXPECT_EQ(form3.font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(form3.font().pointSize(), 8);

    // The pixel (4, 4) lies clear of the lines and the button, so it shows the bare window
    // background.
    const QImage picture = form3.grab().toImage();
    EXPECT_EQ(picture.pixelColor(4, 4), form3.palette().color(QPalette::Button));
}

TEST_F(AboutWindow, LinesShowPrefixAndConfiguredDetailAsPlainSelfSizingText)
{
    struct Row
    {
        const char *name;
        QPoint topLeft;
        QString text;
    };
    const Row rows[] = {
        {"Label1",
         {128, 32},
         QStringLiteral("Geschrieben von ") + QString::fromUtf8(kurvalon::about::authorName)},
        {"Label2",
         {144, 64},
         QStringLiteral("Contact ") + QString::fromUtf8(kurvalon::about::emailAddress)},
        {"Label3", {24, 96}, QStringLiteral("Webseite: ") + webAddress},
    };
    showActive(form3);
    if (IsSkipped())
        return;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const QLabel &line = label(row.name);
        EXPECT_EQ(line.text(), row.text);
        EXPECT_EQ(line.pos(), row.topLeft);
        // The label is as large as its own text needs, whatever the length of the configured
        // detail.
        EXPECT_EQ(line.size(), line.sizeHint());
        // As plain text, characters such as < or & in a configured detail are shown as they are
        // and not read as markup.
        EXPECT_EQ(line.textFormat(), Qt::PlainText);
        EXPECT_EQ(line.font().family(), QStringLiteral("MS Sans Serif"));
        EXPECT_EQ(line.font().pointSize(), 10);
        EXPECT_FALSE(line.font().underline());
        EXPECT_EQ(line.cursor().shape(), Qt::ArrowCursor);
        EXPECT_EQ(line.focusPolicy(), Qt::NoFocus);
        // The checks from the underline down to this colour hold for the web line too: nothing in
        // its look or cursor marks it as a link.
        EXPECT_EQ(line.foregroundRole(), QPalette::WindowText);
        EXPECT_EQ(line.palette().color(QPalette::WindowText),
                  form3.palette().color(QPalette::WindowText));
    }
}

TEST_F(AboutWindow, CloseButtonIsDesignedAndTakesTheFocus)
{
    showActive(form3);
    if (IsSkipped())
        return;
    QPushButton &button = closeButton();
    EXPECT_EQ(button.text(), QStringLiteral("Close"));
    EXPECT_EQ(button.geometry(), QRect(192, 120, 75, 25));
    EXPECT_EQ(button.font().pointSize(), 8);
    // The button has the focus without a click. The lines take none, so Tab comes round to the
    // button again.
    EXPECT_EQ(QApplication::focusWidget(), &button);
    // Tab has nowhere else to go.
    QTest::keyClick(&button, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &button);
}

TEST_F(AboutWindow, EachClickOnTheWebLineMakesOneRequestForTheConfiguredAddress)
{
    showActive(form3);
    if (IsSkipped())
        return;
    QLabel &line = label("Label3");
    const int middle = line.height() / 2;
    struct Row
    {
        const char *name;
        QPoint at;
    };
    // The first and last points lie 2 pixels inside the label's ends, which shows that the prefix
    // is as clickable as the address.
    const Row rows[] = {
        {"on the prefix", {2, middle}},
        {"in the middle", {line.width() / 2, middle}},
        {"on the address's end", {line.width() - 2, middle}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        opener.requests.clear();
        QTest::mouseClick(&line, Qt::LeftButton, {}, row.at);
        // Fatal, because the next checks read the first entry.
        ASSERT_EQ(opener.requests.size(), 1u);
        EXPECT_EQ(opener.requests[0], QUrl(webAddress));
        // The text form is compared as well, to show that parsing into a QUrl left the configured
        // address unchanged.
        EXPECT_EQ(opener.requests[0].toString(), webAddress);
    }

    opener.requests.clear();
    for (int click = 0; click < 3; ++click)
        QTest::mouseClick(&line, Qt::LeftButton);
    // Separate clicks are not merged: three clicks make three requests.
    EXPECT_EQ(opener.requests.size(), 3u);

    // Opening the page leaves the window where it is: still visible and active, with the main
    // window hidden and the text unchanged.
    EXPECT_TRUE(form3.isVisible());
    EXPECT_EQ(QApplication::activeWindow(), &form3);
    EXPECT_FALSE(mainStandIn.isVisible());
    EXPECT_EQ(line.text(), QStringLiteral("Webseite: ") + webAddress);
}

TEST_F(AboutWindow, OnlyACompleteLeftClickOnTheWebLineOpensIt)
{
    showActive(form3);
    if (IsSkipped())
        return;
    QLabel &line = label("Label3");

    // Press, release, then the double-click's second press and its release: one click.
    QTest::mouseClick(&line, Qt::LeftButton);
    QTest::mouseDClick(&line, Qt::LeftButton);
    QTest::mouseRelease(&line, Qt::LeftButton);
    EXPECT_EQ(opener.requests.size(), 1u);

    // From an empty list, four things are tried that must not open the page: a right click, a left
    // press released outside the line, and a click on each of the other two lines. One check at
    // the end covers them all.
    opener.requests.clear();
    QTest::mouseClick(&line, Qt::RightButton);
    QTest::mousePress(&line, Qt::LeftButton);
    // The release is 20 pixels beyond the right edge and 20 above the top, as when a user drags
    // off to cancel a click.
    QTest::mouseRelease(&line, Qt::LeftButton, {}, QPoint(line.width() + 20, -20));
    QTest::mouseClick(&label("Label1"), Qt::LeftButton);
    QTest::mouseClick(&label("Label2"), Qt::LeftButton);
    EXPECT_TRUE(opener.requests.empty());
}

// The user's pointer through the X server: a click opens the page, a double click opens it once.
TEST_F(AboutWindow, TheUsersClickOnTheWebLineOpensThePageAndADoubleClickOnce)
{
    if (!window_system::isX11() || !window_system::hasWindowManager())
        GTEST_SKIP() << "needs an X server with a window manager";
    showActive(form3);
    window_system::settle();
    const QLabel &line = label("Label3");
    const std::optional<QPoint> middle = window_system::screenPointOf(line);
    // Must hold before the point is dereferenced below; a position on the screen may not be
    // available.
    ASSERT_TRUE(middle.has_value());
    // A real pointer click goes to whatever window is on top at that point, so another window
    // there would swallow it.
    ASSERT_TRUE(window_system::isOnTopAt(form3, *middle));

    window_system::clickAt(*middle);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !opener.requests.empty(); }, 2000));
    // Lets the double-click time run out, or the first press of the next step could be taken as
    // the second half of this click.
    QTest::qWait(QApplication::doubleClickInterval());
    opener.requests.clear();
    window_system::doubleClickAt(*middle);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !opener.requests.empty(); }, 2000));
    // Gives a second, unwanted request time to arrive before the count is checked.
    QTest::qWait(QApplication::doubleClickInterval());
    EXPECT_EQ(opener.requests.size(), 1u);
}

TEST_F(AboutWindow, EnterAndSpacePressCloseButEscapeAndChordsDoNothing)
{
    struct Row
    {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        // Closing has two visible effects, which are checked together: the About window disappears
        // and the main window appears.
        bool closes;
    };
    // Enter on the keypad is a key of its own and comes with the keypad modifier, so it has to be
    // told apart from the chords that must do nothing.
    const Row rows[] = {
        {"Return", Qt::Key_Return, Qt::NoModifier, true},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, true},
        {"Space", Qt::Key_Space, Qt::NoModifier, true},
        {"Escape", Qt::Key_Escape, Qt::NoModifier, false},
        {"Ctrl+Return", Qt::Key_Return, Qt::ControlModifier, false},
        {"Shift+Return", Qt::Key_Return, Qt::ShiftModifier, false},
        {"Alt+Return", Qt::Key_Return, Qt::AltModifier, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // The user's next key comes once the window system has shown what the last one asked.
        window_system::settle();
        mainStandIn.hide();
        showActive(form3);
        if (IsSkipped())
            return;
        // The keys are sent straight to the button, so the test first makes sure that a user's
        // keys would go there too.
        ASSERT_EQ(QApplication::focusWidget(), &closeButton());
        QTest::keyClick(&closeButton(), row.key, row.modifiers);
        EXPECT_EQ(form3.isVisible(), !row.closes);
        EXPECT_EQ(mainStandIn.isVisible(), row.closes);
    }
}

TEST_F(AboutWindow, GeometryAndStateCarryOverToTheNextShowing)
{
    showActive(form3);
    if (IsSkipped())
        return;
    // Where the window system has the frame; a window manager applies a move when it gets to it,
    // as the user would see before closing the window.
    const auto frame = [this] { return window_system::framePosition(form3).value_or(form3.pos()); };
    form3.move(300, 310);
    form3.resize(520, 240);
    // The move must have taken effect before the window is closed, or the old position might be
    // the one carried over.
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame() == QPoint(300, 310); }));
    closeButton().click();
    ASSERT_FALSE(form3.isVisible());
    showActive(form3);
    if (IsSkipped())
        return;
    EXPECT_TRUE(QTest::qWaitFor([&] { return frame() == QPoint(300, 310); }));
    // Repeats the awaited condition as a comparison, so a failure shows the actual position.
    EXPECT_EQ(frame(), QPoint(300, 310));
    EXPECT_EQ(form3.size(), QSize(520, 240));

    // The second round covers the maximized state, and leaves through the window frame instead of
    // the button.
    form3.showMaximized();
    EXPECT_FALSE(requestCloseFromFrame(form3));
    showActive(form3);
    if (IsSkipped())
        return;
    EXPECT_TRUE(form3.isMaximized());
}

TEST_F(AboutWindow, ClosingAsTheProgramEndsIsNotRefused)
{
    // A close request that the program itself makes (here: the application quitting) is accepted,
    // so that a visible About window cannot keep the program running.
    showActive(form3);
    if (IsSkipped())
        return;
    // A refused close would keep the loop running until its guard ends it with 1.
    EXPECT_EQ(runEventLoopWith([] { QCoreApplication::quit(); }), 0);
    EXPECT_FALSE(form3.isVisible());
    // Unlike a close by the user, this one does not lead back to the main window, which would keep
    // the program open.
    EXPECT_FALSE(mainStandIn.isVisible());
}

// The three windows of the program: the About command of the main window and the way back.
class AboutState : public ::testing::Test
{
protected:
    void SetUp() override { showActive(form1()); }
    // Hides whatever a test left open, whichever of the three windows that is. The casts give the
    // list a single element type.
    void TearDown() override
    {
        for (QWidget *window : {static_cast<QWidget *>(&form1()), static_cast<QWidget *>(&form2()),
                                static_cast<QWidget *>(&form3())})
            window->hide();
    }

    TForm1 &form1() { return windows.form1(); }
    TForm2 &form2() { return windows.form2(); }
    TForm3 &form3() { return windows.form3(); }
    QPushButton &mainButton(const char *name) { return child<QPushButton>(form1(), name); }

    // Goes from the main window to the About window. Requests collected before the click, such as
    // those from SetUp, are thrown away first so that the count belongs to this command alone.
    void clickAbout()
    {
        (void)requests.take();
        QTest::mouseClick(&mainButton("Button5"), Qt::LeftButton);
        EXPECT_TRUE(waitUntilActive(form3()));
        expectActivationRequestFor(form3());
    }

    // On the X server the window manager may activate a newly mapped window by itself: the
    // program's own request is what is checked, one per command.
    void expectActivationRequestFor(QWidget &window)
    {
        // Without a listener or a window manager there is nothing to count, so the check is left
        // out and the tests rely on the window state alone.
        if (!requests.listening() || !window_system::hasWindowManager())
            return;
        EXPECT_EQ(requests.takeFor(window), 1)
            << "the program did not ask once to activate " << window.windowTitle().toStdString();
    }

    void expectAboutState()
    {
        EXPECT_FALSE(form1().isVisible());
        EXPECT_FALSE(form2().isVisible());
        EXPECT_TRUE(form3().isVisible());
        EXPECT_EQ(QApplication::activeWindow(), &form3());
        EXPECT_EQ(QApplication::focusWidget(), &child<QPushButton>(form3(), "Button1"));
    }

    // Waits for the activation first, because the checks after it look at a state that the
    // platform delivers later. It also uses up the activation request for the main window, so call
    // it once per return.
    void expectMainStateWithDrawingHidden()
    {
        EXPECT_TRUE(waitUntilActive(form1()));
        expectActivationRequestFor(form1());
        EXPECT_TRUE(form1().isVisible());
        EXPECT_FALSE(form2().isVisible());
        EXPECT_FALSE(form3().isVisible());
        EXPECT_EQ(QApplication::activeWindow(), &form1());
    }

    // Every field and label text of the main window, by object name.
    QMap<QString, QString> mainWindowTexts()
    {
        // Keyed by object name, so two snapshots compare equal only if the same widgets hold the
        // same texts.
        QMap<QString, QString> texts;
        for (const QLineEdit *field : form1().findChildren<QLineEdit *>())
            texts.insert(field->objectName(), field->text());
        for (const QLabel *label : form1().findChildren<QLabel *>())
            texts.insert(label->objectName(), label->text());
        return texts;
    }

    // Declared before the window set, which receives it on construction.
    CountingUrlOpener opener;
    WindowSet windows {opener};
    window_system::ActivationRequests requests;
};

TEST_F(AboutState, CloseButtonLeadsBackToTheMainWindow)
{
    clickAbout();
    expectAboutState();
    QTest::mouseClick(&child<QPushButton>(form3(), "Button1"), Qt::LeftButton);
    expectMainStateWithDrawingHidden();

    // And again: the About command works every time.
    clickAbout();
    expectAboutState();
}

TEST_F(AboutState, FrameCloseRequestLeadsBackAndKeepsTheProgramRunning)
{
    clickAbout();
    expectAboutState();
    // Closing by the frame is turned down as a close and leads back to the main window instead,
    // just as the button does.
    EXPECT_FALSE(requestCloseFromFrame(form3()));
    expectMainStateWithDrawingHidden();
    EXPECT_TRUE(opener.requests.empty());
}

TEST_F(AboutState, MainWindowTextsSurviveAVisit)
{
    child<QLineEdit>(form1(), "Edit1").setText(QStringLiteral("-1,5e3"));
    // A text that is no number is included on purpose: the visit must neither correct nor clear
    // it.
    child<QLineEdit>(form1(), "Edit7").setText(QStringLiteral("keine Zahl"));
    child<QLabel>(form1(), "Label7").setText(QStringLiteral("f´(x)=5*x^4+4*x^3+3*x^2+2*x+2"));
    const QMap<QString, QString> before = mainWindowTexts();
    // Guards against an empty comparison: if the search found no fields or labels, two empty maps
    // would be equal.
    ASSERT_TRUE(before.contains(QStringLiteral("Edit6")));
    ASSERT_TRUE(before.contains(QStringLiteral("Label12")));

    clickAbout();
    QTest::mouseClick(&child<QPushButton>(form3(), "Button1"), Qt::LeftButton);
    EXPECT_EQ(mainWindowTexts(), before);
}

TEST_F(AboutState, PlotBeforeTheVisitIsGoneAndTheNextPlotStartsEmpty)
{
    const QColor black(0, 0, 0);
    const QColor red(255, 0, 0);

    QTest::mouseClick(&mainButton("Button1"), Qt::LeftButton); // f, in black
    ASSERT_TRUE(form2().isVisible());
    // Kept as a copy from before the visit, since the drawing window is painted anew later.
    const QImage before = form2().picture().image();
    ASSERT_FALSE(before.isNull());

    clickAbout();
    expectAboutState();
    QTest::mouseClick(&child<QPushButton>(form3(), "Button1"), Qt::LeftButton);
    expectMainStateWithDrawingHidden();

    QTest::mouseClick(&mainButton("Button4"), Qt::LeftButton); // f', in red
    ASSERT_TRUE(form2().isVisible());
    const QImage after = form2().picture().image();
    // Both pictures are compared pixel by pixel at the same coordinates, which needs equal sizes.
    ASSERT_EQ(after.size(), before.size());

    // The axes are the only black lines running from edge to edge; the black pixels off them
    // are f's curve, which must not have survived into the new plot.
    const int width = before.width();
    const int height = before.height();
    // Looks one pixel in from the left and right edges; a row that is black at both is taken for
    // the axis. The column test works the same way from top to bottom.
    auto isAxisRow = [&](int y) {
        return before.pixelColor(1, y) == black && before.pixelColor(width - 2, y) == black;
    };
    auto isAxisColumn = [&](int x) {
        return before.pixelColor(x, 1) == black && before.pixelColor(x, height - 2) == black;
    };
    const QColor background = after.pixelColor(1, 1);
    int oldCurvePixels = 0;
    for (int y = 0; y < height; ++y) {
        // The new plot draws its axes in black at the same place, so those pixels say nothing
        // about the old curve.
        if (isAxisRow(y))
            continue;
        for (int x = 0; x < width; ++x) {
            if (isAxisColumn(x) || before.pixelColor(x, y) != black)
                continue;
            ++oldCurvePixels;
            // Where f was black there may now be background, or red where the new curve happens to
            // cross the same pixel.
            const QColor now = after.pixelColor(x, y);
            ASSERT_TRUE(now == background || now == red)
                << "old curve left at (" << x << ", " << y << ")";
        }
    }
    // Shows that the loop had something to compare; without any old curve pixels it would pass for
    // nothing.
    EXPECT_GT(oldCurvePixels, 0);
}

TEST_F(AboutState, WebLineOpensThePageWithoutLeavingTheAboutState)
{
    clickAbout();
    QTest::mouseClick(&child<QLabel>(form3(), "Label3"), Qt::LeftButton);
    ASSERT_EQ(opener.requests.size(), 1u);
    EXPECT_EQ(opener.requests[0], QUrl(webAddress));
    // The state is checked in full again after the click, including the focus on the close button.
    expectAboutState();
}

} // namespace
