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

export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=kurvalon-test
unset DISPLAY QT_QPA_PLATFORM
weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --idle-time=0 \
    >"$runtime/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 200); do
    [ -S "$runtime/$WAYLAND_DISPLAY" ] && break
    sleep 0.05
done
[ -S "$runtime/$WAYLAND_DISPLAY" ] || { echo "weston did not start" >&2; cat "$runtime/weston.log" >&2; exit 1; }

# With no X display the program chooses Wayland itself, and keeps running there.
"$build/app/kurvalon" >"$runtime/program.log" 2>&1 &
program_pid=$!
sleep 2
if ! kill -0 "$program_pid" 2>/dev/null; then
    echo "the program did not keep running on Wayland:" >&2
    cat "$runtime/program.log" >&2
    exit 1
fi
kill "$program_pid"
program_pid=""
echo "the program started natively on Wayland"

ctest --test-dir "$build" --output-on-failure -L wayland --timeout 120
