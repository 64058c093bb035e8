#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
# SPDX-License-Identifier: MIT
# Builds the Debian package in BUILD_DIR and checks that it holds the program, its desktop files
# and Debian's documents, that its Depends came from the linked libraries (dpkg-shlibdeps) and
# name the fonts the layout needs, and that lintian finds no error and no warning in it.
# Usage: packaging/check-package.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
rm -f "$build"/kurvalon_*.deb
cmake --build "$build" --target package >"$build/package.log" 2>&1 || { cat "$build/package.log"; exit 1; }
debs=("$build"/kurvalon_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "expected one kurvalon_*.deb in $build" >&2; exit 1; }
deb=${debs[0]}

failed=0
contents=$(dpkg-deb -c "$deb")
for path in usr/bin/kurvalon \
    usr/lib/kurvalon/modules/kurvalon-sound.so \
    usr/share/applications/org.example.kurvalon.desktop \
    usr/share/metainfo/org.example.kurvalon.metainfo.xml \
    usr/share/icons/hicolor/16x16/apps/org.example.kurvalon.png \
    usr/share/icons/hicolor/32x32/apps/org.example.kurvalon.png \
    usr/share/icons/hicolor/48x48/apps/org.example.kurvalon.png \
    usr/share/icons/hicolor/64x64/apps/org.example.kurvalon.png \
    usr/share/icons/hicolor/128x128/apps/org.example.kurvalon.png \
    usr/share/icons/hicolor/256x256/apps/org.example.kurvalon.png \
    usr/share/icons/hicolor/scalable/apps/org.example.kurvalon.svg \
    usr/share/doc/kurvalon/copyright \
    usr/share/doc/kurvalon/changelog.gz \
    usr/share/man/man1/kurvalon.1.gz \
    usr/share/lintian/overrides/kurvalon; do
    grep -q " \./$path\$" <<<"$contents" || { echo "$deb lacks /$path" >&2; failed=1; }
done

dpkg-deb -I "$deb" >/dev/null
depends=$(dpkg-deb -f "$deb" Depends)
# Version constraints such as "(>= 6.1.2)" only come from the shlibs and symbols files.
# libpulse0 comes from the sound module, which the program loads at its first sound.
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libpulse0; do
    awk -v lib="$library" 'BEGIN { RS = ", " } index($0, lib " (>= ") == 1 { found = 1 }
        END { exit !found }' <<<"$depends" ||
        { echo "Depends lacks $library from shlibdeps: $depends" >&2; failed=1; }
done
# One group of alternatives holds the fonts with Arial's widths (packaging/check-fonts.sh tries
# each of them).
awk 'BEGIN { RS = ", " } index($0, "fonts-liberation2 | ") == 1 && /fonts-urw-base35/ { found = 1 }
    END { exit !found }' <<<"$depends" ||
    { echo "Depends lacks the fonts with Arial's widths: $depends" >&2; failed=1; }
# Qt's German texts are recommended, not required: the program runs with Qt's English without.
recommends=$(dpkg-deb -f "$deb" Recommends)
grep -qw 'qt6-translations-l10n' <<<"$recommends" ||
    { echo "Recommends lacks qt6-translations-l10n: $recommends" >&2; failed=1; }
! grep -qw 'qt6-translations-l10n' <<<"$depends" ||
    { echo "Depends names qt6-translations-l10n, which is only recommended" >&2; failed=1; }
# A sound server likewise: without one the curve is not heard, and nothing else changes.
grep -qF 'pulseaudio | pipewire-pulse' <<<"$recommends" ||
    { echo "Recommends lacks the sound server: $recommends" >&2; failed=1; }
! grep -qwE 'pulseaudio|pipewire-pulse' <<<"$depends" ||
    { echo "Depends names a sound server, which is only recommended" >&2; failed=1; }
[ "$(dpkg-deb -f "$deb" Package)" = kurvalon ] || { echo "wrong package name" >&2; failed=1; }
[ "$(dpkg-deb -f "$deb" Section)" = math ] || { echo "wrong section" >&2; failed=1; }
# Every tag is shown, informational and pedantic ones included; errors and warnings fail. The
# German words that its English spelling check flags are overridden in the package itself.
lintian_status=0
tags=$(lintian --pedantic --display-info --fail-on error,warning "$deb" 2>&1) || lintian_status=$?
tags=$(grep -v '^running with root privileges' <<<"$tags" || true)
[ -z "$tags" ] || echo "$tags"
[ $lintian_status -eq 0 ] || { echo "lintian fails $deb" >&2; failed=1; }
[ $failed -eq 0 ] || exit 1
echo "$deb: $(dpkg-deb -f "$deb" Version), Depends: $depends; Recommends: $recommends;" \
    "lintian: no error, no warning"
