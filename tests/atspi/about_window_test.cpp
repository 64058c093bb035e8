// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

// The About window as a screen reader or voice control reaches it over AT-SPI: the program is
// asked to show it through the About button's action, the window's description holds its lines,
// and the web-address line is a link with the one action "click", which opens the page once. A
// stand-in browser records the pages it is asked to open.
//
// Run by tests/atspi/run_atspi.sh, as the reading point's test is.

#include "tests/atspi/program_on_the_bus.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace atspi_client;

class AboutWindowOverAtSpi : public ProgramOnTheBus
{
protected:
    void SetUp() override
    {
        ProgramOnTheBus::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        std::string folder = (std::filesystem::temp_directory_path() / "kurvalon-about-XXXXXX");
        ASSERT_NE(mkdtemp(folder.data()), nullptr);
        work = folder;
        // xdg-open hands the page to $BROWSER where no desktop is known.
        const std::filesystem::path browser = work / "browser";
        std::ofstream(browser) << "#!/bin/sh\nprintf '%s\\n' \"$@\" >>'" << pagesFile().string()
                               << "'\n";
        std::filesystem::permissions(browser, std::filesystem::perms::owner_all);
        start({"BROWSER=" + browser.string(), "XDG_CURRENT_DESKTOP="});
    }

    void TearDown() override
    {
        ProgramOnTheBus::TearDown();
        if (!work.empty())
            std::filesystem::remove_all(work);
    }

    std::filesystem::path pagesFile() const { return work / "opened"; }

    // The pages the stand-in browser was asked to open, a line each.
    std::vector<std::string> pagesOpened() const
    {
        std::vector<std::string> pages;
        std::ifstream file(pagesFile());
        for (std::string line; std::getline(file, line);)
            pages.push_back(line);
        return pages;
    }

    std::filesystem::path work;
};

// The object's children, each held.
std::vector<AtspiAccessible *> childrenOf(AtspiAccessible *object)
{
    std::vector<AtspiAccessible *> children;
    const gint count = atspi_accessible_get_child_count(object, nullptr);
    for (gint i = 0; i < count; ++i)
        if (AtspiAccessible *child = atspi_accessible_get_child_at_index(object, i, nullptr))
            children.push_back(child);
    return children;
}

TEST_F(AboutWindowOverAtSpi, ItsDescriptionHoldsItsLinesAndTheWebLineOpensThePageOnce)
{
    AtspiAccessible *button = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (button = findNamed("push button", "About")) != nullptr; },
                          std::chrono::seconds(10)))
        << "no button About";
    const Held heldButton(button);
    ASSERT_TRUE(runAction(button, "Press"));
    AtspiAccessible *window = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (window = findNamed("frame", "About")) != nullptr; },
                          std::chrono::seconds(10)))
        << "the About window did not open";
    const Held about(window);

    std::string lines;
    AtspiAccessible *link = nullptr;
    for (AtspiAccessible *child : childrenOf(window)) {
        const std::string role = roleOf(child);
        if (role == "label" || role == "link")
            lines += (lines.empty() ? "" : ". ") + nameOf(child);
        if (role == "link" && !link)
            link = static_cast<AtspiAccessible *>(g_object_ref(child));
        g_object_unref(child);
    }
    std::printf("About window: %s\n", descriptionOf(window).c_str());
    EXPECT_EQ(descriptionOf(window), lines) << "the window's description is not what its lines say";
    ASSERT_NE(link, nullptr) << "no link";
    const Held web(link);
    EXPECT_EQ(nameOf(link).rfind("Webseite: ", 0), 0u)
        << "the link is not the web-address line: " << nameOf(link);
    EXPECT_FALSE(hasState(link, ATSPI_STATE_FOCUSABLE))
        << "the web-address line takes the keyboard focus";
    EXPECT_EQ(actionNames(link), std::vector<std::string> {"click"});
    ASSERT_TRUE(runAction(link, "click")) << "the action click was refused";

    ASSERT_TRUE(spinUntil([&] { return !pagesOpened().empty(); }, std::chrono::seconds(5)))
        << "the action opened no page";
    // A second opening, from the same action, would follow within moments.
    spinUntil([] { return false; }, std::chrono::milliseconds(300));
    const std::vector<std::string> pages = pagesOpened();
    ASSERT_EQ(pages.size(), 1u) << "the action opened more than the web page once";
    EXPECT_EQ(pages.front().rfind("http", 0), 0u) << "the action opened " << pages.front();
    std::printf("opened %s\n", pages.front().c_str());
}

} // namespace
