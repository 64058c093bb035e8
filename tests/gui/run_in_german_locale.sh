#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
# SPDX-License-Identifier: MIT
# Runs the German-session tests under LC_ALL=de_DE.UTF-8 for real: the C library takes the locale
# too, not only Qt. Where the machine has no such locale, it is built with localedef (from the
# locales package's sources) into a temporary directory that LOCPATH names.
# Usage: tests/gui/run_in_german_locale.sh GUI_TESTS
set -euo pipefail
tests=$1
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
    locales=$(mktemp -d)
    trap 'rm -rf "$locales"' EXIT
    localedef -i de_DE -f UTF-8 "$locales/de_DE.UTF-8"
    export LOCPATH=$locales
fi
LC_ALL=de_DE.UTF-8 "$tests" --gtest_filter='GermanSession.*'
