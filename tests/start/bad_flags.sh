#!/usr/bin/env bash
# The desktop program given a flag it cannot use: it must exit 2 with one line on standard
# error that says what was wrong and points at --help, not the whole usage, and must touch
# no data folder.
#   bad_flags.sh PROGRAM
set -uo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

# Each case: the flags, then a word the message must hold, split by " | ".
cases=(
  "--frobnicate | --frobnicate"
  "--seed | --seed"
  "--seed=abc | abc"
  "--window 10x10 | --window"
  "--after 2 | --screenshot"
)
for c in "${cases[@]}"; do
  flags=${c% | *} word=${c##* | }
  code=0
  # shellcheck disable=SC2086  # the flags are meant to split
  HOME="$work/home" XDG_DATA_HOME="$work/data" "$program" $flags >"$work/out" 2>"$work/err" </dev/null || code=$?
  [ "$code" -eq 2 ] || fail "$flags: exit $code, not 2"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$flags: not one line on stderr: $(cat "$work/err")"
  grep -qF -- "--help" "$work/err" || fail "$flags: no hint to --help: $(cat "$work/err")"
  grep -qF -- "$word" "$work/err" || fail "$flags: the message does not name $word: $(cat "$work/err")"
  [ ! -s "$work/out" ] || fail "$flags: wrote to standard output"
  [ ! -e "$work/data" ] && [ ! -e "$work/home" ] || fail "$flags: made a data folder"
done
# --help itself still prints the whole usage, on standard output.
"$program" --help >"$work/out" || fail "--help failed"
grep -q -- "--data-dir" "$work/out" || fail "--help does not list --data-dir"
echo "bad flags: ${#cases[@]} cases, each one line with a hint"
