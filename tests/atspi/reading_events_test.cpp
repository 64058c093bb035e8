// What a screen reader receives from the drawing window's reading point, on the bus a screen
// reader listens on (AT-SPI), when the user's keys and clicks reach the program through the X
// server: the program runs as a user starts it, a click of the user's pointer (XTEST) on "f
// zeichnen" plots, then each key goes in as the keyboard sends it, and a click in the picture.
// After each the listener must receive the focus of an object whose name is the reading; the time
// from the key to that event is printed. On the screen the drawing window shows what the plot
// drew, and over it the reading point's ring and box alone.
//
// Run by tests/atspi/run_atspi.sh, which gives it an X server with a window manager, a session
// bus and an AT-SPI bus of their own; without them it skips. KURVALON_PROGRAM names the program.
// With KURVALON_ORCA_LOG, the debug file of an Orca listening on the same buses
// (tests/atspi/orca_check.sh), each key also waits until Orca has said its reading ("SPEECH
// OUTPUT: '...'" in that file), and fails when it does not.

// GoogleTest before Xlib, whose macros (None, Bool) would break it.
#include <gtest/gtest.h>

#include <atspi/atspi.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

std::string nameOf(AtspiAccessible *object)
{
    gchar *name = atspi_accessible_get_name(object, nullptr);
    std::string text = name ? name : "";
    g_free(name);
    return text;
}

std::string roleOf(AtspiAccessible *object)
{
    gchar *role = atspi_accessible_get_role_name(object, nullptr);
    std::string text = role ? role : "";
    g_free(role);
    return text;
}

// Runs the bus's events until the condition holds or the time is up.
bool spinUntil(const std::function<bool()> &done, std::chrono::milliseconds limit)
{
    const auto end = Clock::now() + limit;
    while (!done()) {
        if (Clock::now() > end)
            return false;
        if (!g_main_context_iteration(nullptr, FALSE))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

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
           "object:property-change:accessible-name"};

    static void onEvent(AtspiEvent *event, void *self)
    {
        static_cast<Listener *>(self)->heard.push_back(
            {event->type, nameOf(event->source), event->detail1, Clock::now()});
        g_boxed_free(ATSPI_TYPE_EVENT, event);
    }

    AtspiEventListener *listener;
};

AtspiAccessible *find(AtspiAccessible *node, const std::function<bool(AtspiAccessible *)> &match,
                      int depth = 0)
{
    if (match(node))
        return static_cast<AtspiAccessible *>(g_object_ref(node));
    if (depth > 12)
        return nullptr;
    const gint count = atspi_accessible_get_child_count(node, nullptr);
    for (gint i = 0; i < count; ++i) {
        AtspiAccessible *child = atspi_accessible_get_child_at_index(node, i, nullptr);
        if (!child)
            continue;
        AtspiAccessible *found = find(child, match, depth + 1);
        g_object_unref(child);
        if (found)
            return found;
    }
    return nullptr;
}

struct ScreenRect
{
    int x, y, width, height;
};

std::optional<ScreenRect> extentsOf(AtspiAccessible *object)
{
    AtspiComponent *component = atspi_accessible_get_component_iface(object);
    if (!component)
        return std::nullopt;
    AtspiRect *rect = atspi_component_get_extents(component, ATSPI_COORD_TYPE_SCREEN, nullptr);
    g_object_unref(component);
    if (!rect)
        return std::nullopt;
    const ScreenRect result {rect->x, rect->y, rect->width, rect->height};
    g_free(rect);
    return result;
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
std::vector<unsigned long> screenPixels(Display *display, ScreenRect area)
{
    XImage *image = XGetImage(display, DefaultRootWindow(display), area.x, area.y,
                              static_cast<unsigned>(area.width), static_cast<unsigned>(area.height),
                              AllPlanes, ZPixmap);
    std::vector<unsigned long> pixels;
    if (!image)
        return pixels;
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x)
            pixels.push_back(XGetPixel(image, x, y));
    XDestroyImage(image);
    return pixels;
}

// The bounding rectangle of the pixels in which two grabs of one rectangle differ, relative to
// it; zero-sized where none.
ScreenRect differingArea(const std::vector<unsigned long> &shown,
                         const std::vector<unsigned long> &before, int width)
{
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

class ReadingEvents : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const char *program = std::getenv("KURVALON_PROGRAM");
        if (!program || !std::getenv("DISPLAY") || !std::getenv("DBUS_SESSION_BUS_ADDRESS"))
            GTEST_SKIP() << "no program, X display or session bus: run tests/atspi/run_atspi.sh";
        display = XOpenDisplay(nullptr);
        ASSERT_NE(display, nullptr);
        int event = 0, error = 0, major = 0, minor = 0;
        ASSERT_TRUE(XTestQueryExtension(display, &event, &error, &major, &minor));
        ASSERT_GE(atspi_init(), 0);
        listener.emplace();

        // The program as a user starts it; Qt's bridge sends its events without waiting for a
        // screen reader to ask.
        setenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1", 1);
        char *const argv[] = {const_cast<char *>(program), nullptr};
        ASSERT_EQ(posix_spawn(&child, program, nullptr, nullptr, argv, environ), 0);
        ASSERT_TRUE(spinUntil([&] { return (application = findApplication()) != nullptr; },
                              std::chrono::seconds(20)))
            << "the program did not appear on the AT-SPI bus";
    }

    void TearDown() override
    {
        if (child > 0) {
            kill(child, SIGTERM);
            waitpid(child, nullptr, 0);
        }
        if (application)
            g_object_unref(application);
        listener.reset();
        if (display)
            XCloseDisplay(display);
    }

    AtspiAccessible *findApplication()
    {
        AtspiAccessible *desktop = atspi_get_desktop(0);
        AtspiAccessible *found = nullptr;
        const gint count = atspi_accessible_get_child_count(desktop, nullptr);
        for (gint i = 0; i < count && !found; ++i) {
            AtspiAccessible *app = atspi_accessible_get_child_at_index(desktop, i, nullptr);
            if (app && atspi_accessible_get_process_id(app, nullptr) == static_cast<guint>(child))
                found = static_cast<AtspiAccessible *>(g_object_ref(app));
            if (app)
                g_object_unref(app);
        }
        g_object_unref(desktop);
        return found;
    }

    AtspiAccessible *findNamed(const std::string &role, const std::string &name)
    {
        return find(application, [&](AtspiAccessible *node) {
            return nameOf(node) == name && roleOf(node) == role;
        });
    }

    void clickAt(int x, int y)
    {
        XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
        XTestFakeButtonEvent(display, 1, True, CurrentTime);
        XTestFakeButtonEvent(display, 1, False, CurrentTime);
        XFlush(display);
    }

    // A click at the middle of the object of that role and name, where AT-SPI says it is on the
    // screen; false where there is none.
    [[nodiscard]] bool clickOnNamed(const std::string &role, const std::string &name)
    {
        AtspiAccessible *object = findNamed(role, name);
        if (!object)
            return false;
        const std::optional<ScreenRect> place = extentsOf(object);
        g_object_unref(object);
        if (!place)
            return false;
        clickAt(place->x + place->width / 2, place->y + place->height / 2);
        return true;
    }

    void pressKey(KeySym key, bool control)
    {
        const KeyCode ctrl = XKeysymToKeycode(display, XK_Control_L);
        if (control)
            XTestFakeKeyEvent(display, ctrl, True, CurrentTime);
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, key), True, CurrentTime);
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, key), False, CurrentTime);
        if (control)
            XTestFakeKeyEvent(display, ctrl, False, CurrentTime);
        XFlush(display);
    }

    Display *display = nullptr;
    pid_t child = 0;
    AtspiAccessible *application = nullptr;
    std::optional<Listener> listener;
};

TEST_F(ReadingEvents, EachKeyGivesTheFocusToItsReading)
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
    AtspiAccessible *frame = findNamed("frame", "Zeichenebene");
    ASSERT_NE(frame, nullptr);
    const auto picture = extentsOf(frame);
    g_object_unref(frame);
    ASSERT_TRUE(picture);
    // Let the window system finish the plot's painting before the screen is read.
    spinUntil([] { return false; }, std::chrono::milliseconds(300));
    const std::vector<unsigned long> plotted = screenPixels(display, *picture);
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
            clickAt(picture->x + key.column, picture->y + key.row);
        else
            pressKey(key.key, key.control);
        std::optional<Clock::time_point> focused;
        const bool heard = spinUntil(
            [&] {
                for (std::size_t i = first; i < listener->heard.size(); ++i) {
                    const Listener::Heard &event = listener->heard[i];
                    if (event.type == "object:state-changed:focused" && event.detail1 == 1
                        && event.source == key.reading)
                        focused = event.at;
                }
                return focused.has_value();
            },
            std::chrono::seconds(5));
        // The key's own events, and whatever else came while it was waited for.
        spinUntil([] { return false; }, std::chrono::milliseconds(20));
        std::string events;
        for (std::size_t i = first; i < listener->heard.size(); ++i)
            events += "\n    " + listener->heard[i].type + " "
                + std::to_string(listener->heard[i].detail1) + " \"" + listener->heard[i].source
                + "\"";
        EXPECT_TRUE(heard) << "no focus on \"" << key.reading << "\"; heard:" << events;
        if (focused) {
            const double ms = std::chrono::duration<double, std::milli>(*focused - sent).count();
            latencies.push_back(ms);
            std::printf("%-10s %6.2f ms to the focus of \"%s\"; events:%s\n", key.name, ms,
                        key.reading.c_str(), events.c_str());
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
    const ScreenRect ring {picture->x + 297, picture->y + 181, 9, 9};
    ScreenRect changed {0, 0, 0, 0};
    const bool ringShown = spinUntil(
        [&] {
            changed = differingArea(screenPixels(display, *picture), plotted, picture->width);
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
// reader is told is exactly that. (Orca 43 says the text, then all of it but its last character
// "selected": not from this selection, but because Qt 6.4 reports a line edit's text attributes
// as empty runs, [offset, offset), by which Orca cuts the line it speaks.)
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
            if (!field)
                return false;
            AtspiStateSet *states = atspi_accessible_get_state_set(field);
            const bool focused = atspi_state_set_contains(states, ATSPI_STATE_FOCUSED);
            g_object_unref(states);
            if (!focused) {
                g_object_unref(field);
                field = nullptr;
            }
            return focused;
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
    g_object_unref(text);
    g_object_unref(field);
}

} // namespace
