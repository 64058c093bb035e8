// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

// What a screen reader receives from the drawing window's reading point, on the bus a screen
// reader listens on (AT-SPI), when the user's keys and clicks reach the program through the X
// server: the program runs as a user starts it, a click of the user's pointer (XTEST) on "f
// zeichnen" plots, then each key goes in as the keyboard sends it, and a click in the picture.
// After each the listener must be told to say the reading (the focus given to an object named
// so, or an announcement of it); the time from the key to that event is printed. On the screen
// the drawing window shows what the plot drew, and over it the reading point's ring and box
// alone.
//
// Run by tests/atspi/run_atspi.sh, which gives it an X server with a window manager, a session
// bus and an AT-SPI bus of their own; without them it skips. KURVALON_PROGRAM names the program.
// With KURVALON_ORCA_LOG, the debug file of an Orca listening on the same buses
// (tests/atspi/orca_check.sh), each key also waits until Orca has said its reading ("SPEECH
// OUTPUT: '...'" in that file), and fails when it does not.

#include "tests/atspi/program_on_the_bus.h"

#include "tests/x11/input.h"
#include "tests/x11/screen_pixels.h"

#include <X11/keysym.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace atspi_client;

// The events of the program that a screen reader acts on, with the name of their source when
// they arrived.
class Listener
{
public:
    struct Heard
    {
        std::string type;
        std::string source;
        int detail1;
        std::string text; // what an announcement says
        Clock::time_point at;
    };

    Listener()
        : listener(atspi_event_listener_new(&Listener::onEvent, this, nullptr))
    {
        for (const char *type : types)
            atspi_event_listener_register(listener, type, nullptr);
    }
    ~Listener()
    {
        for (const char *type : types)
            atspi_event_listener_deregister(listener, type, nullptr);
        g_object_unref(listener);
    }

    std::vector<Heard> heard;

private:
    static constexpr const char *types[]
        = {"object:state-changed:focused", "focus:", "window:activate",
           "object:property-change:accessible-name", "object:announcement"};

    static void onEvent(AtspiEvent *event, void *self)
    {
        const char *text
            = G_VALUE_HOLDS_STRING(&event->any_data) ? g_value_get_string(&event->any_data) : "";
        static_cast<Listener *>(self)->heard.push_back(
            {event->type, nameOf(event->source), event->detail1, text ? text : "", Clock::now()});
        g_boxed_free(ATSPI_TYPE_EVENT, event);
    }

    AtspiEventListener *listener;
};

// Whether the event tells a screen reader to say the text: the focus given to an object of that
// name, which every reader speaks and the one way Qt 6.4's bridge has, or an announcement of the
// text (object:announcement, from a toolkit that sends one).
bool tellsToSay(const Listener::Heard &event, const std::string &text)
{
    return (event.type == "object:state-changed:focused" && event.detail1 == 1
            && event.source == text)
        || (event.type == "object:announcement" && event.text == text);
}

// Orca's debug file, read as it grows: what Orca decided to speak.
class SpeechLog
{
public:
    explicit SpeechLog(std::string path)
        : path(std::move(path))
    {
    }

    // Waits until Orca says the text after what was found before.
    std::optional<Clock::time_point> waitFor(const std::string &text, std::chrono::seconds limit)
    {
        const std::string line = "SPEECH OUTPUT: '" + text;
        std::optional<Clock::time_point> said;
        spinUntil(
            [&] {
                std::ifstream file(path, std::ios::binary);
                file.seekg(static_cast<std::streamoff>(seen.size()));
                seen.append(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
                const std::size_t found = seen.find(line, offset);
                if (found == std::string::npos)
                    return false;
                offset = found + line.size();
                said = Clock::now();
                return true;
            },
            limit);
        return said;
    }

private:
    std::string path;
    std::string seen; // the file as far as read
    std::size_t offset = 0;
};

// The screen's pixels in the rectangle, as the X server holds them.
x11::Pixels screenPixels(Display *display, x11::Rect area)
{
    return x11::pixelsOf(display, DefaultRootWindow(display), area);
}

// The bounding rectangle of the pixels in f's ring colour, magenta (no curve's colour), of the
// ring or the triangle: relative to the grab's corner, empty where there are none.
x11::Rect ringPixels(const x11::Pixels &shown)
{
    int left = shown.size.width, top = shown.size.height, right = -1, bottom = -1;
    for (int y = 0; y < shown.size.height; ++y)
        for (int x = 0; x < shown.size.width; ++x)
            if (shown.at(x, y) == 0xC000C0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0)
        return {};
    return {left, top, right - left + 1, bottom - top + 1};
}

bool contains(const x11::Rect &outer, const x11::Rect &inner)
{
    return inner.x >= outer.x && inner.y >= outer.y
        && inner.x + inner.width <= outer.x + outer.width
        && inner.y + inner.height <= outer.y + outer.height;
}

// The bounding rectangle of the pixels in which two grabs of one rectangle differ, relative to
// it; zero-sized where none.
x11::Rect differingArea(const x11::Pixels &shownNow, const x11::Pixels &shownBefore)
{
    const std::vector<unsigned long> &shown = shownNow.values;
    const std::vector<unsigned long> &before = shownBefore.values;
    const int width = shownNow.size.width;
    int left = width;
    int top = 0;
    int right = -1;
    int bottom = -1;
    for (std::size_t i = 0; i < std::min(shown.size(), before.size()); ++i) {
        if (shown[i] == before[i])
            continue;
        const int x = static_cast<int>(i % static_cast<std::size_t>(width));
        const int y = static_cast<int>(i / static_cast<std::size_t>(width));
        if (bottom < 0)
            top = y;
        left = std::min(left, x);
        right = std::max(right, x);
        bottom = y;
    }
    if (bottom < 0)
        return {0, 0, 0, 0};
    return {left, top, right - left + 1, bottom - top + 1};
}

class ReadingEvents : public ProgramOnTheBus
{
protected:
    void SetUp() override
    {
        ProgramOnTheBus::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Listening from the program's start.
        listener.emplace();
        start();
    }

    void TearDown() override
    {
        ProgramOnTheBus::TearDown();
        listener.reset();
    }

    void pressKey(KeySym key, bool control)
    {
        if (control)
            x11::pressChord(display, {XK_Control_L, key});
        else if (key == XK_plus)
            // On the X server's US keymap plus is the second level of its key.
            x11::pressChord(display, {XK_Shift_L, key});
        else
            x11::pressKey(display, key);
    }

    std::optional<Listener> listener;
};

TEST_F(ReadingEvents, EachKeyHasItsReadingSaid)
{
    // The start-up fields: x^5 + x^4 + x^3 + x^2 + 2x + 1 at faktor 10.
    const std::size_t beforePlot = listener->heard.size();
    ASSERT_TRUE(clickOnNamed("push button", "f zeichnen"));
    ASSERT_TRUE(spinUntil(
        [&] {
            return std::any_of(listener->heard.begin() + static_cast<long>(beforePlot),
                               listener->heard.end(), [](const Listener::Heard &heard) {
                                   return heard.type == "window:activate"
                                       && heard.source == "Zeichenebene";
                               });
        },
        std::chrono::seconds(10)))
        << "the drawing window was not activated after the plot";
    const Held frame(findNamed("frame", "Zeichenebene"));
    ASSERT_TRUE(frame);
    const std::optional<x11::Rect> picture = extentsOf(frame.get());
    ASSERT_TRUE(picture);
    // The plot on the screen before the screen is read: the window's first paint after its
    // mapping puts the whole picture at once, so f's sample at x = 0 in black (the client pixel
    // (301, 185), which the click below reads) shows all of the plot there.
    const x11::Rect sample {picture->x + 301, picture->y + 185, 1, 1};
    ASSERT_TRUE(spinUntil(
        [&] {
            const x11::Pixels shown = screenPixels(display, sample);
            return !shown.empty() && shown.at(0, 0) == 0x000000;
        },
        std::chrono::seconds(5)))
        << "the plot did not reach the screen";
    const x11::Pixels plotted = screenPixels(display, *picture);
    ASSERT_FALSE(plotted.empty());

    // A key, or (key 0) a click at that pixel of the picture.
    struct Key
    {
        const char *name;
        KeySym key;
        bool control;
        std::string reading;
        int column = 0;
        int row = 0;
    };
    const std::string leftEdge = "x = -30,1: weit unterhalb des Bildes, linker Rand";
    const std::vector<Key> keys = {
        {"Right", XK_Right, false, "f, schwarz. x = 0,0: y = 1"},
        {"Right", XK_Right, false, "x = 0,1: y = 1,2"},
        {"Ctrl+Left", XK_Left, true, "x = -0,4: Wendepunkt bei x = -0,4, y = 0,3"},
        {"Ctrl+Left", XK_Left, true, "x = -0,6: Nullstelle bei x = -0,6"},
        {"End", XK_End, false, "x = 29,3: weit oberhalb des Bildes, rechter Rand"},
        {"Home", XK_Home, false, leftEdge},
        {"Left", XK_Left, false, leftEdge},
        {"Up", XK_Up, false, "f, schwarz, einzige Kurve. " + leftEdge},
        {"Down", XK_Down, false, "f, schwarz, einzige Kurve. " + leftEdge},
        // The sample of x = 0 lies at row 195 - 10.
        {"Click", 0, false, "x = 0,0: y = 1", 301, 186},
        // The sound's keys beside a screen reader's: the length and the volume are said, and
        // without a sound server (this run has none) a curve's key says so.
        {"5", XK_5, false, "Dauer 5 Sekunden"},
        {"Minus", XK_minus, false, "Lautstärke 90 Prozent"},
        {"Plus", XK_plus, false, "Lautstärke 100 Prozent"},
        {"3", XK_3, false, "Dauer 3 Sekunden"},
        {"A", XK_a, false, "Kein Tonausgang"},
    };
    std::optional<SpeechLog> orca;
    if (const char *file = std::getenv("KURVALON_ORCA_LOG"))
        orca.emplace(file);
    std::vector<double> latencies;
    for (const Key &key : keys) {
        SCOPED_TRACE(key.name);
        const std::size_t first = listener->heard.size();
        const auto sent = Clock::now();
        if (key.key == 0)
            x11::clickAt(display, {picture->x + key.column, picture->y + key.row});
        else
            pressKey(key.key, key.control);
        std::optional<Clock::time_point> told;
        const bool heard = spinUntil(
            [&] {
                for (std::size_t i = first; i < listener->heard.size() && !told; ++i)
                    if (tellsToSay(listener->heard[i], key.reading))
                        told = listener->heard[i].at;
                return told.has_value();
            },
            std::chrono::seconds(5));
        // The key's own events, and whatever else came while it was waited for.
        spinUntil([] { return false; }, std::chrono::milliseconds(20));
        std::string events;
        for (std::size_t i = first; i < listener->heard.size(); ++i) {
            const Listener::Heard &event = listener->heard[i];
            events += "\n    " + event.type + " " + std::to_string(event.detail1) + " \""
                + event.source + "\"" + (event.text.empty() ? "" : " \"" + event.text + "\"");
        }
        EXPECT_TRUE(heard) << "nothing told to say \"" << key.reading << "\"; heard:" << events;
        if (told) {
            const double ms = std::chrono::duration<double, std::milli>(*told - sent).count();
            latencies.push_back(ms);
            std::printf("%-10s %6.2f ms to the announcement of \"%s\"; events:%s\n", key.name, ms,
                        key.reading.c_str(), events.c_str());
        }
        // A magnifier shows what the focus's extents say: the ring's box (or the triangle's),
        // where its pixels are on the screen, the rim and the triangle's corners beyond its
        // colour by up to 3 pixels.
        const Held point(find(application, [&](AtspiAccessible *node) {
            return nameOf(node) == key.reading && hasState(node, ATSPI_STATE_FOCUSED);
        }));
        EXPECT_TRUE(point) << "no focused reading point named \"" << key.reading << "\"";
        if (point) {
            const std::optional<x11::Rect> extents = extentsOf(point.get());
            ASSERT_TRUE(extents);
            x11::Rect mark;
            const bool inside = spinUntil(
                [&] {
                    mark = ringPixels(screenPixels(display, *picture));
                    mark.x += picture->x;
                    mark.y += picture->y;
                    return mark.width > 0 && contains(*extents, mark);
                },
                std::chrono::seconds(3));
            EXPECT_TRUE(inside && extents->x >= mark.x - 3 && extents->y >= mark.y - 3
                        && extents->x + extents->width <= mark.x + mark.width + 3
                        && extents->y + extents->height <= mark.y + mark.height + 3)
                << "extents " << extents->width << " x " << extents->height << " at " << extents->x
                << ", " << extents->y << "; the ring's pixels " << mark.width << " x "
                << mark.height << " at " << mark.x << ", " << mark.y;
        }
        if (orca) {
            const auto said = orca->waitFor(key.reading, std::chrono::seconds(5));
            EXPECT_TRUE(said) << "Orca did not say \"" << key.reading << "\"";
            if (said)
                std::printf("%-10s %6.2f ms to Orca's speech\n", key.name,
                            std::chrono::duration<double, std::milli>(*said - sent).count());
        }
    }
    if (!latencies.empty()) {
        std::sort(latencies.begin(), latencies.end());
        std::printf("key to its announcement on the bus: median %.2f ms, longest %.2f ms\n",
                    latencies[latencies.size() / 2], latencies.back());
    }
    // Over the picture the reading point alone: the ring on the clicked sample, at the client
    // pixel (301, 185), and the box beside it.
    const x11::Rect ring {picture->x + 297, picture->y + 181, 9, 9};
    x11::Rect changed;
    const bool ringShown = spinUntil(
        [&] {
            changed = differingArea(screenPixels(display, *picture), plotted);
            return changed.width > 0 && changed.x <= ring.x - picture->x
                && changed.y <= ring.y - picture->y
                && changed.x + changed.width >= ring.x - picture->x + ring.width
                && changed.y + changed.height >= ring.y - picture->y + ring.height;
        },
        std::chrono::seconds(3));
    EXPECT_TRUE(ringShown) << "no ring around the clicked sample: changed " << changed.width
                           << " x " << changed.height << " at " << changed.x << ", " << changed.y;
    EXPECT_LE(changed.width, 320) << "more than the reading point changed on the screen";
    EXPECT_LE(changed.height, 80) << "more than the reading point changed on the screen";
}

// A field entered with Tab has its whole text selected, and the caret after it: what a screen
// reader is told is exactly that, and its text attributes are one run over the whole text (Qt
// 6.4's own line edit reports empty runs, [offset, offset), by which Orca 43 cut the text it
// said of the field by its last character).
TEST_F(ReadingEvents, AFieldEnteredWithTabReportsItsWholeSelection)
{
    // A click into Edit1, then six fields on with Tab: Edit7, "10".
    ASSERT_TRUE(clickOnNamed("text", "Koeffizient a5 von x hoch 5"));
    ASSERT_TRUE(spinUntil(
        [&] {
            return std::any_of(
                listener->heard.begin(), listener->heard.end(), [](const Listener::Heard &heard) {
                    return heard.type == "object:state-changed:focused" && heard.detail1 == 1
                        && heard.source == "Koeffizient a5 von x hoch 5";
                });
        },
        std::chrono::seconds(5)))
        << "Edit1 did not get the focus";
    for (int i = 0; i < 6; ++i)
        pressKey(XK_Tab, false);
    AtspiAccessible *field = nullptr;
    ASSERT_TRUE(spinUntil(
        [&] {
            field = findNamed("text", "Faktor: Pixel je Einheit");
            if (field && hasState(field, ATSPI_STATE_FOCUSED))
                return true;
            if (field)
                g_object_unref(field);
            field = nullptr;
            return false;
        },
        std::chrono::seconds(5)))
        << "Edit7 did not get the focus";
    AtspiText *text = atspi_accessible_get_text_iface(field);
    ASSERT_NE(text, nullptr);
    gchar *value = atspi_text_get_text(text, 0, -1, nullptr);
    EXPECT_STREQ(value, "10");
    g_free(value);
    EXPECT_EQ(atspi_text_get_caret_offset(text, nullptr), 2);
    ASSERT_EQ(atspi_text_get_n_selections(text, nullptr), 1);
    AtspiRange *selection = atspi_text_get_selection(text, 0, nullptr);
    ASSERT_NE(selection, nullptr);
    EXPECT_EQ(selection->start_offset, 0);
    EXPECT_EQ(selection->end_offset, 2);
    g_free(selection);
    for (const gint offset : {0, 1, 2}) {
        gint start = -1;
        gint end = -1;
        GHashTable *attributes
            = atspi_text_get_attribute_run(text, offset, FALSE, &start, &end, nullptr);
        if (attributes)
            g_hash_table_unref(attributes);
        EXPECT_EQ(start, 0) << "at " << offset;
        EXPECT_EQ(end, 2) << "at " << offset;
    }
    // The word at the caret, at the end of the text: Qt 6.4's own line edit never answered.
    const auto asked = Clock::now();
    // Qt's bridge answers the older GetTextAtOffset, not GetStringAtOffset.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    AtspiTextRange *word
        = atspi_text_get_text_at_offset(text, 2, ATSPI_TEXT_BOUNDARY_WORD_START, nullptr);
#pragma GCC diagnostic pop
    EXPECT_LT(Clock::now() - asked, std::chrono::seconds(2));
    ASSERT_NE(word, nullptr);
    EXPECT_STREQ(word->content, "10");
    EXPECT_EQ(word->start_offset, 0);
    EXPECT_EQ(word->end_offset, 2);
    g_free(word->content);
    g_free(word);
    g_object_unref(text);
    g_object_unref(field);
}

} // namespace
