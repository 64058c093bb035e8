#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
# --fuzz: each fuzz target for 60 s instead of 5. --fresh-install: also the package on a freshly
# bootstrapped Debian 12 (as root, with the Debian mirror; CI does it).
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
sources=$(find curves drawing app about placement controls tests bench fuzz packaging -name '*.cpp' -o -name '*.h' 2>/dev/null || true)
echo "$sources" | xargs clang-format --dry-run --Werror

echo "== build"
scripts/build.sh build -DKURVALON_WERROR=ON

echo "== tests"
ctest --test-dir build --output-on-failure -j"$(nproc)" --timeout 300 -LE "x11|wayland"

echo "== GUI tests on a real X server with a window manager (Xvfb, openbox)"
tests/gui/run_on_x11.sh build openbox

echo "== the window tests under a second window manager, one that follows ICCCM strictly (metacity)"
tests/gui/run_on_x11.sh build metacity

echo "== the drawing window's reading point on the AT-SPI bus, then with Orca (Xvfb, openbox)"
tests/atspi/run_atspi.sh build

echo "== natively on Wayland (weston, headless)"
tests/gui/run_on_wayland.sh build

echo "== every test again under AddressSanitizer and UndefinedBehaviorSanitizer"
scripts/build.sh build-asan -DKURVALON_WERROR=ON -DKURVALON_CORE_ONLY=OFF -DKURVALON_SANITIZE=ON
LSAN_OPTIONS=suppressions=$PWD/tests/sanitizers/lsan.supp \
    ctest --test-dir build-asan --output-on-failure -j"$(nproc)" --timeout 300 -LE "x11|wayland"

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
