#!/usr/bin/env bash
# The real desktop program in a window on a virtual X display: the online board's server
# address typed on the keyboard in Settings (reached from the first level's pause panel),
# digits, dots, a colon and slashes among its letters, is kept as typed.
#
#   tests/e2e/typed_address.sh PROGRAM
# LEXIDECK_TEST_DISPLAY=N uses display :N rather than a free one Xvfb picks.
set -euo pipefail

program=$1
test_name="typed address test"
source "$(dirname "$0")/in_a_window.sh"
needs Xvfb xdotool
start_display

address=http://boards.example.org:8080
open_window "$work/log" "$program" --data-dir "$work/data" --window 540x960 --seed 11
click() {
  xdotool mousemove --window "$window" "$1" "$2" click 1
  sleep 1.5
}
sleep 3
click 238 45   # the level's pause button
click 270 643  # the pause panel's Settings
click 270 642  # the server's address
xdotool type --window "$window" --delay 60 "$address"
sleep 0.5
xdotool key --window "$window" Return
sleep 1
# The settings file keeps a text as its length, then seven bytes a number, lowest first.
kept_text() {
  local length chunk i text=""
  length=$(awk -v k="settings$1" '$2 == k { print $1 }' "$work/data/settings.txt")
  for chunk in $(awk -v k="settings$1" 'index($2, k ".") == 1 { print substr($2, length(k) + 2), $1 }' \
                 "$work/data/settings.txt" | sort -n | cut -d' ' -f2); do
    for ((i = 0; i < 7; i++)); do
      text+=$(printf "\\$(printf %03o $(((chunk >> (8 * i)) & 255)))")
    done
  done
  echo "${text:0:${length:-0}}"
}
kept=$(kept_text onlineserver 2>/dev/null || true)
[[ $kept == "$address" ]] || fail "the address kept is '$kept', typed was '$address' ($(cat "$work/data/settings.txt" 2>/dev/null))"
echo "typed address test: $address kept as typed"
