// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

// Ten million characters in a field, read by an AT-SPI client as a screen reader reads a field
// (its whole text on each of the field's events and every 0.3 s), and then "f zeichnen": the
// program answers with its error box within half a second more than it takes, in the same run,
// for a short wrong text, and before and after the click it keeps no question of the client's
// waiting for half a second, while the field has the focus and its caret blinks. The text is
// written through AT-SPI, where a user would paste it: the X clipboard would need a client serving
// ten megabytes by INCR transfer, and the field lays out the same text either way.
//
// Run by tests/atspi/run_atspi.sh, as the reading point's test is.

#include "tests/atspi/program_on_the_bus.h"
#include "tests/x11/input.h"

#include <algorithm>
#include <iostream>
#include <string>

namespace {

using namespace atspi_client;

constexpr gint hugeLength = 10'000'000;
constexpr auto answerLimit = std::chrono::milliseconds(500);

class HugeTextOverAtSpi : public ProgramOnTheBus
{
protected:
    void SetUp() override
    {
        ProgramOnTheBus::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        listener = atspi_event_listener_new(&HugeTextOverAtSpi::onEvent, this, nullptr);
        atspi_event_listener_register(listener, "object:text-changed", nullptr);
        atspi_event_listener_register(listener, "object:text-caret-moved", nullptr);
        start();
    }

    void TearDown() override
    {
        if (listener) {
            atspi_event_listener_deregister(listener, "object:text-changed", nullptr);
            atspi_event_listener_deregister(listener, "object:text-caret-moved", nullptr);
            g_object_unref(listener);
        }
        ProgramOnTheBus::TearDown();
    }

    // The reader's part of a wait: the field's whole text after an event of it and every 0.3 s.
    void readAsAScreenReader(AtspiText *text)
    {
        const auto now = Clock::now();
        if (!eventSinceRead && now - lastRead < std::chrono::milliseconds(300))
            return;
        eventSinceRead = false;
        gchar *read = atspi_text_get_text(text, 0, -1, nullptr);
        lastRead = Clock::now();
        longestRead = std::max(longestRead, lastRead - now);
        ++reads;
        g_free(read);
    }

    // Presses the OK button of the open box, as voice control would.
    void closeBox()
    {
        const gint count = atspi_accessible_get_child_count(application, nullptr);
        for (gint i = 0; i < count; ++i) {
            const Held window(atspi_accessible_get_child_at_index(application, i, nullptr));
            if (!window || roleOf(window.get()) != "alert")
                continue;
            const Held ok(find(
                window.get(), [](AtspiAccessible *node) { return roleOf(node) == "push button"; }));
            AtspiAction *action = ok ? atspi_accessible_get_action_iface(ok.get()) : nullptr;
            if (action) {
                atspi_action_do_action(action, 0, nullptr);
                g_object_unref(action);
            }
        }
    }

    // A question that takes the program no time, timed: how long the program keeps it waiting.
    void ask(AtspiText *text)
    {
        const auto asked = Clock::now();
        atspi_text_get_caret_offset(text, nullptr);
        longestAnswer = std::max(longestAnswer, Clock::now() - asked);
    }

    bool boxShown()
    {
        const gint count = atspi_accessible_get_child_count(application, nullptr);
        for (gint i = 0; i < count; ++i) {
            const Held window(atspi_accessible_get_child_at_index(application, i, nullptr));
            if (window && roleOf(window.get()) == "alert"
                && hasState(window.get(), ATSPI_STATE_SHOWING))
                return true;
        }
        return false;
    }

    AtspiEventListener *listener = nullptr;
    bool eventSinceRead = false;
    Clock::time_point lastRead;
    Clock::duration longestRead {};
    Clock::duration longestAnswer {};
    int reads = 0;

private:
    static void onEvent(AtspiEvent *event, void *self)
    {
        static_cast<HugeTextOverAtSpi *>(self)->eventSinceRead = true;
        g_boxed_free(ATSPI_TYPE_EVENT, event);
    }
};

TEST_F(HugeTextOverAtSpi, TenMillionCharactersReadByAClientLeaveTheProgramAnswering)
{
    AtspiAccessible *found = nullptr;
    ASSERT_TRUE(spinUntil(
        [&] { return (found = findNamed("text", "Koeffizient a5 von x hoch 5")) != nullptr; },
        std::chrono::seconds(10)));
    const Held field(found);
    // Where the button is, asked before the text is there: the click is the user's, at a point
    // on the screen.
    const Held button(findNamed("push button", "f zeichnen"));
    ASSERT_TRUE(button);
    const std::optional<x11::Rect> place = extentsOf(button.get());
    ASSERT_TRUE(place);
    AtspiText *text = atspi_accessible_get_text_iface(field.get());
    ASSERT_NE(text, nullptr);
    AtspiEditableText *editable = atspi_accessible_get_editable_text_iface(field.get());
    ASSERT_NE(editable, nullptr);
    const auto ms = [](Clock::duration d) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(d).count();
    };
    const auto click = [&] {
        x11::clickAt(display, {place->x + place->width / 2, place->y + place->height / 2});
    };
    // Into the field as a user goes to paste: the window active, the field's caret blinking.
    const std::optional<x11::Rect> fieldPlace = extentsOf(field.get());
    ASSERT_TRUE(fieldPlace);
    const auto focusField = [&] {
        x11::clickAt(
            display,
            {fieldPlace->x + fieldPlace->width / 2, fieldPlace->y + fieldPlace->height / 2});
        return spinUntil([&] { return hasState(field.get(), ATSPI_STATE_FOCUSED); },
                         std::chrono::seconds(5));
    };

    // The same command on a short wrong text, in the same run: what the machine's load adds.
    ASSERT_TRUE(focusField());
    atspi_editable_text_set_text_contents(editable, "a", nullptr);
    ASSERT_TRUE(spinUntil([&] { return atspi_text_get_character_count(text, nullptr) == 1; },
                          std::chrono::seconds(5)));
    click();
    const auto shortClicked = Clock::now();
    ASSERT_TRUE(spinUntil([&] { return boxShown(); }, std::chrono::seconds(10)));
    const auto baseline = Clock::now() - shortClicked;
    closeBox();
    ASSERT_TRUE(spinUntil([&] { return !boxShown(); }, std::chrono::seconds(10)));

    ASSERT_TRUE(focusField());
    atspi_editable_text_set_text_contents(editable, std::string(hugeLength, '7').c_str(), nullptr);
    g_object_unref(editable);

    // The text laid out and its events read: the program is done with the edit.
    ASSERT_TRUE(spinUntil(
        [&] {
            readAsAScreenReader(text);
            return atspi_text_get_character_count(text, nullptr) == hugeLength;
        },
        std::chrono::seconds(60)));
    // The field has the focus, its caret blinks: each blink repaints it, and the click takes the
    // focus to the button, which repaints it again.
    longestAnswer = {};
    longestRead = {};
    spinUntil(
        [&] {
            readAsAScreenReader(text);
            ask(text);
            return false;
        },
        std::chrono::seconds(3));

    click();
    const auto clicked = Clock::now();
    const bool shown = spinUntil(
        [&] {
            readAsAScreenReader(text);
            ask(text);
            return boxShown();
        },
        std::chrono::seconds(60));
    const auto answer = Clock::now() - clicked;
    std::cout << "box " << ms(answer) << " ms after the click (" << ms(baseline)
              << " ms for a short text); " << reads << " reads of the whole text, the longest "
              << ms(longestRead) << " ms; the longest wait for a caret offset " << ms(longestAnswer)
              << " ms\n";
    ASSERT_TRUE(shown) << "no error box";
    EXPECT_LT(answer, baseline + answerLimit);
    // A read of the whole text is an answer too: the program served it, ten megabytes, in time.
    EXPECT_LT(std::max(longestAnswer, longestRead), answerLimit);
    // Nothing typed is lost.
    EXPECT_EQ(atspi_text_get_character_count(text, nullptr), hugeLength);
    g_object_unref(text);
}

} // namespace
