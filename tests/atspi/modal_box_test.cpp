// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

// An error box blocks the main window for assistive technology as it does for mouse and keys:
// voice control and switch access press buttons through their AT-SPI action, and a screen reader
// may write a field's text, without the window being reachable. Behind the box neither reaches
// the window; before and after it both do.
//
// Run by tests/atspi/run_atspi.sh, as the reading point's test is.

#include "tests/atspi/program_on_the_bus.h"

#include <string>
#include <vector>

namespace {

using namespace atspi_client;

const std::string fieldName = "Koeffizient a5 von x hoch 5";

class ModalBoxOverAtSpi : public ProgramOnTheBus
{
protected:
    void SetUp() override
    {
        ProgramOnTheBus::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        start();
    }

    // The program's open message boxes, each held.
    std::vector<AtspiAccessible *> boxes()
    {
        std::vector<AtspiAccessible *> found;
        const gint count = atspi_accessible_get_child_count(application, nullptr);
        for (gint i = 0; i < count; ++i) {
            AtspiAccessible *window = atspi_accessible_get_child_at_index(application, i, nullptr);
            if (!window)
                continue;
            if (roleOf(window) == "alert" && hasState(window, ATSPI_STATE_SHOWING))
                found.push_back(window);
            else
                g_object_unref(window);
        }
        return found;
    }

    std::size_t boxCount()
    {
        const std::vector<AtspiAccessible *> open = boxes();
        for (AtspiAccessible *box : open)
            g_object_unref(box);
        return open.size();
    }

    // Lets the program answer what it was sent: a pressed button clicks 100 ms later.
    void settle()
    {
        spinUntil([] { return false; }, std::chrono::milliseconds(800));
    }
};

TEST_F(ModalBoxOverAtSpi, PressesAndEditsBehindTheBoxDoNotReachTheMainWindow)
{
    AtspiAccessible *found = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (found = findNamed("text", fieldName)) != nullptr; },
                          std::chrono::seconds(10)))
        << "no field " << fieldName;
    const Held field(found);
    const Held button(findNamed("push button", "f zeichnen"));
    ASSERT_TRUE(button) << "no button f zeichnen";

    // Before any box both reach the window: a text that f zeichnen refuses with a box.
    ASSERT_TRUE(writeText(field.get(), "a")) << "no editable text";
    ASSERT_TRUE(spinUntil([&] { return textOf(field.get()) == "a"; }, std::chrono::seconds(3)))
        << "the field's text was not written: " << textOf(field.get());
    ASSERT_TRUE(runAction(button.get(), "Press"));
    ASSERT_TRUE(spinUntil([&] { return boxCount() == 1; }, std::chrono::seconds(5)))
        << "f zeichnen did not show its error box";

    for (int i = 0; i < 4; ++i)
        runAction(button.get(), "Press");
    ASSERT_TRUE(writeText(field.get(), "b")) << "no editable text";
    settle();
    EXPECT_EQ(boxCount(), 1u) << "presses behind the box ran the command";
    EXPECT_EQ(textOf(field.get()), "a") << "an edit behind the box reached the field";

    // The box's own button is not blocked: OK closes it, and nothing was queued behind it.
    std::vector<AtspiAccessible *> open = boxes();
    ASSERT_EQ(open.size(), 1u);
    const Held box(open.front());
    const Held ok(
        find(box.get(), [](AtspiAccessible *node) { return roleOf(node) == "push button"; }));
    ASSERT_TRUE(ok) << "the box has no button";
    ASSERT_TRUE(runAction(ok.get(), "Press"));
    ASSERT_TRUE(spinUntil([&] { return boxCount() == 0; }, std::chrono::seconds(5)))
        << "OK did not close the box";
    settle();
    EXPECT_EQ(boxCount(), 0u) << "a press behind the box ran once the box was closed";

    // Unblocked again, an edit reaches the field.
    ASSERT_TRUE(writeText(field.get(), "1")) << "no editable text";
    EXPECT_TRUE(spinUntil([&] { return textOf(field.get()) == "1"; }, std::chrono::seconds(3)))
        << "the field is still blocked: " << textOf(field.get());
}

} // namespace
