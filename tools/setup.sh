#!/usr/bin/env bash
# Installs what building, playing and testing Lexideck needs on Debian 12.
#   tools/setup.sh [--web]   (also what the web build and its browser test need)
set -euo pipefail
PACKAGES=(
  g++ cmake make pkg-config git
  libsdl2-dev libsqlite3-dev nlohmann-json3-dev libstb-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-quicksand
  appstream dpkg-dev file clang
)
# The long runs of .ci/run: the kill soak reads saves with the sqlite3 shell, the fuzz
# targets are built with clang's libFuzzer.
PACKAGES+=(sqlite3 clang libclang-rt-14-dev)
# The idle benchmark and the kill-and-resume check run the game in a real window on a
# virtual X display; the check, and the daily's check of the deals it draws, compare
# pictures with ImageMagick.
PACKAGES+=(xvfb xdotool imagemagick)
# --web: also the browser build (emscripten), the browser its test drives (chromium) and
# node for that test; large, so only when asked for.
for arg in "$@"; do
  case "$arg" in
    --web)
      PACKAGES+=(emscripten chromium nodejs)
      # Some builds of nodejs carry npm inside; Debian's own ships it apart.
      command -v npm >/dev/null || PACKAGES+=(npm)
      ;;
    *) echo "usage: $0 [--web]" >&2; exit 2 ;;
  esac
done
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
