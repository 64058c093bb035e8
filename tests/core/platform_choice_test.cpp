#include "app/platform_choice.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct ChoiceCase
{
    const char *name;
    std::vector<std::string> arguments;
    bool platformInEnvironment;
    bool hasXDisplay;
    bool hasWaylandDisplay;
    std::optional<std::string> expected;
};

void PrintTo(const ChoiceCase &row, std::ostream *os)
{
    *os << row.name;
}

class PlatformChoice : public ::testing::TestWithParam<ChoiceCase>
{
};

TEST_P(PlatformChoice, PrefersX11AndLeavesTheUsersChoiceAlone)
{
    const ChoiceCase &c = GetParam();
    EXPECT_EQ(kurvalon::preferredPlatform(c.arguments, c.platformInEnvironment, c.hasXDisplay,
                                          c.hasWaylandDisplay),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Displays, PlatformChoice,
    ::testing::Values(
        ChoiceCase {"X11 desktop", {"kurvalon"}, false, true, false, "xcb;wayland"},
        ChoiceCase {
            "Wayland desktop with Xwayland", {"kurvalon"}, false, true, true, "xcb;wayland"},
        ChoiceCase {"Wayland alone", {"kurvalon"}, false, false, true, "wayland"},
        ChoiceCase {
            "no display: Qt says what is missing", {"kurvalon"}, false, false, false, std::nullopt},
        ChoiceCase {"-platform given",
                    {"kurvalon", "-platform", "offscreen"},
                    false,
                    true,
                    true,
                    std::nullopt},
        ChoiceCase {"--platform given",
                    {"kurvalon", "--platform", "wayland"},
                    false,
                    true,
                    true,
                    std::nullopt},
        ChoiceCase {"QT_QPA_PLATFORM set", {"kurvalon"}, true, true, true, std::nullopt},
        // A field text or a file name that merely contains the word chooses nothing.
        ChoiceCase {"an argument naming no option",
                    {"kurvalon", "platform"},
                    false,
                    true,
                    false,
                    "xcb;wayland"}),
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

} // namespace
