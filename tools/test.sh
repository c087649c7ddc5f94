#!/usr/bin/env bash
# Sets up, builds and runs every test of Quendrath: unit, frame, content and end-to-end tests,
# the web page in headless Chromium, then the same unit and frame tests again under
# AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh test
jobs=$(nproc)

# Every build of the command goes through ccache, kept outside the clone: a second run, or CI on a
# fresh clone of the same machine, compiles only what changed. Paths are taken relative to the
# clone so that a clone at another path hits the same entries.
export CCACHE_DIR=${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/quendrath/ccache}
export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1 CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-4G}
export CMAKE_CXX_COMPILER_LAUNCHER=ccache CMAKE_C_COMPILER_LAUNCHER=ccache

echo "== layers"
tools/check_layers.sh

echo "== build and test"
# Line tables (-g1) are all a failing test's backtrace and a sanitizer's report need; with full
# debug information a large test file took half as long again to compile (17.3 s against 11.5 s).
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
  -DQUENDRATH_WERROR=ON -DQUENDRATH_TESTS=ON >/dev/null
cmake --build build -j "$jobs" >/dev/null

# The sanitizer build (-O1, as AddressSanitizer recommends: its tests run about twice as fast
# as at -O0 and it finds the same faults) and the fuzz build need nothing of the tests below.
# They are built beside them at the lowest priority: the end-to-end runs take one at a time
# and leave cores idle, and the tests keep the cores they need.
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g1 -O1" -DQUENDRATH_WERROR=ON \
  -DQUENDRATH_TESTS=ON -DQUENDRATH_BENCH=OFF -DQUENDRATH_SANITIZE=address,undefined >/dev/null
side_log=$PWD/build-sanitize/side-builds.log
sanitizer_built=$PWD/build-sanitize/side-builds.sanitizer-built
rm -f "$sanitizer_built"
(
  nice -n 19 cmake --build build-sanitize -j "$jobs" --target quendrath_tests quendrath
  touch "$sanitizer_built"
  if [ -x tools/fuzz.sh ]; then nice -n 19 tools/fuzz.sh --build-only; fi
) >"$side_log" 2>&1 &
side_builds=$!
side_builds_failed() {
  echo "the sanitizer or fuzz build failed; the end of $side_log:" >&2
  tail -n 40 "$side_log" >&2
  exit 1
}

ctest --test-dir build --output-on-failure -j "$jobs" || { wait "$side_builds" || true; exit 1; }
grep -hE '^(soak shard|bad inputs tried|interrupted saves)' build/Testing/Temporary/LastTest.log || true

echo "== web"
# The page built (its libraries come from the cache) and played in headless Chromium.
tools/web.sh --test || { wait "$side_builds" || true; exit 1; }
/usr/bin/python3 tests/web/test_first_language.py build-web/site || { wait "$side_builds" || true; exit 1; }

echo "== sanitizer build and test"
# The fuzz build goes on beside these tests.
while [ ! -e "$sanitizer_built" ] && kill -0 "$side_builds" 2>/dev/null; do sleep 1; done
[ -e "$sanitizer_built" ] || { wait "$side_builds" || true; side_builds_failed; }
# The soak runs a shorter stretch here: sanitized frames are slower.
QUENDRATH_SOAK_FRAMES=40000 LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs" -LE e2e -E '^content\.' \
  || { wait "$side_builds" || true; exit 1; }
grep -hE '^(soak shard|bad inputs tried|interrupted saves)' build-sanitize/Testing/Temporary/LastTest.log || true

wait "$side_builds" || side_builds_failed
if [ -x tools/fuzz.sh ]; then
  echo "== fuzzing"
  tools/fuzz.sh
fi
echo "== windows"
# The Windows zip cross-built and played under Wine, its tests run by Wine (tools/windows.sh).
tools/windows.sh test
if [ -x tools/bench.sh ] && [ "${QUENDRATH_BENCH_IN_TESTS:-0}" = 1 ]; then
  tools/bench.sh
fi
echo "== all tests passed"
