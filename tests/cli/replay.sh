#!/usr/bin/env bash
# replay.sh STUNTLINE DATA: the autopilot plays the panel flow from its first scene with --record; the
# recording played back with --input, same start and seed, must give the same report: scenes and their
# times, the ride's time, score and coins, preferences (but the daily reward's clock stamps), analytics.
set -u
. "$(dirname "$0")/runs.sh"
game=$1 data=$2
rm -rf "$data" && mkdir -p "$data"
run() { play "$1" --flow panel --frames 4200 --seed 5 "${@:2}"; }
run recorded --autoplay --keep-going --record "$data/input.txt"
run replayed --input "$data/input.txt"
grep -q '"outcome": "complete"' "$data/recorded.json" || { echo "the recorded run finished no ride"; exit 1; }
grep -q '^f=[0-9]* axis Vertical 1$' "$data/input.txt" || { echo "the recording holds no throttle"; exit 1; }
same_report "$data/recorded.json" "$data/replayed.json" ||
  { echo "the replay's report differs"; exit 1; }
echo "replay: $(grep -c '^f=' "$data/input.txt") recorded events, the same report"
