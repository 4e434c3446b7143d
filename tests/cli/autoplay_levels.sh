#!/usr/bin/env bash
# autoplay_levels.sh GAME DATA_DIR: lets the autopilot ride every framework level, one process each and
# several at once, prints a table of the rides and fails unless every ride ends "complete".
set -u
if [ $# -ne 2 ] || [ "$1" = "--help" ]; then
  echo "usage: autoplay_levels.sh GAME DATA_DIR (GAME: the stuntline executable)" >&2
  exit 2
fi
game=$1 data=$2
rm -rf "$data" && mkdir -p "$data" || exit 1
levels=()
for world in Airport Forest Water; do
  for n in $(seq 1 20); do levels+=("${world}Level_$n"); done
done
export game data
printf '%s\n' "${levels[@]}" | xargs -P "$(nproc)" -n 1 sh -c \
  '"$game" --flow framework --scene "$1" --headless --autoplay --data-dir "$data/$1" --report "$data/$1.json" \
     > "$data/$1.log" 2>&1' ride
field() { grep -Eo "\"$1\": *[^,}]*" "$2" | head -n 1 | sed -E 's/.*: *"?([^"]*)"?/\1/'; }
failed=0
printf '%-16s %-9s %9s %6s %9s\n' level outcome time/s score respawns
for level in "${levels[@]}"; do
  report="$data/$level.json"
  outcome=none time=- score=- respawns=-
  if [ -s "$report" ]; then
    outcome=$(field outcome "$report")
    time=$(printf '%.3f' "$(field race_time "$report")") score=$(printf '%.0f' "$(field race_score "$report")")
    respawns=$(field respawns "$report")
  fi
  printf '%-16s %-9s %9s %6s %9s\n' "$level" "${outcome:-none}" "$time" "$score" "$respawns"
  [ "$outcome" = complete ] || failed=$((failed + 1))
  [ -s "$report" ] || tail -n 3 "$data/$level.log" | sed 's/^/    /'
done
echo "$failed of ${#levels[@]} rides not complete"
[ "$failed" -eq 0 ]
