#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run, test and benchmark
# (scripts/bench.sh), where missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  # clang, with the sanitizer and libFuzzer run-time libraries of libclang-rt-dev,
  # builds the fuzz target; llvm brings llvm-symbolizer for the sanitizers' reports.
  clang libclang-rt-dev llvm
  qt6-base-dev qt6-svg-dev qt6-qpa-plugins
  libsdl2-mixer-dev
  libgtest-dev
  fonts-dejavu-core fonts-liberation2 fonts-wine
  xvfb openbox xdotool x11-utils imagemagick
  libxcb-damage0-dev libxcb-xtest0-dev
)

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
