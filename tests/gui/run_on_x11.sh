#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
# SPDX-License-Identifier: MIT
# Runs the GUI tests on real X servers with a window manager: two Xvfb with a window manager
# each, then the CTest tests labelled x11, one process each, split between the two displays by
# CTest and one at a time on each (a display's tests share its screen and its focus).
# Usage: tests/gui/run_on_x11.sh BUILD_DIR [openbox|metacity]
#   openbox (the default): every x11 test, then the theme tests under GNOME's dark style.
#   metacity: the tests of the windows themselves (label x11-windows: reach, placement,
#   minimizing, the error box, what reaches the screen), under a window manager that follows
#   ICCCM strictly where openbox is lenient.
# KURVALON_X11_DISPLAYS=N runs them on N displays instead of two.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../scripts/displays.sh"
build=$1
manager=${2:-openbox}
count=${KURVALON_X11_DISPLAYS:-2}

# The displays offered to CTest as resources of the type "displays" with one slot each; each
# test takes one (tests/gui/gui_main.cpp sets DISPLAY to it). CTest finds the file through
# tests/gui/x11_displays.cmake.
export KURVALON_DISPLAYS_FILE="$display_work/displays.json"
resources=""
for _ in $(seq "$count"); do
    start_xvfb
    start_window_manager "$manager"
    resources+="${resources:+, }{\"id\": \"${DISPLAY#:}\", \"slots\": 1}"
done
echo "{\"version\": {\"major\": 1, \"minor\": 0}, \"local\": [{\"displays\": [$resources]}]}" >"$KURVALON_DISPLAYS_FILE"
run_tests() { # LABEL
    ctest --test-dir "$build" --output-on-failure -L "$1" --timeout 120 -j"$count"
}
if [ "$manager" != openbox ]; then
    run_tests x11-windows
    exit 0
fi
run_tests x11

# Under GNOME's dark style through Qt's gtk3 platform theme (a common set-up): the desktop's
# button face is dark, and the drawing must fall back to the light face.
dark=$(QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark QT_QPA_PLATFORM=xcb \
    "$build/tests/gui_tests" --gtest_filter='DesktopTheme.*:Themes/*' 2>&1) || { echo "$dark"; exit 1; }
echo "$dark" | grep 'desktop button face'
echo "$dark" | grep -q 'desktop button face #323232, drawing background #f0f0f0' \
    || { echo "the dark theme did not reach the program, or the drawing kept its face" >&2; exit 1; }
