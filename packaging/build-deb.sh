#!/usr/bin/env bash
# Builds the Debian package quendrath_<version>_<arch>.deb: a Release build in the Debian layout,
# compiled with Debian's hardening flags, packed by `cpack -G DEB`. Prints the package's path.
#   packaging/build-deb.sh [BUILD_DIR]      (default: build-deb in the source folder)
# Needs what building needs, plus dpkg-dev (for dpkg-shlibdeps) and file.
set -euo pipefail
source=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$source/build-deb}")
mkdir -p "$build"
log=$build/build-deb.log
jobs=$(nproc)
[ "$jobs" -le 8 ] || jobs=8

# run COMMAND...: into the log; on failure, the log's end goes to standard error.
: >"$log"
run() {
  "$@" >>"$log" 2>&1 || { echo "build-deb: '$*' failed; the end of $log:" >&2; tail -n 30 "$log" >&2; exit 1; }
}

# dpkg-buildflags maps the current folder out of the debug paths, so it is the source folder.
cd "$source"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# CMake reads no CPPFLAGS, so the preprocessor's flags (fortify) go in with the compiler's.
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)

run cmake -S "$source" -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUENDRATH_TESTS=OFF \
  -DQUENDRATH_BENCH=OFF -DQUENDRATH_DEBIAN_LAYOUT=ON \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags"
run cmake --build "$build" -j "$jobs"
(cd "$build" && run cpack -G DEB)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
package=$build/quendrath_${version}_$(dpkg --print-architecture).deb
[ -f "$package" ] || { echo "build-deb: no $package; see $log" >&2; exit 1; }
echo "$package"
