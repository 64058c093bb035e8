#include "app/platform_choice.h"

#include <algorithm>

namespace kurvalon {

std::optional<std::string> preferredPlatform(const std::vector<std::string> &arguments,
                                             bool platformInEnvironment, bool hasXDisplay,
                                             bool hasWaylandDisplay)
{
    // Qt reads "-platform NAME" with one dash or two.
    const bool platformArgument
        = std::any_of(arguments.begin(), arguments.end(), [](const std::string &argument) {
              return argument == "-platform" || argument == "--platform";
          });
    if (platformArgument || platformInEnvironment)
        return std::nullopt;
    if (hasXDisplay)
        return "xcb;wayland";
    if (hasWaylandDisplay)
        return "wayland";
    return std::nullopt;
}

CommandLine::CommandLine(int argc, char *argv[], const std::optional<std::string> &platform)
    : texts(argv, argv + argc)
{
    if (platform) {
        texts.emplace_back("-platform");
        texts.push_back(*platform);
    }
    for (std::string &text : texts)
        pointers.push_back(text.data());
    count = static_cast<int>(pointers.size());
    // argv[argc] is a null pointer, as for main's own.
    pointers.push_back(nullptr);
}

} // namespace kurvalon
