#!/usr/bin/env bash
# Builds Quendrath as a web page: build-web/site/ holds index.html beside quendrath.js, .wasm
# and .data, a folder any static web host can serve.
#   tools/web.sh          sets up, builds the libraries once into the cache, builds the page
#   tools/web.sh --serve  the same, then serves build-web/site on 127.0.0.1 (Ctrl+C ends it);
#                         --serve --host ADDRESS serves on that address (0.0.0.0: every one),
#                         so a phone on the same network can try it
#   tools/web.sh --test   the same, then plays the page in headless Chromium (tests/web/)
#
# SDL2, SDL2_image, SDL2_ttf, SDL2_mixer and FreeType come from Debian's source packages, built
# with Debian's emscripten as static libraries. Emscripten's own SDL ports would download their
# sources at build time. The built libraries are kept under
# ${XDG_CACHE_HOME:-~/.cache}/quendrath/, in a folder named after each source's version and the
# flags, so a second run, or another clone on the same machine, finds them there.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
mode=${1:-build}
host=127.0.0.1
usage="usage: tools/web.sh [--serve [--host ADDRESS] | --test]"
case $mode in
  build | --test) [ $# -le 1 ] || { echo "$usage" >&2; exit 2; } ;;
  --serve)
    if [ $# -eq 3 ] && [ "$2" = --host ] && [ -n "$3" ]; then
      host=$3
    elif [ $# -ne 1 ]; then
      echo "$usage" >&2; exit 2
    fi
    ;;
  *) echo "$usage" >&2; exit 2 ;;
esac
jobs=$(nproc)

if [ "$mode" = --test ]; then
  tools/setup.sh web-test
else
  tools/setup.sh web
fi
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  sudo=(sudo)
fi

sources=(libsdl2 freetype libsdl2-image libsdl2-ttf libsdl2-mixer)

# apt-get source needs a deb-src entry for the suites the binaries come from.
if ! apt-get source --print-uris -q libsdl2 >/dev/null 2>&1; then
  echo "Adding Debian's source packages to apt's sources"
  printf '%s\n' 'Types: deb-src' 'URIs: http://deb.debian.org/debian' 'Suites: bookworm bookworm-updates' \
    'Components: main' 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg' |
    "${sudo[@]}" tee /etc/apt/sources.list.d/quendrath-deb-src.sources >/dev/null
  "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update -q
fi

# The .dsc apt-get source would fetch names the exact version.
dsc_of() {
  apt-get source --print-uris -q "$1" | awk -v p="$1" '$2 ~ ("^" p "_.*\\.dsc$") { print $2 }'
}

# The libraries' flags; any change here names a new cache folder.
lib_cflags="-O2"
sdl_flags=(-DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF -DSDL2_DISABLE_SDL2MAIN=ON
  -DSDL2_DISABLE_UNINSTALL=ON -DSDL_HAPTIC=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_HIDAPI=OFF
  -DSDL_LOCALE=OFF -DSDL_MISC=OFF -DSDL_LOADSO=OFF -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF)
freetype_flags=(-DBUILD_SHARED_LIBS=OFF -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON)
image_flags=(-DBUILD_SHARED_LIBS=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF -DSDL2IMAGE_VENDORED=OFF
  -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=OFF
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF
  -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF
  -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF
  -DSDL2IMAGE_XV=OFF)
ttf_flags=(-DBUILD_SHARED_LIBS=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF)
# MP3 for the music (dr_mp3, bundled) and WAV for the click; nothing else is read.
mixer_flags=(-DBUILD_SHARED_LIBS=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF
  -DSDL2MIXER_VORBIS= -DSDL2MIXER_WAVE=ON -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON
  -DSDL2MIXER_MP3_MPG123=OFF)

dscs=()
for source in "${sources[@]}"; do
  dsc=$(dsc_of "$source")
  [ -n "$dsc" ] || { echo "tools/web.sh: apt-get source finds no $source" >&2; exit 1; }
  dscs+=("$dsc")
done
emscripten_version=$(dpkg-query -W -f='${Version}' emscripten)
key=$(printf '%s\n' "${dscs[@]}" "emscripten $emscripten_version" "$lib_cflags" "${sdl_flags[*]}" \
  "${freetype_flags[*]}" "${image_flags[*]}" "${ttf_flags[*]}" "${mixer_flags[*]}" | sha256sum | cut -c1-16)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/quendrath
libs=$cache/web-libs-$key
export NODE_PATH=/usr/share/nodejs  # emscripten's optimiser needs Debian's node modules

build_libraries() {
  local work=$cache/web-libs-$key.building
  rm -rf "$work"
  mkdir -p "$work/src" "$work/prefix"
  local prefix=$work/prefix
  (cd "$work/src" && apt-get source -q --download-only "${sources[@]}" >/dev/null 2>&1)
  local dsc
  for dsc in "${dscs[@]}"; do
    (cd "$work/src" && dpkg-source -q --no-check -x "$dsc" >/dev/null)
  done
  local common=(-DCMAKE_BUILD_TYPE=Release "-DCMAKE_C_FLAGS_RELEASE=$lib_cflags -DNDEBUG"
    "-DCMAKE_INSTALL_PREFIX=$prefix" "-DCMAKE_PREFIX_PATH=$prefix" "-DCMAKE_FIND_ROOT_PATH=$prefix"
    -DCMAKE_FIND_ROOT_PATH_MODE_PACKAGE=BOTH "-DSDL2_DIR=$prefix/lib/cmake/SDL2")
  local name flags_var folder
  for source in "${sources[@]}"; do
    case $source in
      libsdl2) flags_var=sdl_flags ;;
      freetype) flags_var=freetype_flags ;;
      libsdl2-image) flags_var=image_flags ;;
      libsdl2-ttf) flags_var=ttf_flags ;;
      libsdl2-mixer) flags_var=mixer_flags ;;
    esac
    local -n flags=$flags_var
    folder=$(find "$work/src" -mindepth 1 -maxdepth 1 -type d -name "$source-[0-9]*" | head -n1)
    name=$source
    echo "   building $name"
    local extra=()
    if [ "$source" = libsdl2-ttf ]; then
      extra=("-DFREETYPE_INCLUDE_DIR_ft2build=$prefix/include/freetype2"
        "-DFREETYPE_INCLUDE_DIR_freetype2=$prefix/include/freetype2" "-DFREETYPE_LIBRARY=$prefix/lib/libfreetype.a")
    fi
    emcmake cmake -S "$folder" -B "$work/build/$name" "${common[@]}" "${flags[@]}" "${extra[@]}" \
      >"$work/build-$name.log" 2>&1 || { tail -n 30 "$work/build-$name.log" >&2; exit 1; }
    cmake --build "$work/build/$name" -j "$jobs" >>"$work/build-$name.log" 2>&1 &&
      cmake --install "$work/build/$name" >>"$work/build-$name.log" 2>&1 ||
      { tail -n 30 "$work/build-$name.log" >&2; exit 1; }
    unset -n flags
  done
  printf '%s\n' "${dscs[@]}" "emscripten $emscripten_version" >"$prefix/sources.txt"
  mv "$prefix" "$libs.new"
  mv "$libs.new" "$libs"
  rm -rf "$work"
}

mkdir -p "$cache"
(
  # Two runs on one machine (a test run and CI) build the libraries once between them.
  flock 9
  if [ ! -e "$libs/sources.txt" ]; then
    echo "== web libraries (once per machine, into $libs)"
    started=$(date +%s)
    build_libraries
    echo "   built in $(($(date +%s) - started)) s"
  fi
) 9>"$cache/web-libs.lock"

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
    # The next port when another program holds this one; a warning for an address off this machine.
    exec /usr/bin/python3 tools/serve_web.py build-web/site "${QUENDRATH_WEB_PORT:-8000}" "$host"
    ;;
  --test)
    exec /usr/bin/python3 tests/web/test_page.py build-web/site
    ;;
esac
