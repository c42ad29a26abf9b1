#!/usr/bin/env bash
# Installs the Debian packages that are missing: what the game needs to build and run (the
# media generator's voice and font included), and with "tests" also what the tests need
# (GoogleTest, clang for the fuzz targets, Xvfb and the X and picture tools of the
# end-to-end tests).
# Usage: bash tools/setup.sh [tests]
set -euo pipefail
packages=(build-essential cmake pkg-config libsdl2-dev libsdl2-mixer-dev libasound2-dev libx11-dev
  libpng-dev zlib1g-dev libpixman-1-dev libvorbis-dev libogg-dev libfreetype-dev
  fonts-dejavu-core espeak-ng libgl1-mesa-dri libegl-mesa0)
if [ "${1:-}" = tests ]; then
  packages+=(libgtest-dev libgmock-dev clang libclang-rt-14-dev xvfb xauth xdotool imagemagick)
fi
installed=$(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null |
  awk '/ install ok installed$/ { print $1 }' || true)
missing=()
for p in "${packages[@]}"; do
  grep -qxF "$p" <<<"$installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi
