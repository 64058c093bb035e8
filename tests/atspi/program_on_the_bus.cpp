// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "tests/atspi/program_on_the_bus.h"

#include "tests/x11/input.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>

// Starts the program under test as a child process, finds it on the AT-SPI desktop by its process
// id, and gives the tests helpers to read, search and operate its objects. SetUp opens the display
// and the AT-SPI client, start() spawns the child and sets application, findNamed and clickOnNamed
// search below application, and TearDown ends the child and releases both. A test therefore calls
// start() before any lookup. The free helpers keep no state between calls: they turn what libatspi
// allocates into C++ values and free it.
extern char **environ;

namespace atspi_client {

namespace {

// A string that libatspi hands over, as text; empty for none.
std::string taken(gchar *text)
{
    std::string copy = text ? text : "";
    g_free(text);
    return copy;
}

// The match is returned with a reference of its own, which outlives the Held of each recursion
// level above it.
AtspiAccessible *find(AtspiAccessible *node, const std::function<bool(AtspiAccessible *)> &match,
                      int depth)
{
    if (match(node))
        return static_cast<AtspiAccessible *>(g_object_ref(node));
    // The node itself is tested before this limit, so from depth 0 the search still tests objects
    // 13 levels down but does not look below them.
    if (depth > 12)
        return nullptr;
    const gint count = atspi_accessible_get_child_count(node, nullptr);
    for (gint i = 0; i < count; ++i) {
        // A child can be gone between the count and this call; the null is passed over and its
        // siblings are still searched.
        const Held child(atspi_accessible_get_child_at_index(node, i, nullptr));
        if (!child)
            continue;
        if (AtspiAccessible *found = find(child.get(), match, depth + 1))
            return found;
    }
    return nullptr;
}

} // namespace

std::string nameOf(AtspiAccessible *object)
{
    return taken(atspi_accessible_get_name(object, nullptr));
}

std::string roleOf(AtspiAccessible *object)
{
    return taken(atspi_accessible_get_role_name(object, nullptr));
}

std::string descriptionOf(AtspiAccessible *object)
{
    return taken(atspi_accessible_get_description(object, nullptr));
}

bool hasState(AtspiAccessible *object, AtspiStateType state)
{
    AtspiStateSet *states = atspi_accessible_get_state_set(object);
    const bool holds = states && atspi_state_set_contains(states, state);
    if (states)
        g_object_unref(states);
    return holds;
}

std::vector<std::string> actionNames(AtspiAccessible *object)
{
    std::vector<std::string> names;
    AtspiAction *action = atspi_accessible_get_action_iface(object);
    if (!action)
        return names;
    const gint count = atspi_action_get_n_actions(action, nullptr);
    for (gint i = 0; i < count; ++i)
        names.push_back(taken(atspi_action_get_action_name(action, i, nullptr)));
    g_object_unref(action);
    return names;
}

bool runAction(AtspiAccessible *object, const std::string &name)
{
    const std::vector<std::string> names = actionNames(object);
    AtspiAction *action = atspi_accessible_get_action_iface(object);
    bool ran = false;
    // The position in names is the action's index on the bus. The loop stops at the first action
    // that ran; a refused one leaves ran false and the search goes on.
    for (std::size_t i = 0; i < names.size() && action && !ran; ++i)
        if (names[i] == name)
            ran = atspi_action_do_action(action, static_cast<gint>(i), nullptr);
    if (action)
        g_object_unref(action);
    return ran;
}

std::string textOf(AtspiAccessible *field)
{
    AtspiText *text = atspi_accessible_get_text_iface(field);
    // The end offset -1 stands for the end of the text.
    gchar *value = text ? atspi_text_get_text(text, 0, -1, nullptr) : nullptr;
    std::string copy = value ? value : "";
    g_free(value);
    if (text)
        g_object_unref(text);
    return copy;
}

bool writeText(AtspiAccessible *field, const std::string &contents)
{
    AtspiEditableText *editable = atspi_accessible_get_editable_text_iface(field);
    if (!editable)
        return false;
    // The call's own result is dropped: true means only that the object has the editable
    // interface. Whether the text changed has to be read back with textOf.
    atspi_editable_text_set_text_contents(editable, contents.c_str(), nullptr);
    g_object_unref(editable);
    return true;
}

std::optional<x11::Rect> extentsOf(AtspiAccessible *object)
{
    AtspiComponent *component = atspi_accessible_get_component_iface(object);
    if (!component)
        return std::nullopt;
    AtspiRect *rect = atspi_component_get_extents(component, ATSPI_COORD_TYPE_SCREEN, nullptr);
    g_object_unref(component);
    if (!rect)
        return std::nullopt;
    const x11::Rect result {rect->x, rect->y, rect->width, rect->height};
    g_free(rect);
    return result;
}

// Where each thread of the process stands, on stderr, by gdb where it is installed.
void printBacktrace(pid_t process)
{
    const std::string command = "command -v gdb >/dev/null && gdb -p " + std::to_string(process)
        + " -batch -nx -ex 'thread apply all bt' </dev/null 2>&1 | grep -E '^(Thread|#)' >&2"
          " || echo '(no backtrace: gdb is not installed)' >&2";
    if (std::system(command.c_str()) != 0)
        std::cerr << "gdb did not run\n";
}

bool spinUntil(const std::function<bool()> &done, std::chrono::milliseconds limit)
{
    const auto end = Clock::now() + limit;
    // The condition is tested before the clock, so it is tried at least once even with a zero
    // limit. A condition that stays false makes this a plain wait that still delivers events to
    // listeners.
    while (!done()) {
        if (Clock::now() > end)
            return false;
        if (!g_main_context_iteration(nullptr, FALSE))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

AtspiAccessible *find(AtspiAccessible *node, const std::function<bool(AtspiAccessible *)> &match)
{
    return find(node, match, 0);
}

} // namespace atspi_client

using namespace atspi_client;

void ProgramOnTheBus::SetUp()
{
    // Skipping and failed assertions return from this function only, so a derived SetUp has to
    // check IsSkipped() and HasFatalFailure() before it goes on.
    if (!std::getenv("KURVALON_PROGRAM") || !std::getenv("DISPLAY")
        || !std::getenv("DBUS_SESSION_BUS_ADDRESS"))
        GTEST_SKIP() << "no program, X display or session bus: run tests/atspi/run_atspi.sh";
    display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    ASSERT_TRUE(x11::hasXTest(display));
    ASSERT_GE(atspi_init(), 0);
}

void ProgramOnTheBus::start(const std::vector<std::string> &settings)
{
    const char *program = std::getenv("KURVALON_PROGRAM");
    std::vector<std::string> environment(settings);
    environment.emplace_back("QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1");
    const auto overridden = [&environment](const char *entry) {
        for (const std::string &setting : environment) {
            // The compared length includes the '=': for "A=1" it is 2, so "A=0" is dropped but
            // "AB=0" is kept. Each setting must contain a '='.
            const std::size_t name = setting.find('=') + 1;
            if (std::strncmp(entry, setting.c_str(), name) == 0)
                return true;
        }
        return false;
    };
    for (char **entry = environ; *entry; ++entry)
        if (!overridden(*entry))
            environment.emplace_back(*entry);
    // The pointers lead into environment's strings, so they are gathered only after its last
    // insertion, which could move them.
    std::vector<char *> envp;
    for (std::string &entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    char *const argv[] = {const_cast<char *>(program), nullptr};
    ASSERT_EQ(posix_spawn(&child, program, nullptr, nullptr, argv, envp.data()), 0);
    const auto onTheBus = [&] { return (application = findApplication()) != nullptr; };
    // A start-up that takes over 5 s tells where it stands, and still has its 20 s.
    if (!spinUntil(onTheBus, std::chrono::seconds(5)) && waitpid(child, nullptr, WNOHANG) == 0) {
        // Reached only while the child still runs: with WNOHANG, waitpid gives 0 for a child that
        // has not ended.
        std::cerr << "the program is not on the AT-SPI bus after 5 s; its threads:\n";
        printBacktrace(child);
    }
    // Testing application first keeps a found reference from being overwritten by a second search.
    ASSERT_TRUE(application || spinUntil(onTheBus, std::chrono::seconds(15)))
        << "the program did not appear on the AT-SPI bus";
}

void ProgramOnTheBus::TearDown()
{
    // TearDown also runs after a skipped SetUp, when child is still 0, and kill with 0 would
    // signal the test's own process group.
    if (child > 0) {
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
    }
    if (application)
        g_object_unref(application);
    if (display)
        XCloseDisplay(display);
}

AtspiAccessible *ProgramOnTheBus::findApplication()
{
    const Held desktop(atspi_get_desktop(0));
    const gint count = atspi_accessible_get_child_count(desktop.get(), nullptr);
    for (gint i = 0; i < count; ++i) {
        Held app(atspi_accessible_get_child_at_index(desktop.get(), i, nullptr));
        if (app && atspi_accessible_get_process_id(app.get(), nullptr) == static_cast<guint>(child))
            return static_cast<AtspiAccessible *>(g_object_ref(app.get()));
    }
    return nullptr;
}

AtspiAccessible *ProgramOnTheBus::findNamed(const std::string &role, const std::string &name)
{
    return find(application, [&](AtspiAccessible *node) {
        // The role is read only for objects whose name already fits.
        return nameOf(node) == name && roleOf(node) == role;
    });
}

bool ProgramOnTheBus::clickOnNamed(const std::string &role, const std::string &name)
{
    const Held object(findNamed(role, name));
    if (!object)
        return false;
    const std::optional<x11::Rect> place = extentsOf(object.get());
    if (!place)
        return false;
    // Extents and click both use screen pixels: x 100 and width 81 give 140. True says the object
    // was found and has a place, not that it reacted.
    x11::clickAt(display, {place->x + place->width / 2, place->y + place->height / 2});
    return true;
}
