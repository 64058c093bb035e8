#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
# SPDX-License-Identifier: MIT
# Whether the packaged program finds a font with Arial's widths, and lays its main window out with
# no caption under a field, wherever one of the font packages of its Depends is installed: each
# in turn, with DejaVu (what a fresh Debian has) as the only other font. And that with DejaVu
# alone the check does see the captions run under the fields. The program comes from the built
# package and runs on the offscreen platform with the layout probe preloaded
# (packaging/layout_probe.cpp); fontconfig sees only the fonts of the packages tried.
# packaging/check-fresh-install.sh makes the same check on a freshly bootstrapped Debian 12.
# Usage: packaging/check-fonts.sh BUILD_DIR   (after packaging/check-package.sh BUILD_DIR)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
debs=("$build"/kurvalon_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "expected one kurvalon_*.deb in $build" >&2; exit 1; }
deb=${debs[0]}
probe=$(realpath "$build/packaging/libkurvalon_layout_probe.so")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work/root"
mkdir -m 700 "$work/runtime"

# The alternatives of the Depends group that names the fonts.
read -r -a fonts <<<"$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | grep fonts-liberation2 | tr -d '|')"
[ ${#fonts[@]} -gt 0 ] || { echo "$deb: no font group in Depends" >&2; exit 1; }

# layout PACKAGE...: runs the packaged program with the fonts of these packages only and prints
# the probe's report; the exit code is the probe's (0: all well, 1: faults).
layout() {
    local conf="$work/fonts.conf" dirs
    {
        echo '<?xml version="1.0"?>'
        echo '<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">'
        echo '<fontconfig>'
        for package in "$@"; do
            dirs=$(dpkg -L "$package" | grep -E '\.(ttf|otf|t1|pfb)$' | xargs -r dirname | sort -u)
            [ -n "$dirs" ] || { echo "$package is not installed (scripts/install-deps.sh)" >&2; return 2; }
            sed 's|.*|<dir>&</dir>|' <<<"$dirs"
        done
        echo "<cachedir>$work/cache</cachedir>"
        # The system's aliases and rules, without its font folders.
        echo '<include ignore_missing="yes">/etc/fonts/conf.d</include>'
        echo '</fontconfig>'
    } >"$conf"
    FONTCONFIG_FILE=$conf QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime" \
        LD_PRELOAD=$probe "$work/root/usr/bin/kurvalon" 2>"$work/stderr"
}

failed=0
for font in "${fonts[@]}"; do
    echo "DejaVu and $font:"
    layout fonts-dejavu-core "$font" || { echo "  fails with $font"; failed=1; }
done
echo "DejaVu alone, where captions must run under fields:"
status=0
layout fonts-dejavu-core >"$work/alone" || status=$?
tail -n 1 "$work/alone"
[ $status -eq 1 ] || { echo "  the check did not see the faults (exit code $status)"; failed=1; }
[ $failed -eq 0 ] || { cat "$work/stderr"; exit 1; }
echo "every font of Depends lays the main window out as designed: ${fonts[*]}"
