#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
# SPDX-License-Identifier: MIT
# The windows on the screens and at the densities that the X11 run's large screen at scale 1 does
# not show, each on an X server and under a window manager of its own, with the user's input
# through the X server as in the X11 run:
# - every window inside the screen and every button clickable on 1366 x 768 at the scales 1,
#   1.25, 1.5 and 2 and with large text (Xft.dpi 120), and on 1920 x 1080 at 1.5 and 2, under
#   openbox and metacity (WindowFit);
# - the same frame and client size at every plot and showing at scale 1.5, under both and under
#   xfwm4, which grants sizes as asked (RealDesktop.EveryPlot...);
# - the plot drawn for the client area a window manager gives: smaller than asked for (a test
#   window manager), also after the plot's wait for its answer, when the plot is drawn again
#   for it, or late, openbox and metacity stopped right after the click
#   (WindowManagerAnswers); restoring the program and F6 under metacity;
# - two monitors with docks on single monitors, the main window moved by the user to the second
#   one: the other windows open on its monitor, inside that monitor's work area (TwoMonitors).
# Usage: tests/gui/run_fit_checks.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../scripts/displays.sh"
build=$(cd "$1" && pwd)
tests="$build/tests/gui_tests"

# check NAME SIZE DPI SCALE WINDOW_MANAGER FILTER: the tests of FILTER on a screen of SIZE with
# DPI (or none) at QT_SCALE_FACTOR SCALE, under openbox, metacity or the resizing test window
# manager (resizing-late: answering late), each on an X server of its own, stopped after the
# check.
check() {
    local name=$1 size=$2 dpi=$3 scale=$4 wm=$5 filter=$6
    local depth limit=""
    depth=$(cleanup_depth)
    start_xvfb "$size" "$dpi"
    if [ "$wm" = resizing ]; then
        limit=900x600
        start_window_manager resizing "$build/tests/resizing_window_manager" "$limit"
    elif [ "$wm" = resizing-late ]; then
        # Its answer 600 ms late, after the plot's 250-ms wait for it.
        limit=900x600
        start_window_manager resizing "$build/tests/resizing_window_manager" "$limit" 600
    else
        start_window_manager "$wm"
    fi
    echo "-- $name"
    local output status=0
    output=$(QT_SCALE_FACTOR=$scale KURVALON_TEST_WM_PID=$wm_pid KURVALON_TEST_WM_LIMIT=$limit \
        "$tests" --gtest_filter="$filter" 2>&1) || status=$?
    if [ "$status" -ne 0 ]; then
        echo "$output"
        exit 1
    fi
    echo "$output" | grep -E '^(screen|FullScreen|asked|drawing window frame)' || true
    echo "$output" | grep -E '^\[  (PASSED|SKIPPED) ' || true
    clean_up_to "$depth"
}

# two_monitors WINDOW_MANAGER: a screen of two monitors side by side (RandR 1.5 monitors on one
# Xvfb screen, as a laptop with a second monitor has them), a dock reserving the left edge of the
# left one and another the bottom of the right one, under the window manager (TwoMonitors).
two_monitors() {
    local wm=$1 depth docks
    depth=$(cleanup_depth)
    start_xvfb 3286x1080
    xrandr --setmonitor L 1366/361x768/203+0+0 screen >/dev/null
    xrandr --setmonitor R 1920/508x1080/286+1366+0 none >/dev/null
    start_window_manager "$wm"
    docks="$display_work/x$_servers"
    "$build/tests/strut_dock" left 0 0 48 768 >"$docks/left-dock" &
    track $!
    "$build/tests/strut_dock" bottom 1366 1040 1920 40 >"$docks/bottom-dock" &
    track $!
    wait_until 5 "" test -s "$docks/left-dock" && wait_until 5 "" test -s "$docks/bottom-dock" \
        || { echo "the docks were not managed" >&2; exit 1; }
    echo "-- two monitors, 1366 x 768 and 1920 x 1080, with docks, $wm"
    local output status=0
    output=$(KURVALON_TEST_WORK_AREAS="48,0,1318,768;1366,0,1920,1040" \
        "$tests" --gtest_filter='TwoMonitors.*' 2>&1) || status=$?
    if [ "$status" -ne 0 ]; then
        echo "$output"
        exit 1
    fi
    echo "$output" | grep -E '^(monitor|\[  (PASSED|SKIPPED) )' || true
    clean_up_to "$depth"
}

fit='WindowFit.*'
for wm in openbox metacity; do
    for scale in 1 1.25 1.5 2; do
        check "1366 x 768 at scale $scale, $wm" 1366x768 "" "$scale" "$wm" "$fit"
    done
    check "1366 x 768 with Xft.dpi 120, $wm" 1366x768 120 1 "$wm" "$fit"
    for scale in 1.5 2; do
        check "1920 x 1080 at scale $scale, $wm" 1920x1080 "" "$scale" "$wm" "$fit"
    done
done
check "frames at scale 1.5, openbox" 2560x1600 "" 1.5 openbox 'RealDesktop.EveryPlot*'
check "frames at scale 1.5, metacity" 2560x1600 "" 1.5 metacity 'RealDesktop.EveryPlot*'
check "frames at scale 1.5, xfwm4" 2560x1600 "" 1.5 xfwm4 'RealDesktop.EveryPlot*'
check "a window manager that gives less" 1280x1024 "" 1 resizing 'WindowManagerAnswers.Full*'
check "a window manager that gives less, late" 1280x1024 "" 1 resizing-late \
    'WindowManagerAnswers.Full*:WindowManagerAnswers.AUser*'
check "openbox stopped after the click" 1280x1024 "" 1 openbox 'WindowManagerAnswers.*'
check "metacity stopped after the click, restoring, F6" 1280x1024 "" 1 metacity \
    'WindowManagerAnswers.*:WindowReach.Restoring*:WindowSwitchKey.*'
for wm in openbox metacity; do
    two_monitors "$wm"
done
