#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
# SPDX-License-Identifier: MIT
# The reading point with a real screen reader: Orca, headless, on the display and buses that
# tests/atspi/run_atspi.sh started, speaking through a speech-dispatcher of its own with the
# dummy output module (no sound). The AT-SPI test runs again and waits after each key until Orca
# has said its reading. Skips where Orca or speech-dispatcher is not installed, and where an Orca
# of this user already runs (a blind developer's own screen reader, or another test run's):
# Orca 43 refuses to start beside any process of the same user named "orca", and that one is
# never replaced or stopped here.
# Usage: tests/atspi/orca_check.sh BUILD_DIR WORKDIR (with DISPLAY and the buses set)
set -euo pipefail
. "$(dirname "$0")/../../scripts/displays.sh"
build=$1
work=$2
if ! command -v orca >/dev/null || ! command -v speech-dispatcher >/dev/null \
    || [ ! -x /usr/lib/speech-dispatcher-modules/sd_dummy ]; then
    echo "Orca or speech-dispatcher with its dummy module is not installed: the Orca check skipped"
    exit 0
fi

# The same test as Orca's own (pgrep -u UID -x orca), so that the skip says why before Orca would.
other_orcas() {
    pgrep -u "$(id -u)" -x orca | tr '\n' ' ' | sed 's/ $//'
}
skip_beside() {
    echo "an Orca of this user already runs${1:+ (pid $1)}, beside which Orca starts no other: the Orca check skipped"
    exit 0
}
running=$(other_orcas || true)
[ -z "$running" ] || skip_beside "$running"

mkdir -p "$work/speechd" "$work/orca-prefs"
cat >"$work/speechd/speechd.conf" <<CONF
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
AudioOutputMethod "alsa"
AudioALSADevice "null"
CONF
speech-dispatcher -s -t 0 -C "$work/speechd" -c unix_socket -S "$work/speechd.sock" \
    >"$work/speechd.log" 2>&1 &
speechd_pid=$!
track "$speechd_pid"
wait_until 5 "$speechd_pid" test -S "$work/speechd.sock" || true

# Orca writes its debug file block by block; opened line by line here, so that each utterance is
# in the file when Orca makes it.
log="$work/orca.debug"
export GSETTINGS_BACKEND=memory SPEECHD_ADDRESS="unix_socket:$work/speechd.sock" ORCA_DEBUG_FILE="$log"
# Orca itself in the C locale: it needs none of the program's German settings.
LANG=C.UTF-8 LC_CTYPE=C.UTF-8 /usr/bin/python3 -c '
import builtins, os, runpy, sys
real_open = builtins.open
def line_buffered(file, mode="r", buffering=-1, *args, **kwargs):
    if file == os.environ["ORCA_DEBUG_FILE"] and "w" in mode:
        buffering = 1
    return real_open(file, mode, buffering, *args, **kwargs)
builtins.open = line_buffered
sys.argv = ["orca", "--debug-file=" + os.environ["ORCA_DEBUG_FILE"], "-u", sys.argv[1]]
runpy.run_path("/usr/bin/orca", run_name="__main__")
' "$work/orca-prefs" >"$work/orca.log" 2>&1 &
orca_pid=$!
track "$orca_pid"
orca_speaks() {
    grep -q "SPEECH OUTPUT: 'Screen reader on" "$log" 2>/dev/null
}
if ! wait_until 20 "$orca_pid" orca_speaks; then
    # Another Orca of this user started in the meantime: Orca saw it and refused, as above.
    if grep -q "Another screen reader process is already running" "$work/orca.log"; then
        skip_beside "$(other_orcas || true)"
    fi
    echo "Orca did not start" >&2
    tail -20 "$work/orca.log" >&2
    exit 1
fi

KURVALON_ORCA_LOG="$log" "$build/tests/atspi/atspi_tests" --gtest_filter='ReadingEvents.*:FieldsHeard.*'
echo "Orca said:"
grep -o "SPEECH OUTPUT: '.*'" "$log" | sed 's/^/    /'
