#!/usr/bin/env bash
# Renders the icon's PNG sizes from the SVG; run after changing the SVG and commit the PNGs.
# The PNGs are kept in the repository so that neither the build nor the program needs an SVG
# renderer: the window's icon is made from them.
set -euo pipefail
cd "$(dirname "$0")"

readonly id=example.zalvino.Zalvino
command -v rsvg-convert >/dev/null || {
    echo "render.sh: needs rsvg-convert (apt-get install librsvg2-bin)" >&2
    exit 1
}
for size in 16 24 32 48 64 128 256; do
    mkdir -p "${size}x${size}"
    rsvg-convert -w "$size" -h "$size" "$id.svg" -o "${size}x${size}/$id.png"
done
