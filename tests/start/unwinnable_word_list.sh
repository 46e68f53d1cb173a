#!/usr/bin/env bash
# The desktop program on a copy of the assets whose full word list lost its line ends, and
# then whose common list did too: it must stop before it starts, with exit code 2 and one
# message naming the list and what it lacks, and write nothing to its data folder.
#   unwinnable_word_list.sh PROGRAM ASSETS
set -uo pipefail
program=$1 assets=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$assets" "$work/assets"
fail() { echo "FAILED: $*" >&2; exit 1; }

run() {
  local code=0
  "$program" --assets "$work/assets" --data-dir "$work/data" --screenshot "$work/shot.png" --after 0 \
    >"$work/out.txt" 2>"$work/err.txt" </dev/null || code=$?
  echo "$code"
}

# The full list as one line; the common list still holds words for every row and letter,
# so the game can be won on it and starts.
tr -d '\n' <"$assets/Text/words.txt" >"$work/assets/Text/words.txt"
code=$(run)
[ "$code" -eq 0 ] || fail "with the common list intact the game should start; it exited $code: $(cat "$work/err.txt")"

# Both lists as one line each: no row can be built.
tr -d '\n' <"$assets/Text/commonwords.txt" >"$work/assets/Text/commonwords.txt"
rm -rf "$work/data" "$work/shot.png"
code=$(run)
[ "$code" -eq 2 ] || fail "expected exit code 2, got $code: $(cat "$work/err.txt")"
want='word list "Text/words" (Text/words.txt under the assets folder) has no 3-letter words, which level 1 needs (the whole list is one line: were its line ends lost?)'
grep -qF "$want" "$work/err.txt" || fail "the message does not say what the list lacks: $(cat "$work/err.txt")"
[ "$(grep -c . "$work/err.txt")" -le 3 ] || fail "more than a few lines: $(cat "$work/err.txt")"
[ ! -e "$work/shot.png" ] || fail "the game ran on lists that cannot serve it"
[ -z "$(ls -A "$work/data" 2>/dev/null)" ] || fail "it wrote to its data folder: $(ls -A "$work/data")"
echo "1 passed, 0 failed"
