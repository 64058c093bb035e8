#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
# SPDX-License-Identifier: MIT
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
# --fuzz: each fuzz target for 60 s instead of 5. --fresh-install: also the package on a freshly
# bootstrapped Debian 12 (as root, with the Debian mirror; run by hand).
fuzz_seconds=5
fresh_install=false
for option in "$@"; do
    case $option in
    --fuzz) fuzz_seconds=60 ;;
    --fresh-install) fresh_install=true ;;
    *) echo "usage: ./test.sh [--fuzz] [--fresh-install]" >&2; exit 2 ;;
    esac
done
# Each stage's title, and the time the one before it took.
stage_started=
stage() { # TITLE
    local now=${EPOCHREALTIME/[!0-9]/}
    [ -z "$stage_started" ] || echo "   ($(((now - stage_started) / 1000000)) s)"
    stage_started=$now
    [ $# -eq 0 ] || echo "== $1"
}
trap 'stage' EXIT

scripts/install-deps.sh --tests

stage "format check"
sources=$(find numbers curves reading drawing sound app about placement controls tests bench fuzz packaging -name '*.cpp' -o -name '*.h' 2>/dev/null || true)
echo "$sources" | xargs clang-format --dry-run --Werror

stage "licence lines"
scripts/check-licence-lines.sh

stage "build"
scripts/build.sh default

stage "tests"
ctest --preset default -j"$(nproc)"

# Before the display servers, so that the sanitizers' sound run waits beside the others.
stage "the build under AddressSanitizer and UndefinedBehaviorSanitizer"
scripts/build.sh asan

# Runs the commands at once, each on display servers of its own: they spend most of their time
# waiting for a window manager, a screen reader or a sound server's clock, not computing. Each
# one's output follows when all have ended, in order; fails when one of them failed.
side_by_side() { # "TITLE|COMMAND" ...
    local logs job status=0 i
    local -a pids=()
    logs=$(mktemp -d)
    i=0
    for job in "$@"; do
        bash -c "${job#*|}" >"$logs/$i" 2>&1 &
        pids+=($!)
        i=$((i + 1))
    done
    i=0
    for job in "$@"; do
        wait "${pids[$i]}" || status=1
        echo "-- ${job%%|*}"
        cat "$logs/$i"
        i=$((i + 1))
    done
    rm -rf "$logs"
    return "$status"
}

stage "the GUI tests on real X servers with window managers, side by side"
# CTest lists gui_tests' tests anew in its first run after a build: once here, as the runs of
# CTest side by side would each write the lists at the same time.
ctest --test-dir build -N >/dev/null
side_by_side \
    "every GUI test under openbox (Xvfb)|tests/gui/run_on_x11.sh build openbox" \
    "the window tests under metacity, which follows ICCCM strictly|tests/gui/run_on_x11.sh build metacity" \
    "the windows on small screens, at high densities and under other window managers|tests/gui/run_fit_checks.sh build"

# These wait on a screen reader, a sound server's clock or a compositor: 63 s side by side
# against 150 s one after another, the sound runs of both builds 63 s each as they play in real
# time. Beside the window managers' runs above, the tests of minimizing and restoring failed on
# two cores in two of five runs, so these run after them.
stage "the screen readers, the sound of both builds and Wayland, side by side"
side_by_side \
    "the drawing window's reading point on the AT-SPI bus, then with Orca (Xvfb, openbox)|tests/atspi/run_atspi.sh build" \
    "the curve as sound, to a private sound server (Xvfb, openbox, PulseAudio)|tests/sound/run_sound.sh build" \
    "the sound module's thread and the server's callbacks under the sanitizers|LSAN_OPTIONS=suppressions=$PWD/tests/sanitizers/lsan.supp tests/sound/run_sound.sh build-asan" \
    "natively on Wayland (weston, headless)|tests/gui/run_on_wayland.sh build"

stage "every test again under AddressSanitizer and UndefinedBehaviorSanitizer"
ctest --preset asan -j"$(nproc)"

stage "fuzzing the core, ${fuzz_seconds} s per target"
scripts/fuzz.sh "$fuzz_seconds"

stage "desktop entry and AppStream metainfo"
packaging/check-desktop-files.sh

stage "Debian package"
packaging/check-package.sh build

stage "the packaged program with each font of its Depends"
packaging/check-fonts.sh build

if $fresh_install; then
    stage "the package on a freshly bootstrapped Debian 12"
    packaging/check-fresh-install.sh build
fi
