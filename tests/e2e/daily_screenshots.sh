#!/usr/bin/env bash
# The daily's deal drawn by the desktop program: the same date from two fresh data folders
# must draw the same picture (both runs take the same --seed, as the level's drifting
# backdrop draws from it) and keep the same deal in their records, also with another seed;
# the next date draws another. Pictures drawn while the machine is busy differ in the
# slots' fading by a few thousand pixels (ImageMagick's compare, at 20% fuzz), a deal of
# another day in tens of thousands: the bound lies between. A malformed date stops it with one line and exit code 2; a
# damaged rotation stops it with a line naming the file and line.
#   daily_screenshots.sh PROGRAM ASSETS
set -uo pipefail
program=$1 assets=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }
command -v compare >/dev/null || { echo "SKIPPED: no ImageMagick compare (tools/setup.sh installs it)"; exit 77; }

shot() {  # DATE NAME [ASSETS] [SEED]: draws the daily of DATE from a fresh data folder
  local code=0
  "$program" --assets "${3:-$assets}" --data-dir "$work/data-$2" --seed "${4:-1}" --daily "$1" \
    --screenshot "$work/$2.png" --after 2 >"$work/$2.out" 2>"$work/$2.err" </dev/null || code=$?
  echo "$code"
}

deal() {  # NAME: the deal its record keeps (level, date, seeds, first-letter turn)
  "$program" --data-dir "$work/data-$1" --export-record "$work/$1.record" 2>>"$work/$1.err" ||
    fail "no record of the daily in $1: $(cat "$work/$1.err")"
  grep -E '^(level|daily|seeds|letters) ' "$work/$1.record"
}

for name in first again other next; do
  date=2027-03-14 seed=1
  [ "$name" = next ] && date=2027-03-15
  [ "$name" = other ] && seed=99
  code=$(shot "$date" "$name" "$assets" "$seed")
  [ "$code" -eq 0 ] || fail "--daily $date exited $code: $(cat "$work/$name.err")"
  [ -s "$work/$name.png" ] || fail "--daily $date wrote no picture"
done
differing() { compare -metric AE -fuzz 20% "$work/$1.png" "$work/$2.png" null: 2>&1 | cut -d' ' -f1; }
same=$(differing first again) next=$(differing first next)
[ "${same%.*}" -lt 8000 ] || fail "the same date drew two different pictures ($same pixels apart)"
[ "${next%.*}" -gt 20000 ] || fail "the next date drew nearly the same picture ($next pixels apart)"
[ "$(deal first)" = "$(deal other)" ] || fail "another seed dealt the same date otherwise: $(deal first) / $(deal other)"
deal first | grep -qx 'daily 2027-03-14' || fail "the record is not marked with its date: $(deal first)"
[ "$(deal first)" = "$(deal next)" ] && fail "the next date kept the same deal"

code=$(shot 2027-02-30 bad)
[ "$code" -eq 2 ] || fail "a date that is no calendar day should exit 2, got $code"
grep -q 'bad date for --daily: "2027-02-30"' "$work/bad.err" || fail "no line naming the bad date: $(cat "$work/bad.err")"
[ -e "$work/data-bad" ] && fail "a bad date should leave no data folder"

cp -r "$assets" "$work/assets"
rm -f "$work/assets/daily/rotation.txt"
printf '# a comment\n23 401\n23 four\n' >"$work/assets/daily/rotation.txt"
code=$(shot 2027-03-14 damaged "$work/assets")
[ "$code" -eq 2 ] || fail "a damaged rotation should exit 2, got $code"
grep -q 'daily/rotation.txt line 3: expected' "$work/damaged.err" ||
  fail "no line naming the rotation's file and line: $(cat "$work/damaged.err")"
echo "the daily's deal draws alike for a date and differs the next day"
