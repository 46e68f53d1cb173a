#!/usr/bin/env bash
# Makes the game's pictures: every SVG in assets/art-src becomes a PNG of the same name in
# assets/art. An SVG may carry data-slice="left bottom right top" (its nine-slice border in
# pixels); those borders are collected into assets/art/slices.txt for the game to read.
# Needs rsvg-convert (Debian: librsvg2-bin).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
src="$root/assets/art-src"
out="$root/assets/art"
command -v rsvg-convert >/dev/null || { echo "make_art.sh: rsvg-convert is missing (apt install librsvg2-bin)" >&2; exit 1; }
mkdir -p "$out"

slices="$out/slices.txt.new"
{
  echo "# Nine-slice borders in picture pixels: name left bottom right top. Made by tools/make_art.sh."
} > "$slices"
count=0
for svg in "$src"/*.svg; do
  [ -e "$svg" ] || continue
  name="$(basename "$svg" .svg)"
  rsvg-convert --format=png --output "$out/$name.png" "$svg"
  border="$(grep -o 'data-slice="[^"]*"' "$svg" | head -n 1 | sed 's/data-slice="\(.*\)"/\1/' || true)"
  if [ -n "$border" ]; then echo "$name $border" >> "$slices"; fi
  count=$((count + 1))
done
mv "$slices" "$out/slices.txt"
echo "make_art.sh: $count pictures in assets/art"
