// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "app/display_probe.h"
#include "app/platform_choice.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <ostream>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// One row: the command line and environment, what the compositor answers (the largest scale of
// its outputs, nullopt where it does not answer), and what start-up does. A display server that is
// asked although the answer decides nothing costs start-up time, so the rows say whether the
// compositor is asked; the X server never is: Qt's connection tells, and the line for its failure
// is ready.
struct ChoiceCase
{
    const char *name;
    std::vector<std::string> arguments;
    bool platformInEnvironment;
    std::string xDisplay;
    std::string waylandDisplay;
    std::optional<int> waylandScale;
    std::optional<std::string> platform;
    std::string unreachable;
    std::string ifXFails;
    bool waylandAsked;
};

void PrintTo(const ChoiceCase &row, std::ostream *os)
{
    *os << row.name;
}

class PlatformChoice : public ::testing::TestWithParam<ChoiceCase>
{
};

TEST_P(PlatformChoice, PrefersX11BelowScale2LeavesTheUsersChoiceAloneAndSaysWhenNoDisplayAnswers)
{
    const ChoiceCase &c = GetParam();
    int waylandAsked = 0;
    const kurvalon::Displays displays {c.xDisplay, c.waylandDisplay, [&] {
                                           ++waylandAsked;
                                           return c.waylandScale;
                                       }};
    const kurvalon::PlatformChoice choice
        = kurvalon::choosePlatform(c.arguments, c.platformInEnvironment, displays);
    EXPECT_EQ(choice.platform, c.platform);
    EXPECT_EQ(choice.unreachable, c.unreachable);
    EXPECT_EQ(choice.ifXFails, c.ifXFails);
    EXPECT_EQ(waylandAsked, c.waylandAsked ? 1 : 0);
}

const std::vector<std::string> plain {"kurvalon"};

INSTANTIATE_TEST_SUITE_P(
    Displays, PlatformChoice,
    ::testing::Values(
        ChoiceCase {"X11 desktop", plain, false, ":0", "", std::nullopt, "xcb", "",
                    "Kurvalon kann kein Fenster öffnen: kein X-Server und kein "
                    "Wayland-Compositor erreichbar (DISPLAY=:0 antwortet nicht, WAYLAND_DISPLAY "
                    "ist nicht gesetzt).",
                    false},
        ChoiceCase {"Wayland desktop with Xwayland", plain, false, ":0", "wayland-0", 1,
                    "xcb;wayland", "", "", true},
        // Xwayland's pictures would be enlarged by the compositor: grey lines.
        ChoiceCase {"Wayland desktop scaled by 2 with Xwayland", plain, false, ":0", "wayland-0", 2,
                    "wayland;xcb", "", "", true},
        ChoiceCase {"Wayland desktop scaled by 3 with Xwayland", plain, false, ":0", "wayland-0", 3,
                    "wayland;xcb", "", "", true},
        ChoiceCase {"Wayland alone", plain, false, "", "wayland-0", 1, "wayland", "", "", true},
        ChoiceCase {"Wayland alone, scaled by 2", plain, false, "", "wayland-0", 2, "wayland", "",
                    "", true},
        ChoiceCase {"a compositor that is gone, DISPLAY set", plain, false, ":0", "wayland-0",
                    std::nullopt, "xcb", "",
                    "Kurvalon kann kein Fenster öffnen: kein X-Server und kein "
                    "Wayland-Compositor erreichbar (DISPLAY=:0 antwortet nicht, WAYLAND_DISPLAY"
                    "=wayland-0 antwortet nicht).",
                    true},
        ChoiceCase {"no display at all (ssh without X forwarding, a console)", plain, false, "", "",
                    std::nullopt, std::nullopt,
                    "Kurvalon kann kein Fenster öffnen: kein X-Server und kein "
                    "Wayland-Compositor erreichbar (DISPLAY ist nicht gesetzt, WAYLAND_DISPLAY "
                    "ist nicht gesetzt).",
                    "", false},
        ChoiceCase {"a compositor that does not answer, no DISPLAY", plain, false, "", "wayland-1",
                    std::nullopt, std::nullopt,
                    "Kurvalon kann kein Fenster öffnen: kein X-Server und kein "
                    "Wayland-Compositor erreichbar (DISPLAY ist nicht gesetzt, WAYLAND_DISPLAY"
                    "=wayland-1 antwortet nicht).",
                    "", true},
        ChoiceCase {"an X display over ssh, no compositor", plain, false, "localhost:10.0", "",
                    std::nullopt, "xcb", "",
                    "Kurvalon kann kein Fenster öffnen: kein X-Server und kein "
                    "Wayland-Compositor erreichbar (DISPLAY=localhost:10.0 antwortet nicht, "
                    "WAYLAND_DISPLAY ist nicht gesetzt).",
                    false},
        ChoiceCase {"-platform given",
                    {"kurvalon", "-platform", "offscreen"},
                    false,
                    "",
                    "",
                    std::nullopt,
                    std::nullopt,
                    "",
                    "",
                    false},
        ChoiceCase {"--platform given",
                    {"kurvalon", "--platform", "wayland"},
                    false,
                    ":0",
                    "wayland-0",
                    2,
                    std::nullopt,
                    "",
                    "",
                    false},
        ChoiceCase {"QT_QPA_PLATFORM set", plain, true, "", "wayland-0", 2, std::nullopt, "", "",
                    false},
        // A field text or a file name that merely contains the word chooses nothing.
        ChoiceCase {"an argument naming no option",
                    {"kurvalon", "platform"},
                    false,
                    ":0",
                    "",
                    std::nullopt,
                    "xcb",
                    "",
                    "Kurvalon kann kein Fenster öffnen: kein X-Server und kein "
                    "Wayland-Compositor erreichbar (DISPLAY=:0 antwortet nicht, WAYLAND_DISPLAY "
                    "ist nicht gesetzt).",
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

// The probe against real sockets: a compositor is a listening socket in the runtime directory
// (or at an absolute path); a name without a runtime directory, a missing socket, a path too
// long for a socket address and an unset variable lead nowhere. This one accepts and never
// answers: it counts as a compositor at scale 1 that draws no frames once the probe's patience is
// out, and start-up waits no longer than that. (What a real compositor says of its outputs, the
// Wayland run tests: tests/gui/run_on_wayland.sh.)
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

    const std::chrono::milliseconds patience(50);
    const auto scaleOf = [&](const std::string &display, const std::string &directory) {
        const std::optional<kurvalon::WaylandCompositor> compositor
            = kurvalon::probeWaylandCompositor(display, directory, patience);
        return compositor ? std::optional<int>(compositor->largestScale) : std::nullopt;
    };
    const auto start = std::chrono::steady_clock::now();
    const std::optional<kurvalon::WaylandCompositor> silent
        = kurvalon::probeWaylandCompositor("wayland-7", runtime, patience);
    ASSERT_TRUE(silent);
    EXPECT_EQ(silent->largestScale, 1);
    EXPECT_FALSE(silent->decoratesWindows) << "a silent compositor draws no frames";
    EXPECT_EQ(scaleOf(path, ""), 1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2))
        << "a compositor that does not answer held start-up";
    EXPECT_EQ(scaleOf("wayland-7", ""), std::nullopt);
    EXPECT_EQ(scaleOf("wayland-8", runtime), std::nullopt);
    EXPECT_EQ(scaleOf(std::string(200, 'w'), runtime), std::nullopt);
    EXPECT_EQ(scaleOf("", runtime), std::nullopt);

    ::close(listener);
    ::unlink(path.c_str());
    // A socket file whose compositor is gone.
    EXPECT_EQ(scaleOf("wayland-7", runtime), std::nullopt);
    ::rmdir(pattern);
}

} // namespace
