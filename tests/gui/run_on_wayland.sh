#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
# SPDX-License-Identifier: MIT
# Natively on Wayland, under weston's headless compositor of its own (no X server in reach):
# the program starts on Wayland by its own choice, and the CTest tests labelled wayland (the
# session of every command) pass; FullScreen on small outputs at scales 2 and 1, and in sway's
# tile. Then the choice beside an X server (Xvfb): at scale 1 the
# program goes to X11, on an output scaled by 2 to Wayland (app/platform_choice.h).
# Usage: tests/gui/run_on_wayland.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1

command -v weston >/dev/null || { echo "weston is missing" >&2; exit 1; }
. "$here/../../scripts/displays.sh"
log="$display_work/program.log"

# weston's socket lies in the display script's private runtime folder, and the program's sounds
# go to an address where no sound server answers, never to the user's.
export WAYLAND_DISPLAY=kurvalon-test
unset DISPLAY QT_QPA_PLATFORM
start_weston 1

# Whether the program's log of its Wayland requests (WAYLAND_DEBUG) shows the main window mapped:
# the toplevel titled "Kurvalon" acknowledged its first configure, and its surface then got a
# buffer and was committed, which is when the compositor shows it.
main_window_mapped() {
    awk '
        function id(kind) { return match($0, kind "@[0-9]+") ? substr($0, RSTART, RLENGTH) : "" }
        /-> xdg_wm_base@[0-9]+\.get_xdg_surface\(/ { surface_of[id("xdg_surface")] = id("wl_surface") }
        /-> xdg_surface@[0-9]+\.get_toplevel\(/ { xdg_of[id("xdg_toplevel")] = id("xdg_surface") }
        /-> xdg_toplevel@[0-9]+\.set_title\("Kurvalon"\)/ {
            xdg = xdg_of[id("xdg_toplevel")]; wl = surface_of[xdg]
        }
        xdg != "" && index($0, "-> " xdg ".ack_configure(") { acked = 1 }
        acked && index($0, "-> " wl ".attach(wl_buffer@") { attached = 1 }
        attached && index($0, "-> " wl ".commit()") { mapped = 1; exit }
        END { exit !mapped }
    ' "$log"
}

# With no X display the program chooses Wayland itself, maps its main window and keeps running.
WAYLAND_DEBUG=client "$build/app/kurvalon" >"$log" 2>&1 &
program_pid=$!
track "$program_pid"
backtrace_if_slow "$program_pid" 5 main_window_mapped
if ! wait_until 20 "$program_pid" main_window_mapped || process_ended "$program_pid"; then
    echo "the program did not map its main window on Wayland and keep running:" >&2
    grep -v '^\[' "$log" >&2 || true
    exit 1
fi
# weston draws no frames (no xdg-decoration): the program's own are kept.
egl=$(grep -c 'libEGL_mesa' "/proc/$program_pid/maps" || true)
stop_tracked "$program_pid"
echo "the program started natively on Wayland and mapped its main window"
[ "$egl" != 0 ] || { echo "on weston Qt's frames were turned off" >&2; exit 1; }

ctest --test-dir "$build" --output-on-failure -L wayland --timeout 120

# FullScreen on outputs smaller than its 1024 x 768 logical pixels, at scale 2 (683 x 384
# logical) and 1 (1024 x 600): no more asked for than fits, drawn for the size given.
for output in "2 683x384" "1 1024x600"; do
    start_weston ${output% *} ${output#* }
    fit=$(QT_QPA_PLATFORM=wayland "$build/tests/gui_tests" --gtest_filter='WaylandFit.*' 2>&1) \
        || { echo "$fit"; exit 1; }
    echo "$fit" | grep -E '^output '
done
# A tiling compositor gives the window its tile, after the command: the picture drawn again for
# it. sway refuses to run as root; it runs as the unprivileged user nobody.
if command -v sway >/dev/null; then
    stop_tracked "$weston_pid"
    weston_pid=""
    start_sway 2 2732x1536
    fit=$(KURVALON_TEST_TILING=1 QT_QPA_PLATFORM=wayland "$build/tests/gui_tests" \
        --gtest_filter='WaylandFit.*' 2>&1) || { echo "$fit"; exit 1; }
    echo "$fit" | grep -E '^output ' | sed 's/^/sway: /'
    # sway draws the frames (xdg-decoration, server side): the program maps its main window with
    # sway's frame and without Qt's, which would have started EGL for nothing.
    WAYLAND_DEBUG=client "$build/app/kurvalon" >"$log" 2>&1 &
    program_pid=$!
    track "$program_pid"
    wait_until 20 "$program_pid" main_window_mapped || { echo "no main window on sway" >&2; exit 1; }
    egl=$(grep -c 'libEGL_mesa' "/proc/$program_pid/maps" || true)
    stop_tracked "$program_pid"
    grep -q 'zxdg_toplevel_decoration_v1@[0-9]*\.configure(2)' "$log" \
        || { echo "sway did not take the main window's frame" >&2; exit 1; }
    [ "$egl" = 0 ] || { echo "the program started EGL on sway, for frames it does not draw" >&2; exit 1; }
    echo "sway: the main window mapped with sway's frame, no EGL started"
    stop_tracked "$sway_pid"
    export WAYLAND_DISPLAY=kurvalon-test
else
    echo "sway is not installed: the tiling compositor's check skipped"
fi

# Beside an X server, as on a Wayland desktop with Xwayland: the window goes to the X server at
# scale 1, to the compositor on an output scaled by 2. Either way it must map its main window
# there; the log of its Wayland requests tells which it took.
start_xvfb
unset QT_QPA_PLATFORM
mapped_on_x11() {
    xwininfo -root -tree 2>/dev/null | grep -q '"Kurvalon"'
}
mapped_somewhere() {
    mapped_on_x11 || main_window_mapped
}
for scale in 1 2; do
    start_weston "$scale"
    WAYLAND_DEBUG=client "$build/app/kurvalon" >"$log" 2>&1 &
    program_pid=$!
    track "$program_pid"
    wait_until 20 "$program_pid" mapped_somewhere || true
    took=$(if main_window_mapped; then echo Wayland; elif mapped_on_x11; then echo X11; else echo nothing; fi)
    stop_tracked "$program_pid"
    expected=$([ "$scale" = 1 ] && echo X11 || echo Wayland)
    if [ "$took" != "$expected" ]; then
        echo "beside an X server, at output scale $scale the program took $took instead of $expected:" >&2
        grep -v '^\[' "$log" >&2 || true
        exit 1
    fi
    echo "beside an X server, at output scale $scale the program chose $took"
done
