// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "app/run_end.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

namespace kurvalon {

void endWithoutWaylandTeardown(int code)
{
    // "wayland", "wayland-egl": Qt's Wayland platforms share the one connection and its threads.
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    std::fflush(nullptr);
    std::_Exit(code);
}

} // namespace kurvalon
