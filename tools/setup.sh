#!/usr/bin/env bash
# Installs what building Lexideck needs on Debian 12.
#   tools/setup.sh             what building and playing the game needs (the play preset)
#   tools/setup.sh --dev       also the tests, benchmarks, sanitizer, release and long-run checks
#   tools/setup.sh --web       also the browser build (emscripten), and with --dev its browser test
set -euo pipefail
# A player's set: the compiler, CMake, and the libraries the game builds against.
PACKAGES=(
  g++ cmake make pkg-config
  libsdl2-dev libsqlite3-dev nlohmann-json3-dev libstb-dev
)
dev=0 web=0
for arg in "$@"; do
  case "$arg" in
    --dev) dev=1 ;;
    --web) web=1 ;;
    *) echo "usage: $0 [--dev] [--web]" >&2; exit 2 ;;
  esac
done
if [ "$dev" -eq 1 ]; then
  # The test suite and benchmarks; the release checks (the metainfo's validator, the
  # package's tools, the clang build, the window's class read with xprop).
  PACKAGES+=(git libgtest-dev libgmock-dev libbenchmark-dev fonts-quicksand appstream dpkg-dev file clang)
  # The long runs of .ci/run: the kill soak reads saves with the sqlite3 shell, the fuzz
  # targets are built with clang's libFuzzer.
  PACKAGES+=(sqlite3 libclang-rt-14-dev)
  # The idle benchmark, the window checks and the kill-and-resume check run the game in a
  # real window on a virtual X display; the resume check compares pictures with ImageMagick.
  PACKAGES+=(xvfb xdotool x11-utils imagemagick)
  # The leaderboard server (lexideck-server): HTTP from cpp-httplib, PostgreSQL's client
  # library; its tests start a PostgreSQL server of their own, so CI never skips them.
  PACKAGES+=(libcpp-httplib-dev libpq-dev postgresql)
fi
if [ "$web" -eq 1 ]; then
  # The browser build; with --dev also the browser its test drives (chromium) and node for
  # that test. Large, so only when asked for.
  PACKAGES+=(emscripten python3)
  if [ "$dev" -eq 1 ]; then
    PACKAGES+=(chromium nodejs)
    # Some builds of nodejs carry npm inside; Debian's own ships it apart.
    command -v npm >/dev/null || PACKAGES+=(npm)
  fi
fi

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=()
if [ "$(id -u)" -ne 0 ]; then SUDO=(sudo); fi
# sudo starts commands with a clean environment, so the frontend is set on its far side.
APT=("${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600)
# On a fresh machine the system's own updates may hold apt's locks for a while: wait for
# them rather than fail. Install waits through DPkg::Lock::Timeout; update is retried.
err=$(mktemp)
trap 'rm -f "$err"' EXIT
for try in $(seq 60); do
  if "${APT[@]}" update 2>"$err"; then break; fi
  if ! grep -q "Could not get lock" "$err" || [ "$try" -eq 60 ]; then
    cat "$err" >&2
    exit 1
  fi
  echo "setup: apt is busy (another install or the system's updates); waiting" >&2
  sleep 10
done
"${APT[@]}" install -y --no-install-recommends "${missing[@]}"
