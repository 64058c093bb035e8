// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "app/platform_choice.h"

#include <algorithm>

namespace kurvalon {

namespace {

// "DISPLAY ist nicht gesetzt" or "DISPLAY=:5 antwortet nicht".
std::string stateOf(const char *variable, const std::string &value)
{
    if (value.empty())
        return std::string(variable) + " ist nicht gesetzt";
    return std::string(variable) + "=" + value + " antwortet nicht";
}

} // namespace

PlatformChoice choosePlatform(const std::vector<std::string> &arguments, bool platformInEnvironment,
                              const Displays &displays)
{
    // Qt reads "-platform NAME" with one dash or two.
    const bool platformArgument
        = std::any_of(arguments.begin(), arguments.end(), [](const std::string &argument) {
              return argument == "-platform" || argument == "--platform";
          });
    if (platformArgument || platformInEnvironment)
        return {};
    const bool hasX = !displays.xDisplay.empty();
    // An empty WAYLAND_DISPLAY skips the call and gives the same nullopt as a compositor that does
    // not answer, so both cases take the path below.
    const std::optional<int> scale
        = displays.waylandDisplay.empty() ? std::nullopt : displays.waylandOutputScale();
    if (scale) {
        if (!hasX)
            return {"wayland", {}, {}};
        // The first name is tried first: scale 1 gives "xcb;wayland", scale 2 "wayland;xcb".
        return {*scale >= 2 ? "wayland;xcb" : "xcb;wayland", {}, {}};
    }
    const std::string line = "Kurvalon kann kein Fenster öffnen: kein X-Server und kein "
                             "Wayland-Compositor erreichbar ("
        + stateOf("DISPLAY", displays.xDisplay) + ", "
        + stateOf("WAYLAND_DISPLAY", displays.waylandDisplay) + ").";
    // DISPLAY is set but untested here, so the line goes into ifXFails and unreachable stays
    // empty.
    if (hasX)
        return {"xcb", {}, line};
    return {std::nullopt, line, {}};
}

CommandLine::CommandLine(int argc, char *argv[], const std::optional<std::string> &platform)
    : texts(argv, argv + argc)
{
    if (platform) {
        texts.emplace_back("-platform");
        texts.push_back(*platform);
    }
    // Pointers are taken only once the last text is in: a growing vector moves its strings, and a
    // short text stored inside its string object would leave the earlier pointer dangling.
    for (std::string &text : texts)
        pointers.push_back(text.data());
    // Counted before the null pointer joins: a program name alone plus "-platform" and "xcb" gives
    // 3, with 4 pointers.
    count = static_cast<int>(pointers.size());
    // argv[argc] is a null pointer, as for main's own.
    pointers.push_back(nullptr);
}

} // namespace kurvalon
