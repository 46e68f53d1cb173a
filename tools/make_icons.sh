#!/usr/bin/env bash
# Makes the game's icon set from dist/icons/lexideck.svg: the hicolor PNG sizes beside it and
# assets/icon.png, the window's icon; and from lexideck-maskable.svg (the sky to the edges, the
# cards inside the middle circle) the web app's maskable icons. Needs rsvg-convert (Debian: librsvg2-bin).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
icons="$root/dist/icons"
command -v rsvg-convert >/dev/null || { echo "make_icons.sh: rsvg-convert is missing (apt install librsvg2-bin)" >&2; exit 1; }
for size in 16 32 48 64 128 192 256 512; do
  rsvg-convert --width "$size" --height "$size" --output "$icons/lexideck-$size.png" "$icons/lexideck.svg"
done
for size in 192 512; do
  rsvg-convert --width "$size" --height "$size" --output "$icons/lexideck-maskable-$size.png" "$icons/lexideck-maskable.svg"
done
rsvg-convert --width 128 --height 128 --output "$root/assets/icon.png" "$icons/lexideck.svg"
echo "make_icons.sh: icons in dist/icons and assets/icon.png"
