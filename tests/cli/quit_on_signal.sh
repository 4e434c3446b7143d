#!/usr/bin/env bash
# quit_on_signal.sh SIGNAL STUNTLINE DATA: a headless run drawing offscreen, stopped by SIGNAL once its first
# picture is written, ends cleanly: exit 0, its report written, its preferences on disk.
set -u
signal=$1 game=$2 data=$3
rm -rf "$data"
"$game" --flow framework --scene AirportLevel_1 --headless --autoplay --keep-going --seconds 100000 \
  --screenshot-dir "$data/shots" --screenshot-every 0.5 --data-dir "$data" --report "$data/report.json" \
  >"$data.out" 2>&1 &
pid=$!
# The first picture says the run is in its frame loop.
for _ in $(seq 600); do
  compgen -G "$data/shots/*.png" >/dev/null && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -s "$signal" "$pid"
wait "$pid"
code=$?
fail() { printf '%s\n' "$1"; cat "$data.out"; exit 1; }
[ "$code" -eq 0 ] || fail "exit code $code after SIG$signal"
grep -q '"prefs"' "$data/report.json" 2>/dev/null || fail "no report after SIG$signal"
[ -s "$data/prefs.db" ] || fail "no preference database after SIG$signal"
