#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Kurvalon need.
# Idempotent: it asks apt only when something is missing, then runs `apt-get update` once.
set -euo pipefail

packages=(
    # compiler and build
    g++ make cmake ninja-build pkg-config
    # the toolkit (Widgets, Test, the offscreen and xcb platforms)
    qt6-base-dev libgl-dev
    # tests and benchmarks
    libgtest-dev libgmock-dev libbenchmark-dev
    # formatting check
    clang-format
    # fuzzing and LeakSanitizer
    clang libclang-rt-14-dev
    # a real X server for the smoke test and screenshots, and a sans-serif font
    xvfb xauth x11-utils fonts-dejavu-core libx11-dev fonts-urw-base35
    # desktop integration checks and the Debian package
    desktop-file-utils appstream dpkg-dev file
    # screenshots (click "FullScreen", grab a window) and the start-up benchmark's X waiter
    xdotool imagemagick libx11-dev
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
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
