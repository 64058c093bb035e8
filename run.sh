#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
# SPDX-License-Identifier: MIT
# Installs what building and running need where it is missing, builds the program alone and
# starts it. ./test.sh installs and builds the rest.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh program
exec build/app/kurvalon "$@"
