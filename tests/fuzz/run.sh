#!/bin/sh
# Runs each fuzz target for FUZZ_SECONDS (default 60), at most three at a time at the lowest
# priority. New inputs go into the target's corpus (merged back to a minimal set afterwards), a
# crash into regressions/<target>/, which the suite replays.
#   tests/fuzz/run.sh BUILD_DIR TARGET...
set -eu
build=$1
shift
here=$(cd "$(dirname "$0")" && pwd)
seconds=${FUZZ_SECONDS:-60}
logs="$build/fuzz-logs"
mkdir -p "$logs"

run_one() {
  name=$1
  corpus="$here/corpus/$name"
  fresh="$build/fuzz-corpus/$name"
  mkdir -p "$corpus" "$here/regressions/$name" "$fresh"
  # Without a leak check: the world a target keeps for speed is freed only at exit.
  ASAN_OPTIONS=detect_leaks=0 nice -n 19 "$build/tests/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=4096 -max_len=65536 -print_final_stats=1 \
    -artifact_prefix="$here/regressions/$name/" "$fresh" "$corpus" >"$logs/$name.log" 2>&1 || status=$?
  # Keep the smallest set of inputs that reaches the same coverage.
  merged="$build/fuzz-merged/$name"
  rm -rf "$merged" && mkdir -p "$merged"
  ASAN_OPTIONS=detect_leaks=0 nice -n 19 "$build/tests/fuzz/fuzz_$name" -merge=1 "$merged" "$corpus" "$fresh" \
    >>"$logs/$name.log" 2>&1 && rm -rf "$corpus" && cp -r "$merged" "$corpus"
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$logs/$name.log" | tail -n1 | grep -o '[0-9]*$' || echo 0)
  cov=$(grep -o 'cov: [0-9]*' "$logs/$name.log" | tail -n1 || echo "cov: ?")
  echo "fuzz $name: $runs executions, $cov, $(ls "$corpus" | wc -l) corpus inputs, $(ls "$here/regressions/$name" | wc -l) regression inputs, exit ${status:-0}"
  return "${status:-0}"
}

failed=0
pids=""
for name in "$@"; do
  run_one "$name" &
  pids="$pids $!"
  # At most three at a time.
  while [ "$(jobs -p | wc -l)" -ge 3 ]; do wait -n 2>/dev/null || true; sleep 1; done
done
for pid in $pids; do wait "$pid" || failed=1; done
exit $failed
