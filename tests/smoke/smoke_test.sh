#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
# SPDX-License-Identifier: MIT
# Under a real X server of its own (Xvfb, no window manager): the program starts, its window
# "Kurvalon" is mapped, a close request on it ends the program within a few seconds, exit code 0.
# Usage: smoke_test.sh KURVALON SEND_CLOSE_REQUEST
set -euo pipefail
program=$1
send_close_request=$2

command -v Xvfb >/dev/null || { echo "Xvfb is missing: skipped"; exit 77; }
. "$(dirname "$0")/../../scripts/displays.sh"

start_xvfb

# The program chooses X11 itself, as on a desktop (app/platform_choice.h), as the X server's
# first client.
env -u QT_QPA_PLATFORM "$program" >"$display_work/program.log" 2>&1 &
program_pid=$!
track "$program_pid"
# A start-up that takes over 5 s tells where it stands.
backtrace_if_slow "$program_pid" 5 bash -c "xwininfo -name Kurvalon | grep -q IsViewable"

if ! "$send_close_request" Kurvalon 20; then
    echo "the main window was not mapped"; cat "$display_work/program.log"; exit 1
fi

# It must end by itself within a few seconds of the close request.
if ! wait_until 5 "" process_ended "$program_pid"; then
    echo "still running 5 s after the close request"; exit 1
fi
untrack "$program_pid"
status=0
wait "$program_pid" || status=$?
if [ "$status" -ne 0 ]; then
    echo "exit code $status instead of 0"; cat "$display_work/program.log"; exit 1
fi
echo "closed with exit code 0"
