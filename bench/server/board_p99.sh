#!/usr/bin/env bash
# The leaderboard server's benchmark with its board on PostgreSQL: a PostgreSQL of its own in
# a temporary folder (listening on a Unix socket there only, stopped at the end), 1 M runs
# loaded into it, then bench_server's figures.
#   bench/server/board_p99.sh [BENCH_SERVER] [extra bench_server flags...]
set -euo pipefail
bench=${1:-build/default/bench/bench_server}
shift || true
initdb=$(ls /usr/lib/postgresql/*/bin/initdb 2>/dev/null | sort -V | tail -n 1)
if [[ -z "$initdb" ]]; then
  echo "board_p99: PostgreSQL is not installed (Debian's postgresql package)" >&2
  exit 1
fi
bin=$(dirname "$initdb")
folder=$(mktemp -d)
chmod 755 "$folder"
as=()
if [[ $(id -u) -eq 0 ]]; then  # PostgreSQL does not run as root
  chown nobody: "$folder"
  as=(runuser -u nobody --)
fi
"${as[@]}" "$bin/initdb" -D "$folder/data" -U lexideck --auth=trust -E UTF8 >/dev/null
"${as[@]}" "$bin/pg_ctl" -D "$folder/data" -w -l "$folder/log" \
  -o "-k $folder -c listen_addresses='' -c shared_buffers=256MB" start >/dev/null
trap '"${as[@]}" "$bin/pg_ctl" -D "$folder/data" -w -m fast stop >/dev/null; rm -rf "$folder"' EXIT
"$bench" --postgresql "postgresql:///postgres?host=$folder&user=lexideck" "$@"
