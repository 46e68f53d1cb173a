#!/usr/bin/env bash
# The real desktop program in a window on a virtual X display: two cards placed on the
# first level with the row keys, the program killed with SIGKILL, started again on the same
# data folder. The level must come back as it was: the record still holds the two
# placements, nothing says it was not resumed, and the window shows what it showed before
# the kill, in play and not paused, as the player left it (against a fresh start of the same
# deal, which must look different).
#
#   tests/e2e/resume_after_kill.sh PROGRAM [OUT_DIR]
# LEXIDECK_TEST_DISPLAY=N uses display :N rather than a free one Xvfb picks.
set -euo pipefail

program=$1 out=${2:-}
test_name="resume test"
source "$(dirname "$0")/in_a_window.sh"
needs Xvfb xdotool import compare sqlite3
start_display
out=${out:-$work}

# Starts the game on a data folder; sets `game` (its pid) and `window`.
start() {
  open_window "$2" "$program" --data-dir "$1" --window 540x960 --seed 11
  [[ -n ${focus:-} ]] && xdotool windowfocus --sync "$window" 2>/dev/null || true
}

press() {
  xdotool key --window "$window" "$1"
}

placements() {
  sqlite3 "$1/progress.db" "SELECT COUNT(*) FROM kv WHERE key GLOB 'record[01]action*' AND key GLOB \
    'record'||(SELECT value FROM kv WHERE key='recordnewest')||'action*';"
}

shot() {
  import -window "$window" "$1"
}

# Differing pixels of two window pictures, where the rows and the hand are.
differing() {
  compare -metric AE -fuzz 12% "$1" "$2" null: 2>&1 | cut -d' ' -f1 || true
}

# Waits, up to a minute, until the command given succeeds.
# Presses the first row's key until the record holds N placements. The game's clock runs
# in fixed frames, so on a loaded machine its introduction lasts longer than on an idle
# one: a press during it does nothing, and is tried again.
place_card() {
  local data=$1 n=$2
  for _ in $(seq 30); do
    press 1
    for _ in $(seq 8); do
      [[ $(placements "$data" 2>/dev/null || echo 0) -ge $n ]] && return 0
      sleep 0.25
    done
  done
  fail "card $n was never placed ($(placements "$data"))"
}

# Whether a picture shows anything: a window not drawn yet is one colour.
drawn() {
  [[ $(convert "$1" -format '%[fx:standard_deviation > 0.02]' info: 2>/dev/null) == 1 ]]
}

# Takes pictures until two in a row agree and show something: the window is drawn, the
# cards have landed and nothing moves.
settle() {
  local to=$1 before=$work/settle-a.png now=$work/settle-b.png
  shot "$before"
  for _ in $(seq 60); do
    sleep 0.5
    shot "$now"
    if drawn "$now" && (( $(differing "$before" "$now") < 50 )); then
      cp "$now" "$to"
      return 0
    fi
    mv "$now" "$before"
  done
  fail "the window never came to rest"
}

data=$work/data
start "$data" "$work/first.err"
place_card "$data" 1
place_card "$data" 2
settle "$out/before-kill.png"
kill -9 "$game"
wait "$game" 2>/dev/null || true

start "$data" "$work/second.err"
settle "$out/after-restart.png"
grep -q "not resumed" "$work/second.err" && fail "not resumed: $(cat "$work/second.err")"
[[ $(placements "$data") == 2 ]] || fail "the record lost its placements ($(placements "$data"))"
kill -9 "$game"
wait "$game" 2>/dev/null || true

# The same deal started afresh: the two cards are not on it.
start "$work/fresh" "$work/fresh.err"
# (its first-level hint keeps moving, so the picture is taken a while after the window is
# drawn, not at rest)
for _ in $(seq 60); do
  shot "$out/fresh-start.png"
  drawn "$out/fresh-start.png" && break
  sleep 0.5
done
sleep 5
shot "$out/fresh-start.png"
kill -9 "$game"

same=$(differing "$out/before-kill.png" "$out/after-restart.png")
other=$(differing "$out/fresh-start.png" "$out/after-restart.png")
echo "resume test: $same pixels differ after the restart, $other from a fresh start of the same deal"
(( other > 2000 )) || fail "a fresh start looks like the resumed level ($other pixels differ): the check sees nothing"
(( same * 4 < other )) || fail "the level does not look as it did before the kill ($same pixels differ)"
echo "resume test: passed"
