#!/usr/bin/env bash
# Installs the Debian packages Quendrath needs that are missing, quietly when none are.
#   tools/setup.sh play   - what building and playing need
#   tools/setup.sh package - that, plus what building the Debian package needs
#   tools/setup.sh test   - that, plus what every test needs
#   tools/setup.sh web    - that, plus what building the web page needs (tools/web.sh)
#   tools/setup.sh web-test - that, plus headless Chromium and what drives it
set -euo pipefail

play_packages=(cmake g++ make pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev)
test_packages=(libgtest-dev libbenchmark-dev clang libclang-rt-14-dev ccache
  xvfb xauth xdotool imagemagick x11-utils openbox
  python3 python3-xlib python3-pil python3-numpy python3-fonttools python3-mido
  fonts-paratype fluidsynth fluid-soundfont-gm vorbis-tools sox
  lintian appstream desktop-file-utils man-db)
package_packages=(dpkg-dev file)
web_packages=(emscripten dpkg-dev ccache python3)
web_test_packages=(chromium chromium-driver python3-selenium python3-pil python3-numpy)

packages=("${play_packages[@]}")
case ${1:-play} in
  package) packages+=("${package_packages[@]}") ;;
  test) packages+=("${package_packages[@]}" "${test_packages[@]}") ;;
  web) packages+=("${web_packages[@]}") ;;
  web-test) packages+=("${web_packages[@]}" "${web_test_packages[@]}") ;;
esac

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update -q
"${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends "${missing[@]}"
