#!/usr/bin/env bash
# The real desktop program in a window on a virtual X display: its class (WM_CLASS, as xprop
# reads it) must be the StartupWMClass its desktop entry names, so that a dock shows the
# launcher's icon for it and counts it as that launcher's window.
#
#   tests/e2e/window_class.sh PROGRAM DESKTOP_ENTRY
# LEXIDECK_TEST_DISPLAY=N uses display :N rather than a free one Xvfb picks.
set -euo pipefail

program=$1 entry=$2
test_name="window class test"
source "$(dirname "$0")/in_a_window.sh"
needs Xvfb xdotool xprop

wanted=$(sed -n 's/^StartupWMClass=//p' "$entry")
[[ -n $wanted ]] || fail "$entry names no StartupWMClass"

start_display

open_window "$work/log" env -u SDL_VIDEODRIVER -u SDL_VIDEO_X11_WMCLASS "$program" --data-dir "$work/data" \
  --window 270x480
# WM_CLASS(STRING) = "instance", "class"
got=$(xprop -id "$window" WM_CLASS)
[[ $got == *"\"$wanted\", \"$wanted\""* ]] ||
  fail "the window's class is ${got#*= }, the desktop entry's StartupWMClass is $wanted"
echo "window class test: the window's class is $wanted, as the desktop entry says"
