#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
# SPDX-License-Identifier: MIT
# The package on a freshly bootstrapped Debian 12 (debootstrap, minbase), installed as a user
# would, with its Depends only: the installed program must find a font with Arial's widths and
# lay its main window out with no caption under a field. So it must once DejaVu, the font of every
# desktop installation, is added, and when each other font of the Depends group takes the place of
# the one installed. Last, with DejaVu alone, the check must see the captions run under the
# fields. Without its Recommends the field's context menu is Qt's English one; with Qt's German
# texts (qt6-translations-l10n) installed, it is German. The layout probe
# (packaging/layout_probe.cpp), preloaded into the installed program on the offscreen platform,
# does the checking.
# Needs root and the network to the Debian mirror; the bootstrapped system is kept in
# ${TMPDIR:-/tmp}/kurvalon-fresh-install for the next run. Takes a few minutes the first time.
# Usage: packaging/check-fresh-install.sh BUILD_DIR   (after packaging/check-package.sh BUILD_DIR)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
[ "$(id -u)" -eq 0 ] || { echo "needs root: debootstrap and chroot" >&2; exit 1; }
debs=("$build"/kurvalon_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "expected one kurvalon_*.deb in $build" >&2; exit 1; }
deb=${debs[0]}
probe=$build/packaging/libkurvalon_layout_probe.so
read -r -a fonts <<<"$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | grep fonts-liberation2 | tr -d '|')"
[ ${#fonts[@]} -gt 0 ] || { echo "$deb: no font group in Depends" >&2; exit 1; }

scripts/install-deps.sh debootstrap
mirror=$(awk '/^URIs:/ { print $2; exit }' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)
[ -n "$mirror" ] || mirror=$(awk '/^deb / { print $2; exit }' /etc/apt/sources.list 2>/dev/null || true)
[ -n "$mirror" ] || { echo "no Debian mirror in this machine's apt sources" >&2; exit 1; }

cache="${TMPDIR:-/tmp}/kurvalon-fresh-install"
if [ ! -f "$cache/base/.ready" ]; then
    echo "bootstrapping Debian 12 into $cache/base"
    rm -rf "$cache/base"
    mkdir -p "$cache"
    debootstrap --variant=minbase bookworm "$cache/base" "$mirror" >"$cache/debootstrap.log" 2>&1 ||
        { echo "debootstrap failed, see $cache/debootstrap.log" >&2; exit 1; }
    cp /etc/apt/sources.list.d/debian.sources "$cache/base/etc/apt/sources.list.d/" 2>/dev/null || true
    touch "$cache/base/.ready"
fi

box=$(mktemp -d)
mounts=(proc sys dev dev/pts)
unmount() {
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do umount "$box/${mounts[i]}" 2>/dev/null || true; done
    # Never delete a tree that still has the host's /proc, /sys or /dev inside.
    for m in "${mounts[@]}"; do
        if mountpoint -q "$box/$m"; then echo "still mounted: $box/$m (left in place)" >&2; return; fi
    done
    rm -rf "$box"
}
trap unmount EXIT
cp -a "$cache/base/." "$box/"
for m in "${mounts[@]}"; do mount --bind "/$m" "$box/$m"; done
cp /etc/resolv.conf "$box/etc/resolv.conf" 2>/dev/null || true
cp "$deb" "$box/root/kurvalon.deb"
cp "$probe" "$box/root/layout_probe.so"

chroot "$box" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
    bash -s -- "${fonts[@]}" <<'INSIDE'
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
quietly() { "$@" >/root/command.log 2>&1 || { cat /root/command.log; return 1; }; }
installed_fonts() {
    dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' 'fonts-*' | awk '/^ii/ { print $2 }' | xargs
}
quietly apt-get update
quietly apt-get install -y --no-install-recommends /root/kurvalon.deb
layout() {
    mkdir -p -m 700 /tmp/runtime
    QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=/tmp/runtime LD_PRELOAD=/root/layout_probe.so \
        kurvalon 2>/root/stderr | tee /root/probe
}
installed() { dpkg-query -W -f='${db:Status-Abbrev}' "$1" 2>/dev/null | grep -q '^ii'; }
failed=0
current=""
for font in "$@"; do installed "$font" && { current=$font; break; }; done
[ -n "$current" ] || { echo "none of the fonts $* came with the package"; exit 1; }
first=$current
echo "installed with the package: $(installed_fonts)"
layout || { echo "  fails with $current"; cat /root/stderr; failed=1; }
# Without its Recommends, Qt's texts are English and the program says nothing of it; with Qt's
# German texts installed, the field's menu is German.
grep -q 'context menu of Edit1: &Undo Ctrl+Z' /root/probe ||
    { echo "  without qt6-translations-l10n the field's menu is not Qt's English one"; failed=1; }
quietly apt-get install -y --no-install-recommends qt6-translations-l10n
echo "with qt6-translations-l10n:"
layout || { echo "  fails with qt6-translations-l10n"; cat /root/stderr; failed=1; }
grep -q 'context menu of Edit1: &Rückgängig Strg+Z' /root/probe ||
    { echo "  with qt6-translations-l10n the field's menu is not German"; failed=1; }
# DejaVu, the font that a desktop installation has and fontconfig picks by default, must not take
# the place of the one with Arial's widths.
quietly apt-get install -y --no-install-recommends fonts-dejavu-core
echo "with DejaVu: $(installed_fonts)"
layout || { echo "  fails with $current and DejaVu"; cat /root/stderr; failed=1; }
for font in "$@"; do
    [ "$font" != "$first" ] || continue
    quietly apt-get install -y --no-install-recommends "$font"
    quietly apt-get purge -y "$current"
    echo "$current replaced by $font: $(installed_fonts)"
    current=$font
    layout || { echo "  fails with $font"; cat /root/stderr; failed=1; }
done
quietly dpkg --purge --force-depends "$current"
echo "without $current: $(installed_fonts)"
status=0
layout >/root/alone || status=$?
tail -n 1 /root/alone
[ $status -eq 1 ] || { echo "  the check did not see the faults (exit code $status)"; failed=1; }
exit $failed
INSIDE
echo "fresh Debian 12: the installed program lays its main window out as designed with ${fonts[*]}"
