# Sourced by the scripts that compare whole runs; they set $game (the binary) and $data (their folder).

# play NAME ARGS...: one headless run on a fresh data folder $data/NAME, its report in $data/NAME.json.
play() {
  rm -rf "$data/$1"
  "$game" --headless --data-dir "$data/$1" --report "$data/$1.json" "${@:2}" >"$data/$1.out" 2>&1 ||
    { echo "$1 run failed:"; cat "$data/$1.out"; exit 1; }
}

# same_report A B: the reports of two runs with the same start and seed agree. The daily reward's stamps
# ("_timer", "_date") come from the wall clock and the time service's answer, which no second run repeats.
same_report() {
  diff <(grep -Ev '"_(timer|date)"' "$1") <(grep -Ev '"_(timer|date)"' "$2")
}
