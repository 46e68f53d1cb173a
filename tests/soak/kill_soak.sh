#!/usr/bin/env bash
# Kill soak: the headless winner plays the real game on one save and is killed with SIGKILL
# at random moments, half of the time just after it announces a winning tap, so that some
# kills land in the middle of saving a win. After every kill the save must pass SQLite's
# integrity check, hold only the game's keys (the eleven of progress, the statistics and the
# settings) with integer values in range, have nothing gone backwards, and show each win
# whole: the winner buys nothing, so score, currency and the coins the statistics count move
# together, exactly when the finished levels and the levels won do.
#
#   tests/soak/kill_soak.sh WINNER ASSETS [KILLS] [SEED]
set -euo pipefail

winner=$1 assets=$2 kills=${3:-100} seed=${4:-$RANDOM}
RANDOM=$seed
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
db=$data/progress.db
echo "soak: $kills kills, seed $seed"

fail() {
  echo "soak: kill $i (seed $seed): $*" >&2
  echo "soak: the save was:" >&2
  sqlite3 "$db" "SELECT key, value FROM kv ORDER BY key;" >&2 || true
  exit 1
}

known="totalplayercurrency totalplayerscorekey levelsfinishedkey lastbackgroundkey
lastknownscoreinrankprogresskey tutorialbasicskey tutorialearlycollectkey tutorialjokerkey
tutorialtargetkey tutorialunknownwordkey lastfirstletterusedkey"
# The statistics (the ten longest words are two packed integers each) and the settings.
growing="statslevelswonkey statslevelslostkey statsbeststreakkey statswordscollectedkey statsbestlevelscorekey
statscoinsearnedkey"
known+=" $growing statswinstreakkey settingsvolumekey settingshapticskey settingsreducemotionkey
settingscoloursafekey settingsfullscreenkey"
for n in 0 1 2 3 4 5 6 7 8 9; do known+=" statslongword${n}key statslongword${n}restkey"; done
# The leaderboard's view of the latest finished level, written in the win's own transaction.
known+=" boardlastlevelkey boardlastwonkey boardlastwordskey boardlastcardskey boardlastjokerskey"
declare -A before=()
after_win=0 at_random=0 advanced=0 replayed=0

# Runs the winner until it is killed: after a random time, or just after a winning tap.
run_and_kill() {
  local log=$data/winner.err
  if (( RANDOM % 2 )); then
    coproc W { exec "$winner" --data-dir "$data" --assets "$assets" --seed "$RANDOM" 2>"$log"; }
    local pid=$W_PID line
    while read -r -t 30 line <&"${W[0]}"; do
      [[ $line == WINTAP ]] || continue
      (( RANDOM % 4 == 0 )) || continue  # not always the first win of the run
      (( RANDOM % 3 )) && sleep "0.00$(( RANDOM % 10 ))"
      after_win=$(( after_win + 1 ))
      break
    done
    kill -9 "$pid" 2>/dev/null || fail "the winner had stopped by itself: $(cat "$log")"
    wait "$pid" 2>/dev/null || true
  else
    "$winner" --data-dir "$data" --assets "$assets" --seed "$RANDOM" >/dev/null 2>"$log" &
    local pid=$!
    at_random=$(( at_random + 1 ))
    sleep "$(( RANDOM % 2 )).$(( RANDOM % 1000 ))"
    kill -9 "$pid" 2>/dev/null || fail "the winner had stopped by itself: $(cat "$log")"
    wait "$pid" 2>/dev/null || true
  fi
  if grep -E 'damaged|could not save|cannot' "$log" >&2; then fail "the winner reported a fault"; fi
}

check_save() {
  [[ -f $db ]] || return 0  # killed before the first write
  ls "$data" | grep -q 'damaged' && fail "a save was set aside as damaged"
  local ok
  ok=$(sqlite3 "$db" "PRAGMA integrity_check;") || fail "sqlite3 cannot read the save"
  [[ $ok == ok ]] || fail "integrity check: $ok"
  declare -A now=()
  local key value type
  while IFS='|' read -r key value type; do
    [[ " ${known//$'\n'/ } " == *" $key "* || $key =~ ^record([01][a-z]+[0-9]*|newest)$ ]] || fail "unknown key $key"
    [[ $type == integer ]] || fail "$key holds a $type"
    now[$key]=$value
  done < <(sqlite3 "$db" "SELECT key, value, typeof(value) FROM kv;")
  local levels=${now[levelsfinishedkey]:-0} score=${now[totalplayerscorekey]:-0} coins=${now[totalplayercurrency]:-0}
  local last=${now[lastknownscoreinrankprogresskey]:-0}
  (( levels >= 0 && levels <= 2147483647 )) || fail "levels finished $levels out of range"
  (( score >= 0 && score <= 2147483647 && coins >= 0 && coins <= 2147483647 )) || fail "score $score or currency $coins out of range"
  (( score == coins )) || fail "score $score and currency $coins landed apart"
  (( score >= 50 * levels )) || fail "score $score is short of $levels levels' worth"
  (( last >= 0 && last <= score )) || fail "rank panel score $last out of range"
  if [[ ${now[boardlastwonkey]:-0} == 1 ]]; then
    (( ${now[boardlastlevelkey]:-0} == levels )) ||
      fail "the board's last won level ${now[boardlastlevelkey]:-0} landed apart from $levels levels finished"
  fi
  (( ${now[lastbackgroundkey]:-0} >= -1 && ${now[lastbackgroundkey]:-0} < 3 )) || fail "background index out of range"
  (( ${now[lastfirstletterusedkey]:-0} >= 0 && ${now[lastfirstletterusedkey]:-0} <= 15 )) || fail "first-letter position out of range"
  for key in $growing; do
    value=${now[$key]:-0}
    (( value >= 0 && value <= 2147483647 )) || fail "$key is $value"
    (( value >= ${before[$key]:-0} )) || fail "$key went back"
  done
  (( ${now[statslevelswonkey]:-0} == levels )) || fail "levels won ${now[statslevelswonkey]:-0} landed apart from levels finished $levels"
  (( ${now[statscoinsearnedkey]:-0} == coins )) || fail "coins earned ${now[statscoinsearnedkey]:-0} landed apart from currency $coins"
  for key in tutorialbasicskey tutorialearlycollectkey tutorialjokerkey tutorialtargetkey tutorialunknownwordkey; do
    value=${now[$key]:-0}
    (( value == 0 || value == 1 )) || fail "$key is $value"
    (( value >= ${before[$key]:-0} )) || fail "$key went back"
  done
  local was_levels=${before[levelsfinishedkey]:-0} was_score=${before[totalplayerscorekey]:-0}
  (( levels >= was_levels && score >= was_score && last >= ${before[lastknownscoreinrankprogresskey]:-0} )) ||
    fail "went backwards: levels $was_levels -> $levels, score $was_score -> $score"
  (( (levels > was_levels) == (score > was_score) )) ||
    fail "a win landed in part: levels $was_levels -> $levels, score $was_score -> $score"
  (( levels > was_levels )) && advanced=$(( advanced + 1 ))
  before=()
  for key in "${!now[@]}"; do before[$key]=${now[$key]}; done
  # The level records read whole and play again as they were played.
  local records
  records=$("$winner" --data-dir "$data" --assets "$assets" --check-records 2>"$data/check.err") ||
    fail "a level record: $(cat "$data/check.err")"
  [[ $records == "records "* ]] || fail "the records' check said: $records"
  replayed=$(( replayed + ${records#records } ))
}

for (( i = 1; i <= kills; i++ )); do
  run_and_kill
  check_save
done
echo "soak: $kills kills ($after_win just after a winning tap, $at_random at a random moment), save sound after" \
  "each; $advanced runs saved progress, ${before[levelsfinishedkey]:-0} levels finished in all, score ${before[totalplayerscorekey]:-0};" \
  "$replayed level records played again"
