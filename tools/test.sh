#!/usr/bin/env bash
# Sets up, builds and runs every test of Quendrath: unit, frame, content and end-to-end tests,
# then the same unit and frame tests again under AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh test
jobs=$(nproc)

echo "== layers"
tools/check_layers.sh

echo "== build and test"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUENDRATH_WERROR=ON -DQUENDRATH_TESTS=ON >/dev/null
cmake --build build -j "$jobs" >/dev/null

# The sanitizer build (-O1, as AddressSanitizer recommends: its tests run about twice as fast
# as at -O0 and it finds the same faults) and the fuzz build need nothing of the tests below.
# They are built beside them at the lowest priority: the end-to-end runs take one at a time
# and leave cores idle, and the tests keep the cores they need.
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DQUENDRATH_WERROR=ON \
  -DQUENDRATH_TESTS=ON -DQUENDRATH_BENCH=OFF -DQUENDRATH_SANITIZE=address,undefined >/dev/null
side_log=$PWD/build-sanitize/side-builds.log
(
  nice -n 19 cmake --build build-sanitize -j "$jobs" --target quendrath_tests quendrath
  if [ -x tools/fuzz.sh ]; then nice -n 19 tools/fuzz.sh --build-only; fi
) >"$side_log" 2>&1 &
side_builds=$!
side_builds_ended() {
  wait "$side_builds" && return 0
  echo "the sanitizer or fuzz build failed; the end of $side_log:" >&2
  tail -n 40 "$side_log" >&2
  return 1
}

ctest --test-dir build --output-on-failure -j "$jobs" || { side_builds_ended || true; exit 1; }
grep -hE '^(soak shard|bad inputs tried|interrupted saves)' build/Testing/Temporary/LastTest.log || true

echo "== sanitizer build and test"
side_builds_ended
# The soak runs a shorter stretch here: sanitized frames are slower.
QUENDRATH_SOAK_FRAMES=40000 LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs" -LE e2e -E '^content\.'
grep -hE '^(soak shard|bad inputs tried|interrupted saves)' build-sanitize/Testing/Temporary/LastTest.log || true

if [ -x tools/fuzz.sh ]; then
  echo "== fuzzing"
  tools/fuzz.sh
fi
if [ -x tools/bench.sh ] && [ "${QUENDRATH_BENCH_IN_TESTS:-0}" = 1 ]; then
  tools/bench.sh
fi
echo "== all tests passed"
