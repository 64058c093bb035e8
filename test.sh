#!/usr/bin/env bash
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
scripts/install-deps.sh

echo "== format check"
sources=$(find numbers curves reading drawing sound app about placement controls tests bench fuzz packaging -name '*.cpp' -o -name '*.h' 2>/dev/null || true)
echo "$sources" | xargs clang-format --dry-run --Werror

echo "== build"
scripts/build.sh default

echo "== tests"
ctest --preset default -j"$(nproc)"

# Runs the commands at once, each on X servers of its own: they spend most of their time waiting
# for a window manager, not computing. Each one's output follows when all have ended, in order;
# fails when one of them failed.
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

echo "== GUI tests on real X servers with window managers, side by side"
side_by_side \
    "every GUI test under openbox (Xvfb)|tests/gui/run_on_x11.sh build openbox" \
    "the window tests under metacity, which follows ICCCM strictly|tests/gui/run_on_x11.sh build metacity" \
    "the windows on small screens, at high densities and under other window managers|tests/gui/run_fit_checks.sh build"

echo "== the drawing window's reading point on the AT-SPI bus, then with Orca (Xvfb, openbox)"
tests/atspi/run_atspi.sh build

echo "== the curve as sound, to a private sound server (Xvfb, openbox, PulseAudio)"
tests/sound/run_sound.sh build

echo "== natively on Wayland (weston, headless)"
tests/gui/run_on_wayland.sh build

echo "== every test again under AddressSanitizer and UndefinedBehaviorSanitizer"
scripts/build.sh asan
ctest --preset asan -j"$(nproc)"
# The sound module's thread and the server's callbacks under the sanitizers too.
LSAN_OPTIONS=suppressions=$PWD/tests/sanitizers/lsan.supp tests/sound/run_sound.sh build-asan

echo "== fuzzing the core, ${fuzz_seconds} s per target"
scripts/fuzz.sh "$fuzz_seconds"

echo "== desktop entry and AppStream metainfo"
packaging/check-desktop-files.sh

echo "== Debian package"
packaging/check-package.sh build

echo "== the packaged program with each font of its Depends"
packaging/check-fonts.sh build

if $fresh_install; then
    echo "== the package on a freshly bootstrapped Debian 12"
    packaging/check-fresh-install.sh build
fi
