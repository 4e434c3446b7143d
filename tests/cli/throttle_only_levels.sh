#!/usr/bin/env bash
# throttle_only_levels.sh GAME DATA_DIR INPUT: rides every framework level holding the throttle and nothing
# else (the scripted INPUT), one process each and several at once, and prints a table of the rides. Levels 1
# and 2 of each world ask for nothing more and must be finished without a crash; from level 3 on each asks
# for a skill (braking, waiting, easing off), so a throttle-only ride must crash there at least once.
set -u
usage="usage: throttle_only_levels.sh GAME DATA_DIR INPUT (GAME: the stuntline executable; DATA_DIR is emptied first)"
if [ "${1:-}" = "--help" ]; then
  echo "$usage"
  exit 0
fi
if [ $# -ne 3 ]; then
  echo "$usage" >&2
  exit 2
fi
game=$1 data=$2 input=$3
rm -rf "$data" && mkdir -p "$data" || exit 1
levels=()
for world in Airport Forest Water; do
  for n in $(seq 1 20); do levels+=("${world}Level_$n"); done
done
export game data input
# As many rides at once as the cores, but no more than the test reserved from ctest (STUNTLINE_RIDES_AT_ONCE).
at_once=$(nproc)
[ -n "${STUNTLINE_RIDES_AT_ONCE:-}" ] && [ "$STUNTLINE_RIDES_AT_ONCE" -lt "$at_once" ] && at_once=$STUNTLINE_RIDES_AT_ONCE
printf '%s\n' "${levels[@]}" | xargs -P "$at_once" -n 1 sh -c \
  '"$game" --flow framework --scene "$1" --headless --seconds 150 --input "$input" --data-dir "$data/$1" \
     --report "$data/$1.json" > "$data/$1.log" 2>&1; echo $? > "$data/$1.exit"' ride
field() { grep -Eo "\"$1\": *[^,}]*" "$2" | head -n 1 | sed -E 's/.*: *"?([^"]*)"?/\1/'; }
row() { printf '%-16s %-9s %9s %8s %5s %s\n' "$@"; }
wrong=0
row level outcome time/s respawns exit expected
for level in "${levels[@]}"; do
  report="$data/$level.json"
  outcome=none time=- respawns=-
  if [ -s "$report" ]; then
    outcome=$(field outcome "$report")
    time=$(printf '%.3f' "$(field race_time "$report")") respawns=$(field respawns "$report")
  fi
  code=$(cat "$data/$level.exit" 2>/dev/null)
  clean=no
  [ "$outcome" = complete ] && [ "$respawns" = 0 ] && clean=yes
  if [ "${level##*_}" -le 2 ]; then expected="finished clean" want=yes; else expected="a crash" want=no; fi
  row "$level" "${outcome:-none}" "$time" "$respawns" "${code:--}" "$expected"
  if [ "$clean" != "$want" ] || [ "$code" != 0 ]; then
    wrong=$((wrong + 1))
    tail -n 3 "$data/$level.log" | sed 's/^/    /'
  fi
done
echo "$wrong of ${#levels[@]} throttle-only rides not as the levels ask"
[ "$wrong" -eq 0 ]
