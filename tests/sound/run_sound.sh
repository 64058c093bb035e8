#!/usr/bin/env bash
# Runs the drawing window's sound tests (tests/gui/reading_sound_test.cpp) on a real X server with
# a window manager, with a sound server of their own: PulseAudio with a null sink and nothing
# else, on a socket in a private folder, with a private home and runtime folder, so that no test
# reaches the user's sound server or loudspeakers. The tests record the sink's monitor with parec.
# Usage: tests/sound/run_sound.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../scripts/xvfb.sh"
build=$(cd "$1" && pwd)
if ! command -v pulseaudio >/dev/null; then
    # scripts/install-deps.sh leaves PulseAudio out where PipeWire serves the user's sound.
    echo "sound tests skipped: no pulseaudio to run a private sound server with"
    exit 0
fi

workdir=$(mktemp -d)
pulse_pid=""
keeper_pid=""
stop_sound() {
    [ -n "$keeper_pid" ] && kill "$keeper_pid" 2>/dev/null || true
    [ -n "$pulse_pid" ] && kill "$pulse_pid" 2>/dev/null || true
    [ -n "$pulse_pid" ] && wait "$pulse_pid" 2>/dev/null || true
}
trap 'stop_sound; stop_display "$workdir"' EXIT

start_xvfb "$workdir"
start_window_manager "$workdir"

# The sound server: no configuration of the machine's (-n), no session bus (it would look for
# one, or start one for the X display), never idle-exiting. The null sink takes the program's
# 48 kHz float samples as they are, so that the monitor gives back what was played.
mkdir -p -m 700 "$workdir/pulse" "$workdir/pulse-home" "$workdir/pulse-runtime"
env -u DISPLAY HOME="$workdir/pulse-home" XDG_RUNTIME_DIR="$workdir/pulse-runtime" \
    DBUS_SESSION_BUS_ADDRESS="unix:path=$workdir/no-bus" \
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --realtime=no \
    --high-priority=no --log-target=stderr \
    --load="module-native-protocol-unix socket=$workdir/pulse/native" \
    --load="module-null-sink sink_name=test format=float32le rate=48000 channels=2" \
    >"$workdir/pulseaudio.log" 2>&1 &
pulse_pid=$!
export PULSE_SERVER="unix:$workdir/pulse/native" KURVALON_SOUND_MONITOR=test.monitor
for _ in $(seq 200); do
    pactl info >/dev/null 2>&1 && break
    sleep 0.05
done
pactl info >/dev/null 2>&1 || { echo "the private sound server did not start" >&2; cat "$workdir/pulseaudio.log" >&2; exit 1; }
# An idle null sink renders up to 2 s ahead, and a recorder that joins then waits that long for
# its first samples. A recorder with a short latency, kept for the whole run, keeps the sink
# rendering as time goes, so that each test's recorder gets what plays as it plays.
parec --device=test.monitor --latency-msec=10 --raw >/dev/null &
keeper_pid=$!

QT_QPA_PLATFORM=xcb "$build/tests/gui_tests" --gtest_filter='ReadingSoundTest.*'
