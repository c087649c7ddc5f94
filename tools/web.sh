#!/usr/bin/env bash
# Builds Quendrath as a web page: build-web/site/ holds index.html beside quendrath.js, .wasm
# and .data, a folder any static web host can serve.
#   tools/web.sh          sets up, builds the libraries once into the cache, builds the page
#   tools/web.sh --serve  the same, then serves build-web/site on 127.0.0.1 (Ctrl+C ends it)
#   tools/web.sh --test   the same, then plays the page in headless Chromium (tests/web/)
#
# SDL2, SDL2_image, SDL2_ttf, SDL2_mixer and FreeType come from Debian's source packages, built
# with Debian's emscripten as static libraries by tools/debian_libs.sh, once, into its cache.
# Emscripten's own SDL ports would download their sources at build time.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
mode=${1:-build}
case $mode in
  build | --serve | --test) ;;
  *) echo "usage: tools/web.sh [--serve | --test]" >&2; exit 2 ;;
esac
jobs=$(nproc)

if [ "$mode" = --test ]; then
  tools/setup.sh web-test
else
  tools/setup.sh web
fi
# The page's side of tools/debian_libs.sh: static libraries, and of SDL only what a page uses
# (no threads, no shared objects to load, no haptics, sensors, power or locale).
export NODE_PATH=/usr/share/nodejs  # emscripten's optimiser needs Debian's node modules
libs=$(tools/debian_libs.sh --platform web --toolchain /usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
  --compiler emcc --link static --c-flags "-O2 -DNDEBUG" \
  --libsdl2 "-DSDL2_DISABLE_SDL2MAIN=ON -DSDL_HAPTIC=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_HIDAPI=OFF
    -DSDL_LOCALE=OFF -DSDL_MISC=OFF -DSDL_LOADSO=OFF -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF" \
  --libsdl2-image "-DSDL2IMAGE_PNG_SAVE=OFF")
cache=${XDG_CACHE_HOME:-$HOME/.cache}/quendrath

# The game's own compile goes through ccache, based at the clone, so that another clone of the
# same commit at another path finds the objects of this one.
export CCACHE_BASEDIR=$root
export CCACHE_DIR=${CCACHE_DIR:-$cache/ccache}
export CCACHE_COMPILERCHECK=content CCACHE_NOHASHDIR=1
mkdir -p build-web
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DQUENDRATH_WEB_LIBS="$libs" -DQUENDRATH_WERROR=ON \
  -DQUENDRATH_TESTS=OFF -DQUENDRATH_BENCH=OFF -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >build-web/configure.log 2>&1 ||
  { tail -n 40 build-web/configure.log >&2; exit 1; }
cmake --build build-web -j "$jobs" >build-web/build.log 2>&1 || { tail -n 40 build-web/build.log >&2; exit 1; }
echo "The page is in build-web/site/ ($(du -sh build-web/site | cut -f1))"

case $mode in
  --serve)
    port=${QUENDRATH_WEB_PORT:-8000}
    echo "Open http://127.0.0.1:$port/ (Ctrl+C stops the server)"
    exec python3 -m http.server --bind 127.0.0.1 --directory build-web/site "$port"
    ;;
  --test)
    exec /usr/bin/python3 tests/web/test_page.py build-web/site
    ;;
esac
