#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
# SPDX-License-Identifier: MIT
# Every source file opens with its copyright and licence lines (SPDX, as the REUSE tool reads
# them); lists those that do not and fails. It reads the tree, not git, so that it also runs on
# an unpacked source archive.
set -euo pipefail
cd "$(dirname "$0")/.."
missing=$(find . \( -path './build*' -o -path './.git' \) -prune -o -type f \
    \( -name '*.cpp' -o -name '*.h' -o -name '*.h.in' -o -name '*.sh' -o -name '*.cmake' \
    -o -name CMakeLists.txt -o -name '*.ui' -o -name '*.qrc' -o -name '*.supp' -o -name '*.dict' \
    -o -path ./.ci/run \) -print |
    while read -r file; do
        head -n 4 "$file" | grep -q 'SPDX-License-Identifier: MIT' || echo "${file#./}"
    done)
[ -z "$missing" ] && exit 0
echo "without the licence lines (SPDX-FileCopyrightText, SPDX-License-Identifier):" >&2
echo "$missing" >&2
exit 1
