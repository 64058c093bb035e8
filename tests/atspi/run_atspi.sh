#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
# SPDX-License-Identifier: MIT
# Runs the AT-SPI tests (tests/atspi/: the drawing window's reading point, the About window) on a
# real X server with a window manager, with a session bus and an AT-SPI bus of its own (the
# buses a screen reader and the program meet on); then, where Orca is installed, the same keys
# once more with Orca listening (tests/atspi/orca_check.sh), and the Orca step beside the user's
# own Orca (tests/atspi/orca_beside_the_users.sh). German regional settings, so that the numbers
# have a decimal comma.
# Usage: tests/atspi/run_atspi.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../scripts/displays.sh"
build=$(cd "$1" && pwd)

start_xvfb
start_window_manager
start_buses

export KURVALON_PROGRAM="$build/app/kurvalon" LANG=de_DE.UTF-8 LC_CTYPE=C.UTF-8
"$build/tests/atspi/atspi_tests"
"$here/orca_check.sh" "$build" "$display_work"
"$here/orca_beside_the_users.sh" "$build" "$display_work"
