#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
# SPDX-License-Identifier: MIT
# Start-up time (process start to main window mapped) and peak memory of Kurvalon, side by side
# with a bare Qt 6 Widgets window built here with the same compiler and build type: the floor.
# Runs under its own Xvfb without a window manager, then natively on Wayland under sway headless
# at scale 2 (2732 x 1536), with the bare window on Qt's Wayland platform as the floor there.
# Prints medians; asserts nothing.
# Usage: bench/startup.sh [BUILD_DIR [RUNS]]   (default: build, 10 runs each)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-10}
hold_ms=300

[ -x "$build/app/kurvalon" ] || scripts/build.sh "$build"
compiler=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$build/CMakeCache.txt")
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
helpers="$build/startup-helpers"
cmake -S bench/startup -B "$helpers" -G Ninja -DCMAKE_CXX_COMPILER="$compiler" \
    -DCMAKE_BUILD_TYPE="${build_type:-RelWithDebInfo}" >/dev/null
cmake --build "$helpers" >/dev/null

. scripts/displays.sh
work=$display_work
start_xvfb
# Each program chooses its windowing platform itself, as on a desktop (app/platform_choice.h), and
# that belongs to its start-up.
unset QT_QPA_PLATFORM

measure() { # NAME PROGRAM [ARGS...]: one run, appends "ms KiB" to $work/NAME
    local name=$1
    shift
    "$helpers/map_waiter" Kurvalon "$hold_ms" "$@" >>"$work/$name" 2>>"$work/$name.log"
}
# One unmeasured run each fills the page cache, then they alternate. The window with one field and
# one button shows what text costs on top of the floor, and with Qt's German texts loaded what the
# translation costs; the ratios are taken to the bare floor and to the window with text.
"$helpers/map_waiter" Kurvalon 0 "$helpers/bare_window" >/dev/null 2>&1
"$helpers/map_waiter" Kurvalon 0 "$build/app/kurvalon" >/dev/null 2>&1
for _ in $(seq "$runs"); do
    measure bare "$helpers/bare_window"
    measure text "$helpers/bare_window" --with-text
    measure german "$helpers/bare_window" --with-text --with-german
    measure kurvalon "$build/app/kurvalon"
done

median() { # COLUMN FILE
    cut -d' ' -f"$1" "$2" | sort -g | awk '{ v[NR] = $1 } END {
        if (NR == 0) { print "nan"; exit }
        if (NR % 2) print v[(NR + 1) / 2]; else printf "%.3f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
report() { # NAME LABEL
    printf '%-22s %4d runs   start-up median %8.1f ms   peak memory median %7.0f KiB\n' "$2" \
        "$(wc -l <"$work/$1")" "$(median 1 "$work/$1")" "$(median 2 "$work/$1")"
}
echo "Start-up to main window mapped, and peak resident memory (VmHWM), under Xvfb:"
report bare "bare Qt 6 window"
report text "bare window with text"
report german "  and with Qt's German"
report kurvalon "Kurvalon"
ratio() { # FLOOR LABEL
    awk -v ft="$(median 1 "$work/$1")" -v kt="$(median 1 "$work/kurvalon")" \
        -v fm="$(median 2 "$work/$1")" -v km="$(median 2 "$work/kurvalon")" -v label="$2" \
        'BEGIN { printf "Kurvalon to %s: start-up %.2f, memory %.2f\n", label, kt / ft, km / fm }'
}
ratio bare "the floor"
ratio text "the window with text"
for name in bare text german kurvalon; do
    [ -s "$work/$name.log" ] && { echo "-- messages of $name:"; sort -u "$work/$name.log"; }
done

# Natively on Wayland: no X server to fall back on, so the program chooses Wayland itself; the
# bare window is told to, once as Qt starts it and once without Qt's own frames, as the program
# starts where the compositor draws them (sway does): Qt then starts no EGL. Kurvalon told to use
# Wayland skips its own choice (the display probe) and with it that saving.
start_sway 2 2732x1536
sway_socket=$(compgen -G "$(dirname "$WAYLAND_DISPLAY")/sway-ipc.*.sock" | head -n1)
unset DISPLAY
measure_sway() { # NAME PROGRAM [ARGS...]: one run on sway, appends "ms KiB" to $work/NAME
    local name=$1
    shift
    "$helpers/sway_map_waiter" "$sway_socket" "$hold_ms" "$@" >>"$work/$name" 2>>"$work/$name.log"
}
QT_QPA_PLATFORM=wayland "$helpers/sway_map_waiter" "$sway_socket" 0 "$helpers/bare_window" \
    >/dev/null 2>&1
"$helpers/sway_map_waiter" "$sway_socket" 0 "$build/app/kurvalon" >/dev/null 2>&1
for _ in $(seq "$runs"); do
    QT_QPA_PLATFORM=wayland measure_sway wl-bare "$helpers/bare_window"
    QT_QPA_PLATFORM=wayland QT_WAYLAND_DISABLE_WINDOWDECORATION=1 measure_sway wl-shm \
        "$helpers/bare_window"
    QT_QPA_PLATFORM=wayland QT_WAYLAND_DISABLE_WINDOWDECORATION=1 measure_sway wl-text \
        "$helpers/bare_window" --with-text
    measure_sway wl-kurvalon "$build/app/kurvalon"
    QT_QPA_PLATFORM=wayland measure_sway wl-told "$build/app/kurvalon"
done
echo "Start-up to main window mapped, and peak memory, natively on Wayland (sway, scale 2):"
report wl-bare "bare Qt 6 window"
report wl-shm "  without Qt's frames"
report wl-text "  and with text"
report wl-kurvalon "Kurvalon"
report wl-told "  told Wayland"
wl_ratio() { # FLOOR LABEL
    awk -v ft="$(median 1 "$work/$1")" -v kt="$(median 1 "$work/wl-kurvalon")" \
        -v fm="$(median 2 "$work/$1")" -v km="$(median 2 "$work/wl-kurvalon")" -v label="$2" \
        'BEGIN { printf "Kurvalon to %s: start-up %.2f, memory %.2f\n", label, kt / ft, km / fm }'
}
wl_ratio wl-bare "the floor on Wayland"
wl_ratio wl-shm "the floor without Qt's frames"
wl_ratio wl-text "that window with text"
for name in wl-bare wl-shm wl-text wl-kurvalon wl-told; do
    [ -s "$work/$name.log" ] && { echo "-- messages of $name:"; sort -u "$work/$name.log"; }
done
exit 0
