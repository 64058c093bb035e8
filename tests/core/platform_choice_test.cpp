#include "app/display_probe.h"
#include "app/platform_choice.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// One row: the command line and environment, which display servers answer, and what start-up
// does. A display server that is asked although the answer decides nothing costs start-up time
// (the X server's is a connection), so the rows say which are asked.
struct ChoiceCase
{
    const char *name;
    std::vector<std::string> arguments;
    bool platformInEnvironment;
    std::string xDisplay;
    std::string waylandDisplay;
    bool xAnswers;
    bool waylandAnswers;
    std::optional<std::string> platform;
    std::string unreachable;
    bool xAsked;
    bool waylandAsked;
};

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
    int xAsked = 0;
    int waylandAsked = 0;
    const kurvalon::Displays displays {c.xDisplay, c.waylandDisplay,
                                       [&] {
                                           ++xAsked;
                                           return c.xAnswers;
                                       },
                                       [&] {
                                           ++waylandAsked;
                                           return c.waylandAnswers;
                                       }};
    const kurvalon::PlatformChoice choice
        = kurvalon::choosePlatform(c.arguments, c.platformInEnvironment, displays);
    EXPECT_EQ(choice.platform, c.platform);
    EXPECT_EQ(choice.unreachable, c.unreachable);
    EXPECT_EQ(xAsked, c.xAsked ? 1 : 0);
    EXPECT_EQ(waylandAsked, c.waylandAsked ? 1 : 0);
}

const std::vector<std::string> plain {"kurvalon"};

INSTANTIATE_TEST_SUITE_P(
    Displays, PlatformChoice,
    ::testing::Values(
        ChoiceCase {"X11 desktop", plain, false, ":0", "", true, false, "xcb", "", true, false},
        ChoiceCase {"Wayland desktop with Xwayland: X is not asked", plain, false, ":0",
                    "wayland-0", false, true, "xcb;wayland", "", false, true},
        ChoiceCase {"Wayland alone", plain, false, "", "wayland-0", false, true, "wayland", "",
                    false, true},
        ChoiceCase {"a compositor that is gone, X answers", plain, false, ":0", "wayland-0", true,
                    false, "xcb", "", true, true},
        ChoiceCase {"no display at all (ssh without X forwarding, a console)", plain, false, "", "",
                    false, false, std::nullopt,
                    "Kurvalon kann kein Fenster öffnen: kein X-Server und kein "
                    "Wayland-Compositor erreichbar (DISPLAY ist nicht gesetzt, WAYLAND_DISPLAY "
                    "ist nicht gesetzt).",
                    false, false},
        ChoiceCase {"an X server that does not answer, no compositor", plain, false, ":5", "",
                    false, false, std::nullopt,
                    "Kurvalon kann kein Fenster öffnen: kein X-Server und kein "
                    "Wayland-Compositor erreichbar (DISPLAY=:5 antwortet nicht, WAYLAND_DISPLAY "
                    "ist nicht gesetzt).",
                    true, false},
        ChoiceCase {"neither answers", plain, false, "localhost:10.0", "wayland-1", false, false,
                    std::nullopt,
                    "Kurvalon kann kein Fenster öffnen: kein X-Server und kein "
                    "Wayland-Compositor erreichbar (DISPLAY=localhost:10.0 antwortet nicht, "
                    "WAYLAND_DISPLAY=wayland-1 antwortet nicht).",
                    true, true},
        ChoiceCase {"-platform given",
                    {"kurvalon", "-platform", "offscreen"},
                    false,
                    "",
                    "",
                    false,
                    false,
                    std::nullopt,
                    "",
                    false,
                    false},
        ChoiceCase {"--platform given",
                    {"kurvalon", "--platform", "wayland"},
                    false,
                    ":0",
                    "wayland-0",
                    true,
                    true,
                    std::nullopt,
                    "",
                    false,
                    false},
        ChoiceCase {"QT_QPA_PLATFORM set", plain, true, "", "", false, false, std::nullopt, "",
                    false, false},
        // A field text or a file name that merely contains the word chooses nothing.
        ChoiceCase {"an argument naming no option",
                    {"kurvalon", "platform"},
                    false,
                    ":0",
                    "",
                    true,
                    false,
                    "xcb",
                    "",
                    true,
                    false}),
    [](const auto &info) { return std::to_string(info.index); });

TEST(CommandLine, AddsThePlatformAfterTheProgramsOwnArguments)
{
    char program[] = "kurvalon";
    char style[] = "-style";
    char fusion[] = "fusion";
    char *argv[] = {program, style, fusion, nullptr};
    kurvalon::CommandLine withPlatform(3, argv, "xcb;wayland");
    ASSERT_EQ(withPlatform.argc(), 5);
    const std::vector<std::string> given(withPlatform.argv(), withPlatform.argv() + 5);
    EXPECT_EQ(
        given,
        (std::vector<std::string> {"kurvalon", "-style", "fusion", "-platform", "xcb;wayland"}));
    EXPECT_EQ(withPlatform.argv()[5], nullptr);

    kurvalon::CommandLine unchanged(3, argv, std::nullopt);
    ASSERT_EQ(unchanged.argc(), 3);
    EXPECT_EQ(std::string(unchanged.argv()[2]), "fusion");
    EXPECT_EQ(unchanged.argv()[3], nullptr);
}

// The probes against real sockets: a compositor is a listening socket in the runtime directory
// (or at an absolute path); a name without a runtime directory, a missing socket, a path too
// long for a socket address and an unset variable lead nowhere.
TEST(DisplayProbe, AWaylandCompositorAnswersWhereASocketListens)
{
    char pattern[] = "/tmp/kurvalon-probe-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string runtime = pattern;
    const std::string path = runtime + "/wayland-7";
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, path.c_str());
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener, 4), 0);

    EXPECT_TRUE(kurvalon::waylandCompositorAnswers("wayland-7", runtime));
    EXPECT_TRUE(kurvalon::waylandCompositorAnswers(path, ""));
    EXPECT_FALSE(kurvalon::waylandCompositorAnswers("wayland-7", ""));
    EXPECT_FALSE(kurvalon::waylandCompositorAnswers("wayland-8", runtime));
    EXPECT_FALSE(kurvalon::waylandCompositorAnswers(std::string(200, 'w'), runtime));
    EXPECT_FALSE(kurvalon::waylandCompositorAnswers("", runtime));

    ::close(listener);
    ::unlink(path.c_str());
    // A socket file whose compositor is gone.
    EXPECT_FALSE(kurvalon::waylandCompositorAnswers("wayland-7", runtime));
    ::rmdir(pattern);
}

TEST(DisplayProbe, AnXServerThatIsNotThereDoesNotAnswer)
{
    EXPECT_FALSE(kurvalon::XServerProbe(":65000").answers());
    EXPECT_FALSE(kurvalon::XServerProbe("no display name").answers());
}

} // namespace
