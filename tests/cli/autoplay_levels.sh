#!/usr/bin/env bash
# autoplay_levels.sh GAME DATA_DIR [PREFS_DB]: lets the autopilot ride every framework level, one process
# each and several at once, prints a table of the rides and fails unless every ride ends "complete" and
# every process exits cleanly. Each ride starts from a copy of PREFS_DB (say, a store fully bought) if given.
set -u
usage="usage: autoplay_levels.sh GAME DATA_DIR [PREFS_DB] (GAME: the stuntline executable; DATA_DIR is emptied first)"
if [ "${1:-}" = "--help" ]; then
  echo "$usage"
  exit 0
fi
if [ $# -lt 2 ] || [ $# -gt 3 ]; then
  echo "$usage" >&2
  exit 2
fi
game=$1 data=$2 prefs=${3:-}
rm -rf "$data" && mkdir -p "$data" || exit 1
if [ -n "$prefs" ]; then
  for world in Airport Forest Water; do
    for n in $(seq 1 20); do mkdir -p "$data/${world}Level_$n" && cp "$prefs" "$data/${world}Level_$n/prefs.db" || exit 1; done
  done
fi
levels=()
for world in Airport Forest Water; do
  for n in $(seq 1 20); do levels+=("${world}Level_$n"); done
done
export game data
# As many rides at once as the cores, but no more than the test reserved from ctest (STUNTLINE_RIDES_AT_ONCE).
at_once=$(nproc)
[ -n "${STUNTLINE_RIDES_AT_ONCE:-}" ] && [ "$STUNTLINE_RIDES_AT_ONCE" -lt "$at_once" ] && at_once=$STUNTLINE_RIDES_AT_ONCE
printf '%s\n' "${levels[@]}" | xargs -P "$at_once" -n 1 sh -c \
  '"$game" --flow framework --scene "$1" --headless --autoplay --data-dir "$data/$1" --report "$data/$1.json" \
     > "$data/$1.log" 2>&1; echo $? > "$data/$1.exit"' ride
field() { grep -Eo "\"$1\": *[^,}]*" "$2" | head -n 1 | sed -E 's/.*: *"?([^"]*)"?/\1/'; }
row() { printf '%-16s %-9s %9s %6s %6s %9s %5s\n' "$@"; }
failed=0
row level outcome time/s score coins respawns exit
for level in "${levels[@]}"; do
  report="$data/$level.json"
  outcome=none time=- score=- coins=- respawns=-
  if [ -s "$report" ]; then
    outcome=$(field outcome "$report")
    time=$(printf '%.3f' "$(field race_time "$report")") score=$(printf '%.0f' "$(field race_score "$report")")
    coins=$(field earned_currency "$report") respawns=$(field respawns "$report")
  fi
  code=$(cat "$data/$level.exit" 2>/dev/null)
  row "$level" "${outcome:-none}" "$time" "$score" "$coins" "$respawns" "${code:--}"
  if [ "$outcome" != complete ] || [ "$code" != 0 ]; then
    failed=$((failed + 1))
    tail -n 3 "$data/$level.log" | sed 's/^/    /'
  fi
done
echo "$failed of ${#levels[@]} rides not complete or not cleanly ended"
[ "$failed" -eq 0 ]
