#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
# SPDX-License-Identifier: MIT
# Makes the README's and the metainfo's screenshots from the real program under Xvfb:
# data/screenshots/main-window.png (the main window with an example and the formulas of its
# derivatives) and data/screenshots/fullscreen.png (the drawing window after "FullScreen").
# Usage: scripts/screenshots.sh [BUILD_DIR]   (default: build; built first if the program is missing)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=data/screenshots
# xdotool clicks "FullScreen" as a user would; ImageMagick's import takes one window's picture.
# The test tools too: Xvfb, and the default build it makes where the program is missing.
scripts/install-deps.sh --tests xdotool imagemagick
[ -x "$build/app/kurvalon" ] || scripts/build.sh "$build"
mkdir -p "$out"

. scripts/displays.sh
work=$display_work
# No window manager: windows have no frame, so a window's picture is its client area alone.
start_xvfb

window_titled() { # TITLE: the id of the visible window with exactly this title, waiting up to 10 s
    timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" | head -n1
}
shoot() { # WINDOW FILE: -strip leaves out the time stamps, so an unchanged picture gives the same file
    import -window "$1" -strip "$2"
    echo "wrote $2 ($(identify -format '%w x %h' "$2"))"
}

"$build/app/kurvalon" >"$work/program.log" 2>&1 &
track $!
main=$(window_titled Kurvalon) || { echo "the main window did not appear" >&2; exit 1; }
sleep 0.5 # the first paint

# Clicks go to the centres of the controls, at their places in the main window's client area.
click() { xdotool mousemove --window "$main" "$1" "$2" click 1; }
# f(x) = x^5 - 5x^3 + 4x (roots at 0, ±1, ±2) at 40 pixels per unit; integers only, so the
# picture does not depend on the decimal separator of the locale.
type_into() { # X Y TEXT
    click "$1" "$2"
    xdotool key --clearmodifiers ctrl+a type --delay 20 -- "$3"
}
type_into 70 22 1
type_into 166 22 0
type_into 262 22 -5
type_into 358 22 0
type_into 452 22 4
type_into 532 22 0
type_into 512 206 40
click 133 140 # "f' anzeigen"
click 133 172 # "f'' anzeigen"
click 133 204 # "f'''anzeigen"
sleep 0.3
shoot "$main" "$out/main-window.png"

click 133 108 # "FullScreen"
drawing=$(window_titled Zeichenebene) || { echo "no drawing window after FullScreen" >&2; exit 1; }
sleep 0.5 # the plot and its paint
shoot "$drawing" "$out/fullscreen.png"
