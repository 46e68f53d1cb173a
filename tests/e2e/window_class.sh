#!/usr/bin/env bash
# The real desktop program in a window on a virtual X display: its class (WM_CLASS, as xprop
# reads it) must be the StartupWMClass its desktop entry names, so that a dock shows the
# launcher's icon for it and counts it as that launcher's window.
#
#   tests/e2e/window_class.sh PROGRAM DESKTOP_ENTRY
# LEXIDECK_TEST_DISPLAY=N uses display :N rather than a free one Xvfb picks.
set -euo pipefail

program=$1 entry=$2
for tool in Xvfb xdotool xprop; do
  command -v "$tool" >/dev/null || { echo "window class test: skipped, no $tool"; exit 77; }
done
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "window class test: $*" >&2
  exit 1
}

wanted=$(sed -n 's/^StartupWMClass=//p' "$entry")
[[ -n $wanted ]] || fail "$entry names no StartupWMClass"

if [[ -n ${LEXIDECK_TEST_DISPLAY:-} ]]; then
  display=$LEXIDECK_TEST_DISPLAY
  Xvfb ":$display" -screen 0 800x1100x24 -nolisten tcp 2>/dev/null &
  pids+=($!)
  sleep 1
else
  Xvfb -displayfd 3 -screen 0 800x1100x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
  pids+=($!)
  for _ in $(seq 50); do [[ -s $work/display ]] && break; sleep 0.1; done
  display=$(cat "$work/display")
fi
export DISPLAY=":$display"

env -u SDL_VIDEODRIVER -u SDL_VIDEO_X11_WMCLASS "$program" --data-dir "$work/data" --window 270x480 \
  2>"$work/log" &
game=$!
pids+=("$game")
window=$(timeout 20 xdotool search --sync --pid "$game" --onlyvisible 2>/dev/null | head -1) ||
  fail "no window: $(cat "$work/log")"
# WM_CLASS(STRING) = "instance", "class"
got=$(xprop -id "$window" WM_CLASS)
[[ $got == *"\"$wanted\", \"$wanted\""* ]] ||
  fail "the window's class is ${got#*= }, the desktop entry's StartupWMClass is $wanted"
echo "window class test: the window's class is $wanted, as the desktop entry says"
