#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Kurvalon need, and any
# further packages named as arguments (scripts/screenshots.sh asks for its own tools that way).
# Idempotent: it asks apt only when something is missing, then runs `apt-get update` once.
set -euo pipefail

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }

# The sound test's private PulseAudio. Its package enables PulseAudio's socket for every user
# session, so beside PipeWire's PulseAudio server (pipewire-pulse) the two would contend for the
# user's sound: there it is left out, and the sound test says it skips.
sound_server=(pulseaudio)
installed pipewire-pulse && sound_server=()

packages=(
    # compiler and build; a compiler cache, so that a second build compiles only what changed
    g++ make cmake ninja-build pkg-config ccache
    # the toolkit (Widgets, Test, the offscreen and xcb platforms)
    qt6-base-dev libgl-dev
    # tests and benchmarks
    libgtest-dev libgmock-dev libbenchmark-dev
    # formatting check
    clang-format
    # fuzzing and LeakSanitizer
    clang libclang-rt-14-dev
    # a real X server for the smoke test, the X helpers of the smoke test and the start-up
    # benchmark (Xlib), a sans-serif font and those with Arial's metrics for "MS Sans Serif"
    # that the package depends on (packaging/check-fonts.sh tries each)
    xvfb xauth x11-utils libx11-dev fonts-dejavu-core
    # the drawing window's hints to the X11 window manager (libxcb), and the GUI tests' input
    # through the X server as a user's pointer and keyboard give it (XTEST)
    libxcb1-dev libxtst-dev
    fonts-liberation2 fonts-liberation fonts-croscore fonts-urw-base35
    # window managers for the GUI tests on the real X server (metacity, GNOME's, follows ICCCM's
    # gravity strictly and keeps windows on the screen); a Wayland compositor and Qt's Wayland
    # platform for the native Wayland run
    openbox metacity weston qt6-wayland
    # xrandr, which makes one Xvfb screen two monitors for the two-monitor tests; Xfce's window
    # manager, which grants sizes exactly as asked, for the frames at a fractional scale
    x11-xserver-utils xfwm4
    # a tiling Wayland compositor, which gives the drawing window its tile after the command
    sway
    # the Wayland client library, through which start-up asks the compositor for its outputs'
    # scales
    libwayland-dev
    # GNOME's look through Qt, for the dark-theme run of the GUI tests
    qt6-gtk-platformtheme
    # Qt's own texts in German (the package recommends it), and the sources that the German-session
    # test builds de_DE.UTF-8 from where the machine has no such locale
    qt6-translations-l10n locales
    # desktop integration checks, the Debian package and its checker
    desktop-file-utils appstream dpkg-dev file lintian
    # the reading point and the About window with screen readers: the AT-SPI bus, its client
    # library and XTEST for the AT-SPI tests, a session bus, and Orca speaking through
    # speech-dispatcher's silent dummy module
    at-spi2-core libatspi2.0-dev libxtst-dev dbus orca speech-dispatcher
    speech-dispatcher-audio-plugins
    # the curve as sound: the PulseAudio protocol for the sound module, and the sound test's
    # private sound server with its recorder (parec) and control (pactl)
    libpulse-dev pulseaudio-utils "${sound_server[@]}"
    "$@" # extra packages named by the caller
)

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
