/*
 * Checks how start-up picks the Qt platform, hands it to Qt and finds out whether a Wayland
 * compositor is there. The choice gets its displays as plain strings plus a callback for the
 * compositor, so the table of cases needs no running display and can count the questions asked.
 * CommandLine then turns a chosen platform into two more arguments, or leaves the list as it was.
 * The probe is tested apart from both, with a listening socket in a temporary directory.
 */
#include "app/display_probe.h"
#include "app/platform_choice.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// One row: the command line and environment, whether the compositor answers, and what start-up
// does. A display server that is asked although the answer decides nothing costs start-up time,
// so the rows say whether the compositor is asked; the X server never is: Qt's connection tells,
// and the line for its failure is ready.
struct ChoiceCase
{
    const char *name;
    std::vector<std::string> arguments;
    bool platformInEnvironment;
    // In this and the next field an empty string stands for a variable that is not set, and the
    // messages word it so.
    std::string xDisplay;
    std::string waylandDisplay;
    bool waylandAnswers;
    // No value means that no platform is passed on, either because the user has already chosen one
    // or because no display can be reached; the next field tells the two apart, being empty in the
    // first case.
    std::optional<std::string> platform;
    std::string unreachable;
    // Filled only where xcb is the sole platform chosen. With xcb;wayland there is still a second
    // one to fall back on, so the rows expect no text.
    std::string ifXFails;
    bool waylandAsked;
};

// GoogleTest finds this overload through the namespace of ChoiceCase, so it must stay beside the
// type; otherwise a failing row would be printed as raw bytes instead of its name.
void PrintTo(const ChoiceCase &row, std::ostream *os)
{
    *os << row.name;
}

class PlatformChoice : public ::testing::TestWithParam<ChoiceCase>
{
};

TEST_P(PlatformChoice, PrefersX11LeavesTheUsersChoiceAloneAndSaysWhenNoDisplayAnswers)
{
    const ChoiceCase &c = GetParam();
    // Counts calls instead of noting a mere yes, so a choice that asked the compositor twice would
    // fail too.
    int waylandAsked = 0;
    const kurvalon::Displays displays {c.xDisplay, c.waylandDisplay, [&] {
                                           ++waylandAsked;
                                           return c.waylandAnswers;
                                       }};
    const kurvalon::PlatformChoice choice
        = kurvalon::choosePlatform(c.arguments, c.platformInEnvironment, displays);
    EXPECT_EQ(choice.platform, c.platform);
    EXPECT_EQ(choice.unreachable, c.unreachable);
    EXPECT_EQ(choice.ifXFails, c.ifXFails);
    EXPECT_EQ(waylandAsked, c.waylandAsked ? 1 : 0);
}

// Just the program name, with no platform option, so the environment and the displays decide.
const std::vector<std::string> plain {"kurvalon"};

// With DISPLAY=:0 and an answering wayland-0 the result is xcb;wayland: X11 first, Wayland as the
// fallback. If that compositor is silent, only xcb remains and the line for its failure names both
// variables. An option or QT_QPA_PLATFORM ends the decision before the compositor is asked, even
// with no display set. The rows are numbered because test names may hold only letters, digits and
// underscores, unlike the row names.
INSTANTIATE_TEST_SUITE_P(
    Displays, PlatformChoice,
    ::testing::Values(
        ChoiceCase {"X11 desktop", plain, false, ":0", "", false, "xcb", "",
                    "Kurvalon kann kein Fenster öffnen: kein X-Server und kein "
                    "Wayland-Compositor erreichbar (DISPLAY=:0 antwortet nicht, WAYLAND_DISPLAY "
                    "ist nicht gesetzt).",
                    false},
        ChoiceCase {"Wayland desktop with Xwayland", plain, false, ":0", "wayland-0", true,
                    "xcb;wayland", "", "", true},
        ChoiceCase {"Wayland alone", plain, false, "", "wayland-0", true, "wayland", "", "", true},
        ChoiceCase {"a compositor that is gone, DISPLAY set", plain, false, ":0", "wayland-0",
                    false, "xcb", "",
                    "Kurvalon kann kein Fenster öffnen: kein X-Server und kein "
                    "Wayland-Compositor erreichbar (DISPLAY=:0 antwortet nicht, WAYLAND_DISPLAY"
                    "=wayland-0 antwortet nicht).",
                    true},
        ChoiceCase {"no display at all (ssh without X forwarding, a console)", plain, false, "", "",
                    false, std::nullopt,
                    "Kurvalon kann kein Fenster öffnen: kein X-Server und kein "
                    "Wayland-Compositor erreichbar (DISPLAY ist nicht gesetzt, WAYLAND_DISPLAY "
                    "ist nicht gesetzt).",
                    "", false},
        ChoiceCase {"a compositor that does not answer, no DISPLAY", plain, false, "", "wayland-1",
                    false, std::nullopt,
                    "Kurvalon kann kein Fenster öffnen: kein X-Server und kein "
                    "Wayland-Compositor erreichbar (DISPLAY ist nicht gesetzt, WAYLAND_DISPLAY"
                    "=wayland-1 antwortet nicht).",
                    "", true},
        ChoiceCase {"an X display over ssh, no compositor", plain, false, "localhost:10.0", "",
                    false, "xcb", "",
                    "Kurvalon kann kein Fenster öffnen: kein X-Server und kein "
                    "Wayland-Compositor erreichbar (DISPLAY=localhost:10.0 antwortet nicht, "
                    "WAYLAND_DISPLAY ist nicht gesetzt).",
                    false},
        ChoiceCase {"-platform given",
                    {"kurvalon", "-platform", "offscreen"},
                    false,
                    "",
                    "",
                    false,
                    std::nullopt,
                    "",
                    "",
                    false},
        ChoiceCase {"--platform given",
                    {"kurvalon", "--platform", "wayland"},
                    false,
                    ":0",
                    "wayland-0",
                    true,
                    std::nullopt,
                    "",
                    "",
                    false},
        ChoiceCase {"QT_QPA_PLATFORM set", plain, true, "", "", false, std::nullopt, "", "", false},
        // A field text or a file name that merely contains the word chooses nothing.
        ChoiceCase {"an argument naming no option",
                    {"kurvalon", "platform"},
                    false,
                    ":0",
                    "",
                    false,
                    "xcb",
                    "",
                    "Kurvalon kann kein Fenster öffnen: kein X-Server und kein "
                    "Wayland-Compositor erreichbar (DISPLAY=:0 antwortet nicht, WAYLAND_DISPLAY "
                    "ist nicht gesetzt).",
                    false}),
    [](const auto &info) { return std::to_string(info.index); });

TEST(CommandLine, AddsThePlatformAfterTheProgramsOwnArguments)
{
    // Writable arrays, since argv holds char pointers and string literals cannot be bound to them.
    char program[] = "kurvalon";
    char style[] = "-style";
    char fusion[] = "fusion";
    char *argv[] = {program, style, fusion, nullptr};
    kurvalon::CommandLine withPlatform(3, argv, "xcb;wayland");
    // The three given arguments plus the option and its value make five; a wrong count must stop
    // the test before the pointers are read.
    ASSERT_EQ(withPlatform.argc(), 5);
    const std::vector<std::string> given(withPlatform.argv(), withPlatform.argv() + 5);
    EXPECT_EQ(
        given,
        (std::vector<std::string> {"kurvalon", "-style", "fusion", "-platform", "xcb;wayland"}));
    // As in main, the entry at index argc must be null, for code that walks the list to its end.
    EXPECT_EQ(withPlatform.argv()[5], nullptr);

    kurvalon::CommandLine unchanged(3, argv, std::nullopt);
    ASSERT_EQ(unchanged.argc(), 3);
    EXPECT_EQ(std::string(unchanged.argv()[2]), "fusion");
    EXPECT_EQ(unchanged.argv()[3], nullptr);
}

// The probe against real sockets: a compositor is a listening socket in the runtime directory
// (or at an absolute path); a name without a runtime directory, a missing socket, a path too
// long for a socket address and an unset variable lead nowhere.
TEST(DisplayProbe, AWaylandCompositorAnswersWhereASocketListens)
{
    // mkdtemp writes the unique name over the six X characters in place, so this cannot be a
    // pointer to a literal.
    char pattern[] = "/tmp/kurvalon-probe-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string runtime = pattern;
    const std::string path = runtime + "/wayland-7";
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    // The path has 36 characters and fits into sun_path, which holds 108 bytes on Linux. A longer
    // pattern has to stay below that, as strcpy does not check.
    std::strcpy(address.sun_path, path.c_str());
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
    // Nobody accepts connections here: connecting to a listening Unix socket succeeds as soon as
    // the request is queued, and the queue has room for the two probes expected to succeed.
    ASSERT_EQ(::listen(listener, 4), 0);

    EXPECT_TRUE(kurvalon::waylandCompositorAnswers("wayland-7", runtime));
    // An absolute path needs no runtime directory, whereas the bare name in the next line cannot
    // be resolved without one.
    EXPECT_TRUE(kurvalon::waylandCompositorAnswers(path, ""));
    EXPECT_FALSE(kurvalon::waylandCompositorAnswers("wayland-7", ""));
    EXPECT_FALSE(kurvalon::waylandCompositorAnswers("wayland-8", runtime));
    // The name alone has 200 characters, more than sun_path can take, and must give a plain no.
    EXPECT_FALSE(kurvalon::waylandCompositorAnswers(std::string(200, 'w'), runtime));
    EXPECT_FALSE(kurvalon::waylandCompositorAnswers("", runtime));

    ::close(listener);
    ::unlink(path.c_str());
    // A socket file whose compositor is gone.
    EXPECT_FALSE(kurvalon::waylandCompositorAnswers("wayland-7", runtime));
    ::rmdir(pattern);
}

} // namespace
