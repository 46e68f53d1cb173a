#!/usr/bin/env bash
# The browser test: the web build (build/web, from the web preset) played in headless
# Chromium against the desktop's reference for the same seed and screen, served from its
# web-dist folder by tools/serve_web.py.
#   tests/web/run.sh [SEED]
# Needs the web preset built (or LEXIDECK_WEB_SITE naming another build folder); builds
# web_reference with the default preset. Writes build/webtest/reference (the desktop's plan
# and pictures) and build/webtest/out (the web's pictures, with the desktop's and a diff for
# a step that failed). LEXIDECK_CHROMIUM names another Chromium. A lexideck-server (the
# default preset's) runs meanwhile on the loopback with its runs in a temporary folder,
# allowing the page's origin, for the page's online board.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$(pwd)
start=$(date +%s)
seed=${1:-7}
site=${LEXIDECK_WEB_SITE:-$root/build/web}
work=$root/build/webtest

./tools/setup.sh --dev --web
[ -f "$site/web-dist/sw.js" ] || { echo "run.sh: no $site/web-dist/sw.js; build the web preset first" >&2; exit 2; }
[ -f build/default/CMakeCache.txt ] || cmake --preset default >/dev/null
cmake --build --preset default --target web_reference lexideck-server -j "$(nproc)" >/dev/null

# The lock file pins playwright-core; it brings no browser of its own.
(cd tests/web && npm ci --no-audit --no-fund --prefer-offline --loglevel=error)

rm -rf "$work"
"$root/build/default/tests/web/web_reference" --assets "$root/assets" --out "$work/reference" --seed "$seed" \
  --width 1170 --height 2532 --scale 3
# The same phone held sideways, then with a notch on each side and a home bar (CSS pixels).
"$root/build/default/tests/web/web_reference" --assets "$root/assets" --out "$work/reference-landscape" \
  --seed "$seed" --width 2532 --height 1170 --scale 3 --last-step tap
"$root/build/default/tests/web/web_reference" --assets "$root/assets" --out "$work/reference-notched" \
  --seed "$seed" --width 2532 --height 1170 --scale 3 --insets 47,47,0,21 --last-step tap

# The board's server, on a free port, for the page served on another one.
free_port() { python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }
page_port=$(free_port)
board_dir=$(mktemp -d)
board_pid=
stop_board() {
  [ -n "$board_pid" ] && kill "$board_pid" 2>/dev/null && wait "$board_pid" 2>/dev/null
  rm -rf "$board_dir"
}
trap stop_board EXIT
"$root/build/default/lexideck-server" --listen 127.0.0.1:0 --store "sqlite:$board_dir/runs.db" \
  --assets "$root/assets" --allow-origin "http://127.0.0.1:$page_port" >"$board_dir/said" 2>"$board_dir/errors" &
board_pid=$!
board_line=
for _ in $(seq 100); do
  board_line=$(head -n 1 "$board_dir/said")
  [ -n "$board_line" ] && break
  sleep 0.2
done
[[ "$board_line" == *"listening on"* ]] || { echo "run.sh: lexideck-server did not start: $board_line $(cat "$board_dir/errors")" >&2; exit 2; }
board="http://127.0.0.1:${board_line##*:}"

status=0
node tests/web/browser_test.mjs --site "$site/web-dist" --plan "$work/reference" --out "$work/out" \
  --landscape "$work/reference-landscape" --notched "$work/reference-notched" \
  --board "$board" --page-port "$page_port" || status=$?
echo "run.sh: browser test took $(( $(date +%s) - start )) s"
exit $status
