#!/usr/bin/env bash
# Makes assets/Text/meanings.txt.gz from WordNet 3.0 (Debian package "wordnet-base"): for every
# word of assets/Text/words.txt that WordNet knows, itself or through its base form, its part
# of speech and a short gloss of its most common sense. Glosses holding a word of
# tools/wordlist_deny.txt are left out, and so are the meanings of those words themselves.
# The logic is in tools/meanings.py (Python 3, standard library only).
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
wordnet="${WORDNET_DIR:-/usr/share/wordnet}"
out="$root/assets/Text"

if [ ! -f "$wordnet/index.noun" ]; then
  echo "make_meanings: no WordNet database at $wordnet; install Debian's wordnet-base package (or set WORDNET_DIR)" >&2
  exit 1
fi
command -v python3 > /dev/null || { echo "make_meanings: needs python3" >&2; exit 1; }

python3 "$here/meanings.py" "$wordnet" "$out/words.txt" "$here/wordlist_deny.txt" "$out/meanings.txt.gz"

# WordNet's licence asks for its notice to travel with every copy: the upstream paragraph of
# the package's copyright file.
copyright="${WORDNET_COPYRIGHT:-/usr/share/doc/wordnet-base/copyright}"
if [ -f "$copyright" ]; then
  awk '/^Files: \*/{on=1} /^Files: debian/{on=0} on' "$copyright" > "$out/WORDNET-LICENSE"
fi
