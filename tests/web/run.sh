#!/usr/bin/env bash
# The browser test: the web build (build/web, from the web preset) played in headless
# Chromium against the desktop's reference for the same seed and screen, served from its
# web-dist folder by tools/serve_web.py.
#   tests/web/run.sh [SEED]
# Needs the web preset built (or LEXIDECK_WEB_SITE naming another build folder); builds
# web_reference with the default preset. Writes build/webtest/reference (the desktop's plan
# and pictures) and build/webtest/out (the web's pictures, with the desktop's and a diff for
# a step that failed). LEXIDECK_CHROMIUM names another Chromium.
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
cmake --build --preset default --target web_reference -j "$(nproc)" >/dev/null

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
status=0
node tests/web/browser_test.mjs --site "$site/web-dist" --plan "$work/reference" --out "$work/out" \
  --landscape "$work/reference-landscape" --notched "$work/reference-notched" || status=$?
echo "run.sh: browser test took $(( $(date +%s) - start )) s"
exit $status
