#!/usr/bin/env bash
# fuzz/run.sh SECONDS [TARGET...]: builds the fuzz targets in build/fuzz (clang, -DSTUNTLINE_FUZZ=ON) and runs
# each for SECONDS, at most four at a time, on a working copy of its seed corpus (fuzz/corpus/NAME stays as
# committed). Prints each target's executions and corpus size; exits 1 when a target found a crash, a hang or
# a sanitizer report (its reproducer is kept in build/fuzz/findings/NAME).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: fuzz/run.sh SECONDS [TARGET...]}
shift
declare -A corpus=(
  [config_document_fuzzer]=config [gif_decoder_fuzzer]=gif [scene_file_fuzzer]=scene
  [sandbox_profile_fuzzer]=profile [simulator_script_fuzzer]=script [input_script_fuzzer]=input
  [time_service_fuzzer]=time [texture_image_fuzzer]=texture
)
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=("${!corpus[@]}")
build=build/fuzz
cmake -S . -B $build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER=clang++ -DSTUNTLINE_FUZZ=ON >/dev/null
cmake --build $build -j "${FUZZ_JOBS:-6}" --target "${targets[@]}"

run() {
  local name=$1 dir=${corpus[$1]}
  local work=$build/corpus/$dir findings=$build/findings/$name
  mkdir -p "$work" "$findings"
  cp -n fuzz/corpus/"$dir"/* "$work"/ 2>/dev/null || true
  local status=0
  nice "$build/fuzz/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$findings/" "$work" > "$build/$name.log" 2>&1 || status=$?
  printf '%-26s %s runs, %s corpus files, exit %s\n' "$name" \
    "$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/$name.log" | grep -o '[0-9]*$' || echo '?')" \
    "$(ls "$work" | wc -l)" "$status"
  return $status
}

failed=0
for name in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge 4 ]; do wait -n || failed=1; done
  run "$name" &
done
while [ "$(jobs -rp | wc -l)" -gt 0 ]; do wait -n || failed=1; done
exit $failed
