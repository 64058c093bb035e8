#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
# SPDX-License-Identifier: MIT
# The time from ./run.sh to the main window on the screen, as a newcomer waits for it on a
# machine without the packages: run it in a fresh Debian 12, as root, from the checkout's root:
#   ../shared/fresh-debian-check bench/first_window.sh
# Only the measurement's own X server and its window lister (xvfb, x11-utils) are installed
# before the clock starts; ./run.sh installs, builds and starts the rest. Prints the figure;
# asserts no time. On a machine with everything installed it measures the warm build.
set -euo pipefail
cd "$(dirname "$0")/.."
limit=${1:-1200}

tools=()
for package in xvfb x11-utils; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
        tools+=("$package")
done
if [ ${#tools[@]} -gt 0 ]; then
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${tools[@]}" \
        >/dev/null
fi

. scripts/displays.sh
start_xvfb
# The program chooses its windowing platform itself, as on a desktop.
unset QT_QPA_PLATFORM
log="$display_work/run.log"
main_window_shown() {
    xwininfo -root -tree 2>/dev/null | grep -q '"Kurvalon"'
}
seconds() { # FROM TO: the time between two clock readings, in seconds with a tenth
    local ms=$((($2 - $1) / 1000))
    printf '%d.%01d' $((ms / 1000)) $((ms % 1000 / 100))
}

start=${EPOCHREALTIME/[!0-9]/}
./run.sh >"$log" 2>&1 &
run_pid=$!
track "$run_pid"
if ! wait_until "$limit" "$run_pid" main_window_shown || process_ended "$run_pid"; then
    echo "no main window from ./run.sh within $limit s:" >&2
    tail -n 30 "$log" >&2
    exit 1
fi
end=${EPOCHREALTIME/[!0-9]/}
stop_tracked "$run_pid"
# The packages that scripts/install-deps.sh named as missing, without what apt added for them.
asked=$(sed -n 's/^Installing missing packages: //p' "$log" | wc -w)
# Ninja's last step: how many the build took.
steps=$(grep -o '^\[[0-9]*/[0-9]*\]' "$log" | tail -n 1 | tr -d '[]' | cut -d/ -f2)
printf 'first window %s s after ./run.sh, on %s cores (%s packages asked for, %s build steps)\n' \
    "$(seconds "$start" "$end")" "$(nproc)" "$asked" "${steps:-no}"
# The configure step writes the cache last, the link writes the program: their times split it.
configured=$(stat -c %.6Y build/CMakeCache.txt)
linked=$(stat -c %.6Y build/app/kurvalon)
if [ "${configured/./}" -gt "$start" ] && [ "${linked/./}" -gt "${configured/./}" ]; then
    printf '  install and configure %s s, build %s s, start %s s\n' \
        "$(seconds "$start" "${configured/./}")" "$(seconds "${configured/./}" "${linked/./}")" \
        "$(seconds "${linked/./}" "$end")"
fi
