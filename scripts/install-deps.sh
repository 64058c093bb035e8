#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
# SPDX-License-Identifier: MIT
# Installs the Debian 12 packages that building and running Kurvalon need (./run.sh), with
# --tests also those that testing needs (./test.sh), and any further packages named as arguments
# (scripts/screenshots.sh asks for its own tools that way).
# Idempotent: it asks apt only when something is missing, then runs `apt-get update` once.
# Usage: scripts/install-deps.sh [--tests] [PACKAGE...]
set -euo pipefail

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }

tests=false
if [ "${1:-}" = --tests ]; then
    tests=true
    shift
fi

# What building and running the program need.
packages=(
    # compiler and build; a compiler cache, so that a second build compiles only what changed
    g++ make cmake ninja-build pkg-config ccache
    # the toolkit (Widgets, Test, the offscreen and xcb platforms)
    qt6-base-dev libgl-dev
    # the drawing window's hints to the X11 window manager (libxcb, beside Xlib's headers that
    # CMake's X11 module asks for)
    libx11-dev libxcb1-dev
    # the Wayland client library, through which start-up asks the compositor for its outputs'
    # scales, and Qt's Wayland platform, on which the program runs natively there
    libwayland-dev qt6-wayland
    # the curve as sound: the PulseAudio protocol for the sound module (the sound server is the
    # desktop's own)
    libpulse-dev
    # a font with Arial's metrics for "MS Sans Serif", as the package depends on one, and Qt's
    # own texts in German, as the package recommends them
    fonts-liberation2 qt6-translations-l10n
    "$@" # extra packages named by the caller
)

if $tests; then
    # The sound test's private PulseAudio. Its package enables PulseAudio's socket for every user
    # session, so beside PipeWire's PulseAudio server (pipewire-pulse) the two would contend for
    # the user's sound: there it is left out, and the sound test says it skips.
    sound_server=(pulseaudio)
    installed pipewire-pulse && sound_server=()
fi

# What testing needs besides (./test.sh).
if $tests; then
    packages+=(
        # tests and benchmarks
        libgtest-dev libgmock-dev libbenchmark-dev
        # formatting check
        clang-format
        # fuzzing and LeakSanitizer
        clang libclang-rt-14-dev
        # a test's backtraces when it runs out of time (tests/gui/watchdog.h)
        gdb
        # a real X server for the smoke test, the X helpers of the smoke test and the start-up
        # benchmark, a sans-serif font and the other fonts with Arial's metrics that the package
        # depends on (packaging/check-fonts.sh tries each)
        xvfb xauth x11-utils fonts-dejavu-core
        fonts-liberation fonts-croscore fonts-urw-base35
        # the GUI tests' input through the X server as a user's pointer and keyboard give it (XTEST)
        libxtst-dev
        # window managers for the GUI tests on the real X server (metacity, GNOME's, follows ICCCM's
        # gravity strictly and keeps windows on the screen); a Wayland compositor for the native
        # Wayland run
        openbox metacity weston
        # xrandr, which makes one Xvfb screen two monitors for the two-monitor tests; Xfce's
        # window manager, which grants sizes exactly as asked, for the frames at a fractional
        # scale
        x11-xserver-utils xfwm4
        # a tiling Wayland compositor, which gives the drawing window its tile after the command
        sway
        # GNOME's look through Qt, for the dark-theme run of the GUI tests
        qt6-gtk-platformtheme
        # the sources that the German-session test builds de_DE.UTF-8 from where the machine has no
        # such locale
        locales
        # desktop integration checks, the Debian package and its checker
        desktop-file-utils appstream dpkg-dev file lintian
        # the reading point and the About window with screen readers: the AT-SPI bus, its client
        # library for the AT-SPI tests, a session bus, and Orca speaking through speech-dispatcher's
        # silent dummy module
        at-spi2-core libatspi2.0-dev dbus orca speech-dispatcher speech-dispatcher-audio-plugins
        # the curve as sound: the sound test's private sound server with its recorder (parec) and
        # control (pactl)
        pulseaudio-utils "${sound_server[@]}"
    )
fi

missing=()
for package in "${packages[@]}"; do
    installed "$package" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; exit 1; }
    as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
