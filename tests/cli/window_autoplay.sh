#!/usr/bin/env bash
# window_autoplay.sh STUNTLINE DATA FLOW: the autopilot plays FLOW in a window (the offscreen driver, on the
# wall clock) from build index 0 to a finished ride. There no full-screen ad closes by itself: the autopilot
# has to close each as a player does, so the run must pass at least one interstitial on its way to the ride.
set -u
game=$1 data=$2 flow=$3
rm -rf "$data" && mkdir -p "$data"
SDL_VIDEODRIVER=offscreen timeout 300 "$game" --flow "$flow" --autoplay --seed 3 --seconds 150 \
  --data-dir "$data/run" --report "$data/run.json" >"$data/run.out" 2>&1
status=$?
fail() { echo "$flow: $1"; tail -20 "$data/run.out"; exit 1; }
[ "$status" -eq 0 ] || fail "the windowed run ended with status $status"
report=$(tr -d '\n' <"$data/run.json")
grep -Eq '"rides": \[ *\{[^}]*"outcome": "complete"' <<<"$report" || fail "no finished ride within 150 s"
shown=$(grep -Eo '"format": "interstitial"' <<<"$report" | wc -l)
[ "$shown" -gt 0 ] || fail "no interstitial on the way, so none was closed"
echo "$flow: a finished ride in the window, past $shown interstitial(s)"
