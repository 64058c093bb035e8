#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
# SPDX-License-Identifier: MIT
# Started where no display server answers, the program says so in one German line on stderr and
# ends with exit code 1: no Qt fatal error, no abort, no core dump. Needs no display.
# Usage: tests/smoke/no_display_test.sh KURVALON
set -uo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# NAME, then the environment the program gets besides PATH and HOME.
check() {
    local name=$1
    shift
    env -i PATH="$PATH" HOME="$HOME" "$@" "$program" >"$work/out" 2>"$work/err"
    local code=$?
    local lines
    lines=$(wc -l <"$work/err")
    if [ "$code" -ne 1 ] || [ "$lines" -ne 1 ] || [ -s "$work/out" ] \
        || ! grep -q '^Kurvalon kann kein Fenster öffnen: kein X-Server und kein Wayland-Compositor erreichbar (' "$work/err"; then
        echo "FAIL $name: exit code $code, $lines lines on stderr:" >&2
        cat "$work/err" >&2
        failed=1
    else
        echo "ok   $name: $(cat "$work/err")"
    fi
}

mkdir -p -m 700 "$work/runtime"
check "no DISPLAY, no WAYLAND_DISPLAY"
check "DISPLAY names no X server" DISPLAY=:65000
check "neither answers" DISPLAY=:65000 WAYLAND_DISPLAY=wayland-65000 XDG_RUNTIME_DIR="$work/runtime"
exit "$failed"
