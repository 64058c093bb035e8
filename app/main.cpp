// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "about/url_opener.h"
#include "app/display_failure.h"
#include "app/display_probe.h"
#include "app/main_window.h"
#include "app/platform_choice.h"
#include "app/run_end.h"
#include "app/startup.h"
#include "app/window_set.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <optional>

// Qt's own options (-platform, -style, ...) stay Qt's; the program reads nothing else, but for
// which displays there are, to choose its windowing platform (app/platform_choice.h).
int main(int argc, char *argv[])
{
    const std::string xDisplay = qEnvironmentVariable("DISPLAY").toStdString();
    const std::string waylandDisplay = qEnvironmentVariable("WAYLAND_DISPLAY").toStdString();
    std::optional<kurvalon::WaylandCompositor> compositor;
    const kurvalon::PlatformChoice choice = kurvalon::choosePlatform(
        std::vector<std::string>(argv, argv + argc),
        !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"),
        {xDisplay, waylandDisplay, [&]() -> std::optional<int> {
             compositor = kurvalon::probeWaylandCompositor(
                 waylandDisplay, qEnvironmentVariable("XDG_RUNTIME_DIR").toStdString());
             if (!compositor)
                 return std::nullopt;
             return compositor->largestScale;
         }});
    // Where no display server answers, Qt would abort with an English message and a core dump.
    if (!choice.unreachable.empty()) {
        std::fprintf(stderr, "%s\n", choice.unreachable.c_str());
        return 1;
    }
    // Qt 6.4 asks whether it could draw a frame itself by starting EGL (Mesa, LLVM: about 25 ms
    // and 55 MB at start-up), although the windows paint into shared memory. Where the compositor
    // draws the frames, Qt's own are not needed, and are turned off unless the user decided.
    if (choice.platform && choice.platform->starts_with("wayland") && compositor
        && compositor->decoratesWindows)
        setenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1", 0);
    kurvalon::CommandLine commandLine(argc, argv, choice.platform);
    // On X11 alone, Qt's connection is the one that tells whether the X server answers.
    std::optional<kurvalon::XConnectionFailure> xFailure;
    if (!choice.ifXFails.empty())
        xFailure.emplace(choice.ifXFails);
    QApplication application(commandLine.argc(), commandLine.argv());
    xFailure.reset();
    kurvalon::setUpApplication(application);
    DesktopUrlOpener opener;
    WindowSet windows(opener);
    // A close request on the main window ends the program at once, whatever else is visible.
    QObject::connect(&windows.form1(), &TForm1::closeRequested, &application,
                     &QCoreApplication::quit);
    windows.form1().show();
    const int code = application.exec();
    kurvalon::endWithoutWaylandTeardown(code);
    return code;
}
