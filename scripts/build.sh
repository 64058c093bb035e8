#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
# SPDX-License-Identifier: MIT
# Configures and builds one tree by its preset (CMakePresets.json): default in build/, asan in
# build-asan/, fuzz in build-fuzz/; the tree's directory names its preset too. program builds
# the program alone in build/ (what ./run.sh needs), which default then completes. Further
# arguments go to the configure step.
# Usage: scripts/build.sh [PRESET] [CMAKE OPTIONS...]   (e.g. scripts/build.sh asan)
set -euo pipefail
cd "$(dirname "$0")/.."
preset=default
if [ $# -gt 0 ] && [[ $1 != -* ]]; then
    case ${1%/} in
    default | build) preset=default ;;
    program) preset=program ;;
    asan | build-asan) preset=asan ;;
    fuzz | build-fuzz) preset=fuzz ;;
    *) echo "scripts/build.sh: no preset '$1' (default, program, asan, fuzz)" >&2; exit 2 ;;
    esac
    shift
fi
# A tree that the default preset configured keeps its tests: there the program preset builds the
# program alone, and the tests stay for tests/*/run_*.sh and ctest.
configure=$preset
if [ "$preset" = program ] && grep -qs '^KURVALON_TESTS:BOOL=ON$' build/CMakeCache.txt; then
    configure=default
fi
cmake --preset "$configure" "$@" >/dev/null
cmake --build --preset "$preset" -j"$(nproc)"
