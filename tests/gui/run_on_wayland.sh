#!/usr/bin/env bash
# Natively on Wayland, under weston's headless compositor of its own (no X server in reach):
# the program starts on Wayland by its own choice, and the CTest tests labelled wayland (the
# session of every command) pass. Then the choice beside an X server (Xvfb): at scale 1 the
# program goes to X11, on an output scaled by 2 to Wayland (app/platform_choice.h).
# Usage: tests/gui/run_on_wayland.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../scripts/xvfb.sh"
build=$1

command -v weston >/dev/null || { echo "weston is missing" >&2; exit 1; }
runtime=$(mktemp -d)
chmod 700 "$runtime"
weston_pid=""
program_pid=""
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null || true
    stop_display "$runtime"
}
trap cleanup EXIT

# start_weston SCALE: weston's headless compositor on a socket of its own, one output at SCALE.
start_weston() {
    [ -n "$weston_pid" ] && kill "$weston_pid" && wait "$weston_pid" 2>/dev/null || true
    rm -f "$runtime/$WAYLAND_DISPLAY"
    # An output as large as the X server runs' screen: the windows keep to the output they are
    # on, and weston's default is smaller than the full-screen preset.
    weston --backend=headless-backend.so --width=1280 --height=1024 --socket="$WAYLAND_DISPLAY" \
        --idle-time=0 --scale="$1" \
        >"$runtime/weston.log" 2>&1 &
    weston_pid=$!
    for _ in $(seq 200); do
        [ -S "$runtime/$WAYLAND_DISPLAY" ] && return 0
        sleep 0.05
    done
    echo "weston did not start" >&2
    cat "$runtime/weston.log" >&2
    return 1
}

# The program's sounds go to an address where no sound server answers, never to the user's.
export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=kurvalon-test PULSE_SERVER="unix:$runtime/no-sound-server"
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
    ' "$runtime/program.log"
}

# With no X display the program chooses Wayland itself, maps its main window and keeps running.
WAYLAND_DEBUG=client "$build/app/kurvalon" >"$runtime/program.log" 2>&1 &
program_pid=$!
for _ in $(seq 400); do
    main_window_mapped && break
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.05
done
if ! main_window_mapped || ! kill -0 "$program_pid" 2>/dev/null; then
    echo "the program did not map its main window on Wayland and keep running:" >&2
    grep -v '^\[' "$runtime/program.log" >&2 || true
    exit 1
fi
kill "$program_pid"
program_pid=""
echo "the program started natively on Wayland and mapped its main window"

ctest --test-dir "$build" --output-on-failure -L wayland --timeout 120

# Beside an X server, as on a Wayland desktop with Xwayland: the window goes to the X server at
# scale 1, to the compositor on an output scaled by 2. Either way it must map its main window
# there; the log of its Wayland requests tells which it took.
start_xvfb "$runtime"
export XDG_RUNTIME_DIR=$runtime
unset QT_QPA_PLATFORM
for scale in 1 2; do
    start_weston "$scale"
    WAYLAND_DEBUG=client "$build/app/kurvalon" >"$runtime/program.log" 2>&1 &
    program_pid=$!
    on_x11=false on_wayland=false
    for _ in $(seq 400); do
        xwininfo -root -tree 2>/dev/null | grep -q '"Kurvalon"' && on_x11=true
        main_window_mapped && on_wayland=true
        { $on_x11 || $on_wayland; } && break
        kill -0 "$program_pid" 2>/dev/null || break
        sleep 0.05
    done
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
    program_pid=""
    expected=$([ "$scale" = 1 ] && echo X11 || echo Wayland)
    took=$($on_wayland && echo Wayland || { $on_x11 && echo X11 || echo nothing; })
    if [ "$took" != "$expected" ]; then
        echo "beside an X server, at output scale $scale the program took $took instead of $expected:" >&2
        grep -v '^\[' "$runtime/program.log" >&2 || true
        exit 1
    fi
    echo "beside an X server, at output scale $scale the program chose $took"
done
