#!/usr/bin/env bash
# killed_runs.sh STUNTLINE DATA RUNS: whole game runs killed (SIGKILL) at random moments never damage the
# preferences: after each kill the game opens them with no error, nothing is moved aside, and every key
# stored by the runs before is still there.
set -u
game=$1 data=$2 runs=$3
rm -rf "$data"
mkdir -p "$data"
fail() { printf '%s\n' "$1"; tail -20 "$data/out.log"; exit 1; }
# The keys of a report's "prefs" object, one a line.
pref_keys() { sed -n '/"prefs": {/,/^  }/p' "$1" | sed -n 's/^    "\([^"]*\)":.*/\1/p' | sort; }
# The player's coins: rides pay and the autopilot buys nothing, so they never go down.
coins() { sed -n 's/^    "TotalCoins": \([0-9]*\).*/\1/p' "$1"; }

started=$(date +%s%N)
"$game" --flow panel --headless --autoplay --data-dir "$data/game" --report "$data/base.json" >"$data/out.log" 2>&1 ||
  fail "the first run failed"
# Kills land anywhere in a run as long as the first one: start-up, splash, menu or the ride.
span_ms=$((($(date +%s%N) - started) / 1000000))
pref_keys "$data/base.json" >"$data/keys"
last_coins=$(coins "$data/base.json")
[ -s "$data/keys" ] || fail "the first run stored no preference"

seed=${KILLED_RUNS_SEED:-$RANDOM}
RANDOM=$seed
echo "seed $seed"
for run in $(seq "$runs"); do
  "$game" --flow panel --headless --autoplay --keep-going --seconds 100000 --data-dir "$data/game" \
    >"$data/out.log" 2>&1 &
  pid=$!
  delay_ms=$(((RANDOM * 32768 + RANDOM) % span_ms))
  sleep "$((delay_ms / 1000)).$(printf %03d $((delay_ms % 1000)))"
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  "$game" --headless --frames 2 --data-dir "$data/game" --report "$data/after.json" >"$data/out.log" 2>&1 ||
    fail "run $run: the game did not start after the kill"
  grep -q '"errors": 0' "$data/after.json" || fail "run $run: errors after the kill"
  if compgen -G "$data/game/prefs.db.corrupt-*" >/dev/null; then fail "run $run: preferences moved aside"; fi
  missing=$(pref_keys "$data/after.json" | comm -13 - "$data/keys")
  [ -z "$missing" ] || fail "run $run: keys lost: $missing"
  pref_keys "$data/after.json" >"$data/keys"
  now_coins=$(coins "$data/after.json")
  [ "${now_coins:-0}" -ge "${last_coins:-0}" ] || fail "run $run: coins went from $last_coins to $now_coins"
  last_coins=$now_coins
done
echo "$runs killed runs, preferences intact"
