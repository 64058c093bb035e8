#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
# SPDX-License-Identifier: MIT
# The desktop entry and the AppStream metainfo must validate without a single remark,
# pedantic ones included (the validators themselves pass files with hints and infos).
set -euo pipefail
cd "$(dirname "$0")/.."
desktop=data/org.example.kurvalon.desktop
metainfo=data/org.example.kurvalon.metainfo.xml

remarks=$(desktop-file-validate "$desktop" 2>&1) || { echo "$remarks"; exit 1; }
[ -z "$remarks" ] || { echo "$desktop:"; echo "$remarks"; exit 1; }

remarks=$(appstreamcli validate --no-net --pedantic --explain "$metainfo" 2>&1) || { echo "$remarks"; exit 1; }
if grep -qE '^[EWIP]: ' <<<"$remarks"; then echo "$remarks"; exit 1; fi
echo "$desktop and $metainfo: valid, no remarks"
