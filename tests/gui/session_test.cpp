// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

// One session of every command, driven by mouse clicks and typed-in field texts only, waiting
// for nothing but what every platform does (exposure). It runs on every platform, and is what
// runs natively on Wayland: a compositor without a keyboard seat (weston's headless one) neither
// activates windows nor takes Qt 6.4's synthetic keys into a line edit without crashing.
#include "tests/gui/event_loop.h"
#include "tests/gui/main_window_fixture.h"

#include <QImage>

namespace {

// Counts exact matches of the whole value, alpha included: qRgb() gives alpha 255, so a blended or
// translucent pixel does not count.
int pixelsOf(const QImage &image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour ? 1 : 0;
    return count;
}

// The base class is constructed before the members and destroyed after them, so its set-up is done
// by the time the windows are built.
struct Session : private SetUpApplication
{
    Session()
        : windows(opener)
    {
        // The test types its numbers with a dot, such as "0.01", whatever the system's locale
        // would expect.
        useDecimalSeparator(form1(), '.');
    }

    TForm1 &form1() { return windows.form1(); }
    TForm2 &form2() { return windows.form2(); }
    TForm3 &form3() { return windows.form3(); }
    template<typename Widget> Widget *child(QWidget &window, const char *name)
    {
        return window.findChild<Widget *>(QString::fromLatin1(name));
    }
    // The window is a parameter because button names repeat: "Button1" plots on the main window
    // and leads back from form3. The click goes in as a callable, so that readMessageBox surrounds
    // it and can report a box the click opens.
    BoxReading click(QWidget &window, const char *button)
    {
        QPushButton *target = child<QPushButton>(window, button);
        return readMessageBox([target] { QTest::mouseClick(target, Qt::LeftButton); });
    }

    // Declared before windows, which is constructed from it; members are destroyed in reverse, so
    // it also outlives them.
    CountingUrlOpener opener;
    WindowSet windows;
};

TEST(Session, EveryCommandWorksAndEndeEndsTheRunWithZero)
{
    Session session;
    TForm1 &main = session.form1();
    // quit() acts only on a running event loop, so the connection matters at the last step, where
    // "Button3" is clicked inside one.
    QObject::connect(&main, &TForm1::closeRequested, QCoreApplication::instance(),
                     &QCoreApplication::quit);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    const char *fields[] = {"0.01", "0", "-0.5", "0", "2", "1", "10"};
    // Field numbers start at 1 and the array at 0: "Edit7" gets fields[6], "10". The temporary
    // string behind c_str() lives until the whole statement ends.
    for (int number = 1; number <= 7; ++number)
        session.child<QLineEdit>(main, ("Edit" + std::to_string(number)).c_str())
            ->setText(QString::fromLatin1(fields[number - 1]));

    struct Plot
    {
        const char *button;
        QRgb colour;
    };
    // Each plot has a colour of its own, so a curve left from the step before cannot satisfy the
    // count.
    for (const Plot &plot :
         {Plot {"Button1", qRgb(0, 0, 0)}, Plot {"Button4", qRgb(255, 0, 0)},
          Plot {"Button10", qRgb(0, 255, 255)}, Plot {"Button11", qRgb(0, 128, 0)}}) {
        SCOPED_TRACE(plot.button);
        EXPECT_FALSE(session.click(main, plot.button).seen);
        EXPECT_TRUE(session.form2().isVisible());
        // Reads the picture's image in memory, not the screen, so no exposure is needed before it.
        EXPECT_GT(pixelsOf(session.form2().picture().image(), plot.colour), 100);
    }
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&session.form2()));

    EXPECT_FALSE(session.click(main, "Button12").seen);
    EXPECT_EQ(session.form2().size(), QSize(1024, 768));

    // Only the start of each label is compared, since the derived terms follow it. The accents are
    // not ASCII, hence fromUtf8.
    for (const auto &[button, label, start] : {std::tuple {"Button7", "Label7", "f´ (x)= "},
                                               std::tuple {"Button8", "Label11", "f´´ (x)= "},
                                               std::tuple {"Button9", "Label12", "f´´´ (x)= "}}) {
        SCOPED_TRACE(button);
        EXPECT_FALSE(session.click(main, button).seen);
        EXPECT_TRUE(
            session.child<QLabel>(main, label)->text().startsWith(QString::fromUtf8(start)));
    }

    session.child<QLineEdit>(main, "Edit1")->setText(QStringLiteral("x"));
    const BoxReading box = session.click(main, "Button1");
    EXPECT_TRUE(box.seen);
    EXPECT_EQ(box.text, QStringLiteral("'x' ist kein gültiger Gleitkommawert."));

    EXPECT_FALSE(session.click(main, "Button5").seen);
    EXPECT_TRUE(session.form3().isVisible());
    EXPECT_FALSE(main.isVisible());
    EXPECT_FALSE(session.form2().isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&session.form3()));
    EXPECT_FALSE(session.click(session.form3(), "Button1").seen);
    EXPECT_TRUE(main.isVisible());
    EXPECT_FALSE(session.form3().isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&main));

    // "Ende" ends the event loop as the program runs it, with 0.
    EXPECT_EQ(runEventLoopWith([&session, &main] { session.click(main, "Button3"); }), 0);
    EXPECT_FALSE(main.isVisible());
}

} // namespace
