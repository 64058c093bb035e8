#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kurvalon {

// The windowing platform Kurvalon asks Qt for. Where an X server is reachable the windows go to
// X11 (Xwayland on a Wayland desktop too), because only there can a program put its windows at
// their designed places; where only a Wayland compositor is, they run natively on Wayland.
// A platform the user chose (Qt's -platform option or QT_QPA_PLATFORM) is left alone, and so is
// a machine with neither display, where Qt reports what it misses.
//   nothing chosen, DISPLAY set                -> "xcb;wayland" (Wayland if the X server fails)
//   nothing chosen, only WAYLAND_DISPLAY set   -> "wayland"
//   "-platform offscreen" or QT_QPA_PLATFORM   -> nullopt
std::optional<std::string> preferredPlatform(const std::vector<std::string> &arguments,
                                             bool platformInEnvironment, bool hasXDisplay,
                                             bool hasWaylandDisplay);

// The command line handed to QApplication: the program's own, with "-platform" and the preferred
// platform added where there is one. It owns the texts; argc and argv stay valid while it lives.
class CommandLine
{
public:
    CommandLine(int argc, char *argv[], const std::optional<std::string> &platform);
    CommandLine(const CommandLine &) = delete;
    CommandLine &operator=(const CommandLine &) = delete;

    int &argc() { return count; }
    char **argv() { return pointers.data(); }

private:
    std::vector<std::string> texts;
    std::vector<char *> pointers;
    int count = 0;
};

} // namespace kurvalon
