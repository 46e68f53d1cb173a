#!/usr/bin/env bash
# Runs one fuzz target for a bounded time over a scratch copy of its seed corpus (the
# committed corpus stays as it is) and prints how many inputs it ran.
#   run_fuzzer.sh TARGET CORPUS FINDINGS SECONDS
set -euo pipefail
target=$1 corpus=$2 findings=$3 seconds=$4
work=$(mktemp -d)
trap 'rm -rf "$work" "$work.log"' EXIT
mkdir -p "$findings"
cp -r "$corpus"/. "$work"/
"$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
  -artifact_prefix="$findings"/ "$work" 2>"$work.log" || status=$?
grep -E '^stat::number_of_executed_units|^Done' "$work.log" || true
if [[ ${status:-0} -ne 0 ]]; then
  tail -n 60 "$work.log"
  echo "fuzz: $(basename "$target") found a fault; the input is in $findings" >&2
  exit 1
fi
