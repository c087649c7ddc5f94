#!/usr/bin/env bash
# Cross-builds Quendrath for 64-bit Windows and packs it as a zip a player unpacks and runs:
#   tools/windows.sh libraries  set-up and the libraries only
#   tools/windows.sh        set-up, libraries, game, build-windows/quendrath-<version>-windows-x86_64.zip
#                           and, with the same files, ...-installer.exe (NSIS)
#   tools/windows.sh test   that, plus the unit and frame tests run by Wine on SDL's dummy
#                           drivers, the zip's own quendrath.exe played under Wine in Xvfb, and
#                           the installer and its uninstaller run under Wine
#
# Debian has no SDL2 for MinGW, so SDL2, SDL2_image, SDL2_ttf, SDL2_mixer and FreeType are
# built from Debian's own source packages by tools/debian_libs.sh, once, into its cache.
set -euo pipefail
cd "$(dirname "$0")/.."
source=$PWD
mode=${1:-build}
jobs=$(nproc)
triple=x86_64-w64-mingw32
toolchain=$source/cmake/mingw-w64-x86_64.cmake
out=$source/build-windows

note() { echo "windows: $*"; }
die() { echo "windows: $*" >&2; exit 1; }
seconds_since() { echo $(( $(date +%s) - $1 )); }

case $mode in
  libraries | build | test) ;;
  *) echo "usage: tools/windows.sh [libraries | build | test]" >&2; exit 2 ;;
esac

# ---- set-up: the Debian packages the asked-for stage needs ------------------------------------
sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
packages=(cmake make dpkg-dev g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev)
case $mode in
  build) packages+=(ccache zip nsis python3) ;;
  test) packages+=(ccache zip nsis python3 unzip wine wine64 googletest xvfb xauth xdotool imagemagick x11-utils openbox
    python3-xlib sox icoutils) ;;
esac
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
apt_get() { DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 -q "$@"; }
if [ ${#missing[@]} -gt 0 ]; then
  note "installing ${missing[*]}"
  apt_get update
  apt_get install -y --no-install-recommends "${missing[@]}"
fi

# ---- the libraries ------------------------------------------------------------------------
# Windows' side of tools/debian_libs.sh: SDL and its companions as DLLs (their licences ask
# nothing of a program that links them so), SDL's disk audio driver kept for the tests that
# record what the game plays. The C runtime pieces of GCC are linked in statically, so the zip
# holds no libgcc or libwinpthread DLL.
compiler_version=$("$triple-gcc-posix" --version | head -n 1)
prefix=$(tools/debian_libs.sh --platform windows-x86_64 --toolchain "$toolchain" --compiler "$triple-gcc-posix" \
  --link shared --linker-flags "-static-libgcc -s" \
  --libsdl2 "-DSDL_VULKAN=OFF -DSDL_OPENGLES=OFF -DSDL_OFFSCREEN=OFF") || die "the libraries failed to build"
cache=${XDG_CACHE_HOME:-$HOME/.cache}/quendrath/windows-libs
mkdir -p "$cache"

# GoogleTest for the cross-built tests, from the sources Debian's googletest package installs.
if [ "$mode" = test ]; then
  gtest_version=$(dpkg-query -W -f='${Version}' googletest)
  gtest_key="googletest-$gtest_version-$(printf '%s' "$compiler_version" | sha256sum | cut -c 1-12)"
  gtest_prefix=$cache/$gtest_key
  if [ ! -f "$gtest_prefix/lib/libgtest.a" ]; then
    started=$(date +%s)
    work=$(mktemp -d "$cache/building.XXXXXX")
    trap 'rm -rf "$work"' EXIT
    note "building GoogleTest $gtest_version"
    cmake -S /usr/src/googletest -B "$work/build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
      -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON -Dgtest_disable_pthreads=OFF -DCMAKE_INSTALL_PREFIX="$work/prefix" \
      -DCMAKE_INSTALL_MESSAGE=NEVER >"$work/log" 2>&1 \
      && cmake --build "$work/build" -j "$jobs" >>"$work/log" 2>&1 \
      && cmake --install "$work/build" >>"$work/log" 2>&1 \
      || { tail -n 40 "$work/log" >&2; die "building GoogleTest failed"; }
    rm -rf "$gtest_prefix"
    mv "$work/prefix" "$gtest_prefix"
    rm -rf "$work"
    trap - EXIT
    note "GoogleTest built in $(seconds_since "$started") s"
  fi
fi
[ "$mode" = libraries ] && exit 0

# ---- the game -----------------------------------------------------------------------------
# ccache makes a warm run cheap; its base folder is the clone, so a fresh clone at another
# path finds what this one compiled. -static puts GCC's C++ library and its thread library
# into the program itself.
export CCACHE_BASEDIR=$source
find_root="$prefix"
[ "$mode" = test ] && find_root="$prefix;$gtest_prefix"
started=$(date +%s)
mkdir -p "$out"
cmake -S . -B "$out/build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_FIND_ROOT_PATH="$find_root" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_EXE_LINKER_FLAGS="-static -s" \
  -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DQUENDRATH_WERROR=ON -DQUENDRATH_BENCH=OFF \
  -DQUENDRATH_TESTS="$([ "$mode" = test ] && echo ON || echo OFF)" >"$out/configure.log" 2>&1 \
  || { cat "$out/configure.log" >&2; die "configuring the cross build failed"; }
targets=(--target quendrath)
[ "$mode" = test ] && targets+=(quendrath_tests)
nice cmake --build "$out/build" -j "$jobs" "${targets[@]}" >"$out/build.log" 2>&1 \
  || { grep -E -B2 -A12 'error|warning' "$out/build.log" | head -n 80 >&2; die "the cross build failed"; }
note "game built in $(seconds_since "$started") s"

# ---- the zip ------------------------------------------------------------------------------
game_version=$(sed -n 's/^project(Quendrath VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
name=quendrath-$game_version-windows-x86_64
stage=$out/$name
rm -rf "$stage" "$out/$name.zip"
mkdir -p "$stage/licenses"
cp "$out/build/quendrath.exe" "$stage/"
for dll in SDL2 SDL2_image SDL2_ttf SDL2_mixer; do cp "$prefix/bin/$dll.dll" "$stage/"; done
# The game's content; the save folder stays behind, saves live in the player's own folder.
mkdir -p "$stage/data"
for folder in img ttf audio map; do cp -r "data/$folder" "$stage/data/"; done
cp data/LICENSE "$stage/licenses/quendrath-data.txt"
[ -f LICENSE ] && cp LICENSE "$stage/licenses/quendrath.txt"
cp "$prefix"/licenses/*.txt "$stage/licenses/"
cp /usr/share/doc/mingw-w64-x86-64-dev/copyright "$stage/licenses/mingw-w64.txt"
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$stage/licenses/gcc-runtime.txt"
sed "s/@VERSION@/$game_version/" packaging/windows/README.txt | sed 's/$/\r/' >"$stage/README.txt"

# Every DLL the program and its DLLs import is in the zip or is part of Windows.
system_dlls=' advapi32.dll gdi32.dll imm32.dll kernel32.dll msvcrt.dll ole32.dll oleaut32.dll setupapi.dll shell32.dll user32.dll version.dll winmm.dll '
for binary in "$stage"/*.exe "$stage"/*.dll; do
  while read -r imported; do
    lower=${imported,,}
    [ -f "$stage/$imported" ] || [[ "$system_dlls" == *" $lower "* ]] \
      || die "$(basename "$binary") imports $imported, which is neither in the zip nor part of Windows"
  done < <("$triple-objdump" -p "$binary" | sed -n 's/^\s*DLL Name: //p')
done
(cd "$out" && rm -f "$name.zip" && zip -q -r -X "$name.zip" "$name")
note "made $out/$name.zip ($(du -k "$out/$name.zip" | cut -f 1) KiB)"
# The same files as an installer: Start-menu entry, an uninstaller that leaves the saves.
makensis -V2 -DVERSION="$game_version" -DSTAGE="$stage" -DOUTFILE="$out/$name-installer.exe" \
  packaging/windows/quendrath.nsi >"$out/nsis.log" 2>&1 || { cat "$out/nsis.log" >&2; die "makensis failed"; }
note "made $out/$name-installer.exe ($(du -k "$out/$name-installer.exe" | cut -f 1) KiB)"
[ "$mode" = test ] || exit 0

# ---- the tests ----------------------------------------------------------------------------
bash tests/windows/test_resources.sh "$stage/quendrath.exe" | sed 's/^/windows: /' || die "quendrath.exe's resources are wrong"

# ---- the tests under Wine -----------------------------------------------------------------
# One Wine prefix, made once by wineboot and kept in the cache beside the libraries (a fresh
# prefix costs a wineboot of 10 to 20 s): its user is Zoë, so %APPDATA% is a folder whose name
# is not ASCII, and its TEMP is Z:\tmp, where the tests make their folders. Runs that share
# it take turns.
wine_version=$(WINEDEBUG=-all wine --version)
wine_user=Zoë
wine_prefix=$cache/wine-$(printf '%s' "${wine_version#wine-}" | tr -c 'A-Za-z0-9.+~-' '_')-$(printf '%s %s' "$wine_version" "$wine_user" | sha256sum | cut -c 1-12)
exec 9>"$cache/wine.lock"
flock 9
export WINEPREFIX=$wine_prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" USER=$wine_user
# Wine must not open a window of its own or ask for Mono and Gecko.
unset DISPLAY
if [ ! -f "$wine_prefix/quendrath-ready" ]; then
  started=$(date +%s)
  rm -rf "$wine_prefix"
  wineboot -i >/dev/null 2>&1 || die "wineboot failed"
  wine reg add 'HKCU\Environment' /v TEMP /t REG_SZ /d 'Z:\tmp' /f >/dev/null 2>&1
  wine reg add 'HKCU\Environment' /v TMP /t REG_SZ /d 'Z:\tmp' /f >/dev/null 2>&1
  wineserver -w
  [ -d "$wine_prefix/drive_c/users/$wine_user/AppData/Roaming" ] || die "wineboot made no user folder for $wine_user"
  touch "$wine_prefix/quendrath-ready"
  note "Wine prefix made in $(seconds_since "$started") s"
fi
# Wine's own processes of this prefix end with the runs below.
trap 'wineserver -k 2>/dev/null || true' EXIT

# The unit and frame tests on SDL's dummy drivers, in two halves side by side: Wine runs one
# program on one core. The soak plays a fifth of its Linux length: its rules are the same code,
# which the Linux run plays in full; here it shows saves and loads across games on Windows.
started=$(date +%s)
test_log=$out/tests
mkdir -p "$test_log"
shards=2
pids=()
for shard in $(seq 0 $((shards - 1))); do
  QUENDRATH_SOAK_FRAMES=20000 GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$shard WINEPATH="Z:$prefix/bin" QUENDRATH_SOURCE_DIR="Z:$source" \
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    wine "$out/build/tests/quendrath_tests.exe" --gtest_brief=1 >"$test_log/shard$shard.log" 2>&1 &
  pids+=($!)
done
failed=0
for shard in $(seq 0 $((shards - 1))); do
  wait "${pids[$shard]}" || failed=1
done
for shard in $(seq 0 $((shards - 1))); do
  grep -E '^\[  (PASSED|SKIPPED|FAILED) ' "$test_log/shard$shard.log" | sed "s/^/windows: shard $shard: /" || true
done
if [ "$failed" -ne 0 ]; then
  for shard in $(seq 0 $((shards - 1))); do grep -B 30 '^\[  FAILED  \]' "$test_log/shard$shard.log" | head -n 150 >&2 || true; done
  die "unit and frame tests failed under Wine (logs in $test_log)"
fi
note "unit and frame tests passed under Wine in $(seconds_since "$started") s"

# The zip as a player has it, under Xvfb. Wine's desktop process of the tests above knows no
# display: it goes first.
wineserver -k 2>/dev/null || true
wineserver -w
started=$(date +%s)
bash tests/windows/test_zip.sh "$out/$name.zip" || die "the zip failed under Wine"
note "the zip played under Wine in $(seconds_since "$started") s"
bash tests/windows/test_installer.sh "$out/$name-installer.exe" | sed 's/^/windows: /' || die "the installer failed under Wine"
