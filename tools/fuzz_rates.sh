#!/usr/bin/env bash
# Executions per second of the map and save fuzz targets of this tree beside those of an older
# revision, measured in one run: the older fuzz/ (targets and build file) is built against this
# tree's game, so only the targets differ, and the four run at the same time, each alone on a
# core of its own, from the committed seeds into working corpora of their own.
#   tools/fuzz_rates.sh REVISION [SECONDS]    e.g. tools/fuzz_rates.sh 6d44d46 30
# Prints one line per target and revision (executions, libFuzzer's executions per second, and
# executions per second of the CPU time the run had), and the load average before and after.
set -euo pipefail
cd "$(dirname "$0")/.."
revision=${1:?usage: tools/fuzz_rates.sh REVISION [SECONDS]}
seconds=${2:-30}
targets=(map_reader save_reader)
work=$PWD/build-fuzz-rates
rm -rf "$work"
mkdir -p "$work/old/fuzz"

# The older targets in a tree of their own that shares this one's src/ and data/.
ln -s "$PWD/src" "$work/old/src"
ln -s "$PWD/data" "$work/old/data"
# The older fuzz/ as it was, its build file included.
git archive "$revision" fuzz | tar -x -C "$work/old"
tools/fuzz.sh --build-only
CXX=clang++-14 cmake -S "$work/old/fuzz" -B "$work/old/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" >/dev/null
cmake --build "$work/old/build" -j "$(nproc)" >/dev/null

# The least busy cores by their idle time over one second, one per run.
mapfile -t cores < <(
  /usr/bin/python3 - <<'EOF'
import time
def idle():
    out = {}
    for line in open("/proc/stat"):
        if line.startswith("cpu") and line[3].isdigit():
            f = line.split()
            out[int(f[0][3:])] = int(f[4]) + int(f[5])
    return out
a = idle(); time.sleep(1); b = idle()
for core in sorted(b, key=lambda c: b[c] - a[c], reverse=True)[:4]:
    print(core)
EOF
)

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores"
n=0
pids=()
runs=()
for target in "${targets[@]}"; do
  for which in new old; do
    binary=build-fuzz/fuzz_$target
    [ "$which" = old ] && binary=$work/old/build/fuzz_$target
    mkdir -p "$work/corpus-$which-$target"
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy /usr/bin/time -f '%U %S' -o "$work/$which-$target.cpu" \
      taskset -c "${cores[$n]}" "$binary" -max_total_time="$seconds" \
      -print_final_stats=1 "$work/corpus-$which-$target" "$PWD/fuzz/corpus/$target" >"$work/$which-$target.log" 2>&1 &
    pids+=($!)
    runs+=("$which $target core ${cores[$n]}")
    n=$((n + 1))
  done
done
for i in "${!pids[@]}"; do
  wait "${pids[$i]}"
  set -- ${runs[$i]}
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$work/$1-$2.log" | tail -1)
  count=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$1-$2.log" | tail -1)
  # On a shared machine a run gets less than its core: the executions per second of the CPU
  # time it had say what a core of its own would give.
  cpu=$(awk '{ print $1 + $2 }' "$work/$1-$2.cpu")
  per_cpu=$(awk -v n="$count" -v t="$cpu" 'BEGIN { printf "%.0f", n / t }')
  echo "$2 ($1 target; old is $revision), core $4: $count executions, $rate per second;" \
    "$cpu s of CPU, $per_cpu per CPU second"
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
