#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang's libFuzzer, ASan and UBSan in build-fuzz/, then
# runs each from its committed seed corpus. Any crash, sanitizer report, timeout or failed
# check fails the run; the input that caused it is kept in build-fuzz/findings/<target>/.
# Each target reports its executions and executions per second.
#   tools/fuzz.sh          FUZZ_SECONDS per target, the targets side by side (what CI runs)
#   tools/fuzz.sh --long   every target to 10 million executions (not for CI: on this machine
#                          the route search alone takes an hour or more)
#   tools/fuzz.sh --build-only   builds the targets and stops
#   FUZZ_SECONDS  seconds per target (default 45)
#   FUZZ_RUNS     executions per target in --long (default 10000000)
#   FUZZ_TARGETS  targets to run (default: all four)
set -euo pipefail
cd "$(dirname "$0")/.."
long=0
build_only=0
case ${1:-} in
  --long) long=1 ;;
  --build-only) build_only=1 ;;
esac
seconds=${FUZZ_SECONDS:-45}
runs=${FUZZ_RUNS:-10000000}
targets=(${FUZZ_TARGETS:-map_reader save_reader route_search replay_reader})
jobs=$(nproc)

CXX=clang++-14 cmake -S fuzz -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" >/dev/null
cmake --build build-fuzz -j "$jobs" >/dev/null
if [ "$build_only" = 1 ]; then
  exit 0
fi

# One target: its log in build-fuzz/<target>.log, its verdict on standard output.
fuzz_one() {
  local target=$1
  # New inputs go to a working corpus, never into the committed seeds.
  # Absolute paths: the save target works in a folder of its own.
  local work=$PWD/build-fuzz/corpus/$target
  local artifacts=$PWD/build-fuzz/findings/$target
  mkdir -p "$work" "$artifacts"
  local log=build-fuzz/$target.log
  local limit=(-max_total_time="$seconds")
  if [ "$long" = 1 ]; then
    limit=(-runs="$runs")
  fi
  local status=0
  local start end
  start=$(date +%s.%N)
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    build-fuzz/fuzz_$target "${limit[@]}" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$artifacts/" "$work" "$PWD/fuzz/corpus/$target" \
      >"$log" 2>&1 || status=$?
  end=$(date +%s.%N)
  local count
  count=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  local rate
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  if [ "$status" -ne 0 ]; then
    echo "fuzz $target: FINDING after ${count:-?} executions (exit $status); log $log, inputs in $artifacts/"
    grep -E 'ERROR|runtime error|SUMMARY|==[0-9]+==|: .*(route|map|save)' "$log" | head -20 || true
    return 1
  fi
  echo "fuzz $target: ${count:-?} executions in $(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.0f", b - a }') s," \
    "${rate:-?} per second, no findings"
}

findings=0
# Each target is one thread: side by side, the three finish in the time of the slowest. On
# fewer cores than targets each gets a share of a core for the same time.
pids=()
for target in "${targets[@]}"; do
  fuzz_one "$target" >"build-fuzz/$target.verdict" &
  pids+=($!)
done
for n in "${!pids[@]}"; do
  wait "${pids[$n]}" || findings=$((findings + 1))
  cat "build-fuzz/${targets[$n]}.verdict"
done
echo "fuzz findings: $findings  (load average $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores)"
[ "$findings" -eq 0 ]
