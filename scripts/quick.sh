#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
# SPDX-License-Identifier: MIT
# The developer's loop after a change, in seconds: builds build/ (the default preset), then runs
# the core tests and the GUI tests on Qt's offscreen platform, but for the memory checks of
# pathological input (tens of thousands of commands and error boxes). ./test.sh stays the gate:
# the real X servers and window managers, Wayland, screen readers, sound, the sanitizers, fuzzing
# and the package. Further arguments go to ctest (e.g. -R Plotter).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --tests
scripts/build.sh default
ctest --preset quick -j"$(nproc)" "$@"
