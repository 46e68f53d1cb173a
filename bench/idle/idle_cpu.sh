#!/usr/bin/env bash
# How much of a core the game uses when nobody touches it, in a real window under Xvfb:
# ten seconds on the menu, then ten seconds on a level (past the tutorials, so no hint
# shows), each with the share of one core the process took and the frames it put on screen.
# A third phase drags a card across the level to see the frame rate held while playing.
# First, the same is measured of a reference: a plain window presenting sixty frames a
# second (bench_idle_reference), and each phase prints its share and rate against it.
#
#   bench/idle/idle_cpu.sh [path/to/lexideck]      (default: build/default/lexideck)
#
# Needs Xvfb, xdotool and sqlite3. Set SECONDS_EACH to measure longer, SNAP=FILE.png to
# capture the window once mid-drag (with ImageMagick's import) and see the card in hand,
# DISPLAY_NUMBER to use that X display number rather than the first free one.
set -euo pipefail

here=$(cd "$(dirname "$0")/../.." && pwd)
game=${1:-$here/build/default/lexideck}
seconds=${SECONDS_EACH:-10}
assets=$here/assets
for tool in Xvfb xdotool sqlite3; do
    command -v "$tool" >/dev/null || { echo "idle_cpu: $tool is needed (apt-get install xvfb xdotool sqlite3)" >&2; exit 2; }
done
[ -x "$game" ] || { echo "idle_cpu: no game at $game (build it first)" >&2; exit 2; }
reference=$(dirname "$game")/bench/bench_idle_reference
[ -x "$reference" ] || { echo "idle_cpu: no reference at $reference (build bench_idle_reference)" >&2; exit 2; }

work=$(mktemp -d)
xvfb_pid=""
game_pid=""
finish() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT

# A display number nobody is using.
display=""
for n in ${DISPLAY_NUMBER:-} $(seq 90 140); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "idle_cpu: no free X display number" >&2; exit 2; }
Xvfb "$display" -screen 0 720x1280x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
sleep 1
export DISPLAY=$display

# Progress past the tutorials: a level with nothing to point out.
data=$work/data
mkdir -p "$data"
"$game" --assets "$assets" --data-dir "$data" --screenshot "$work/first.png" >/dev/null 2>&1
sqlite3 "$data/progress.db" "INSERT OR REPLACE INTO kv(key, value) VALUES('levelsfinishedkey', 20);"

ticks_per_second=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$game_pid/stat"; }
# A game that cannot count its frames (an older build) shows a dash.
counts_frames=0
frames_presented() {
    [ "$counts_frames" = 1 ] || { echo -1; return; }
    local before
    before=$(grep -c 'frames presented' "$work/stderr" || true)
    kill -USR1 "$game_pid"
    # A game at rest reads the request when it next wakes: within a second.
    for _ in $(seq 1 150); do
        [ "$(grep -c 'frames presented' "$work/stderr" || true)" -gt "$before" ] && break
        sleep 0.02
    done
    grep 'frames presented' "$work/stderr" | tail -1 | sed -E 's/.*frames presented: ([0-9]+).*/\1/'
}
# The game's runs of its loop so far (each runs the frames it owes), from the same report; the
# reference runs once a frame it presents.
game_runs() {
    [ "$counts_frames" = 1 ] || { echo -1; return; }
    local line
    line=$(grep 'frames presented' "$work/stderr" | tail -1)
    case $line in
        *"game runs: "*) echo "$line" | sed -E 's/.*game runs: ([0-9]+).*/\1/' ;;
        *) echo "$line" | sed -E 's/.*frames presented: ([0-9]+).*/\1/' ;;
    esac
}
# Prints: name, share of a core, frames presented, frames a second, and the share and rate
# against the reference's (once it is measured).
ref_share=""
ref_rate=""
measure() {
    local name=$1 action=${2:-}
    local t0 f0 r0 t1 f1 r1 start end
    f0=$(frames_presented); r0=$(game_runs); t0=$(cpu_ticks); start=$(date +%s.%N)
    if [ -n "$action" ]; then "$action"; else sleep "$seconds"; fi
    f1=$(frames_presented); r1=$(game_runs); t1=$(cpu_ticks); end=$(date +%s.%N)
    [ "$f0" -lt 0 ] && f1=$((f0 - 0)) && f0=0
    read -r share rate runs < <(awk -v t="$((t1 - t0))" -v hz="$ticks_per_second" -v f="$(( f0 < 0 ? -1 : f1 - f0 ))" \
        -v r="$(( r0 < 0 ? -1 : r1 - r0 ))" -v s="$start" -v e="$end" \
        'BEGIN { d = e - s; printf "%.4f %.2f %.2f\n", t / hz / d, f < 0 ? -1 : f / d, r < 0 ? -1 : r / d }')
    awk -v n="$name" -v share="$share" -v rate="$rate" -v runs="$runs" -v rs="$ref_share" -v rr="$ref_rate" 'BEGIN {
        line = sprintf("%-9s %5.1f%% of a core  ", n, 100 * share)
        line = line (rate < 0 ? "(frames not counted)" : sprintf("%5.1f frames a second, %5.1f runs", rate, runs))
        if (rs != "" && rs > 0) line = line sprintf("   %.3f of the reference'"'"'s share", share / rs)
        if (rr != "" && rr > 0 && rate >= 0) line = line sprintf(", %.3f of its frames, runs %.3f of them", rate / rr, runs / rr)
        print line }'
}

"$reference" 2>"$work/stderr" &
game_pid=$!
counts_frames=1
sleep 2
measure reference
ref_share=$share
ref_rate=$rate
kill "$game_pid"; wait "$game_pid" 2>/dev/null || true

LEXIDECK_IDLE_REPORT=1 "$game" --assets "$assets" --data-dir "$data" --seed 7 2>"$work/stderr" &
game_pid=$!
counts_frames=0
grep -q 'frames presented' "$game" && counts_frames=1

window=""
for _ in $(seq 1 100); do
    window=$(xdotool search --pid "$game_pid" --name Lexideck 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "idle_cpu: the game's window did not appear" >&2; cat "$work/stderr" >&2; exit 1; }
read -r width height < <(xdotool getwindowgeometry "$window" | awk '/Geometry/ { split($2, g, "x"); print g[1], g[2] }')
at() { xdotool mousemove --window "$window" "$(awk -v f="$1" -v w="$width" 'BEGIN{printf "%d", f * w}')" \
                                           "$(awk -v f="$2" -v h="$height" 'BEGIN{printf "%d", f * h}')"; }

sleep 3                              # the start-up fade and the menu's first frames
xdotool mousemove 719 1279           # the pointer rests outside the window
measure menu

at 0.5 0.69; xdotool click 1          # the menu's play button
xdotool mousemove 719 1279
sleep 6                              # the level's intro and the cards dealt
measure level

xdotool key Escape                    # the pause panel: nothing moves
sleep 2
measure paused
xdotool key Escape
sleep 1

# The hand's face-up card (right of the deck) picked up and moved about the board for the
# phase's length.
drag() {
    local end=$(( $(date +%s) + seconds ))
    at 0.6 0.845; xdotool mousedown 1
    while [ "$(date +%s)" -lt "$end" ]; do
        for f in 0.83 0.80 0.77 0.74 0.71 0.68 0.71 0.74 0.77 0.80; do at 0.6 "$f"; sleep 0.05; [ -n "${SNAP:-}" ] && import -window "$window" "$SNAP" && SNAP=""; done
    done
    at 0.6 0.845; xdotool mouseup 1
}
measure dragging drag
