#!/usr/bin/env bash
# Installs the Debian packages that are missing: with "game", those that building
# and playing the game need (./play); with nothing, also those of the tests, the
# fuzzing, the sanitizer build and the benchmark (./test, scripts/bench.sh).
#
#   scripts/setup.sh [game]
set -euo pipefail

# Each package stands for what the build files or scripts ask of it.
game=(
  build-essential cmake pkg-config
  # find_package(Qt6 Widgets Svg Test): Test comes with qt6-base-dev; the
  # platform plugins (xcb for a desktop, offscreen for the tests) with qt6-qpa-plugins.
  qt6-base-dev qt6-svg-dev qt6-qpa-plugins
  # pkg_check_modules(FONTCONFIG fontconfig) and (SDL2_MIXER SDL2_mixer)
  libfontconfig-dev libsdl2-mixer-dev
  # find_package(GTest): the build configures its tests even when only the game is built.
  libgtest-dev
  # The fonts the windows are drawn in, and their fallbacks.
  fonts-dejavu-core fonts-liberation2 fonts-wine
)
tests=(
  # clang, with the sanitizer and libFuzzer run-time libraries of libclang-rt-dev,
  # builds the fuzz target; llvm brings llvm-symbolizer for the sanitizers' reports.
  clang libclang-rt-dev llvm
  # The desktop test and the benchmark: Xvfb, Openbox, xdotool, xprop and
  # xwininfo (x11-utils), import (imagemagick).
  xvfb openbox xdotool x11-utils imagemagick
  # pkg_check_modules(XCB_XFIXES xcb xcb-xfixes): the desktop test's pointer reader.
  libxcb-xfixes0-dev
  # pkg_check_modules(XCB_BENCH xcb xcb-damage xcb-xtest), the benchmark's paint clock.
  libxcb1-dev libxcb-damage0-dev libxcb-xtest0-dev
)

case "${1:-}" in
  game) packages=("${game[@]}") ;;
  "") packages=("${game[@]}" "${tests[@]}") ;;
  *) echo "usage: scripts/setup.sh [game]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
else
  as_root=(sudo)
fi
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
