# Sourced by the tests that run the desktop program in a real window: a virtual X display of
# their own, a scratch folder, and at exit every program they started killed and the folder
# removed.
#
#   test_name="resume test"
#   source "$(dirname "$0")/in_a_window.sh"
#   needs Xvfb xdotool ...   # skipped (exit 77) when one is missing
#   start_display            # sets work, exports DISPLAY
#   open_window LOG PROGRAM ARGS...   # sets game (its pid) and window
#
# LEXIDECK_TEST_DISPLAY=N uses display :N rather than a free one Xvfb picks.

fail() {
  echo "$test_name: $*" >&2
  exit 1
}

needs() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "$test_name: skipped, no $tool"; exit 77; }
  done
}

pids=()
cleanup() {
  for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null || true; done
  rm -rf "$work"
}

start_display() {
  work=$(mktemp -d)
  trap cleanup EXIT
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
}

# Starts the command given with its standard error in LOG and waits for its window.
open_window() {
  local log=$1
  shift
  "$@" 2>"$log" &
  game=$!
  pids+=("$game")
  window=$(timeout 20 xdotool search --sync --pid "$game" --onlyvisible 2>/dev/null | head -1) ||
    fail "no window: $(cat "$log")"
}
