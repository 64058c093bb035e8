#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
# SPDX-License-Identifier: MIT
# Every source file the repository tracks opens with its copyright and licence lines (SPDX, as
# the REUSE tool reads them); lists those that do not and fails.
set -euo pipefail
cd "$(dirname "$0")/.."
missing=$(git ls-files -- '*.cpp' '*.h' '*.h.in' '*.sh' '*.cmake' '*CMakeLists.txt' '*.ui' \
    '*.qrc' '*.supp' '*.dict' run.sh test.sh .ci/run |
    while read -r file; do
        head -n 4 "$file" | grep -q 'SPDX-License-Identifier: MIT' || echo "$file"
    done)
[ -z "$missing" ] && exit 0
echo "without the licence lines (SPDX-FileCopyrightText, SPDX-License-Identifier):" >&2
echo "$missing" >&2
exit 1
