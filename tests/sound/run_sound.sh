#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
# SPDX-License-Identifier: MIT
# Runs the drawing window's sound tests (tests/gui/reading_sound_test.cpp) on a real X server with
# a window manager, with a sound server of their own: PulseAudio with a null sink and nothing
# else, on a socket in a private folder, with a private home and runtime folder, so that no test
# reaches the user's sound server or loudspeakers. The tests record the sink's monitor with parec;
# one stops the server for a moment (SIGSTOP), as a loaded machine holds it back.
# Usage: tests/sound/run_sound.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
if ! command -v pulseaudio >/dev/null; then
    # scripts/install-deps.sh leaves PulseAudio out where PipeWire serves the user's sound.
    echo "sound tests skipped: no pulseaudio to run a private sound server with"
    exit 0
fi
. "$here/../../scripts/displays.sh"

start_xvfb
start_window_manager
start_sound_server
export KURVALON_SOUND_MONITOR=$sound_monitor KURVALON_SOUND_SERVER_PID=$sound_server_pid

QT_QPA_PLATFORM=xcb "$build/tests/gui_tests" --gtest_filter="${KURVALON_SOUND_TESTS:-ReadingSound*}"
