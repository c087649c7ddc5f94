#!/usr/bin/env bash
# Sets up, builds and starts Quendrath from the folder that holds data/.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh play
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUENDRATH_TESTS=OFF -DQUENDRATH_BENCH=OFF >/dev/null
cmake --build build --target quendrath -j "$(nproc)" >/dev/null
exec build/quendrath
