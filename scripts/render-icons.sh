#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
# SPDX-License-Identifier: MIT
# Renders the icon data/icons/kurvalon.svg at 16, 48, 64, 128 and 256 pixels into
# data/icons/kurvalon-SIZE.png with librsvg. The 32-pixel icon, kurvalon-32.png, is the 16-colour
# image of the same picture and is kept as it is. Run it after the picture changes and commit the
# PNGs, so that building needs no SVG renderer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh librsvg2-bin
for size in 16 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" --output "data/icons/kurvalon-$size.png" \
        data/icons/kurvalon.svg
done
file data/icons/kurvalon-*.png
