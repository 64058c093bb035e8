#!/usr/bin/env bash
# Runs the GUI tests on a real X server with a window manager: Xvfb and openbox of their own, then
# the CTest tests labelled x11 (one process each, one at a time).
# Usage: tests/gui/run_on_x11.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../scripts/xvfb.sh"
build=$1

workdir=$(mktemp -d)
trap 'stop_display "$workdir"' EXIT

start_xvfb "$workdir"
start_window_manager "$workdir"
ctest --test-dir "$build" --output-on-failure -L x11 --timeout 120
