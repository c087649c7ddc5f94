#!/usr/bin/env bash
# Builds SDL2, FreeType, SDL2_image, SDL2_ttf and SDL2_mixer from Debian's own source packages
# with a toolchain a platform lacks them for (emscripten for the web page, MinGW-w64 for
# Windows), once, into a cache outside the clone, and prints the folder they are in:
#
#   prefix=$(tools/debian_libs.sh --platform NAME --toolchain FILE --compiler CC
#            --link shared|static [--c-flags F] [--linker-flags F]
#            [--libsdl2 F] [--freetype F] [--libsdl2-image F] [--libsdl2-ttf F] [--libsdl2-mixer F])
#
#   --toolchain     the CMake toolchain file of the platform
#   --compiler      its C compiler; the first line of its --version goes into the cache key
#   --link          SDL2 and its companions as DLLs or shared objects, or as static archives
#                   (FreeType is always linked into SDL2_ttf)
#   --c-flags       CMAKE_C_FLAGS_RELEASE of every package (default "-O2 -DNDEBUG")
#   --linker-flags  CMAKE_SHARED_LINKER_FLAGS of every package
#   --<package>     CMake flags of the platform's own for that package, after (and so over)
#                   the ones below, which name the only formats the game reads
#
# The folder is ${XDG_CACHE_HOME:-$HOME/.cache}/quendrath/libraries/<platform>-sdl2-<version>-<digest>/
# and the digest is of everything that makes the libraries what they are: the compiler's
# version, the toolchain file's commands, each source package's version, every argument and the
# commands of this script (comments change nothing). A second run, or another clone on the
# same machine, finds them there; a new Debian version or a changed flag builds them again.
# Each folder has its lock beside it: two runs at once (a test run and CI) build a set once
# between them, and the page's libraries do not hold up Windows' ones.
# Progress goes to stderr; only the folder goes to stdout.
set -euo pipefail
script=$(readlink -f "$0")
cd "$(dirname "$0")/.."
source_dir=$PWD

note() { echo "libraries: $*" >&2; }
die() { echo "libraries: $*" >&2; exit 1; }
usage() { sed -n '/^#   prefix=/,/^#$/s/^# \{0,1\}//p' "$script" >&2; exit 2; }

platform= toolchain= compiler= link= c_flags="-O2 -DNDEBUG" linker_flags=
declare -A own=([libsdl2]= [freetype]= [libsdl2-image]= [libsdl2-ttf]= [libsdl2-mixer]=)
while [ $# -gt 0 ]; do
  [ $# -ge 2 ] || usage
  case $1 in
    --platform) platform=$2 ;;
    --toolchain) toolchain=$(readlink -f "$2") ;;
    --compiler) compiler=$2 ;;
    --link) link=$2 ;;
    --c-flags) c_flags=$2 ;;
    --linker-flags) linker_flags=$2 ;;
    --libsdl2 | --freetype | --libsdl2-image | --libsdl2-ttf | --libsdl2-mixer) own[${1#--}]=$2 ;;
    *) usage ;;
  esac
  shift 2
done
[ -n "$platform" ] && [ -n "$compiler" ] && [[ $link == shared || $link == static ]] || usage
[[ $platform =~ ^[a-z0-9_-]+$ ]] || die "a platform is named in lower-case letters, digits, dashes and underscores"
[ -f "$toolchain" ] || die "no toolchain file $toolchain"
command -v "$compiler" >/dev/null || die "no compiler $compiler"
command -v dpkg-source >/dev/null || die "dpkg-source is missing (Debian's dpkg-dev)"

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
source_packages=(libsdl2 freetype libsdl2-image libsdl2-ttf libsdl2-mixer)
# The newest version of a source package apt knows, empty when it knows none (no deb-src).
source_version() { apt-cache showsrc "$1" 2>/dev/null | sed -n 's/^Version: //p' | sort -V | tail -n 1; }
if [ -z "$(source_version libsdl2)" ]; then
  # Debian 12 ships with binary entries only; the source entry mirrors the main one.
  note "adding a deb-src entry for Debian's source packages"
  "${sudo[@]}" tee /etc/apt/sources.list.d/quendrath-deb-src.sources >/dev/null <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 -q update >&2
fi
declare -A version
for package in "${source_packages[@]}"; do
  version[$package]=$(source_version "$package")
  [ -n "${version[$package]}" ] || die "apt knows no source package $package"
done

# ---- what every platform's libraries are --------------------------------------------------
# Only what the game reads: PNG (stb_image, no libpng; writing PNG stays possible for the
# tests' pictures), TrueType without HarfBuzz, WAV, MP3 (dr_mp3) and Ogg Vorbis (stb_vorbis),
# all three decoders carried in SDL2_mixer's own source, which Debian's source package keeps:
# no libogg or libvorbis to build, link or license. FreeType without zlib, bzip2, PNG,
# HarfBuzz or Brotli. No tests, no samples.
shared=$([ "$link" = shared ] && echo ON || echo OFF)
static=$([ "$link" = static ] && echo ON || echo OFF)
declare -A flags
flags[libsdl2]="-DSDL_SHARED=$shared -DSDL_STATIC=$static -DSDL_TEST=OFF -DSDL_TESTS=OFF -DSDL_CCACHE=OFF
  -DSDL2_DISABLE_UNINSTALL=ON"
flags[freetype]="-DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=$shared -DFT_DISABLE_ZLIB=ON
  -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON"
flags[libsdl2-image]="-DBUILD_SHARED_LIBS=$shared -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF
  -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_BACKEND_WIC=OFF
  -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF
  -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF
  -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF
  -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF"
flags[libsdl2-ttf]="-DBUILD_SHARED_LIBS=$shared -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF
  -DSDL2TTF_HARFBUZZ=OFF"
flags[libsdl2-mixer]="-DBUILD_SHARED_LIBS=$shared -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON
  -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_VORBIS=STB"
for package in "${source_packages[@]}"; do
  flags[$package]=$(echo ${flags[$package]} ${own[$package]})
done

# ---- the cache key --------------------------------------------------------------------------
key_text="platform $platform
compiler $("$compiler" --version 2>/dev/null | head -n 1)
toolchain $(grep -v '^[[:space:]]*#' "$toolchain" | sha256sum | cut -c 1-16)
link $link
c-flags $c_flags
linker-flags $linker_flags
$(for package in "${source_packages[@]}"; do echo "$package ${version[$package]}: ${flags[$package]}"; done)
script $(grep -v '^[[:space:]]*#' "$script" | sha256sum | cut -c 1-16)"
key_text=${key_text//$source_dir/SOURCE}
cache=${XDG_CACHE_HOME:-$HOME/.cache}/quendrath/libraries
prefix=$cache/$platform-sdl2-${version[libsdl2]}-$(printf '%s' "$key_text" | sha256sum | cut -c 1-12)

build_libraries() {
  local started work install
  started=$(date +%s)
  # Any failure leaves no half-built prefix behind: the prefix appears only once it is whole.
  work=$(mktemp -d "$cache/building.XXXXXX")
  trap "rm -rf '$work'" EXIT
  trap 'exit 1' INT TERM HUP
  install=$work/prefix
  (
    cd "$work"
    for package in "${source_packages[@]}"; do
      apt-get source -q --download-only "$package=${version[$package]}" >>apt-source.log 2>&1 \
        || { cat apt-source.log >&2; exit 1; }
    done
    for dsc in *.dsc; do dpkg-source --no-check -x "$dsc" >/dev/null; done
  ) || die "could not fetch the source packages"
  local jobs
  jobs=$(nproc)
  build_one() {
    local package=$1 folder
    folder=("$work/$package"-[0-9]*/)
    note "building $package ${version[$package]} for $platform"
    # shellcheck disable=SC2086 # the flags are words
    cmake -S "${folder[0]}" -B "$work/build-$package" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
      -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS_RELEASE="$c_flags" -DCMAKE_SHARED_LINKER_FLAGS="$linker_flags" \
      -DCMAKE_INSTALL_MESSAGE=NEVER -DCMAKE_INSTALL_PREFIX="$install" -DCMAKE_PREFIX_PATH="$install" \
      -DCMAKE_FIND_ROOT_PATH="$install" -DCMAKE_FIND_ROOT_PATH_MODE_PACKAGE=BOTH -DSDL2_DIR="$install/lib/cmake/SDL2" \
      -DFREETYPE_INCLUDE_DIR_ft2build="$install/include/freetype2" \
      -DFREETYPE_INCLUDE_DIR_freetype2="$install/include/freetype2" -DFREETYPE_LIBRARY="$install/lib/libfreetype.a" \
      ${flags[$package]} >"$work/$package.log" 2>&1 \
      && cmake --build "$work/build-$package" -j "$jobs" >>"$work/$package.log" 2>&1 \
      && cmake --install "$work/build-$package" >>"$work/$package.log" 2>&1 \
      || { tail -n 40 "$work/$package.log" >&2; echo "building $package failed" >&2; return 1; }
  }
  # Two rounds, each side by side: a configure step takes one core for seconds, and SDL2 and
  # FreeType need nothing of each other, nor the three companions of each other.
  local pids failed=0
  for round in "libsdl2 freetype" "libsdl2-image libsdl2-ttf libsdl2-mixer"; do
    pids=()
    for package in $round; do
      build_one "$package" &
      pids+=($!)
    done
    for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
    [ "$failed" -eq 0 ] || die "the $platform libraries failed to build"
  done
  # SDL2_image's config file asks for libpng whenever PNG is on, although stb_image reads
  # PNG here and the library needs no libpng.
  sed -i 's/^if(SDL2IMAGE_PNG AND NOT SDL2IMAGE_VENDORED /if(SDL2IMAGE_PNG AND NOT SDL2IMAGE_BACKEND_STB AND NOT SDL2IMAGE_VENDORED /' \
    "$install/lib/cmake/SDL2_image/SDL2_imageConfig.cmake"
  # The licences a package of the game carries, as the source packages state them, in files
  # any system opens with a double-click.
  mkdir -p "$install/licenses"
  for package in "${source_packages[@]}"; do
    local folder=("$work/$package"-[0-9]*/)
    cp "${folder[0]}/debian/copyright" "$install/licenses/$package.txt"
  done
  printf '%s\n' "$key_text" >"$install/key.txt"
  rm -rf "$prefix"
  mv "$install" "$prefix"
  rm -rf "$work"
  trap - EXIT
  note "the $platform libraries built in $(($(date +%s) - started)) s on $(nproc) cores into $prefix"
}

mkdir -p "$cache"
exec 9>"$prefix.lock"
flock 9
if [ -f "$prefix/key.txt" ]; then
  note "the $platform libraries from the cache: $prefix"
else
  build_libraries
fi
exec 9>&-
echo "$prefix"
