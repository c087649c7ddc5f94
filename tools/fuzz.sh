#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang's libFuzzer, ASan and UBSan in build-fuzz/, then
# runs each for a bounded time from its committed seed corpus. Any crash, sanitizer report,
# timeout or failed check fails the run; the input that caused it is kept in
# build-fuzz/findings/<target>/.
#   FUZZ_SECONDS  seconds per target (default 45)
#   FUZZ_TARGETS  targets to run (default: all three)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-45}
targets=(${FUZZ_TARGETS:-map_reader save_reader route_search})
jobs=$(nproc)

CXX=clang++-14 cmake -S fuzz -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j "$jobs" >/dev/null

findings=0
for target in "${targets[@]}"; do
  # New inputs go to a working corpus, never into the committed seeds.
  # Absolute paths: the save target works in a folder of its own.
  work=$PWD/build-fuzz/corpus/$target
  artifacts=$PWD/build-fuzz/findings/$target
  mkdir -p "$work" "$artifacts"
  log=build-fuzz/$target.log
  status=0
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    build-fuzz/fuzz_$target -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$artifacts/" "$work" "$PWD/fuzz/corpus/$target" \
      >"$log" 2>&1 || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  if [ "$status" -ne 0 ]; then
    findings=$((findings + 1))
    echo "fuzz $target: FINDING after ${runs:-?} executions (exit $status); log $log, inputs in $artifacts/"
    grep -E 'ERROR|runtime error|SUMMARY|==[0-9]+==|: .*(route|map|save)' "$log" | head -20 || true
  else
    echo "fuzz $target: ${runs:-?} executions in ${seconds} s, no findings"
  fi
done
echo "fuzz findings: $findings"
[ "$findings" -eq 0 ]
