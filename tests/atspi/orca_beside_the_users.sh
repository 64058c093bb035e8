#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
# SPDX-License-Identifier: MIT
# The Orca step beside the user's own Orca: a process of this user named "orca" (here a stand-in,
# sleep under that name, which is all that Orca 43 looks for) runs first. The step must skip in
# one line, exit 0, and leave that process running.
# Usage: tests/atspi/orca_beside_the_users.sh BUILD_DIR WORKDIR (as tests/atspi/orca_check.sh)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../scripts/displays.sh"
build=$1
work=$2

mkdir -p "$work/users-orca"
ln -sf "$(command -v sleep)" "$work/users-orca/orca"
"$work/users-orca/orca" 60 &
users_orca=$!
track "$users_orca"

said=$("$here/orca_check.sh" "$build" "$work/users-orca") || {
    echo "beside the user's Orca the Orca step failed:" >&2
    echo "$said" >&2
    exit 1
}
if [ "$(echo "$said" | wc -l)" -ne 1 ] || ! echo "$said" | grep -q "the Orca check skipped"; then
    echo "beside the user's Orca the Orca step did not skip in one line:" >&2
    echo "$said" >&2
    exit 1
fi
kill -0 "$users_orca" 2>/dev/null || { echo "the Orca step stopped the user's Orca" >&2; exit 1; }
echo "beside the user's Orca: $said"
