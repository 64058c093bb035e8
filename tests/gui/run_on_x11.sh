#!/usr/bin/env bash
# Runs the GUI tests on a real X server with a window manager: Xvfb and the window manager of
# their own, then the CTest tests labelled x11 (one process each, one at a time).
# Usage: tests/gui/run_on_x11.sh BUILD_DIR [openbox|metacity]
#   openbox (the default): every x11 test, then the theme tests under GNOME's dark style.
#   metacity: the tests of the windows themselves (label x11-windows: reach, placement,
#   minimizing, the error box, what reaches the screen), under a window manager that follows
#   ICCCM strictly where openbox is lenient.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../scripts/displays.sh"
build=$1
manager=${2:-openbox}

start_xvfb
start_window_manager "$manager"
if [ "$manager" != openbox ]; then
    ctest --test-dir "$build" --output-on-failure -L x11-windows --timeout 120
    exit 0
fi
ctest --test-dir "$build" --output-on-failure -L x11 --timeout 120

# Under GNOME's dark style through Qt's gtk3 platform theme (a common set-up): the desktop's
# button face is dark, and the drawing must fall back to the light face.
dark=$(QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark QT_QPA_PLATFORM=xcb \
    "$build/tests/gui_tests" --gtest_filter='DesktopTheme.*:Themes/*' 2>&1) || { echo "$dark"; exit 1; }
echo "$dark" | grep 'desktop button face'
echo "$dark" | grep -q 'desktop button face #323232, drawing background #f0f0f0' \
    || { echo "the dark theme did not reach the program, or the drawing kept its face" >&2; exit 1; }
