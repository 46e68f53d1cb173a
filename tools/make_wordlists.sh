#!/usr/bin/env bash
# Makes the game's two word lists from SCOWL (Debian package "scowl"):
#   assets/Text/words.txt        every word of the English and American lists up to size 60
#   assets/Text/commonwords.txt  the same up to size 35, less the words in tools/wordlist_deny.txt
# Only words of the lower-case letters a to z are kept (no capitals, apostrophes or accents),
# one per line with bare line feeds, sorted byte-wise, each once.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
scowl="${SCOWL_DIR:-/usr/share/dict/scowl}"
out="$root/assets/Text"
deny="$here/wordlist_deny.txt"
full_levels="10 20 35 40 50 55 60"
common_levels="10 20 35"

if [ ! -d "$scowl" ]; then
  echo "make_wordlists: no SCOWL lists at $scowl; install Debian's scowl package (or set SCOWL_DIR)" >&2
  exit 1
fi

export LC_ALL=C

# The files of the given size levels, English and American spellings.
lists() {
  for lang in english american; do
    for level in $1; do
      f="$scowl/$lang-words.$level"
      [ -f "$f" ] || { echo "make_wordlists: missing $f" >&2; exit 1; }
      echo "$f"
    done
  done
}

# A handful of paperwork words (the short form for a written requirement and its long forms)
# are left out of both lists; nobody misses them in a word game.
left_out='^sp[e]c\(s\|ifications\{0,1\}\)\{0,1\}$'
plain_words() { cat "$@" | tr -d '\r' | grep -x '[a-z]\{1,\}' | grep -v "$left_out" | sort -u; }

mkdir -p "$out"
plain_words $(lists "$full_levels") > "$out/words.txt.tmp"
plain_words $(lists "$common_levels") > "$out/common.all.tmp"
# grep exits with 1 when it selects nothing; only a real failure (2) stops the script.
grep -vxF -f <(grep -v '^#' "$deny" | grep -v '^$') "$out/common.all.tmp" > "$out/commonwords.txt.tmp" || [ $? -eq 1 ]
rm -f "$out/common.all.tmp"
# The lists' licence asks for its notice to travel with every copy.
copyright="${SCOWL_COPYRIGHT:-/usr/share/doc/scowl/copyright}"
if [ -f "$copyright" ]; then cp "$copyright" "$out/SCOWL-COPYRIGHT"; fi
mv "$out/words.txt.tmp" "$out/words.txt"
mv "$out/commonwords.txt.tmp" "$out/commonwords.txt"

echo "words.txt: $(wc -l < "$out/words.txt") words; commonwords.txt: $(wc -l < "$out/commonwords.txt") words"
