// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

// GoogleTest before Xlib, whose macros (None, Bool) would break it.
#include <gtest/gtest.h>

#include "tests/x11/geometry.h"

#include <atspi/atspi.h>

#include <X11/Xlib.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

// The program on the AT-SPI bus, as a screen reader or voice control reaches it: what the tests
// of tests/atspi share. The AT-SPI client (libatspi) reads names, roles and places and runs
// actions; the X client (tests/x11) gives the user's clicks and keys.
namespace atspi_client {

using Clock = std::chrono::steady_clock;

std::string nameOf(AtspiAccessible *object);
std::string roleOf(AtspiAccessible *object);
std::string descriptionOf(AtspiAccessible *object);
// Whether the object's states hold that one (ATSPI_STATE_FOCUSABLE).
bool hasState(AtspiAccessible *object, AtspiStateType state);
// The names of the object's actions, in their order; empty where it has none.
std::vector<std::string> actionNames(AtspiAccessible *object);
// Runs the object's action of that name; false where it has none or the program refused it.
bool runAction(AtspiAccessible *object, const std::string &name);
// A field's whole text; empty where it has none.
std::string textOf(AtspiAccessible *field);
// Replaces a field's text as a screen reader or voice control does; false where the object is no
// editable text.
bool writeText(AtspiAccessible *field, const std::string &contents);
// Where the object is on the screen, in the X server's pixels.
std::optional<x11::Rect> extentsOf(AtspiAccessible *object);

// Runs the bus's events until the condition holds or the time is up.
bool spinUntil(const std::function<bool()> &done, std::chrono::milliseconds limit);

// The first object at or below node, depth first, that matches; a reference the caller
// releases (g_object_unref), null where none does.
AtspiAccessible *find(AtspiAccessible *node, const std::function<bool(AtspiAccessible *)> &match);

// Holds one reference to an object of the bus and gives it up at the end of its scope.
class Held
{
public:
    explicit Held(AtspiAccessible *object = nullptr)
        : object(object)
    {
    }
    ~Held()
    {
        if (object)
            g_object_unref(object);
    }
    Held(const Held &) = delete;
    Held &operator=(const Held &) = delete;

    AtspiAccessible *get() const { return object; }
    explicit operator bool() const { return object != nullptr; }

private:
    AtspiAccessible *object;
};

} // namespace atspi_client

// The real program as a user starts it, on the X server and the buses that
// tests/atspi/run_atspi.sh gives (KURVALON_PROGRAM names it), with Qt's bridge sending its
// events without waiting for a screen reader to ask. Without them a test skips.
class ProgramOnTheBus : public ::testing::Test
{
protected:
    // Checks the display, XTEST and the bus; a fixture that listens to the bus from the
    // program's start registers its listener between this and start().
    void SetUp() override;
    void TearDown() override;

    // Starts the program with these settings ("NAME=value") on top of the test's environment,
    // and waits until it is on the bus.
    void start(const std::vector<std::string> &settings = {});

    // The object of that role and name in the program; null where there is none.
    AtspiAccessible *findNamed(const std::string &role, const std::string &name);
    // A click of the user's pointer at the middle of the object of that role and name, where
    // AT-SPI says it is on the screen; false where there is none.
    [[nodiscard]] bool clickOnNamed(const std::string &role, const std::string &name);

    Display *display = nullptr;
    AtspiAccessible *application = nullptr;

private:
    AtspiAccessible *findApplication();

    pid_t child = 0;
};
