#!/bin/sh
# Makes the names' deny list (assets/leaderboard/name_deny.txt) from the word lists' deny
# list: every word a name may not be or hold, lower case, one a line.
set -e
here=$(dirname "$0")
out="$here/../assets/leaderboard/name_deny.txt"
{
    echo "# Names the leaderboard refuses: a name that is one of these words, or whose words are,"
    echo "# or that holds one of five letters or more. Made by tools/make_name_deny.sh from"
    echo "# tools/wordlist_deny.txt; edit that list and run the script again."
    grep -v '^#' "$here/wordlist_deny.txt" | tr 'A-Z' 'a-z' | grep -E '^[a-z]+$' | sort -u
} > "$out"
