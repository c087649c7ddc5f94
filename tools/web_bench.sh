#!/usr/bin/env bash
# The web page's figures beside the desktop's, in one run: the site's size, navigation to the
# first menu frame in headless Chromium beside the desktop's start-up, and a playing frame in
# the page beside the desktop's on SDL's software renderer (tests/web/bench_page.py says how
# each is taken). The desktop's benchmarks are built in build-bench/ as tools/bench.sh builds them.
#   tools/web_bench.sh [ROUNDS]   page loads and benchmark repetitions, 5 unless given
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-5}
tools/web.sh --test >/dev/null
tools/setup.sh test
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DQUENDRATH_TESTS=OFF -DQUENDRATH_BENCH=ON >/dev/null
cmake --build build-bench -j "$(nproc)" --target quendrath_bench_startup quendrath_bench_frame >/dev/null
mkdir -p build-bench/results
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software
build-bench/bench/quendrath_bench_startup --benchmark_filter='startup/first_frame' \
  --benchmark_repetitions="$rounds" --benchmark_min_time=0.5 \
  --benchmark_out=build-bench/results/web-startup.json --benchmark_out_format=json >/dev/null 2>&1
build-bench/bench/quendrath_bench_frame --benchmark_filter='frame/playing' \
  --benchmark_repetitions="$rounds" --benchmark_min_time=0.3 \
  --benchmark_out=build-bench/results/web-frame.json --benchmark_out_format=json >/dev/null 2>&1
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores"
/usr/bin/python3 tests/web/bench_page.py build-web/site build-bench/results/web-startup.json \
  build-bench/results/web-frame.json "$rounds"
