// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "tests/gui/main_window_fixture.h"

#include <QAccessible>
#include <QEvent>

#include <string>
#include <vector>

namespace {

// What a screen reader reads when the drawing window becomes the active window: its accessible
// name and description at that moment, through Qt's accessibility interface. (A reader also hears
// of later description changes: Qt 6.4's setAccessibleDescription sends DescriptionChanged
// itself. The offscreen platform never activates accessibility, so QAccessible hands no update
// to a handler installed here; the activation is what can be watched.)
class ActivationListener : public QObject
{
public:
    struct Heard
    {
        std::string name;
        std::string description;
    };

    explicit ActivationListener(QWidget &window)
        : watched(window)
    {
        watched.installEventFilter(this);
    }
    ~ActivationListener() override { watched.removeEventFilter(this); }

    std::vector<Heard> heard;

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (object == &watched && event->type() == QEvent::WindowActivate) {
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&watched);
            heard.push_back({face ? face->text(QAccessible::Name).toStdString() : "",
                             face ? face->text(QAccessible::Description).toStdString() : ""});
        }
        return false;
    }

private:
    QWidget &watched;
};

class DrawingAnnouncement : public MainWindowFixture
{
protected:
    DrawingAnnouncement() { useDecimalSeparator(form1(), ','); }

    // Clicks the button with the main window active, as a user does (through the X server under
    // a window manager: the main window from the task list first, if need be), and waits until
    // the drawing window has been activated. What was heard before the click does not count.
    void plotAndWait(const char *button, ActivationListener &listener)
    {
        if (window_system::hasWindowManager()) {
            window_system::settle();
        } else {
            form1().activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&form1()));
        }
        listener.heard.clear();
        ASSERT_FALSE(click(button).seen);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !listener.heard.empty(); }));
        // Anything more would be heard by now too.
        window_system::settle();
    }
};

TEST_F(DrawingAnnouncement, EachPlotAnnouncesTheWindowWithWhatItNowShows)
{
    struct Step
    {
        const char *button;
        std::string description;
    };
    // x^2 - 1 at faktor 50, then its derivative 2x over it: the window stays open in between.
    // The keys end every description, so that they are heard before the first one, and the key
    // back to the main window follows them.
    const std::string keys
        = ". Tasten: Pfeil links und rechts, Pos1 und Ende lesen die Kurve, Strg mit Pfeil von "
          "Punkt zu Punkt, Pfeil auf und ab von Kurve zu Kurve, H: die Kurve als Ton hören, R und "
          "L: vom Lesepunkt zum rechten und linken Rand, A: alle Kurven nacheinander, P: Pause und "
          "weiter, Escape hält an, 1 bis 9: Dauer in Sekunden, Plus und Minus: lauter und leiser; "
          "ein Klick liest die Kurve an der Stelle. F6 wechselt zum Hauptfenster.";
    const std::vector<Step> steps = {
        {"Button1",
         "f, schwarz: Nullstellen bei x = -1 und x = 1; Tiefpunkt bei x = 0, y = -1. 1 Einheit = "
         "50 Pixel, sichtbar von x = -6,02 bis 5,86"
             + keys},
        {"Button4",
         "f, schwarz: Nullstellen bei x = -1 und x = 1; Tiefpunkt bei x = 0, y = -1. f Strich, "
         "rot: Nullstelle bei x = 0. 1 Einheit = 50 Pixel, sichtbar von x = -6,02 bis 5,86"
             + keys},
    };
    ActivationListener listener(form2());
    setFields({"0", "0", "0", "1", "0", "-1", "50"});
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(steps[i].button);
        plotAndWait(steps[i].button, listener);
        ASSERT_EQ(listener.heard.size(), 1u);
        EXPECT_EQ(listener.heard[0].name, "Zeichenebene");
        EXPECT_EQ(listener.heard[0].description, steps[i].description);
    }
}

} // namespace
