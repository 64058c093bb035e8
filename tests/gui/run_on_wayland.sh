#!/usr/bin/env bash
# Natively on Wayland, under weston's headless compositor of its own (no X server in reach):
# the program starts on Wayland by its own choice, and the CTest tests labelled wayland (the
# session of every command) pass. Usage: tests/gui/run_on_wayland.sh BUILD_DIR
set -euo pipefail
build=$1

command -v weston >/dev/null || { echo "weston is missing" >&2; exit 1; }
runtime=$(mktemp -d)
chmod 700 "$runtime"
weston_pid=""
program_pid=""
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null || true
    rm -rf "$runtime"
}
trap cleanup EXIT

# The program's sounds go to an address where no sound server answers, never to the user's.
export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=kurvalon-test PULSE_SERVER="unix:$runtime/no-sound-server"
unset DISPLAY QT_QPA_PLATFORM
# An output as large as the X server runs' screen: the windows keep to the output they are on,
# and weston's default is smaller than the full-screen preset.
weston --backend=headless-backend.so --width=1280 --height=1024 --socket="$WAYLAND_DISPLAY" \
    --idle-time=0 \
    >"$runtime/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 200); do
    [ -S "$runtime/$WAYLAND_DISPLAY" ] && break
    sleep 0.05
done
[ -S "$runtime/$WAYLAND_DISPLAY" ] || { echo "weston did not start" >&2; cat "$runtime/weston.log" >&2; exit 1; }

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
