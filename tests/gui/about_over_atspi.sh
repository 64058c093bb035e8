#!/usr/bin/env bash
# The About window over AT-SPI on the real X server (tests/gui/about_over_atspi.py): a session
# bus and an accessibility bus of its own (scripts/displays.sh), the program with Qt's AT-SPI
# bridge on, and a stand-in browser that records the pages it is asked to open. The line's action must open the page once.
# Skips without an X display or the AT-SPI pieces.
# Usage: tests/gui/about_over_atspi.sh KURVALON
set -uo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
launcher=/usr/libexec/at-spi-bus-launcher
# Under the X11 run's several displays, CTest names the one this test got ("id:5,slots:1").
given=${CTEST_RESOURCE_GROUP_0_DISPLAYS:-}
if [[ $given == id:* ]]; then
    given=${given#id:}
    export DISPLAY=":${given%%,*}"
fi
[ -n "${DISPLAY:-}" ] || { echo "no X display: skipped"; exit 77; }
[ -x "$launcher" ] && command -v dbus-daemon >/dev/null &&
    /usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
    { echo "needs at-spi2-core, dbus and python3-pyatspi: skipped"; exit 77; }

. "$here/../../scripts/displays.sh"
work=$display_work
start_buses || exit 1
# xdg-open hands the page to $BROWSER where no desktop is known.
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >>"%s/opened"\n' "$work" >"$work/browser"
chmod +x "$work/browser"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 BROWSER="$work/browser" XDG_CURRENT_DESKTOP= \
    "$program" >"$work/program.log" 2>&1 &
track $!
timeout 60 /usr/bin/python3 "$here/about_over_atspi.py" || { cat "$work/program.log"; exit 1; }
wait_until 5 "" test -s "$work/opened"
sleep 0.3
opened=$(cat "$work/opened" 2>/dev/null)
[ "$(printf '%s\n' "$opened" | grep -c .)" -eq 1 ] && [[ "$opened" == http* ]] ||
    { echo "FAIL: the action opened \"$opened\" instead of the web page once"; exit 1; }
echo "opened $opened"
