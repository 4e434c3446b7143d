#!/usr/bin/env bash
# served_startup.sh GAME CONFIG_TOOL DATA_DIR [RUNS]: serves the account and online documents (tools/config,
# encrypted with this build's pass phrase) with `stuntline-config serve` on 127.0.0.1:8080, where the shipped
# document points, and runs the framework flow headless from the splash (build index 1) RUNS times (10 by
# default), each with a fresh data folder. Fails unless every run applies both documents and every report is
# the same as the first.
set -u
usage="usage: served_startup.sh GAME CONFIG_TOOL DATA_DIR [RUNS] (DATA_DIR is emptied first)"
if [ "${1:-}" = "--help" ]; then
  echo "$usage"
  exit 0
fi
if [ $# -lt 3 ] || [ $# -gt 4 ]; then
  echo "$usage" >&2
  exit 2
fi
game=$1 tool=$2 data=$3 runs=${4:-10}
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
rm -rf "$data" && mkdir -p "$data/served" || exit 1
"$tool" encrypt "$source_dir/tools/config/AccountDocument.xml" "$data/served/account.xml" || exit 1
"$tool" encrypt "$source_dir/tools/config/OnlineDocument.xml" "$data/served/online.xml" || exit 1

"$tool" serve "$data/served" --port 8080 > "$data/serve.log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null' EXIT
# The server prints its "serving" line once it listens. Another program on the port ends it at once: the
# check is skipped (exit 77), since the shipped document can point nowhere else.
for _ in $(seq 1 200); do
  grep -q '^serving ' "$data/serve.log" && break
  if ! kill -0 "$server" 2>/dev/null; then
    if grep -q 'cannot listen on 127.0.0.1:8080' "$data/serve.log"; then
      echo "served_startup: skipped, 127.0.0.1:8080 is in use" >&2
      exit 77
    fi
    echo "served_startup: the server did not start:" >&2
    cat "$data/serve.log" >&2
    exit 1
  fi
  sleep 0.05
done
grep -q '^serving ' "$data/serve.log" || { echo "served_startup: the server did not start" >&2; exit 1; }

failed=0
for run in $(seq 1 "$runs"); do
  report="$data/run$run.json"
  "$game" --flow framework --scene 1 --headless --seconds 30 --data-dir "$data/run$run" --report "$report" \
    > "$data/run$run.log" 2>&1 || { echo "run $run: exit $?" >&2; failed=1; continue; }
  for event in "Account XML Available" "OnlineGame XML Available"; do
    grep -q "\"name\": *\"$event\"" "$report" || { echo "run $run: no \"$event\"" >&2; failed=1; }
  done
  cmp -s "$data/run1.json" "$report" || { echo "run $run: the report differs from run 1's" >&2; failed=1; }
done
[ $failed -eq 0 ] && echo "served_startup: $runs of $runs runs applied both documents, with the same report"
exit $failed
