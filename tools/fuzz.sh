#!/usr/bin/env bash
# Builds the catalogue's libFuzzer targets, which are part of the sanitizer
# build (preset asan, in QUORVEL_ASAN_DIR or build-asan), and runs them all at
# once, each for SECONDS (default 30), starting from the seeds in
# tests/fuzz/corpus.
# New inputs go to the build directory, never into the committed seeds; a
# crashing input is kept there as crash-* and the run fails.
#   tools/fuzz.sh 3600        # an hour each, for a long hunt
#   tools/fuzz.sh --build     # only builds them
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-30}
asan=${QUORVEL_ASAN_DIR:-build-asan}
build=$asan/tests/fuzz

[ -f "$asan/CMakeCache.txt" ] || cmake --preset asan -B "$asan" >/dev/null
cmake --build "$asan" -j "$(nproc)" --target fuzzers >/dev/null
[ "$seconds" = --build ] && exit 0

# The targets, as tests/fuzz/CMakeLists.txt names them.
mapfile -t targets <"$build/fuzzers.txt"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
pids=()
for t in "${targets[@]}"; do
    work="$build/corpus/$t"
    mkdir -p "$work" "$build/artifacts"
    "$build/$t" "$work" "tests/fuzz/corpus/$t" -max_total_time="$seconds" -max_len=4096 \
        -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$build/artifacts/$t-" >"$build/$t.log" 2>&1 &
    pids+=($!)
done

status=0
total=0
for i in "${!targets[@]}"; do
    t=${targets[$i]}
    if ! wait "${pids[$i]}"; then
        echo "FUZZ FAILURE in $t (log: $build/$t.log):" >&2
        grep -v '^#' "$build/$t.log" | tail -40 >&2
        status=1
        continue
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/$t.log")
    echo "$t: ${runs:-0} executions in ${seconds} s, no fault"
    total=$((total + ${runs:-0}))
done
[ "$status" -eq 0 ] && echo "fuzzing: $total executions in total"
exit "$status"
