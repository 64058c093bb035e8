// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kurvalon {

// The display servers as start-up finds them: the variables that name them, and what the
// compositor answers (the largest scale of its outputs, nullopt where it does not answer), asked
// for only where it decides something, and at most once. The X server is never asked
// beforehand: its answer would decide nothing but the German line, and asking it costs a
// connection of its own. Qt's connection tells (app/display_failure.h).
struct Displays
{
    std::string xDisplay; // DISPLAY; empty where it is not set
    std::string waylandDisplay; // WAYLAND_DISPLAY; empty where it is not set
    std::function<std::optional<int>()> waylandOutputScale;
};

// What start-up hands Qt: a platform, or nothing where Qt's own choice stands; or, where no
// display server can answer, the one German line for stderr, after which the program ends with
// exit code 1 instead of dying of Qt's fatal error. Where the platform is X11 alone, ifXFails is
// the line for the case that Qt cannot connect to the X server.
struct PlatformChoice
{
    std::optional<std::string> platform;
    std::string unreachable;
    std::string ifXFails;
};

// The windowing platform Kurvalon asks Qt for. Where an X server is reachable the windows go to
// X11 (Xwayland on a Wayland desktop too), because only there can a program put its windows at
// their designed places; where only a Wayland compositor is, they run natively on Wayland. But
// where the compositor scales an output by a whole factor of 2 or more, the windows go to
// Wayland first: Xwayland would hand the compositor pictures at scale 1 to enlarge, and every
// line of the drawing would reach the screen grey and blurred instead of as sharp blocks of
// device pixels. A platform the user chose (Qt's -platform option or QT_QPA_PLATFORM) is left
// alone, and nothing is asked.
//   a Wayland compositor answers, DISPLAY set   -> "xcb;wayland" (Qt falls back to Wayland if
//                                                   the X server fails)
//   the same with an output scaled by 2 or more -> "wayland;xcb"
//   a Wayland compositor answers, no DISPLAY    -> "wayland"
//   no compositor, DISPLAY set                  -> "xcb", and ifXFails: "Kurvalon kann kein
//       Fenster öffnen: kein X-Server und kein Wayland-Compositor erreichbar (DISPLAY=:5
//       antwortet nicht, WAYLAND_DISPLAY ist nicht gesetzt)."
//   no compositor, no DISPLAY                   -> unreachable: the same line, "DISPLAY ist nicht
//       gesetzt, WAYLAND_DISPLAY=wayland-0 antwortet nicht"
//   "-platform offscreen" or QT_QPA_PLATFORM    -> nullopt
PlatformChoice choosePlatform(const std::vector<std::string> &arguments, bool platformInEnvironment,
                              const Displays &displays);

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
