// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace kurvalon {

// What a Wayland compositor says of itself on connecting: the largest scale of its outputs
// (wl_output's integer scale, 1 where no output says more), and whether it offers to draw the
// windows' frames itself (xdg-decoration, zxdg_decoration_manager_v1: sway, KWin; weston and
// GNOME's mutter do not).
struct WaylandCompositor
{
    int largestScale = 1;
    bool decoratesWindows = false;
};

// Whether a Wayland compositor accepts a connection on the socket that waylandDisplay names (as
// WAYLAND_DISPLAY does): a name in runtimeDirectory (XDG_RUNTIME_DIR), or an absolute path.
// Without a runtime directory a name leads nowhere, as for Wayland's own client library. Where
// it does, what it says of itself, asked within patience: a compositor that accepts but does not
// answer in time counts as one at scale 1 that draws no frames, so that start-up never waits
// long. nullopt where no compositor accepts.
std::optional<WaylandCompositor>
probeWaylandCompositor(const std::string &waylandDisplay, const std::string &runtimeDirectory,
                       std::chrono::milliseconds patience = std::chrono::milliseconds(250));

} // namespace kurvalon
