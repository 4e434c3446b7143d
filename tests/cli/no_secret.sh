#!/usr/bin/env bash
# no_secret.sh STUNTLINE DATA PHRASE: a whole panel-flow run (consent, splash with the configuration
# documents, menu, a ride) leaves the documents' pass phrase in no log line, report or file of its data folder.
set -u
game=$1 data=$2 phrase=$3
rm -rf "$data"
mkdir -p "$data"
"$game" --flow panel --headless --autoplay --data-dir "$data/game" --report "$data/report.json" \
  --screenshot-dir "$data/game/shots" --screenshot-every 10 >"$data/out.log" 2>&1
code=$?
fail() { printf '%s\n' "$1"; tail -20 "$data/out.log"; exit 1; }
[ "$code" -eq 0 ] || fail "the run exited $code"
grep -q '"outcome": "complete"' "$data/report.json" || fail "the run finished no ride"
found=$(grep -rlF -- "$phrase" "$data")
[ -z "$found" ] || fail "the pass phrase is in: $found"
